"""End-to-end: the start-up against damaged seed files and stores, and a locked store."""

import hashlib
import os
import pathlib
import shutil
import sqlite3
import tempfile
import time
import unittest

from driver import Driver
from test_location_dialogs import ADD, CITY, COUNTRY, REDMOND, REFUSED, SEEDS, fill
from test_update_zones import update_zones

JULY = {"local": "2026-07-15T05:00:00", "utc": "2026-07-15T12:00:00"}
DATA = pathlib.Path(__file__).resolve().parents[2] / "data"
ZONES = "4,Pacific Standard Time,Pacific Daylight Time,480,2,0,3,1,0,11\n"


def seeded_home():
    """A <home> whose store holds the shipped cities, zones and countries."""
    home = pathlib.Path(tempfile.mkdtemp(prefix="quorlith-e2e-"))
    seeds = {name: DATA / f"Orvane{file}.txt"
             for name, file in (("phone", "Phone"), ("cities", "Cities"), ("zones", "Zones"))}
    with Driver(seeds=seeds, home=home, **JULY) as d:
        d.send("quit")
    return home


class ReliabilityCase(unittest.TestCase):
    def setUp(self):
        self.home = seeded_home()
        self.store = self.home / "registry.sqlite3"

    def tearDown(self):
        shutil.rmtree(self.home, ignore_errors=True)


class SeedReportTest(unittest.TestCase):
    def test_left_out_lines_are_told_once_after_the_start(self):
        cities = ("Z\u00fcrich[Switzerland]855,4737,4,41,44,ZRH\n".encode()
                  + b"Bogot\xe1[Colombia]-7408,461,4,57,1,BOG\n"
                  + "Asunci\u00f3n[Paraguay]-5763,-2528,4,595,21,ASU\n".encode())
        with Driver(seeds={"cities": cities, "zones": ZONES}, **JULY) as d:
            top = d.send("state")["top"]
            self.assertEqual(top["kind"], "message")
            text = d.send("texts")["text"]
            self.assertIn(str(d.home / "windows" / "OrvaneCities.txt"), text)
            self.assertIn("Line 2 could not be read and was left out.", text)
            d.send("click", id=1)
            self.assertEqual(d.send("state")["top"]["kind"], "main")
            self.assertEqual(d.send("reg_keys", key="Cities")["keys"],
                             ["Z\u00fcrich", "Asunci\u00f3n"])
        # The file is gone, so the next start says nothing.
        self.assertFalse((d.home / "windows" / "OrvaneCities.txt").exists())

    def test_a_file_with_no_valid_line_keeps_the_old_cities(self):
        with tempfile.TemporaryDirectory(prefix="quorlith-e2e-") as home:
            first = {"cities": "Alpha[X]1,2,4,4,5,AAA\n", "zones": ZONES}
            with Driver(seeds=first, home=home, **JULY) as d:
                d.send("quit")
            with Driver(seeds={"cities": b"x" * (5 << 20)}, home=home, **JULY) as d:
                self.assertIn("holds no line that Quorlith can read", d.send("texts")["text"])
                d.send("click", id=1)
                self.assertEqual(d.send("reg_keys", key="Cities")["keys"], ["Alpha"])
            self.assertTrue((pathlib.Path(home) / "windows" / "OrvaneCities.txt").exists())


