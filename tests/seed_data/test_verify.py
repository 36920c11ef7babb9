"""The verification stage of data/build on the shipped seed files (committed
tables only, no network), and on copies with one fact broken: each break must
fail the stage and be named in its output."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, 'data')
VERIFY = os.path.join(DATA, 'build', 'verify.py')
SEED_FILES = ('OrvaneCities.txt', 'OrvanePhone.txt', 'OrvaneZones.txt', 'zone_ids.tsv')


def run_verify(data=DATA):
    return subprocess.run([sys.executable, VERIFY, '--summary', '--data', data],
                          capture_output=True, text=True)


# (what is broken, file, line as shipped, line broken, text the failure must show)
MUTATIONS = [
    ('an offset: London on Paris time', 'OrvaneCities.txt',
     'London[United Kingdom]-13,5151,34,44,20,LHR', 'London[United Kingdom]-13,5151,39,44,20,LHR',
     'clock: London'),
    ('a position: Paris a degree north', 'OrvaneCities.txt',
     'Paris[France]235,4885,39,33,1,CDG', 'Paris[France]235,4985,39,33,1,CDG',
     'position: Paris [235,4985]: 109 km'),
    ('a closed airport: Berlin on Tegel', 'OrvaneCities.txt',
     'Berlin[Germany]1341,5252,41,49,30,BER', 'Berlin[Germany]1341,5252,41,49,30,TXL',
     'airport: Berlin [TXL]: TXL is large airport, scheduled service: no'),
    ('a blank in a currency name', 'OrvanePhone.txt',
     'Japan,1-410-581-3836,1-314-542-7111,010,0,Yen,0.00635012',
     'Japan,1-410-581-3836,1-314-542-7111,010,0,Yen ,0.00635012',
     "currency: Japan [Yen ]: stray blank"),
    ('a rate off its peg', 'OrvanePhone.txt',
     'Saudi Arabia,1-410-581-3836,1-314-542-7111,00,0,Saudi Riyal,0.266667',
     'Saudi Arabia,1-410-581-3836,1-314-542-7111,00,0,Saudi Riyal,0.28',
     'currency: Saudi Arabia [0.28]: SAR at 0.28 US dollars, not the peg'),
    ('a capital left out', 'OrvaneCities.txt',
     'Nairobi[Kenya]3682,-128,55,254,20,NBO', None, 'coverage: KE [Nairobi]'),
]


class VerifyTest(unittest.TestCase):
    def test_shipped_files_pass(self):
        r = run_verify()
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        with open(os.path.join(DATA, 'OrvaneCities.txt'), encoding='utf-8') as f:
            cities = sum(1 for _ in f)
        self.assertRegex(r.stdout, r'\nposition +%d ' % cities)

    def test_one_broken_fact_fails(self):
        for what, name, shipped, broken, shown in MUTATIONS:
            with self.subTest(what), tempfile.TemporaryDirectory() as tmp:
                for f in SEED_FILES:
                    shutil.copy(os.path.join(DATA, f), tmp)
                path = os.path.join(tmp, name)
                with open(path, encoding='utf-8') as f:
                    lines = f.read().split('\n')
                self.assertIn(shipped, lines)
                lines = [broken if line == shipped else line for line in lines
                         if broken is not None or line != shipped]
                with open(path, 'w', encoding='utf-8', newline='\n') as f:
                    f.write('\n'.join(lines))
                r = run_verify(tmp)
                self.assertEqual(r.returncode, 1, r.stdout)
                self.assertIn('error: ' + shown, r.stdout)

    def test_exception_holds_for_its_value_only(self):
        # Jackson, WY is listed for its shipped position (the second gazetteer
        # knows only Jackson, Tennessee): moved, it is checked again and the
        # entry that no longer matches fails too.
        with tempfile.TemporaryDirectory() as tmp:
            for f in SEED_FILES:
                shutil.copy(os.path.join(DATA, f), tmp)
            path = os.path.join(tmp, 'OrvaneCities.txt')
            with open(path, encoding='utf-8') as f:
                text = f.read()
            self.assertIn('Jackson, WY[USA]-11076,4348,', text)
            with open(path, 'w', encoding='utf-8', newline='\n') as f:
                f.write(text.replace('Jackson, WY[USA]-11076,4348,', 'Jackson, WY[USA]-11075,4348,'))
            r = run_verify(tmp)
            self.assertEqual(r.returncode, 1, r.stdout)
            self.assertIn('error: position: Jackson, WY [-11075,4348]', r.stdout)
            self.assertIn('Jackson, WY [-11076,4348] no longer disagrees', r.stdout)

if __name__ == '__main__':
    unittest.main()
