"""The real program's command line and display failures, with no display at all.

The program is $QUORLITH_PROGRAM, else build/quorlith of the source tree.
"""

import os
import pathlib
import subprocess
import tempfile
import unittest


def program_path():
    env = os.environ.get("QUORLITH_PROGRAM")
    if env:
        return env
    return str(pathlib.Path(__file__).resolve().parents[2] / "build" / "quorlith")


def run(*args, **env):
    """Runs the program without any display unless env names one; (status, out, err)."""
    with tempfile.TemporaryDirectory() as parent:
        home = pathlib.Path(parent) / "home"
        clean = {k: v for k, v in os.environ.items()
                 if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        clean.update(env, QUORLITH_HOME=str(home))
        done = subprocess.run([program_path(), *args], env=clean, capture_output=True,
                              text=True, timeout=60)
        # Nothing of the store or the seed files is touched before the window could open.
        assert not home.exists(), "the program created its home folder"
        return done.returncode, done.stdout, done.stderr


class CommandLineTest(unittest.TestCase):
    def test_help_and_version_print_to_standard_output(self):
        status, out, err = run("--help")
        self.assertEqual((status, err), (0, ""))
        self.assertTrue(out.startswith("Usage: quorlith [OPTION]\n"), out)
        self.assertIn("  --version ", out)
        self.assertEqual(run("--version"), (0, "quorlith 3.0\n", ""))

    def test_an_unknown_option_prints_a_short_usage(self):
        for args in (["--bogus"], ["-x"], ["notes.txt"]):
            with self.subTest(args=args):
                status, out, err = run(*args)
                self.assertEqual((status, out), (2, ""))
                lines = err.splitlines()
                self.assertEqual(lines[1:], [
                    "Usage: quorlith [--help | --version | --update-zones | --import-rates]",
                    "Try 'quorlith --help' for more information."])
                self.assertIn(args[0], lines[0])

    def test_every_display_failure_is_one_line_of_its_own(self):
        cases = {
            "no display": ([], {}, "quorlith: no display found"),
            "no X socket": ([], {"DISPLAY": ":77"}, "quorlith: no display found"),
            "remote display that does not answer": (
                [], {"DISPLAY": "localhost:5"}, "quorlith: cannot open the display localhost:5"),
            "remote display named by Qt's option": (
                ["-display", "localhost:5"], {},
                "quorlith: cannot open the display localhost:5"),
            "missing platform": ([], {"QT_QPA_PLATFORM": "nosuchplatform"},
                                 "quorlith: cannot open the display of "
                                 "QT_QPA_PLATFORM=nosuchplatform"),
        }
        for what, (args, env, start) in cases.items():
            with self.subTest(what):
                status, out, err = run(*args, **env)
                self.assertEqual((status, out), (1, ""))
                self.assertEqual(len(err.splitlines()), 1, err)
                self.assertTrue(err.startswith(start), err)


if __name__ == "__main__":
    unittest.main()
