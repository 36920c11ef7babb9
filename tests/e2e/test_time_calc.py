"""End-to-end tests of the Time Calculator through quorlith-driver."""

import unittest

from driver import Driver
from shared import (BLACK, BLUE, TIME_CALC, controls, selected_text, set_string, store_tree,
                    text_rows, top)
from world_cities import DECEMBER, ROWS, SEEDS, WIDER_SEEDS

DATE, TIME, SOURCE = 1055, 1048, 1049
TARGETS = [1050, 1051, 1052, 1053, 1054]
LABELS = [(5, 20, "You are in:", BLUE), (5, 90, "Time in other parts of the world:", BLUE)]


def open_calculator(d, current="Seattle, WA",
                    chosen=("Seattle, WA", "London", "Kolkata [Calcutta]", "Sydney, NSW")):
    set_string(d, "CityName", "CityName", current)
    for i, name in enumerate(chosen):
        set_string(d, f"City{i + 1}", f"City{i + 1}", name)
    d.send("command", id=TIME_CALC)


class TimeCalculatorTest(unittest.TestCase):
    def results(self, d):
        """The five results, after checking the labels and where everything is painted."""
        rows = text_rows(d)
        self.assertEqual(rows[:2], LABELS)
        self.assertEqual([(x, y, c) for x, y, _, c in rows[2:]],
                         [(140, 115 + 25 * i, BLACK) for i in range(5)])
        return [text for _, _, text, _ in rows[2:]]

    def test_opens_on_the_current_city_the_device_time_and_the_world_time_cities(self):
        with Driver(seeds=SEEDS, **DECEMBER) as d:
            open_calculator(d)
            self.assertEqual(top(d), {"kind": "dialog", "caption": "Time Calculator",
                                      "template": 193})
            c = controls(d)
            self.assertEqual((c[DATE]["kind"], c[DATE]["date"], c[DATE]["time"]),
                             ("date", "2001-12-21", "04:00:00"))
            self.assertEqual((c[TIME]["kind"], c[TIME]["time"]), ("time", "04:00:00"))
            self.assertEqual([selected_text(d, i) for i in [SOURCE, *TARGETS]],
                             ["Seattle, WA (USA)", "Seattle, WA (USA)", "London (United Kingdom)",
                              "Kolkata [Calcutta] (India)", "Sydney, NSW (Australia)", ROWS[0]])
            # Seattle -8, London 0, Kolkata +5.5, Sydney +11, Greenwich 0.
            self.assertEqual(self.results(d), ["12/21 4:00 AM", "12/21 12:00 PM", "12/21 5:30 PM",
                                          "12/21 11:00 PM", "12/21 12:00 PM"])

    def test_every_picker_and_combo_recomputes_the_five_results(self):
        with Driver(seeds=SEEDS, **DECEMBER) as d:
            open_calculator(d)
            stored = store_tree(d)
            # The same city shows the chosen time unchanged.
            d.send("set_time", id=TIME, time="00:05")
            self.assertEqual(self.results(d)[0], "12/21 12:05 AM")
            self.assertEqual(self.results(d)[3], "12/21 7:05 PM")
            # Each city keeps the offset of the device's date: Sydney +11 and Seattle -8
            # in July too, London 0.
            d.send("set_date", id=DATE, date="2001-07-01")
            self.assertEqual(self.results(d), ["7/1 12:05 AM", "7/1 8:05 AM", "7/1 1:35 PM",
                                          "7/1 7:05 PM", "7/1 8:05 AM"])
            # From +5.5 at 0:15 on 1 March 2001: UTC 18:45 on 28 February.
            d.send("select", id=SOURCE, text="Kolkata [Calcutta] (India)")
            d.send("set_date", id=DATE, date="2001-03-01")
            d.send("set_time", id=TIME, time="00:15")
            self.assertEqual(self.results(d), ["2/28 10:45 AM", "2/28 6:45 PM", "3/1 12:15 AM",
                                          "3/1 5:45 AM", "2/28 6:45 PM"])
            # From -8 at 22:50: +9.5 would show 8:20 PM the next day; Kolkata shows 12:20 PM.
            d.send("select", id=SOURCE, text="Seattle, WA (USA)")
            d.send("set_time", id=TIME, time="22:50")
            self.assertEqual(self.results(d)[2], "3/2 12:20 PM")
            expected = ["3/1 10:50 PM", "3/2 6:50 AM", "3/2 12:20 PM", "3/2 5:50 PM",
                        "3/2 6:50 AM"]
            self.assertEqual(self.results(d), expected)
            for i, (target, row) in enumerate(zip(TARGETS, [ROWS[4], ROWS[1], ROWS[3], ROWS[0],
                                                             ROWS[3]])):
                d.send("select", id=target, text=row)
                expected[i] = {ROWS[0]: "3/2 6:50 AM", ROWS[1]: "3/2 12:20 PM",
                               ROWS[3]: "3/1 10:50 PM", ROWS[4]: "3/2 5:50 PM"}[row]
                self.assertEqual(self.results(d), expected, row)
            d.send("click", id=1)
            self.assertEqual(store_tree(d), stored)

    def test_the_calendars_ends_show_the_right_date(self):
        with Driver(seeds=WIDER_SEEDS, **DECEMBER) as d:
            open_calculator(d, chosen=("Seattle, WA", "Tokyo", "London", "Sydney, NSW"))
            # (source, date, time, Seattle's and Tokyo's results); Seattle -8, Tokyo +9.
            cases = [
                ("Seattle, WA (USA)", "9999-12-31", "15:59", "12/31 3:59 PM", "1/1 8:59 AM"),
                # UTC is in year 10000 from 4 PM on.
                ("Seattle, WA (USA)", "9999-12-31", "16:00", "12/31 4:00 PM", "1/1 9:00 AM"),
                ("Seattle, WA (USA)", "9999-12-31", "17:00", "12/31 5:00 PM", "1/1 10:00 AM"),
                ("Seattle, WA (USA)", "1601-01-01", "00:00", "1/1 12:00 AM", "1/1 5:00 PM"),
                # UTC is in 1600, before the first day the pickers hold.
                ("Tokyo (Japan)", "1601-01-01", "00:00", "12/31 7:00 AM", "1/1 12:00 AM"),
            ]
            for source, date, time, seattle, tokyo in cases:
                with self.subTest(source=source, date=date, time=time):
                    d.send("select", id=SOURCE, text=source)
                    d.send("set_date", id=DATE, date=date)
                    d.send("set_time", id=TIME, time=time)
                    self.assertEqual(self.results(d)[:2], [seattle, tokyo])

    def test_a_current_city_of_kolkata_selects_its_row_and_is_looked_up_by_its_key(self):
        with Driver(seeds=SEEDS, **DECEMBER) as d:
            # The device's local time of 4:00 is read as Kolkata's: UTC 22:30 the day before.
            open_calculator(d, current="Kolkata [Calcutta]")
            self.assertEqual(selected_text(d, SOURCE), "Kolkata [Calcutta] (India)")
            self.assertEqual(self.results(d)[:2], ["12/20 2:30 PM", "12/20 10:30 PM"])


if __name__ == "__main__":
    unittest.main()
