"""End-to-end tests of Time Information and the twilight dialogs through the driver."""

import unittest

from driver import Driver

ZONES = (
    "4,Pacific Standard Time,Pacific Daylight Time,480,2,0,3,1,0,11\n"
    "32,GMT Standard Time,GMT Daylight Time,0,5,0,3,5,0,10\n"
)
CITIES = (
    "Seattle, WA[USA]-12233,4761,4,1,206,SEA\n"
    "Greenwich[United Kingdom]0,5148,32,44,20,LHR\n"
)
SEEDS = {"zones": ZONES, "cities": CITIES}
# A winter device clock: both zones keep standard time, whatever the working date.
JANUARY = {"local": "2026-01-15T10:00:00", "utc": "2026-01-15T18:00:00"}
BLUE, BLACK = "#0000ff", "#000000"

TIME_INFO, TWILIGHT, ADD_ANGLES = 32772, 32780, 32781
TIME_INFO_BUTTON = 32788
TIME_INFO_LABELS = ["Location", "Date", "Dawn", "Sunrise", "Sunset", "Dusk", "Day Length"]
BUILT_IN = ["Astronomical Twilight", "Civil Twilight", "Nautical Twilight"]
REFUSED = "Your method cannot be added!  "


def set_working_date(d, day, month, year):
    for name, number in (("Day", day), ("Month", month), ("Year", year)):
        d.send("reg_set", key="CurrentDate", value=name, type="number", data=number)


def read(d, key, value):
    return d.send("reg_get", key=key, value=value)["data"]


def controls(d):
    return {c["id"]: c for c in d.send("controls")["controls"]}


def top(d):
    return d.send("state")["top"]


def add_method(d, name, dawn, dusk):
    d.send("command", id=ADD_ANGLES)
    for edit, text in ((1023, name), (1024, dawn), (1025, dusk)):
        d.send("type", id=edit, text=text)
    d.send("click", id=1)


def method_key(d, number):
    key = str(number)
    return (
        read(d, key, key),
        read(d, key + "\\Dawn", "DawnAngle"),
        read(d, key + "\\Dusk", "DuskAngle"),
    )


class SunToolsCase(unittest.TestCase):
    def time_info_values(self, d, command=TIME_INFO):
        """Opens Time Information, checks its labels and layout, closes it; the seven values."""
        d.send("command", id=command)
        self.assertEqual(
            top(d), {"kind": "dialog", "caption": "Time Information", "template": 133}
        )
        texts = d.send("texts")["texts"]
        d.send("click", id=1)
        self.assertEqual(top(d)["kind"], "main")
        self.assertEqual(
            [(t["x"], t["y"], t["text"], t["color"]) for t in texts[0::2]],
            [(10, 10 + 30 * i, label, BLUE) for i, label in enumerate(TIME_INFO_LABELS)],
        )
        values = texts[1::2]
        self.assertEqual(
            [(v["x"], v["y"], v["color"]) for v in values],
            [(91, 11 + 30 * i, BLACK) for i in range(len(TIME_INFO_LABELS))],
        )
        return [v["text"] for v in values]

    def choose_method(self, d, name):
        d.send("command", id=TWILIGHT)
        d.send("select", id=1001, text=name)
        d.send("click", id=1)
        self.assertEqual(top(d)["kind"], "main")

    def assert_message(self, d, text):
        """The open message box says text; its OK dismisses it."""
        self.assertEqual(top(d), {"kind": "message", "caption": "Quorlith", "template": None})
        self.assertEqual(d.send("texts")["text"], text)
        self.assertEqual([c["id"] for c in d.send("controls")["controls"]], [1])
        d.send("click", id=1)


class TimeInformationTest(SunToolsCase):
    def test_rows_follow_the_working_date_and_the_chosen_method(self):
        with Driver(seeds=SEEDS, **JANUARY) as d:
            set_working_date(d, 21, 12, 2001)
            # No method chosen yet: both angles read as 0.0, so dawn falls after sunrise
            # and dusk before sunset.
            self.assertEqual(
                self.time_info_values(d),
                ["Seattle, WA", "21 December 2001", "8:00 AM", "7:54 AM", "4:20 PM",
                 "4:14 PM", "8 Hours and 25 minutes"],
            )
            self.assertEqual(read(d, "DawnAngle", "DawnAngle"), None)  # showing stores nothing

            self.choose_method(d, "Civil Twilight")
            civil = ["Seattle, WA", "21 December 2001", "7:18 AM", "7:54 AM", "4:20 PM",
                     "4:56 PM", "8 Hours and 25 minutes"]
            self.assertEqual(self.time_info_values(d), civil)
            self.assertEqual(self.time_info_values(d, TIME_INFO_BUTTON), civil)


