"""Every city picker finds a stored city name by the same rule: the row of that very city
first, then the first row the name begins (from the second row on, the first last)."""

import unittest

from driver import Driver
from shared import DISTANCE, QUICK_DIAL, TIME_CALC, WORLD_TIME, selected_text, set_string
from world_cities import DECEMBER, WIDER_SEEDS

# (dialog, command, the pickers that open on the current city)
CURRENT_CITY_PICKERS = [
    ("Time Calculator", TIME_CALC, [1049]),
    ("Distance Calculator", DISTANCE, [1001, 1035]),
    ("Quick Dial", QUICK_DIAL, [1001, 1014]),
    ("World Time", WORLD_TIME, [1049]),  # its first slot, with no City1 stored
]
# (what, current city, the row every picker above shows)
SEARCHES = [
    ("its own row before a longer name that comes first", "Birmingham",
     "Birmingham (United Kingdom)"),
    ("a longer name of its own", "Birmingham, AL", "Birmingham, AL (USA)"),
    ("a prefix when no row is the city", "Syd", "Sydney, NSW (Australia)"),
    ("no row", "Atlantis", None),
]


class CitySearchTest(unittest.TestCase):
    def test_every_picker_finds_the_current_city_by_one_rule(self):
        with Driver(seeds=WIDER_SEEDS, **DECEMBER) as d:
            for what, current, row in SEARCHES:
                set_string(d, "CityName", "CityName", current)
                for dialog, command, pickers in CURRENT_CITY_PICKERS:
                    with self.subTest(what, dialog=dialog):
                        d.send("command", id=command)
                        self.assertEqual([selected_text(d, p) for p in pickers],
                                         [row] * len(pickers))
                        d.send("key", key="Escape")

    def test_the_time_calculator_finds_the_world_time_cities_by_the_same_rule(self):
        with Driver(seeds=WIDER_SEEDS, **DECEMBER) as d:
            for i, name in enumerate(["Birmingham", "LONDON", "Atlantis", ""]):
                set_string(d, f"City{i + 1}", f"City{i + 1}", name)
            d.send("command", id=TIME_CALC)
            # An empty name is no choice yet: the fourth opens on World Time's Tokyo.
            self.assertEqual([selected_text(d, c) for c in [1050, 1051, 1052, 1053]],
                             ["Birmingham (United Kingdom)", "London (United Kingdom)", None,
                              "Tokyo (Japan)"])


if __name__ == "__main__":
    unittest.main()
