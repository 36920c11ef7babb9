"""End-to-end tests of the currency rates from the euro reference rates: the real
program's `--import-rates FILE`, the file dropped into <home>/windows/ for the next start,
and what Currency Conversion shows afterwards."""

import math
import os
import pathlib
import shutil
import struct
import subprocess
import tempfile
import unittest

from driver import Driver
from shared import ABOUT_BOX, CURRENCY, controls

FIXTURES = pathlib.Path(__file__).resolve().parents[1] / "fixtures"
XML = (FIXTURES / "eurofxref-daily.xml").read_text()
CSV = (FIXTURES / "eurofxref.csv").read_text()

# Australia and Kiribati share the Australian dollar; France lists no currency of its own
# (the euro is "Europe", which the import adds); the bank quotes no ngultrum.
PHONE = (
    "Australia,1,1,0011,0,Australian Dollar,0.65\n"
    "Bhutan,1,1,00,None,Ngultrum,0.0119\n"
    "France,1,1,00,0,N/A,\n"
    "Japan,1,1,010,0,Yen,0.0067\n"
    "Kiribati,1,1,00,None,Australian Dollar,0.65\n"
    "USA,1,1,011,1,US Dollar,1\n"
)
COUNTRIES = ["Australia", "Bhutan", "Europe", "France", "Japan", "Kiribati", "USA"]
BEFORE = {"Australia": "0.65", "Bhutan": "0.0119", "Europe": "0.916257", "France": "",
          "Japan": "0.0067", "Kiribati": "0.65", "USA": "1"}
PICKERS = [1033, 1034, 1036, 1038, 1040]
FIELDS = [1032, 1035, 1037, 1039, 1041]
ENTRIES = ["Australia (Australian Dollar)", "Bhutan (Ngultrum)", "Europe (EURO)",
           "Japan (Yen)", "Kiribati (Australian Dollar)", "USA (US Dollar)"]


def rate_text(x):
    """Six significant digits and no exponent, as the seed build writes rates."""
    text = "%.*f" % (max(0, 5 - math.floor(math.log10(x))), x)
    return text.rstrip("0").rstrip(".") if "." in text else text


