"""End-to-end tests of `quorlith --update-zones`: the real program on this machine's tz
database, run without a display, and the next start that shows what it wrote."""

import os
import pathlib
import shutil
import subprocess
import tempfile
import unittest

from driver import Driver

# Pacific time as a store might have it wrong (no daylight saving), and Tokyo as it is.
ZONES = ("4,Pacific Standard Time,Pacific Daylight Time,480,0,0,0,0,0,0\n"
         "88,Tokyo Standard Time,Tokyo Daylight Time,-540,0,0,0,0,0,0\n")
CITIES = ("Seattle, WA[USA]-12233,4761,4,1,206,SEA\n"
          "Tokyo[Japan]13969,3569,88,81,3,HND\n")
JULY = {"local": "2026-07-15T05:00:00", "utc": "2026-07-15T12:00:00"}


def program_path():
    env = os.environ.get("QUORLITH_PROGRAM")
    if env:
        return env
    return str(pathlib.Path(__file__).resolve().parents[2] / "build" / "quorlith")


def system_tz_version():
    """The version line of the system's tz database source, read here on its own."""
    with open("/usr/share/zoneinfo/tzdata.zi", encoding="ascii") as f:
        first = f.readline().split()
    return first[2] if first[:2] == ["#", "version"] else ""


def update_zones(home, *extra):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["QUORLITH_HOME"] = str(home)
    return subprocess.run([program_path(), "--update-zones", *extra], env=env,
                          capture_output=True, text=True, timeout=120)


class UpdateZonesTest(unittest.TestCase):
    def setUp(self):
        self.home = pathlib.Path(tempfile.mkdtemp(prefix="quorlith-e2e-"))
        self.addCleanup(shutil.rmtree, self.home, ignore_errors=True)
        self.zones_file = self.home / "windows" / "OrvaneZones.txt"

    def test_writes_the_changed_zones_and_records_the_version(self):
        with Driver(seeds={"zones": ZONES, "cities": CITIES}, home=self.home, **JULY):
            pass
        run = update_zones(self.home)
        self.assertEqual(run.returncode, 0, run.stderr)
        lines = run.stdout.splitlines()
        self.assertEqual(len(lines), 3, run.stdout)
        self.assertRegex(
            lines[0],
            r"^Zone 4 Pacific Standard Time \(America/Los_Angeles\): was UTC-08:00 all year; "
            r"now UTC-08:00, UTC-07:00 from the 2nd Sunday of March \(\d+ Mar \d{4}\) to the "
            r"1st Sunday of November \(\d+ Nov \d{4}\); wrong on \d+ days of the coming year "
            r"before, 0 now\.$")
        version = system_tz_version()
        self.assertRegex(lines[1], r"^2 zones for \d{4}-\d\d-\d\d to \d{4}-\d\d-\d\d from ")
        self.assertTrue(lines[1].endswith(f" from the tz database {version}: 1 changed, "
                                          "1 unchanged, 0 kept as they were."), lines[1])
        self.assertEqual(lines[2], "Wrote 1 zone to the store; a running Quorlith shows the new "
                                   "clocks at its next paint.")
        self.assertFalse(self.zones_file.exists())

        again = update_zones(self.home)
        self.assertEqual(again.returncode, 0, again.stderr)
        self.assertIn(": 0 changed, 2 unchanged, 0 kept as they were.\nWrote 0 zones", again.stdout)

        with Driver(home=self.home, **JULY) as d:
            self.assertEqual(d.send("texts")["texts"][-1]["text"], "-7.0 Pacific Daylight Time")
            self.assertEqual(d.send("reg_get", key="TimeZones\\4", value="dayMonth")["data"], 3)
            self.assertEqual(d.send("reg_get", key="TimeZones", value="TzVersion")["data"],
                             version)

    def test_says_why_when_there_is_no_store_to_read(self):
        run = update_zones(self.home)
        self.assertEqual(run.returncode, 1)
        self.assertIn("there is no store at", run.stderr)
        self.assertFalse((self.home / "registry.sqlite3").exists())

        damaged = b"not a store" * 100
        (self.home / "registry.sqlite3").write_bytes(damaged)
        run = update_zones(self.home)
        self.assertEqual(run.returncode, 1)
        self.assertIn("cannot open its data file", run.stderr)
        self.assertEqual((self.home / "registry.sqlite3").read_bytes(), damaged)
        self.assertFalse(self.zones_file.exists())

    def test_takes_no_other_arguments(self):
        run = update_zones(self.home, "--verbose")
        self.assertEqual(run.returncode, 2)
        self.assertIn("--update-zones takes no other arguments", run.stderr)


if __name__ == "__main__":
    unittest.main()
