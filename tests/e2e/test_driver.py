"""End-to-end tests of quorlith-driver: the program as a person uses it."""

import pathlib
import shutil
import tempfile
import unittest

from driver import Driver, png_size
from shared import ABOUT, ABOUT_BOX, BLACK, BLUE

ZONES = "4,Pacific Standard Time,Pacific Daylight Time,480,2,0,3,1,0,11\n"
CITIES = "Seattle, WA[USA]-12233,4761,4,1,206,SEA\n"
SEEDS = {"zones": ZONES, "cities": CITIES}
JULY = {"local": "2026-07-15T05:00:00", "utc": "2026-07-15T12:00:00"}


def text_rows(answer):
    return [(t["x"], t["y"], t["text"], t["color"]) for t in answer["texts"]]


class HomeViewTest(unittest.TestCase):
    def test_rows_are_painted_in_order_with_their_colours(self):
        with Driver(seeds=SEEDS, **JULY) as d:
            self.assertEqual(
                d.send("state")["top"], {"kind": "main", "caption": "Quorlith", "template": None}
            )
            self.assertEqual(
                text_rows(d.send("texts")),
                [
                    (10, 140, "City", BLUE), (91, 141, "Seattle, WA", BLACK),
                    (10, 160, "Country", BLUE), (91, 161, "USA", BLACK),
                    (10, 180, "Airport Code", BLUE), (91, 181, "SEA", BLACK),
                    (10, 200, "Longitude", BLUE), (91, 201, "122.33 West", BLACK),
                    (10, 220, "Latitude", BLUE), (91, 221, "47.61 North", BLACK),
                    (10, 240, "TimeZone", BLUE), (91, 241, "-7.0 Pacific Daylight Time", BLACK),
                ],
            )
            self.assertEqual(d.send("pixel", x=42, y=31)["color"], "#ff0000")  # the marker
            self.assertEqual(d.send("pixel", x=0, y=0)["color"], BLACK)  # the map frame
            self.assertEqual(d.send("controls")["controls"], [])
            # The start-up imported the seed files and deleted them.
            self.assertFalse((d.home / "windows" / "OrvaneCities.txt").exists())

    def test_advance_and_clock_move_the_time_the_view_reads(self):
        # Daylight saving starts with the second Sunday of March, 2026-03-08.
        with Driver(seeds=SEEDS, local="2026-03-08T23:59:50", utc="2026-03-09T07:59:50") as d:
            zone = lambda: d.send("texts")["texts"][-1]["text"]
            self.assertEqual(zone(), "-8.0 Pacific Standard Time")
            d.send("advance", seconds=20)
            self.assertEqual(zone(), "-7.0 Pacific Daylight Time")
            d.send("clock", local="2026-01-15T12:00:00", utc="2026-01-15T20:00:00")
            self.assertEqual(zone(), "-8.0 Pacific Standard Time")
            self.assertIn("whole number", d.send("advance", check=False, seconds=-5)["error"])

    def test_the_real_clock_cannot_be_moved(self):
        with Driver(seeds=SEEDS) as d:
            for op, fields in (("advance", {"seconds": 1}),
                               ("clock", {"local": JULY["local"], "utc": JULY["utc"]})):
                answer = d.send(op, check=False, **fields)
                self.assertFalse(answer["ok"])
                self.assertIn("real clock", answer["error"])


class AboutBoxTest(unittest.TestCase):
    def test_about_boxes_open_by_command_and_close_by_click(self):
        cases = [  # command, caption, template, first line, OK button
            (ABOUT_BOX, "About Quorlith...", 169, (70, 20, "Quorlith V3.0", BLACK), 1),
            (ABOUT, "About Quorlith", 100, (40, 20, "Quorlith", BLACK), 1002),
        ]
        with Driver(seeds=SEEDS, **JULY) as d:
            for command, caption, template, first, ok in cases:
                with self.subTest(command=command):
                    d.send("command", id=command)
                    state = d.send("state")
                    self.assertEqual(
                        state["top"], {"kind": "dialog", "caption": caption, "template": template}
                    )
                    self.assertEqual([w["kind"] for w in state["stack"]], ["dialog", "main"])
                    self.assertEqual(text_rows(d.send("texts"))[0], first)
                    [button] = d.send("controls")["controls"]
                    self.assertEqual(button["id"], ok)
                    self.assertEqual(button["kind"], "button")
                    # The main window takes no command while the box is open.
                    refused = d.send("command", check=False, id=command)
                    self.assertIn("is open", refused["error"])
                    d.send("click", id=ok)
                    self.assertEqual(d.send("state")["top"]["kind"], "main")

    def test_screenshots_have_the_window_size(self):
        folder = pathlib.Path(tempfile.mkdtemp(prefix="quorlith-shots-"))
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        with Driver(seeds=SEEDS, **JULY) as d:
            d.send("command", id=ABOUT_BOX)
            d.send("screenshot", path=str(folder / "about.png"))
            # 144 x 94 dialog units at x * 5 / 3 and y * 7 / 4
            self.assertEqual(png_size(folder / "about.png"), (240, 207))
            self.assertEqual(d.send("pixel", x=5, y=5)["color"], "#ffffff")
            d.send("click", id=1)
            d.send("screenshot", path=str(folder / "main.png"))
            width, height = png_size(folder / "main.png")
            self.assertEqual(width, 240)
            self.assertGreater(height, 268)  # the view below the command bar
            answer = d.send("screenshot", check=False, path=str(folder / "no" / "such" / "x.png"))
            self.assertIn("cannot write", answer["error"])


