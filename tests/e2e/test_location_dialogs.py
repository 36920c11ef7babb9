"""End-to-end tests of Change Location, Add New Location and Delete Location."""

import unittest

from driver import Driver
from shared import ADD_CITY as ADD, DELETE_CITY as DELETE, SELECT_LOCATION as SELECT
from shared import controls, read, top

ZONES = (
    "4,Pacific Standard Time,Pacific Daylight Time,480,2,0,3,1,0,11\n"
    "71,India Standard Time,India Daylight Time,-330,0,0,0,0,0,0\n"
)
CITIES = (
    "Seattle, WA[USA]-12233,4761,4,1,206,SEA\n"
    "Kolkata (Calcutta)[India]8836,2256,71,91,33,CCU\n"
)
PHONE = (
    "USA,1-410-581-3836,1-314-542-7111,011,1,US Dollar,1\n"
    "India,1-410-581-3836,1-314-542-7111,00,0,Indian Rupee,0.0104074\n"
)
SEEDS = {"zones": ZONES, "cities": CITIES, "phone": PHONE}
JANUARY = {"local": "2026-01-15T10:00:00", "utc": "2026-01-15T18:00:00"}
BLUE, BLACK = "#0000ff", "#000000"

KOLKATA, KOLKATA_ROW = "Kolkata (Calcutta)", "Kolkata [Calcutta] (India)"
SEATTLE_ROW = "Seattle, WA (USA)"
REFUSED = "The City cannot be added!  "
CITY, COUNTRY, AIRPORT, CODE, AREA = 1006, 1007, 1008, 1009, 1010
LONGITUDE, LATITUDE, IDD, NDD = 1011, 1012, 1013, 1014
ZONE, NORTH_SOUTH, EAST_WEST = 1001, 1021, 1022


def values(d, key):
    return {name: v["data"] for name, v in d.send("reg_values", key=key)["values"].items()}


def keys(d, key):
    return d.send("reg_keys", key=key)["keys"]


def rows(control):
    return control["items"], control["selected"]


def home_city(d):
    return d.send("texts")["texts"][1]["text"]


class LocationCase(unittest.TestCase):
    def assert_message(self, d, text, caption="Quorlith"):
        """The open message box says text; its OK dismisses it."""
        self.assertEqual(top(d), {"kind": "message", "caption": caption, "template": None})
        self.assertEqual(d.send("texts")["text"], text)
        d.send("click", id=1)

    def assert_dialog(self, d, caption, template):
        self.assertEqual(top(d), {"kind": "dialog", "caption": caption, "template": template})


class SelectLocationTest(LocationCase):
    def test_opens_on_the_current_city_and_ok_writes_it_again(self):
        with Driver(seeds=SEEDS, **JANUARY) as d:
            self.assertEqual(read(d, "CityName", "CityName"), "Seattle, WA")
            d.send("command", id=SELECT)
            self.assert_dialog(d, "Select Location", 130)
            self.assertEqual(
                [(t["x"], t["y"], t["text"], t["color"]) for t in d.send("texts")["texts"]],
                [(10, 20, "Select City: ", BLUE)],
            )
            cities = controls(d)[1005]
            self.assertEqual(cities["items"], [KOLKATA_ROW, SEATTLE_ROW])  # sorted
            self.assertEqual(cities["selected"], 1)
            d.send("reg_delete", key="CityName")
            d.send("click", id=1)
            self.assertEqual(top(d)["kind"], "main")
            self.assertEqual(read(d, "CityName", "CityName"), "Seattle, WA")

    def test_kolkata_is_stored_by_its_shown_name_and_shown_by_its_key(self):
        with Driver(seeds=SEEDS, **JANUARY) as d:
            d.send("command", id=SELECT)
            d.send("select", id=1005, text=KOLKATA_ROW)
            self.assertEqual(read(d, "CityName", "CityName"), "Seattle, WA")  # not before OK
            d.send("click", id=1)
            self.assertEqual(read(d, "CityName", "CityName"), "Kolkata [Calcutta]")
            self.assertEqual(home_city(d), KOLKATA)

            d.send("command", id=SELECT)
            self.assertEqual(controls(d)[1005]["selected"], 0)
            d.send("select", id=1005, text=SEATTLE_ROW)
            d.send("click", id=2)
            self.assertEqual(read(d, "CityName", "CityName"), "Kolkata [Calcutta]")


