"""End-to-end tests of the Moon Phase dialog through quorlith-driver."""

import pathlib
import shutil
import tempfile
import unittest

from driver import Driver, png_size
from shared import BITMAPS, BLACK, BLUE, MOON_PHASE, WHITE, read_png, store_tree, text_rows

TEMPLATE, PICKER, OK = 180, 1046, 1
# Local time and UTC differ, so a dialog reading the wrong one shows other figures.
NEW_YEAR = {"local": "2001-01-01T12:00:00", "utc": "2001-01-01T20:00:00"}
PICTURE_X, PICTURE_Y, PICTURE_SIZE = 100, 50, 50
LABELS = ["Moon Age:", "Moon Phase:", "% Luminated:", "Lunation:", "Moon/Earth:"]
ROWS = [110, 130, 150, 170, 190]

# One date in each of the nine age buckets, all at 12:00:00 and well inside their
# bucket (ages worked out with the moon engine): date, age, phase name, bitmap.
BUCKETS = [
    ("2001-01-25", "0 Days 20 Hr 26 Mn", "New Moon", 186),
    ("2001-01-28", "3 Days 12 Hr 57 Mn", "Waxing Crescent Moon", 189),
    ("2001-01-03", "7 Days 22 Hr 18 Mn", "Moon in its first quarter", 183),
    ("2001-01-06", "10 Days 23 Hr 27 Mn", "Waxing Gibbous Moon", 190),
    ("2001-01-09", "14 Days 8 Hr 30 Mn", "Full Moon", 184),
    ("2001-01-12", "17 Days 19 Hr 59 Mn", "Waning Gibbous Moon", 188),
    ("2001-01-16", "22 Days 2 Hr 30 Mn", "Moon in its last quarter", 185),
    ("2001-01-20", "25 Days 21 Hr 40 Mn", "Waning Crescent Moon", 187),
    ("2001-01-23", "28 Days 14 Hr 27 Mn", "Waning Crescent Moon", 187),  # 27.5 days and more
]
# Cell coordinates sampled through `pixel`: both frame edges and a grid between them.
SAMPLE = [0, *range(2, 49, 4), 49]


def expected_cell(bitmap):
    """The 50 x 50 cell as painted: the bitmap one to one inside a black outline."""
    rows = read_png(BITMAPS / f"bitmap_{bitmap}.png")
    last = PICTURE_SIZE - 1
    return [[BLACK if x in (0, last) or y in (0, last) else rows[y][x]
             for x in range(PICTURE_SIZE)] for y in range(PICTURE_SIZE)]


def cell_mismatches(color_at, cell, coordinates):
    """(x, y, painted, expected) for each cell pixel at coordinates x, y that differs."""
    wrong = []
    for y in coordinates:
        for x in coordinates:
            color = color_at(x, y)
            if color != cell[y][x]:
                wrong.append((x, y, color, cell[y][x]))
    return wrong


def picker(driver):
    [control] = [c for c in driver.send("controls")["controls"] if c["id"] == PICKER]
    return control["date"], control["time"]