def single(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def fixture_rates():
    """The fixture's own figures, read here without the program: code -> per euro."""
    header, row = [line.split(",") for line in CSV.splitlines()]
    return {c.strip(): float(r) for c, r in zip(header[1:], row[1:]) if c.strip()}


def after(rates):
    usd = rates["USD"]
    return dict(BEFORE, **{"Europe": rate_text(usd), "USA": "1",
                           "Japan": rate_text(usd / rates["JPY"]),
                           "Australia": rate_text(usd / rates["AUD"]),
                           "Kiribati": rate_text(usd / rates["AUD"])})


def program_path():
    env = os.environ.get("QUORLITH_PROGRAM")
    if env:
        return env
    return str(pathlib.Path(__file__).resolve().parents[2] / "build" / "quorlith")


def import_rates(home, *args):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["QUORLITH_HOME"] = str(home)
    return subprocess.run([program_path(), "--import-rates", *map(str, args)], env=env,
                          capture_output=True, text=True, timeout=60)


def stored(d):
    return {c: d.send("reg_get", key="Countries\\" + c, value="Rate").get("data", "")
            for c in COUNTRIES}


def converted(d, row1, row2, amount):
    """Row 2's amount after typing amount into row 1, on those two entries."""
    d.send("command", id=CURRENCY)
    d.send("select", id=PICKERS[0], row=ENTRIES.index(row1))
    d.send("select", id=PICKERS[1], row=ENTRIES.index(row2))
    d.send("type", id=FIELDS[0], text=amount)
    shown = controls(d)[FIELDS[1]]["text"]
    d.send("key", key="Escape")
    return shown


NO_USD = XML.replace("<Cube currency='USD' rate='1.1725'/>", "")
UNKNOWN = XML.replace("<Cube currency='ZAR' rate='20.1735'/>",
                      "<Cube currency='ZAR' rate='20.1735'/><Cube currency='XDR' rate='0.8612'/>")
CUT = XML[:XML.index("<Cube currency='AUD'") + 30]

# file name, text, whether it is imported, and what the command says (stdout or stderr).
CASES = [
    ("the bank's XML", "eurofxref-daily.xml", XML, True,
     "Imported the euro reference rates of 2026-12-30 from {path}: the rates of 5 "
     "countries. No country here uses BRL, CAD, CHF, CNY, CZK, DKK, GBP, HKD, HUF, IDR, ILS, "
     "INR, ISK, KRW, MXN, MYR, NOK, NZD, PHP, PLN, RON, SEK, SGD, THB, TRY, ZAR."),
    ("the bank's CSV", "eurofxref.csv", CSV, True,
     "Imported the euro reference rates of 2026-12-30 from {path}: the rates of 5 countries."),
    ("an unknown currency", "eurofxref-daily.xml", UNKNOWN, True, " CNY, CZK, DKK,"),
    ("no USD", "eurofxref-daily.xml", NO_USD, False,
     "quorlith: The rates file {path} was not imported: it has no US dollar rate (USD), the "
     "unit of every rate here. The currency rates are as they were."),
    ("a malformed file", "eurofxref-daily.xml", CUT, False,
     "quorlith: The rates file {path} was not imported: its XML is malformed at line 22"),
    ("another kind of file", "eurofxref.csv", "Country,Rate\nJapan,0.0064\n", False,
     "quorlith: The rates file {path} was not imported: it is not a file of the euro "
     "reference rates (its first line is not \"Date\" and currency codes)."),
]


class ImportRatesTest(unittest.TestCase):
    def setUp(self):
        self.work = pathlib.Path(tempfile.mkdtemp(prefix="quorlith-e2e-"))
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)

    def test_the_command_on_each_kind_of_file(self):
        expected = after(fixture_rates())
        for what, name, text, imported, said in CASES:
            with self.subTest(what):
                home = self.work / what.replace(" ", "-")
                with Driver(seeds={"phone": PHONE}, home=home):
                    pass
                path = self.work / name
                path.write_text(text)
                run = import_rates(home, path)
                self.assertEqual(run.returncode, 0 if imported else 1, run.stderr)
                self.assertIn(said.format(path=path), run.stdout if imported else run.stderr)
                with Driver(home=home) as d:
                    self.assertEqual(stored(d), expected if imported else BEFORE)
                    date = d.send("reg_get", key="Countries", value="RatesDate")
                    self.assertEqual(date.get("data"), "2026-12-30" if imported else None)

    def test_the_command_needs_one_file_and_a_store(self):
        path = self.work / "eurofxref-daily.xml"
        path.write_text(XML)
        for args, status, said in (
                ((), 2, "quorlith: --import-rates takes one argument, the rates file"),
                ((path, path), 2, "quorlith: --import-rates takes one argument, the rates file"),
                ((path,), 1, "quorlith: there is no store at ")):
            with self.subTest(args=args):
                run = import_rates(self.work / "none", *args)
                self.assertEqual((run.returncode, run.stdout), (status, ""))
                self.assertTrue(run.stderr.startswith(said), run.stderr)
        self.assertFalse((self.work / "none").exists())

    def test_a_dropped_file_is_imported_at_the_next_start_and_converts(self):
        rates = fixture_rates()
        expected = after(rates)
        home = self.work / "home"
        with Driver(seeds={"phone": PHONE}, home=home) as d:
            self.assertEqual(stored(d), BEFORE)
        dropped = home / "windows" / "eurofxref-daily.xml"
        dropped.write_text(XML)
        with Driver(home=home) as d:
            self.assertEqual(stored(d), expected)
            self.assertFalse(dropped.exists(), "imported and deleted, as the seed files are")
            self.assertEqual(d.send("state")["top"]["kind"], "main", "nothing to tell")
            # 100 euros in yen and in Kiribati's dollars, the rates read in single precision.
            for row2, code in (("Japan (Yen)", "JPY"), ("Kiribati (Australian Dollar)", "AUD")):
                euro = single(float(expected["Europe"]))
                other = single(float(rate_text(rates["USD"] / rates[code])))
                self.assertEqual(converted(d, "Europe (EURO)", row2, "100"),
                                 "%.6f" % (100 * euro / other))

    def test_the_about_box_says_how_old_zone_rules_and_rates_are(self):
        def lines(d):
            d.send("command", id=ABOUT_BOX)
            texts = [(t["text"], t["x"], t["y"]) for t in d.send("texts")["texts"]][-2:]
            d.send("key", key="Escape")
            return texts

        home = self.work / "home"
        with Driver(seeds={"phone": PHONE}, home=home) as d:
            self.assertEqual(lines(d), [("Zone rules: as shipped", 30, 120),
                                        ("Currency rates: 2026-09-29", 30, 140)])
            d.send("reg_set", key="TimeZones", value="TzVersion", type="string", data="2026f")
            self.assertEqual(lines(d)[0], ("Zone rules: tz 2026f", 30, 120))
        self.assertEqual(import_rates(home, FIXTURES / "eurofxref.csv").returncode, 0)
        with Driver(home=home) as d:
            self.assertEqual(lines(d), [("Zone rules: tz 2026f", 30, 120),
                                        ("Currency rates: 2026-12-30", 30, 140)])

    def test_a_dropped_file_without_usd_stays_and_is_reported(self):
        home = self.work / "home"
        with Driver(seeds={"phone": PHONE}, home=home):
            pass
        dropped = home / "windows" / "eurofxref-daily.xml"
        dropped.write_text(NO_USD)
        with Driver(home=home) as d:
            self.assertEqual(stored(d), BEFORE)
            self.assertTrue(dropped.exists())
            top = d.send("state")["top"]
            self.assertEqual(top["kind"], "message")
            self.assertIn(f"The rates file {dropped} was not imported: it has no US dollar rate",
                          d.send("texts")["text"])


if __name__ == "__main__":
    unittest.main()