class StoreTest(unittest.TestCase):
    def test_values_keys_and_deletion_round_trip(self):
        with Driver(**JULY) as d:
            d.send("reg_set", key="Trial\\Zeta", value="Name", type="string", data="Zürich")
            d.send("reg_set", key="Trial\\Alpha", value="Count", type="number", data=7)
            d.send("reg_set", key="Trial\\Alpha", value="Minus", type="number", data=-1)
            self.assertEqual(
                d.send("reg_get", key="trial\\zeta", value="NAME"),
                {"ok": True, "type": "string", "data": "Zürich"},
            )
            self.assertEqual(d.send("reg_get", key="Trial\\Alpha", value="Minus")["data"],
                             4294967295)
            self.assertEqual(d.send("reg_keys", key="Trial")["keys"], ["Zeta", "Alpha"])
            self.assertEqual(
                d.send("reg_values", key="Trial\\Alpha")["values"],
                {"Count": {"type": "number", "data": 7},
                 "Minus": {"type": "number", "data": 4294967295}},
            )
            d.send("reg_delete", key="Trial")
            self.assertEqual(d.send("reg_keys", key="Trial")["keys"], [])
            self.assertEqual(d.send("reg_values", key="Trial\\Alpha")["values"], {})
            self.assertEqual(
                d.send("reg_get", key="Trial\\Zeta", value="Name"),
                {"ok": True, "type": "none", "data": None},
            )
            for fields, error in (
                ({"key": "K", "value": "V", "type": "binary", "data": "x"}, "\"type\""),
                ({"key": "K", "value": "V", "type": "number", "data": 1.5}, "whole number"),
                ({"key": "K", "value": "V", "type": "string", "data": 3}, "must be a string"),
                ({"key": "K", "value": "V", "type": "string"}, "missing field \"data\""),
            ):
                with self.subTest(fields=fields):
                    self.assertIn(error, d.send("reg_set", check=False, **fields)["error"])

    def test_writes_last_and_the_start_rewrites_the_working_date(self):
        home = tempfile.mkdtemp(prefix="quorlith-home-")
        self.addCleanup(shutil.rmtree, home, ignore_errors=True)
        with Driver(home=home, **JULY) as d:
            d.send("reg_set", key="CurrentDate", value="Day", type="number", data=1)
            d.send("reg_set", key="Kept", value="Text", type="string", data="here")
            d.send("quit")
        with Driver(home=home, local="2026-08-02T09:00:00", utc="2026-08-02T16:00:00") as d:
            self.assertEqual(d.send("reg_get", key="Kept", value="Text")["data"], "here")
            date = d.send("reg_values", key="CurrentDate")["values"]
            self.assertEqual({k: v["data"] for k, v in date.items()},
                             {"Day": 2, "Month": 8, "Year": 2026})


class StartupTest(unittest.TestCase):
    def test_a_store_that_cannot_be_opened_ends_the_start_with_its_message(self):
        damaged = b"not a store at all\n" * 64
        d = Driver(files={"registry.sqlite3": damaged}, **JULY)
        try:
            answer, status = d.startup_failure()
            self.assertEqual(status, 3)
            self.assertFalse(answer["ok"])
            self.assertEqual(answer["error"], "startup")
            self.assertEqual(answer["message"]["caption"], "Quorlith")
            # Asked whether to put the file aside; the driver takes Quit, the safe choice.
            text = answer["message"]["text"]
            self.assertTrue(text.startswith("Quorlith's data file\n"), text)
            self.assertIn("is not a Quorlith data file", text)
            self.assertIn("Quit leaves the file as it is.", text)
            self.assertEqual((d.home / "registry.sqlite3").read_bytes(), damaged)
        finally:
            d.close()


class ProtocolTest(unittest.TestCase):
    def test_bad_lines_are_answered_and_the_next_line_still_works(self):
        with Driver(seeds=SEEDS, **JULY) as d:
            bad = [
                ("{not json", "malformed JSON"),
                ("[1, 2]", "one JSON object"),
                ("", "empty line"),
                ('{"id": 1}', 'missing field "op"'),
                ('{"op": "fly"}', 'unknown op "fly"'),
                ('{"op": "command"}', 'missing field "id"'),
                ('{"op": "command", "id": "x"}', "whole number"),
                ('{"op": "command", "id": 12345}', "unknown command 12345"),
                ('{"op": "click", "id": 1}', "has no control 1"),
                ('{"op": "select", "id": 1001, "row": 0}', "has no control 1001"),
                ('{"op": "pixel", "x": 240, "y": 0}', "outside"),
                ('{"op": "reg_get", "key": "CityName"}', 'missing field "value"'),
            ]
            for line, error in bad:
                with self.subTest(line=line):
                    answer = d.send_line(line)
                    self.assertFalse(answer["ok"])
                    self.assertIn(error, answer["error"])
                    self.assertTrue(d.send("state")["ok"])

    def test_quit_chooses_exit_and_ends_with_status_zero(self):
        d = Driver(seeds=SEEDS, **JULY)
        self.assertEqual(d.send("quit"), {"ok": True})
        self.assertEqual(d.close(), 0)

    def test_end_of_input_ends_with_status_zero_even_with_a_dialog_open(self):
        d = Driver(seeds=SEEDS, **JULY)
        d.send("command", id=ABOUT_BOX)
        self.assertFalse(d.send("quit", check=False)["ok"])
        self.assertEqual(d.close(), 0)


if __name__ == "__main__":
    unittest.main()