class TwoInstancesTest(LocationCase):
    def test_a_city_another_instance_adds_or_deletes_shows_at_the_next_opening(self):
        lima = "Lima (Peru)"
        with Driver(seeds=SEEDS, **JANUARY) as d:
            # Both lists opened once, so that their rows are at hand for the next opening:
            # Select Location's sorted, Delete City's in the store's order.
            lists = ((SELECT, 1005, [KOLKATA_ROW, SEATTLE_ROW], [KOLKATA_ROW, lima, SEATTLE_ROW]),
                     (DELETE, 1030, [SEATTLE_ROW, KOLKATA_ROW], [SEATTLE_ROW, KOLKATA_ROW, lima]))
            for command, list_id, before, _ in lists:
                d.send("command", id=command)
                self.assertEqual(controls(d)[list_id]["items"], before)
                d.send("click", id=2)
            with Driver(home=d.home, **JANUARY) as other:
                other.send("reg_set", key="Cities\\Lima", value="Country", type="string",
                           data="Peru")
                other.send("reg_set", key="Cities", value="Count", type="number", data=3)
            for command, list_id, _, after in lists:
                d.send("command", id=command)
                self.assertEqual(controls(d)[list_id]["items"], after)
                d.send("click", id=2)
            with Driver(home=d.home, **JANUARY) as other:
                other.send("reg_delete", key="Cities\\Lima")
                other.send("reg_set", key="Cities", value="Count", type="number", data=2)
            d.send("command", id=SELECT)
            self.assertEqual(controls(d)[1005]["items"], [KOLKATA_ROW, SEATTLE_ROW])
            d.send("click", id=2)


class DeleteCityTest(LocationCase):
    def test_refuses_the_current_city_and_deletes_another(self):
        with Driver(seeds=SEEDS, **JANUARY) as d:
            d.send("command", id=DELETE)
            self.assert_dialog(d, "Delete City", 145)
            self.assertEqual(d.send("texts")["texts"][0]["text"], "Select City: ")
            cities = controls(d)[1030]
            self.assertEqual(cities["items"], [SEATTLE_ROW, KOLKATA_ROW])  # the store's order
            self.assertEqual(cities["selected"], 0)
            self.assertEqual(controls(d)[1]["text"], "Delete")

            d.send("click", id=1)
            self.assert_message(d, "Sorry, This is your current location, it can't be deleted")
            self.assert_dialog(d, "Delete City", 145)
            self.assertEqual(keys(d, "Cities"), ["Seattle, WA", KOLKATA])

            d.send("select", id=1030, text=KOLKATA_ROW)
            d.send("click", id=1)
            self.assertEqual(top(d)["kind"], "main")
            self.assertEqual(keys(d, "Cities"), ["Seattle, WA"])
            self.assertEqual(read(d, "Cities", "Count"), 1)

            d.send("command", id=DELETE)
            self.assertEqual(controls(d)[1030]["items"], [SEATTLE_ROW])
            d.send("click", id=2)


def fill(d, fields):
    for edit, text in fields.items():
        d.send("type", id=edit, text=text)


REDMOND = {
    CITY: "Redmond, WA", COUNTRY: "United States", AIRPORT: "BFI", CODE: "1", AREA: "425",
    LONGITUDE: "122.33", LATITUDE: "47.61",
}