class TwilightConventionsTest(SunToolsCase):
    def test_first_opening_selection_help_cancel_and_ok(self):
        with Driver(seeds=SEEDS, **JANUARY) as d:
            self.assertEqual(d.send("reg_keys", key="MethodCounter")["keys"], [])
            d.send("command", id=TWILIGHT)
            self.assertEqual(
                top(d), {"kind": "dialog", "caption": "Twilight Conventions", "template": 141}
            )
            self.assertEqual(
                [(t["x"], t["y"], t["text"], t["color"]) for t in d.send("texts")["texts"]],
                [(30, 25, "Dawn/Dusk", BLUE), (30, 70, "Dawn Angle", BLUE),
                 (30, 110, "Dusk Angle", BLUE)],
            )
            shown = controls(d)
            self.assertEqual(shown[1001]["items"], BUILT_IN)
            self.assertIsNone(shown[1001]["selected"])
            for edit in (1022, 1023):
                self.assertEqual((shown[edit]["text"], shown[edit]["readonly"]), ("0.0", True))
            # Opening seeded the three methods.
            self.assertEqual(read(d, "MethodCounter", "NumMethods"), 3)
            self.assertEqual(method_key(d, 2), ("Nautical Twilight", "120", "120"))

            for row, (name, angle) in enumerate(zip(BUILT_IN, ("18.0", "6.0", "12.0"))):
                with self.subTest(name=name):
                    d.send("select", id=1001, text=name)
                    shown = controls(d)
                    self.assertEqual(shown[1001]["selected"], row)
                    self.assertEqual((shown[1022]["text"], shown[1023]["text"]), (angle, angle))
                    for key in ("DDMethod", "DawnAngle", "DuskAngle"):
                        self.assertEqual(read(d, key, key), None)

            d.send("click", id=1002)
            self.assertEqual(
                top(d), {"kind": "dialog", "caption": "Twilight Felp", "template": 143}
            )
            self.assertEqual(
                [(t["x"], t["y"], t["text"], t["color"]) for t in d.send("texts")["texts"]],
                [
                    (10, 10, "The following are different twilight", BLACK),
                    (10, 30, "angles methods to calculate Dawn/Dusk:", BLACK),
                    (10, 50, "1.Astronomical Twilight:", BLUE),
                    (10, 70, "When it is dark and no twilight remains", BLUE),
                    (10, 90, "2.Civil Twilight:", BLUE),
                    (10, 110, "Lighting up time, bright stars visible.", BLACK),
                    (10, 130, "3.Nautical Twilight:", BLUE),
                    (10, 150, "The horizon at sea isn't clearly visible", BLACK),
                ],
            )
            d.send("click", id=1)
            self.assertEqual(top(d)["template"], 141)
            self.assertEqual(controls(d)[1001]["selected"], 2)  # the help kept the selection

            d.send("click", id=2)
            self.assertEqual(top(d)["kind"], "main")
            self.assertEqual(read(d, "DDMethod", "DDMethod"), None)

            # With no active method no row is selected, and OK then stores nothing.
            d.send("command", id=TWILIGHT)
            self.assertIsNone(controls(d)[1001]["selected"])
            d.send("click", id=1)
            self.assertEqual(top(d)["kind"], "main")
            for key in ("DDMethod", "DawnAngle", "DuskAngle"):
                self.assertEqual(read(d, key, key), None)

            self.choose_method(d, "Civil Twilight")
            self.assertEqual(
                [read(d, key, key) for key in ("DDMethod", "DawnAngle", "DuskAngle")],
                ["Civil Twilight", "60", "60"],
            )

            # The next opening shows the active method; Cancel after another pick keeps it.
            d.send("command", id=TWILIGHT)
            shown = controls(d)
            self.assertEqual(shown[1001]["selected"], 1)
            self.assertEqual((shown[1022]["text"], shown[1023]["text"]), ("6.0", "6.0"))
            d.send("select", id=1001, text="Astronomical Twilight")
            d.send("click", id=2)
            self.assertEqual(
                [read(d, key, key) for key in ("DDMethod", "DawnAngle", "DuskAngle")],
                ["Civil Twilight", "60", "60"],
            )
            # Opening again seeds nothing.
            self.assertEqual(read(d, "MethodCounter", "NumMethods"), 3)


