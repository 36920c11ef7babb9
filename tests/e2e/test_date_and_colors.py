"""End-to-end tests of Change Date and of the colour preferences."""

import shutil
import tempfile
import unittest

from driver import Driver
from shared import BLACK, BLUE, CHANGE_DATE, PREFERENCES, SELECT_LOCATION, TIME_INFO, top

ZONES = "4,Pacific Standard Time,Pacific Daylight Time,480,2,0,3,1,0,11\n"
CITIES = "Seattle, WA[USA]-12233,4761,4,1,206,SEA\n"
SEEDS = {"zones": ZONES, "cities": CITIES}
JANUARY = {"local": "2026-01-15T10:00:00", "utc": "2026-01-15T18:00:00"}
RED = "#ff0000"

PICKER = 1007
BACKGROUND, TEXT, HEADER = 1040, 1041, 1042
PALETTE = ["BLACK", "BLUE", "DARK BLUE", "DARK RED", "GRAY", "GREEN", "LIGHT GRAY",
           "LIGHT GREEN", "RED", "WHITE", "YELLOW"]


def working_date(d):
    date = d.send("reg_values", key="CurrentDate")["values"]
    return {name: value["data"] for name, value in date.items()}


def picker_date(d):
    return next(c for c in d.send("controls")["controls"] if c["id"] == PICKER)["date"]


def time_info_values(d):
    d.send("command", id=TIME_INFO)
    values = [t["text"] for t in d.send("texts")["texts"][1::2]]
    d.send("click", id=1)
    return values


def painted_in_red(d, xs, ys):
    """Whether text in that area of the top window is drawn in red (edges are smoothed,
    so the strongest pixels are near red rather than exactly #ff0000)."""
    for y in ys:
        for x in xs:
            color = d.send("pixel", x=x, y=y)["color"]
            red, green, blue = (int(color[i:i + 2], 16) for i in (1, 3, 5))
            if red == 255 and green < 64 and blue < 64:
                return True
    return False


def colors_of(texts):
    return {t["text"]: t["color"] for t in texts}


class ChangeDateTest(unittest.TestCase):
    def test_stores_the_picked_date_and_reopens_on_the_device_date(self):
        with Driver(seeds=SEEDS, **JANUARY) as d:
            d.send("command", id=CHANGE_DATE)
            self.assertEqual(top(d), {"kind": "dialog", "caption": "Change Date", "template": 132})
            self.assertEqual(
                [(t["x"], t["y"], t["text"], t["color"]) for t in d.send("texts")["texts"]],
                [(10, 25, "Change Date: ", BLUE)],
            )
            self.assertEqual(picker_date(d), "2026-01-15")
            d.send("set_date", id=PICKER, date="2004-02-29")
            self.assertEqual(working_date(d), {"Day": 15, "Month": 1, "Year": 2026})
            d.send("click", id=1)
            self.assertEqual(top(d)["kind"], "main")
            self.assertEqual(working_date(d), {"Day": 29, "Month": 2, "Year": 2004})

            d.send("command", id=CHANGE_DATE)
            self.assertEqual(picker_date(d), "2026-01-15")  # the device's, not the stored one
            d.send("set_date", id=PICKER, date="2010-05-05")
            d.send("click", id=2)
            self.assertEqual(top(d)["kind"], "main")
            self.assertEqual(working_date(d), {"Day": 29, "Month": 2, "Year": 2004})

    def test_time_information_follows_until_a_restart(self):
        home = tempfile.mkdtemp(prefix="quorlith-home-")
        self.addCleanup(shutil.rmtree, home, ignore_errors=True)
        with Driver(home=home, seeds=SEEDS, **JANUARY) as d:
            self.assertEqual(time_info_values(d)[1], "15 January 2026")
            d.send("command", id=CHANGE_DATE)
            d.send("set_date", id=PICKER, date="2001-12-21")
            d.send("click", id=1)
            # No twilight method chosen: both angles count as 0.0 degrees.
            self.assertEqual(
                time_info_values(d),
                ["Seattle, WA", "21 December 2001", "8:00 AM", "7:54 AM", "4:20 PM",
                 "4:14 PM", "8 Hours and 25 minutes"],
            )
            d.send("quit")
        with Driver(home=home, **JANUARY) as d:
            self.assertEqual(working_date(d), {"Day": 15, "Month": 1, "Year": 2026})
            self.assertEqual(time_info_values(d)[1], "15 January 2026")


