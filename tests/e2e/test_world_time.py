"""End-to-end tests of the World Time dialog through quorlith-driver."""

import tempfile
import unittest

from driver import Driver
from shared import (BITMAPS, BLACK, WHITE, WORLD_TIME, controls, read, read_png, selected_text,
                    set_string, store_tree, text_rows, top)
from world_cities import DECEMBER, ROWS, SEEDS, WIDER_SEEDS

COMBOS = [1049, 1048, 1050, 1047]
SLOT_COLORS = ["#ff0000", "#00ff00", "#0000ff", "#ffff00"]
LEGENDS = [(5, 165), (130, 165), (5, 215), (130, 215)]
TEXT_AT = [(15, 160), (140, 160), (15, 210), (140, 210)]
GREY = "#b4b4b4"
CHOSEN = ["Seattle, WA", "London", "Kolkata [Calcutta]", "Sydney, NSW"]
# Marker corners: trunc(lon 0.01 28/45 + 117), trunc(57 - lat 0.01 26/45).
MARKERS = [(40, 29), (116, 27), (171, 43), (211, 76)]
# Longitude and latitude (hundredths of a degree) and December's offset of each row.
CITY_FACTS = {
    "Seattle, WA (USA)": (-12233, 4761, -8), "London (United Kingdom)": (-13, 5151, 0),
    "Greenwich (United Kingdom)": (0, 5148, 0), "Kolkata [Calcutta] (India)": (8836, 2256, 5.5),
    "Sydney, NSW (Australia)": (15121, -3387, 11), "Birmingham, AL (USA)": (-8680, 3352, -5),
    "Birmingham (United Kingdom)": (-190, 5248, 0), "New York, NY (USA)": (-7401, 4071, -5),
    "Tokyo (Japan)": (13969, 3569, 9),
}


def open_on(d, names):
    for i, name in enumerate(names):
        set_string(d, f"City{i + 1}", f"City{i + 1}", name)
    d.send("command", id=WORLD_TIME)


def times(d):
    return [t["text"] for t in d.send("texts")["texts"]]


def pixel(d, x, y):
    return d.send("pixel", x=x, y=y)["color"]


def painted_rects(d):
    return [(r["x"], r["y"], r["width"], r["height"]) for r in d.send("painted")["painted"]]


def map_pixels(d):
    with tempfile.TemporaryDirectory() as folder:
        path = f"{folder}/shot.png"
        d.send("screenshot", path=path)
        return [row[:240] for row in read_png(path)[:120]]