class AddNewAnglesTest(SunToolsCase):
    def test_added_methods_are_listed_and_a_dusk_of_nine_ends_an_hour_and_a_half_late(self):
        with Driver(seeds=SEEDS, **JANUARY) as d:
            d.send("reg_set", key="CityName", value="CityName", type="string", data="Greenwich")
            set_working_date(d, 20, 3, 2001)
            d.send("command", id=TWILIGHT)  # creates the counter and the built-in methods
            d.send("click", id=2)

            add_method(d, "Test", "19.5", "9")
            self.assertEqual(top(d)["kind"], "main")
            self.assertEqual(read(d, "MethodCounter", "NumMethods"), 4)
            self.assertEqual(d.send("reg_keys", key="3")["keys"], ["Dawn", "Dusk"])
            self.assertEqual(method_key(d, 3), ("Test", "195", "90"))
            add_method(d, "Nautical dawn, fixed dusk", "12", "9")
            self.assertEqual(method_key(d, 4), ("Nautical dawn, fixed dusk", "120", "90"))
            # Adding does not make a method active.
            self.assertEqual(read(d, "DDMethod", "DDMethod"), None)

            d.send("command", id=TWILIGHT)
            self.assertEqual(
                controls(d)[1001]["items"], BUILT_IN + ["Test", "Nautical dawn, fixed dusk"]
            )
            d.send("select", id=1001, text="Test")
            shown = controls(d)
            self.assertEqual((shown[1022]["text"], shown[1023]["text"]), ("19.5", "9.0"))
            d.send("click", id=1)
            values = self.time_info_values(d)
            self.assertEqual((values[4], values[5]), ("6:12 PM", "7:42 PM"))

            self.choose_method(d, "Nautical dawn, fixed dusk")
            self.assertEqual(
                self.time_info_values(d),
                ["Greenwich", "20 March 2001", "4:49 AM", "6:02 AM", "6:12 PM", "7:42 PM",
                 "12 Hours and 10 minutes"],
            )

    def test_every_refusal_is_told_and_adds_nothing(self):
        with Driver(seeds=SEEDS, **JANUARY) as d:
            # Before Twilight Conventions was ever opened there is no counter to raise.
            add_method(d, "Early", "18", "18")
            self.assertEqual(
                d.send("state")["stack"][:2],
                [{"kind": "message", "caption": "Quorlith", "template": None},
                 {"kind": "dialog", "caption": "Add New Angles", "template": 142}],
            )
            self.assertEqual(d.send("texts")["text"], "Error Opening Key")
            d.send("click", id=1)
            self.assertEqual(top(d)["kind"], "main")
            self.assertEqual(d.send("reg_keys", key="MethodCounter")["keys"], [])
            self.assertEqual(d.send("reg_values", key="MethodCounter")["values"], {})
            self.assertEqual(d.send("reg_keys", key="0")["keys"], [])

            d.send("command", id=TWILIGHT)
            d.send("click", id=2)

            # Checked in field order: the first empty one is the one told.
            for fields, missing in (
                (("", "", ""), "a Method Name"),
                (("", "18", "18"), "a Method Name"),
                (("Dark", "", ""), "the Dawn Twilight Angle"),
                (("Dark", "", "18"), "the Dawn Twilight Angle"),
                (("Dark", "18", ""), "the Dusk Twilight Angle"),
            ):
                with self.subTest(fields=fields):
                    add_method(d, *fields)
                    self.assert_message(d, REFUSED + "You must enter " + missing)
                    self.assertEqual(top(d)["kind"], "main")
                    self.assertEqual(read(d, "MethodCounter", "NumMethods"), 3)
                    self.assertEqual(d.send("reg_keys", key="3")["keys"], [])

            # A text with no number keeps the dialog and what was typed, for correction.
            d.send("command", id=ADD_ANGLES)
            for edit, text, which in ((1024, "dark", "Dawn"), (1025, ".", "Dusk")):
                with self.subTest(edit=edit, text=text):
                    typed = {1023: "Dark", 1024: "18", 1025: "18", edit: text}
                    for target, value in typed.items():
                        d.send("type", id=target, text=value)
                    d.send("click", id=1)
                    self.assert_message(d, f"{REFUSED}The {which} Twilight Angle must be a number")
                    self.assertEqual(top(d)["template"], 142)
                    self.assertEqual(
                        {i: c["text"] for i, c in controls(d).items() if c["kind"] == "edit"},
                        typed,
                    )
                    self.assertEqual(read(d, "MethodCounter", "NumMethods"), 3)
            # Numbers are read by their leading part; tenths are truncated.
            d.send("type", id=1024, text=" 6.25 deg")
            d.send("type", id=1025, text="12.5")
            d.send("click", id=1)
            self.assertEqual(top(d)["kind"], "main")
            self.assertEqual(method_key(d, 3), ("Dark", "62", "125"))


if __name__ == "__main__":
    unittest.main()