class MoonPhaseDialogTest(unittest.TestCase):
    def test_opens_on_the_device_moment_and_paints_its_figures(self):
        with Driver(**NEW_YEAR) as d:
            d.send("command", id=MOON_PHASE)
            top = d.send("state")["top"]
            self.assertEqual(top, {"kind": "dialog", "caption": "Moon Phase", "template": TEMPLATE})
            self.assertEqual(picker(d), ("2001-01-01", "12:00:00"))
            values = ["6 Days 1 Hr 23 Mn", "Moon in its first quarter", "36.09 %", "965",
                      "397160.14 Km"]
            self.assertEqual(
                text_rows(d),
                [(20, 20, "Date:", BLUE)]
                + [(25, y, label, BLACK) for y, label in zip(ROWS, LABELS)]
                + [(105, y, value, BLACK) for y, value in zip(ROWS, values)],
            )

    def test_a_new_date_keeps_the_time_of_day_the_picker_holds(self):
        cases = [  # date, age, phase, lunation
            # The lunation has already turned while the age still reads about 29.5 days.
            ("2000-01-06", "29 Days 12 Hr 30 Mn", "Waning Crescent Moon", "953"),
            ("1900-01-01", "0 Days 5 Hr 1 Mn", "New Moon", "-284"),  # before lunation 1
        ]
        with Driver(local="2000-01-20T18:14:00", utc="2000-01-21T02:14:00") as d:
            d.send("command", id=MOON_PHASE)
            for date, age, phase, lunation in cases:
                with self.subTest(date=date):
                    d.send("set_date", id=PICKER, date=date)
                    self.assertEqual(picker(d), (date, "18:14:00"))
                    values = [t[2] for t in text_rows(d)[6:]]
                    self.assertEqual([values[0], values[1], values[3]], [age, phase, lunation])

    def test_each_age_bucket_shows_its_picture(self):
        cells = {bitmap: expected_cell(bitmap) for _, _, _, bitmap in BUCKETS}
        sampled = {b: tuple(cell[y][x] for y in SAMPLE for x in SAMPLE) for b, cell in cells.items()}
        self.assertEqual(len(set(sampled.values())), 8, "the sample must tell the pictures apart")
        with Driver(**NEW_YEAR) as d:
            d.send("command", id=MOON_PHASE)
            for date, age, phase, bitmap in BUCKETS:
                with self.subTest(date=date, phase=phase):
                    d.send("set_date", id=PICKER, date=date)
                    self.assertEqual(picker(d), (date, "12:00:00"))
                    self.assertEqual([t[2] for t in text_rows(d)[6:8]], [age, phase])
                    wrong = cell_mismatches(
                        lambda x, y: d.send("pixel", x=PICTURE_X + x, y=PICTURE_Y + y)["color"],
                        cells[bitmap], SAMPLE)
                    if wrong:
                        self.fail(f"{len(wrong)} pixels differ, first {wrong[:5]}")
            # Just outside the cell: the background, and the data frame's top edge, which
            # stops three pixels short of the picture each side.
            outside = {(99, 60): WHITE, (150, 60): WHITE, (125, 49): WHITE, (125, 100): WHITE,
                       (99, 70): WHITE, (97, 70): WHITE, (150, 70): WHITE, (152, 70): WHITE,
                       (96, 70): BLACK, (153, 70): BLACK, (20, 70): BLACK, (229, 219): BLACK}
            for (x, y), color in outside.items():
                with self.subTest(x=x, y=y):
                    self.assertEqual(d.send("pixel", x=x, y=y)["color"], color)

    def test_screenshot_has_the_dialog_size_and_the_whole_picture(self):
        folder = pathlib.Path(tempfile.mkdtemp(prefix="quorlith-moon-"))
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        with Driver(**NEW_YEAR) as d:
            d.send("command", id=MOON_PHASE)
            d.send("screenshot", path=str(folder / "moon.png"))
        # 138 x 153 dialog units at x * 5 / 3 and y * 7 / 4
        # The 230-pixel-wide template shown as wide as the handheld's screen.
        self.assertEqual(png_size(folder / "moon.png"), (240, 268))
        shot = read_png(folder / "moon.png")
        wrong = cell_mismatches(lambda x, y: shot[PICTURE_Y + y][PICTURE_X + x],
                                expected_cell(183), range(PICTURE_SIZE))
        if wrong:
            self.fail(f"{len(wrong)} pixels differ, first {wrong[:5]}")

    def test_ok_closes_it_and_the_store_is_untouched(self):
        with Driver(**NEW_YEAR) as d:
            before = store_tree(d)
            d.send("command", id=MOON_PHASE)
            d.send("set_date", id=PICKER, date="2001-01-20")
            d.send("click", id=OK)
            self.assertEqual(d.send("state")["top"]["kind"], "main")
            self.assertEqual(store_tree(d), before)


if __name__ == "__main__":
    unittest.main()
