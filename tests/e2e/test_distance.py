"""End-to-end tests of the Distance Calculator through quorlith-driver."""

import math
import unittest

from driver import Driver
from shared import BLACK, BLUE, DISTANCE, controls, set_string, store_tree, text_rows, top
from world_cities import ROWS, SEEDS

FROM, TO, SPEED, UNIT = 1001, 1035, 1065, 1066
LABELS = [(10, 15, "From", BLUE), (10, 45, "To", BLUE), (10, 80, "Speed", BLUE),
          (15, 140, "Distance:", BLACK), (15, 170, "Time at above speed:", BLACK)]


def haversine_km(lat1, lon1, lat2, lon2, radius=6367.0):
    """An independent form of the great-circle distance, for comparison."""
    p1, p2 = math.radians(lat1), math.radians(lat2)
    a = (math.sin((p2 - p1) / 2) ** 2
         + math.cos(p1) * math.cos(p2) * math.sin(math.radians(lon2 - lon1) / 2) ** 2)
    return 2 * radius * math.asin(math.sqrt(a))


class DistanceCalculatorTest(unittest.TestCase):
    def results(self, d):
        rows = text_rows(d)
        self.assertEqual(rows[:5], LABELS)
        self.assertEqual([(x, y, c) for x, y, _, c in rows[5:]], [(70, 140, BLACK),
                                                                   (140, 170, BLACK)])
        return [text for _, _, text, _ in rows[5:]]

    def test_opens_on_the_current_city_for_both_ends(self):
        with Driver(seeds=SEEDS) as d:
            set_string(d, "CityName", "CityName", "Seattle, WA")
            d.send("command", id=DISTANCE)
            self.assertEqual(top(d), {"kind": "dialog", "caption": "Distance Calculator",
                                      "template": 176})
            self.assertEqual(self.results(d), ["0.00 Km / 0.00 Miles", "0 Hr & 0 Mn"])
            c = controls(d)
            self.assertEqual(c[FROM]["items"], ROWS)
            self.assertEqual((c[FROM]["selected"], c[TO]["selected"]), (3, 3))
            self.assertEqual(c[SPEED]["items"], [str(v) for v in range(1, 1000)])
            self.assertEqual(c[SPEED]["selected"], 500)
            self.assertEqual((c[UNIT]["items"], c[UNIT]["selected"]), (["Km/hour", "Mile/hour"], 0))
            # The frame, in the text colour, on the background.
            for x, y in ((10, 110), (229, 110), (10, 219), (229, 219), (120, 110), (120, 219)):
                self.assertEqual(d.send("pixel", x=x, y=y)["color"], BLACK, (x, y))
            self.assertEqual(d.send("pixel", x=120, y=125)["color"], "#ffffff")

    def test_each_list_recomputes_the_distance_and_the_time(self):
        with Driver(seeds=SEEDS) as d:
            set_string(d, "CityName", "CityName", "Seattle, WA")
            d.send("command", id=DISTANCE)
            stored = store_tree(d)
            d.send("select", id=TO, text="Greenwich (United Kingdom)")
            self.assertEqual(self.results(d), ["7702.09 Km / 4785.86 Miles", "15 Hr & 22 Mn"])
            d.send("select", id=UNIT, text="Mile/hour")
            self.assertEqual(self.results(d), ["7702.09 Km / 4785.86 Miles", "9 Hr & 33 Mn"])
            # At speed 1 the hours are the whole distance.
            d.send("select", id=SPEED, text="1")
            self.assertEqual(self.results(d)[1], "4785 Hr & 51 Mn")
            d.send("select", id=UNIT, text="Km/hour")
            self.assertEqual(self.results(d)[1], "7702 Hr & 5 Mn")
            # London to Greenwich, 9.59 km as the haversine has it: 1.15 minutes at 501 km/h.
            d.send("select", id=SPEED, text="501")
            d.send("select", id=FROM, text="London (United Kingdom)")
            self.assertEqual(self.results(d), ["9.59 Km / 5.96 Miles", "0 Hr & 1 Mn"])
            d.send("click", id=1)
            self.assertEqual(top(d)["kind"], "main")
            self.assertEqual(store_tree(d), stored)

    def test_the_kolkata_row_is_looked_up_under_its_key_name(self):
        with Driver(seeds=SEEDS) as d:
            set_string(d, "CityName", "CityName", "Kolkata [Calcutta]")
            d.send("command", id=DISTANCE)
            self.assertEqual([controls(d)[i]["selected"] for i in (FROM, TO)], [1, 1])
            d.send("select", id=TO, text="Sydney, NSW (Australia)")
            km = float(self.results(d)[0].split(" Km")[0])
            self.assertAlmostEqual(km, haversine_km(22.56, 88.36, -33.87, 151.21), delta=0.01)


if __name__ == "__main__":
    unittest.main()