class AddNewLocationTest(LocationCase):
    def test_new_country_gets_none_and_the_city_its_position(self):
        with Driver(seeds=SEEDS, **JANUARY) as d:
            d.send("command", id=ADD)
            self.assert_dialog(d, "AddNewCity", 131)
            painted = [(t["x"], t["y"], t["text"], t["color"]) for t in d.send("texts")["texts"]]
            self.assertEqual(painted[0], (10, 15, "City Name", BLUE))
            self.assertEqual(painted[9], (10, 210, "Timezone", BLUE))
            note = "NDD/IDD: National/International Dial Code"
            self.assertEqual(painted[-1], (10, 230, note, BLACK))
            shown = controls(d)
            self.assertEqual(rows(shown[EAST_WEST]), (["East", "West"], 0))
            self.assertEqual(rows(shown[NORTH_SOUTH]), (["North", "South"], 0))
            self.assertEqual(
                rows(shown[ZONE]), (["-8.0 Pacific Standard Time", "+5.5 India Standard Time"], 0)
            )

            fill(d, REDMOND)
            d.send("select", id=EAST_WEST, text="West")
            d.send("click", id=1)
            self.assertEqual(top(d)["kind"], "main")
            self.assertEqual(
                values(d, "Cities\\Redmond, WA"),
                {"Longitude": "-12233", "Latitude": "4761", "Airportcode": "BFI", "Code": "1",
                 "Areacode": "425", "Country": "United States", "Timezone": 4},
            )
            self.assertEqual(read(d, "Cities", "Count"), 3)
            self.assertEqual(
                values(d, "Countries\\United States"),
                {"check": "", "NDD": "None", "IDD": "None", "Visa": "1-410-581-3836",
                 "Master": "1-314-542-7111"},
            )
            self.assertEqual(read(d, "Countries", "Count"), 3)  # two seeded and "Europe"

    def test_existing_country_untouched_and_hundredths_truncated(self):
        with Driver(seeds=SEEDS, **JANUARY) as d:
            india = values(d, "Countries\\India")
            d.send("command", id=ADD)
            fill(d, {CITY: "Equator Town", COUNTRY: "India", AIRPORT: "EQT", CODE: "91",
                     AREA: "80", IDD: "99", NDD: "9", LONGITUDE: "88.26", LATITUDE: "0.29"})
            # Text that is no row is ignored, and the edit shows the row that counts again;
            # a row's own name selects it.
            d.send("type", id=NORTH_SOUTH, text="Sud")
            d.send("type", id=EAST_WEST, text="West")
            d.send("select", id=ZONE, row=1)
            shown = controls(d)
            for combo, text, row in ((NORTH_SOUTH, "North", 0), (EAST_WEST, "West", 1)):
                self.assertEqual((shown[combo]["text"], shown[combo]["selected"]), (text, row))
            d.send("click", id=1)
            self.assertEqual(top(d)["kind"], "main")
            city = values(d, "Cities\\Equator Town")
            self.assertEqual(
                (city["Latitude"], city["Longitude"], city["Timezone"]), ("28", "-8826", 71)
            )
            self.assertEqual(values(d, "Countries\\India"), {**india, "check": ""})

    def test_a_taken_name_keeps_the_dialog_and_the_new_country(self):
        with Driver(seeds=SEEDS, **JANUARY) as d:
            d.send("command", id=ADD)
            typed = {**REDMOND, CITY: "Seattle, WA", COUNTRY: "Canada", IDD: "011"}
            fill(d, typed)
            d.send("click", id=1)
            self.assert_message(d, "City Name already exists, please choose a different name.",
                                caption="")
            self.assert_dialog(d, "AddNewCity", 131)
            shown = controls(d)
            self.assertEqual({edit: shown[edit]["text"] for edit in typed}, typed)
            self.assertEqual(values(d, "Countries\\Canada")["IDD"], "011")
            self.assertEqual(read(d, "Cities\\Seattle, WA", "Country"), "USA")
            self.assertEqual(read(d, "Cities", "Count"), 2)
            d.send("click", id=2)
            self.assertEqual(top(d)["kind"], "main")

    def test_each_message_in_turn_as_the_fields_are_filled(self):
        steps = [
            (None, None, "You must enter the City Name."),
            (CITY, "Old\\Town", 'The City Name cannot hold "\\".'),
            (CITY, "Redmond, WA", "You must enter the Country Name."),
            (COUNTRY, "United\\States", 'The Country Name cannot hold "\\".'),
            (COUNTRY, "United States", "You must enter the Latitude."),
            (LATITUDE, "91", "The Latitude must be between 0 and 90."),
            (LATITUDE, "47.61", "You must enter the Longitude."),
            (LONGITUDE, "1e30", "The Longitude must be between 0 and 180."),
            (LONGITUDE, "122.33", "You must enter the Country Phone Code."),
            (CODE, "1", "You must enter the City AreaCode."),
            (AREA, "425", "You must enter the City Airport Code."),
        ]
        with Driver(seeds=SEEDS, **JANUARY) as d:
            d.send("command", id=ADD)
            typed = {}
            for edit, text, message in steps:
                with self.subTest(message=message):
                    if edit:
                        d.send("type", id=edit, text=text)
                        typed[edit] = text
                    d.send("click", id=1)
                    self.assert_message(d, REFUSED + message)
                    self.assert_dialog(d, "AddNewCity", 131)
                    shown = controls(d)
                    self.assertEqual({e: shown[e]["text"] for e in typed}, typed)
            self.assertEqual(keys(d, "Cities"), ["Seattle, WA", KOLKATA])
            self.assertEqual(keys(d, "Countries"), ["USA", "India", "Europe"])
            d.send("type", id=AIRPORT, text="BFI")
            d.send("click", id=1)
            self.assertEqual(top(d)["kind"], "main")
            self.assertEqual(read(d, "Cities\\Redmond, WA", "Longitude"), "12233")  # East

    def test_without_zones_no_zone_can_be_selected(self):
        with Driver(seeds={"cities": CITIES}, **JANUARY) as d:
            d.send("command", id=ADD)
            self.assertEqual(controls(d)[ZONE]["items"], [])
            fill(d, REDMOND)
            d.send("click", id=1)
            self.assert_message(d, REFUSED + "You must select a time zone.")
            self.assert_dialog(d, "AddNewCity", 131)
            self.assertEqual(keys(d, "Countries"), [])


if __name__ == "__main__":
    unittest.main()