class ColorPreferencesTest(unittest.TestCase):
    def choose(self, d, button, swatch=None, confirm=1):
        """Opens the palette with a button of Color Preferences and answers it."""
        d.send("click", id=button)
        self.assertEqual(top(d), {"kind": "dialog", "caption": "Color Palette", "template": 179})
        if swatch:
            d.send("select", id=1060, text=swatch)
        d.send("click", id=confirm)
        self.assertEqual(top(d)["caption"], "Color Preferences")

    def test_red_headers_show_at_once_everywhere_and_after_a_restart(self):
        home = tempfile.mkdtemp(prefix="quorlith-home-")
        self.addCleanup(shutil.rmtree, home, ignore_errors=True)
        with Driver(home=home, seeds=SEEDS, **JANUARY) as d:
            d.send("command", id=PREFERENCES)
            self.assertEqual(
                top(d), {"kind": "dialog", "caption": "Color Preferences", "template": 178}
            )
            self.assertEqual(d.send("texts")["texts"], [])  # it paints only its background
            buttons = {c["id"]: c["text"] for c in d.send("controls")["controls"]}
            self.assertEqual(
                buttons,
                {BACKGROUND: "Change Background Color", TEXT: "Change Text Color",
                 HEADER: "Change Header Color", 1: "OK", 2: "Cancel"},
            )
            d.send("click", id=HEADER)
            swatches = d.send("controls")["controls"][0]
            self.assertEqual(
                (swatches["id"], swatches["kind"], swatches["items"], swatches["selected"]),
                (1060, "listview", PALETTE, None),
            )
            d.send("select", id=1060, text="RED")
            d.send("click", id=1)
            self.assertEqual(d.send("reg_get", key="Color", value="Hr")["type"], "none")
            d.send("click", id=1)
            self.assertEqual(top(d)["kind"], "main")
            self.assertEqual(
                d.send("reg_values", key="Color")["values"], {"Hr": {"type": "number", "data": 8}}
            )

            home_view = colors_of(d.send("texts")["texts"])
            self.assertEqual((home_view["City"], home_view["Seattle, WA"]), (RED, BLACK))
            d.send("command", id=SELECT_LOCATION)
            self.assertEqual(colors_of(d.send("texts")["texts"]), {"Select City: ": RED})
            self.assertTrue(painted_in_red(d, range(10, 40), range(22, 30)))
            d.send("click", id=2)
            d.send("quit")
        with Driver(home=home, **JANUARY) as d:
            self.assertEqual(colors_of(d.send("texts")["texts"])["City"], RED)

    def test_nothing_selected_changes_nothing_and_the_last_choice_counts(self):
        with Driver(seeds=SEEDS, **JANUARY) as d:
            d.send("command", id=PREFERENCES)
            self.choose(d, TEXT)  # OK with no swatch selected
            self.choose(d, BACKGROUND, "YELLOW")
            self.choose(d, BACKGROUND, "GRAY")
            d.send("click", id=1)
            self.assertEqual(
                d.send("reg_values", key="Color")["values"], {"Bg": {"type": "number", "data": 4}}
            )
            self.assertEqual(d.send("pixel", x=235, y=260)["color"], "#808080")
            self.assertEqual(colors_of(d.send("texts")["texts"])["Seattle, WA"], BLACK)


if __name__ == "__main__":
    unittest.main()