class DamagedStoreTest(ReliabilityCase):
    def test_a_damaged_page_is_told_and_the_file_left_alone(self):
        size = self.store.stat().st_size
        self.assertGreater(size, 256 * 1024)
        with open(self.store, "r+b") as f:
            f.seek(size // 2 // 4096 * 4096)
            f.write(b"\x5a" * 8192)
        damaged = self.store.read_bytes()
        d = Driver(home=self.home, **JULY)
        answer, status = d.startup_failure()
        d.close()
        self.assertEqual(status, 3)
        text = answer["message"]["text"]
        self.assertTrue(text.startswith(f"Quorlith's data file\n{self.store}\nis damaged"), text)
        self.assertEqual(self.store.read_bytes(), damaged)
        self.assertEqual(sorted(p.name for p in self.home.iterdir()
                                if p.name.startswith("registry")), ["registry.sqlite3"])


def digest(path):
    return hashlib.sha256(pathlib.Path(path).read_bytes()).hexdigest()


class DamagedRollbackStoreTest(ReliabilityCase):
    """A store in rollback-journal mode, damaged: nothing may switch it to WAL or touch it."""

    def setUp(self):
        super().setUp()
        with sqlite3.connect(self.store) as db:
            db.execute("PRAGMA journal_mode=DELETE")
        header = self.store.read_bytes()[18:20]
        self.assertEqual(header, b"\x01\x01")
        size = self.store.stat().st_size
        with open(self.store, "r+b") as f:
            f.seek(size // 2 // 4096 * 4096)
            f.write(b"\x5a" * 8192)
        self.before = digest(self.store)

    def test_a_start_whose_user_quits_leaves_every_byte(self):
        d = Driver(home=self.home, **JULY)
        answer, status = d.startup_failure()
        d.close()
        self.assertEqual(status, 3)
        self.assertIn("is damaged", answer["message"]["text"])
        self.assertEqual(digest(self.store), self.before)

    def test_update_zones_leaves_every_byte(self):
        run = update_zones(self.home)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("the file has been left as it is", run.stderr)
        self.assertEqual(digest(self.store), self.before)


class EmptyStoreFileTest(unittest.TestCase):
    def test_update_zones_refuses_an_empty_file_and_leaves_it_empty(self):
        with tempfile.TemporaryDirectory(prefix="quorlith-e2e-") as home:
            store = pathlib.Path(home) / "registry.sqlite3"
            store.write_bytes(b"")
            run = update_zones(home)
            self.assertNotEqual(run.returncode, 0)
            self.assertIn("is empty", run.stderr)
            self.assertEqual(store.stat().st_size, 0)


class NotASeedFileTest(unittest.TestCase):
    def start_within_5_s(self, make):
        with tempfile.TemporaryDirectory(prefix="quorlith-e2e-") as home:
            windows = pathlib.Path(home) / "windows"
            windows.mkdir()
            (windows / "OrvaneZones.txt").write_text(ZONES)
            make(windows / "OrvaneCities.txt")
            began = time.monotonic()
            with Driver(home=home, **JULY) as d:
                top = d.send("state")["top"]
                took = time.monotonic() - began
                self.assertLess(took, 5.0)
                self.assertEqual(top["kind"], "message")
                text = d.send("texts")["text"]
                self.assertIn("OrvaneCities.txt\nis not a regular file, so it was not imported", text)
                d.send("click", id=1)
                self.assertEqual(d.send("state")["top"]["kind"], "main")
            self.assertTrue((windows / "OrvaneCities.txt").is_symlink()
                            or (windows / "OrvaneCities.txt").exists())

    def test_a_fifo(self):
        self.start_within_5_s(os.mkfifo)

    def test_a_link_to_dev_zero(self):
        self.start_within_5_s(lambda path: path.symlink_to("/dev/zero"))


class KolkataClashTest(unittest.TestCase):
    def test_a_name_that_reads_back_as_kolkata_is_refused(self):
        with Driver(seeds=SEEDS, local="2026-01-15T10:00:00", utc="2026-01-15T18:00:00") as d:
            d.send("command", id=ADD)
            fill(d, {**REDMOND, CITY: "Kolkata [Calcutta]", COUNTRY: "Fakeland"})
            d.send("click", id=1)
            self.assertEqual(d.send("state")["top"]["kind"], "message")
            self.assertEqual(d.send("texts")["text"],
                             REFUSED + 'The City Name "Kolkata [Calcutta]" is how the lists show '
                                       "Kolkata (Calcutta).")
            d.send("click", id=1)
            self.assertEqual(d.send("state")["top"]["template"], 131)
            self.assertEqual(d.send("reg_keys", key="Cities")["keys"],
                             ["Seattle, WA", "Kolkata (Calcutta)"])
            self.assertNotIn("Fakeland", d.send("reg_keys", key="Countries")["keys"])


class LockedStoreTest(ReliabilityCase):
    def test_a_lock_held_by_another_program_is_told_within_seconds(self):
        holder = sqlite3.connect(self.store, isolation_level=None)
        try:
            holder.execute("BEGIN IMMEDIATE")
            d = Driver(home=self.home, **JULY)
            answer, status = d.startup_failure()
            d.close()
        finally:
            holder.close()
        self.assertEqual(status, 3)
        text = answer["message"]["text"]
        self.assertIn("is in use by another program (", text)
        self.assertIn(f"process {os.getpid()})", text)
        self.assertTrue(text.endswith("Wait for the other program to let it go, or quit?"), text)

    def test_an_ok_under_a_held_lock_is_refused_within_seconds_and_keeps_the_input(self):
        with Driver(home=self.home, **JULY) as d:
            count = d.send("reg_get", key="Cities", value="Count")["data"]
            d.send("command", id=ADD)
            fill(d, REDMOND)
            holder = sqlite3.connect(self.store, isolation_level=None)
            try:
                holder.execute("BEGIN IMMEDIATE")
                began = time.monotonic()
                d.send("click", id=1)
                took = time.monotonic() - began
                self.assertEqual(d.send("state")["top"]["kind"], "message")
                text = d.send("texts")["text"]
                d.send("click", id=1)
            finally:
                holder.close()
            self.assertLess(took, 5.0)
            self.assertIn(f"process {os.getpid()})", text)
            self.assertIn("is in use by another program (", text)
            self.assertIn("Nothing was stored", text)
            top = d.send("state")["top"]
            self.assertEqual(top["template"], 131)
            typed = {c["id"]: c.get("text") for c in d.send("controls")["controls"]}
            self.assertEqual(typed[CITY], REDMOND[CITY])
            self.assertEqual(d.send("reg_get", key="Cities", value="Count")["data"], count)
            # The lock let go, the same OK stores the city.
            d.send("click", id=1)
            self.assertEqual(d.send("state")["top"]["kind"], "main")
            self.assertEqual(d.send("reg_get", key="Cities", value="Count")["data"], count + 1)
            self.assertEqual(
                d.send("reg_get", key="Cities\\Redmond, WA", value="Country")["data"],
                "United States")


if __name__ == "__main__":
    unittest.main()
