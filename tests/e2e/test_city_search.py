"""Every city picker finds a stored city name by the same rule: the row of that very city
first, then the first row the name begins (from the second row on, the first last)."""

import unittest

from driver import Driver
from test_world_time import WIDER_SEEDS
from world_cities import DECEMBER, selected_text, set_string

# (dialog, command, the pickers that open on the current city)
CURRENT_CITY_PICKERS = [
    ("Time Calculator", 32796, [1049]),
    ("Distance Calculator", 32791, [1001, 1035]),
    ("Quick Dial", 32775, [1001, 1014]),
    ("World Time", 32795, [1049]),  # its first slot, with no City1 stored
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
            d.send("command", id=32796)
            # An empty name is no choice yet: the fourth opens on World Time's Tokyo.
            self.assertEqual([selected_text(d, c) for c in [1050, 1051, 1052, 1053]],
                             ["Birmingham (United Kingdom)", "London (United Kingdom)", None,
                              "Tokyo (Japan)"])


if __name__ == "__main__":
    unittest.main()