class WorldTimeTest(unittest.TestCase):
    def test_opens_on_the_stored_cities_with_markers_times_line_and_hatch(self):
        with Driver(seeds=SEEDS, **DECEMBER) as d:
            open_on(d, CHOSEN)
            self.assertEqual(top(d), {"kind": "dialog", "caption": "World Time", "template": 192})
            # Seattle -8, London 0, Kolkata +5.5 (looked up as "Kolkata (Calcutta)"), Sydney +11.
            self.assertEqual(text_rows(d), [
                (15, 160, "12/21 4:00 AM", BLACK), (140, 160, "12/21 12:00 PM", BLACK),
                (15, 210, "12/21 5:30 PM", BLACK), (140, 210, "12/21 11:00 PM", BLACK)])
            self.assertEqual([selected_text(d, c) for c in COMBOS],
                             ["Seattle, WA (USA)", "London (United Kingdom)",
                              "Kolkata [Calcutta] (India)", "Sydney, NSW (Australia)"])
            self.assertEqual(controls(d)[1049]["items"], ROWS)
            for (x, y), (lx, ly), color in zip(MARKERS, LEGENDS, SLOT_COLORS):
                # A black outline round the slot's colour, on the map and in the legend. The
                # hatch, drawn last, may cross a marker in its columns x = 4, 8, ...
                edge = next(c for c in range(x, x + 5) if c % 4)
                self.assertEqual([pixel(d, edge, y), pixel(d, x + 2, y + 2), pixel(d, edge, y + 4)],
                                 [BLACK, color, BLACK], (x, y))
                self.assertEqual([pixel(d, lx, ly), pixel(d, lx + 2, ly + 2)], [BLACK, color])
            # The line at noon UTC in December (bench/day_night_line_cli): x = 8 at row 89,
            # x = 136 at row 20. Above a point its column is grey, between columns not.
            self.assertEqual([pixel(d, 8, 1), pixel(d, 8, 88), pixel(d, 136, 19)], [GREY] * 3)
            self.assertNotEqual(pixel(d, 136, 30), GREY)
            self.assertNotEqual(pixel(d, 10, 50), GREY)
            self.assertEqual(pixel(d, 6, 89), BLACK)  # the line itself
            # The map one to one in its black frame.
            self.assertEqual([pixel(d, 0, 60), pixel(d, 239, 60), pixel(d, 60, 119)], [BLACK] * 3)
            self.assertEqual(pixel(d, 240, 60), WHITE)

    def test_a_new_choice_refreshes_all_four_from_the_clock_and_repaints_everything(self):
        with Driver(seeds=SEEDS, **DECEMBER) as d:
            open_on(d, CHOSEN)
            painted_rects(d)
            # The clock moves on by 20 minutes without a timer tick.
            d.send("clock", local="2001-12-21T04:20:00", utc="2001-12-21T12:20:00")
            d.send("select", id=1047, text="Greenwich (United Kingdom)")
            self.assertEqual(times(d), ["12/21 4:20 AM", "12/21 12:20 PM", "12/21 5:50 PM",
                                        "12/21 12:20 PM"])
            self.assertEqual(painted_rects(d), [(0, 0, 245, 277)])
            # Greenwich's marker at (117, 27), over London's; Sydney's place is map again.
            self.assertEqual(pixel(d, 119, 29), "#ffff00")
            self.assertNotEqual(pixel(d, 213, 78), "#ffff00")

    def test_the_timer_moves_the_times_every_30_seconds_and_repaints_no_map_pixel(self):
        with Driver(seeds=SEEDS, local="2001-12-21T03:59:40", utc="2001-12-21T11:59:40") as d:
            open_on(d, CHOSEN)
            self.assertEqual(times(d), ["12/21 3:59 AM", "12/21 11:59 AM", "12/21 5:29 PM",
                                        "12/21 10:59 PM"])
            before = map_pixels(d)
            painted_rects(d)
            d.send("advance", seconds=29)
            self.assertEqual(painted_rects(d), [])
            d.send("advance", seconds=1)
            self.assertEqual(times(d), ["12/21 4:00 AM", "12/21 12:00 PM", "12/21 5:30 PM",
                                        "12/21 11:00 PM"])
            self.assertEqual(painted_rects(d), [(0, 120, 245, 157)])
            self.assertEqual(map_pixels(d), before)
            d.send("advance", seconds=60)
            self.assertEqual(times(d)[0], "12/21 4:01 AM")

    def test_ok_stores_the_four_names_and_cancel_stores_nothing(self):
        with Driver(seeds=SEEDS, **DECEMBER) as d:
            open_on(d, CHOSEN)
            for combo, row in zip(COMBOS, ["Sydney, NSW (Australia)", "Kolkata [Calcutta] (India)",
                                           "Greenwich (United Kingdom)", "Seattle, WA (USA)"]):
                d.send("select", id=combo, text=row)
            d.send("click", id=1)
            self.assertEqual(top(d)["kind"], "main")
            self.assertEqual([read(d, f"City{i}", f"City{i}") for i in range(1, 5)],
                             ["Sydney, NSW", "Kolkata [Calcutta]", "Greenwich", "Seattle, WA"])

            d.send("command", id=WORLD_TIME)
            self.assertEqual(selected_text(d, 1048), "Kolkata [Calcutta] (India)")
            self.assertEqual(times(d)[1], "12/21 5:30 PM")
            stored = store_tree(d)
            d.send("select", id=1049, text="London (United Kingdom)")
            d.send("key", key="Escape")
            self.assertEqual(top(d)["kind"], "main")
            self.assertEqual(store_tree(d), stored)

    def test_each_slot_shows_the_time_and_place_of_the_city_its_picker_shows(self):
        # (what, stored City1..City4 or None, the rows the four pickers open on)
        cases = [
            ("first opening: the current city, then London; no New York or Tokyo here",
             None, ["Seattle, WA (USA)", "London (United Kingdom)", None, None], SEEDS),
            ("first opening where New York and Tokyo are stored too",
             None, ["Seattle, WA (USA)", "London (United Kingdom)", "New York, NY (USA)",
                    "Tokyo (Japan)"], WIDER_SEEDS),
            ("a city's own row before a longer name; any case; no row; a prefix",
             ["Birmingham", "sydney, nsw", "Atlantis", "S"],
             ["Birmingham (United Kingdom)", "Sydney, NSW (Australia)", None,
              "Seattle, WA (USA)"], WIDER_SEEDS),
            ("Kolkata by its shown name; an empty name as on the first opening",
             ["Kolkata [Calcutta]", "Greenwich", "Birmingham, AL", ""],
             ["Kolkata [Calcutta] (India)", "Greenwich (United Kingdom)",
              "Birmingham, AL (USA)", "Tokyo (Japan)"], WIDER_SEEDS),
        ]
        for what, stored, rows, seeds in cases:
            with self.subTest(what), Driver(seeds=seeds, **DECEMBER) as d:
                if stored is None:
                    d.send("command", id=WORLD_TIME)
                else:
                    open_on(d, stored)
                self.assertEqual([selected_text(d, c) for c in COMBOS], rows)
                self.assert_slots_follow_pickers(d, rows)
                d.send("advance", seconds=30 * 60)
                self.assert_slots_follow_pickers(d, rows, minutes=30)
                d.send("select", id=1049, text="Kolkata [Calcutta] (India)")
                self.assert_slots_follow_pickers(d, ["Kolkata [Calcutta] (India)", *rows[1:]],
                                                 minutes=30)

    def assert_slots_follow_pickers(self, d, rows, minutes=0):
        """Each slot's time text and marker are those of its picker's city; a picker
        without a city has neither."""
        expected = []
        pixels = map_pixels(d)
        for row, (tx, ty), color in zip(rows, TEXT_AT, SLOT_COLORS):
            if row is None:
                self.assertFalse(any(color in line for line in pixels), color)
                continue
            longitude, latitude, offset = CITY_FACTS[row]
            # Noon UTC plus the minutes the clock moved, on the city's clock.
            total = 12 * 60 + minutes + int(offset * 60)
            hour, minute = divmod(total, 60)
            hour12 = hour % 12 or 12
            expected.append((tx, ty, f"12/21 {hour12}:{minute:02d} "
                                     f"{'AM' if hour < 12 else 'PM'}"))
            x = int(longitude * 0.01 * 0.6222222222222222 + 117)
            y = int(57 - latitude * 0.01 * 0.5777777777777777)
            column = next(c for c in range(x + 1, x + 4) if c % 4)  # not under the hatch
            self.assertEqual(pixels[y + 2][column], color, row)
        self.assertEqual([(x, y, text) for x, y, text, _ in text_rows(d)], expected)

    def test_at_the_equinox_the_line_runs_along_the_top_edge_and_nothing_is_hatched(self):
        # No sampled column meets the terminator at noon UTC on 20 March 2001.
        with Driver(seeds=SEEDS, local="2001-03-20T04:00:00", utc="2001-03-20T12:00:00") as d:
            open_on(d, CHOSEN)
            pixels = map_pixels(d)
            self.assertFalse([(x, y) for y, row in enumerate(pixels) for x, c in enumerate(row)
                              if c == GREY])
            self.assertEqual(set(pixels[0]), {BLACK})
            # Inside its frame the map is the bitmap one to one, but for the markers.
            bitmap = read_png(BITMAPS / "bitmap_177.png")
            wrong = [(x, y) for y in range(1, 119) for x in range(1, 239)
                     if pixels[y][x] != bitmap[y][x]
                     and not any(mx <= x < mx + 5 and my <= y < my + 5 for mx, my in MARKERS)]
            self.assertEqual(wrong, [])

        with Driver(seeds=SEEDS, **DECEMBER) as d:
            open_on(d, CHOSEN)
            self.assertGreater(sum(row.count(GREY) for row in map_pixels(d)), 1000)


if __name__ == "__main__":
    unittest.main()
