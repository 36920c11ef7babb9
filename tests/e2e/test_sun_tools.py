"""End-to-end tests of Time Information and the twilight dialogs through the driver."""

import unittest

from driver import Driver, ask, expect_answers, whole
from shared import ADD_ANGLES, TIME_INFO, TIME_INFO_BUTTON, TWILIGHT, controls, read, top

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

TIME_INFO_LABELS = ["Location", "Date", "Dawn", "Sunrise", "Sunset", "Dusk", "Day Length"]
BUILT_IN = ["Astronomical Twilight", "Civil Twilight", "Nautical Twilight"]
REFUSED = "Your method cannot be added!  "


def set_working_date(d, day, month, year):
    for name, number in (("Day", day), ("Month", month), ("Year", year)):
        d.send("reg_set", key="CurrentDate", value=name, type="number", data=number)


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


OK = {"ok": True}
TWILIGHT_DIALOG = {"kind": "dialog", "caption": "Twilight Conventions", "template": 141}
ACTIVE = ("DDMethod", "DawnAngle", "DuskAngle")  # the active method's values


def top_window(answer):
    return answer["top"]


def stored(answer):
    return answer["data"]


def painted(answer):
    return [(t["x"], t["y"], t["text"], t["color"]) for t in answer["texts"]]


def twilight_shown(answer):
    """The method combo and the two angle edits of Twilight Conventions."""
    shown = {c["id"]: c for c in answer["controls"]}
    return {
        "methods": shown[1001]["items"],
        "selected": shown[1001]["selected"],
        "dawn": shown[1022]["text"],
        "dusk": shown[1023]["text"],
        "read_only": shown[1022]["readonly"] and shown[1023]["readonly"],
    }


def reg(key, value):
    return ask("reg_get", key=key, value=value)


def active_method(what, name, dawn, dusk):
    """Steps reading the active method's three values (None where not stored)."""
    return [
        (f"{what}: {key}", reg(key, key), stored, expected)
        for key, expected in zip(ACTIVE, (name, dawn, dusk))
    ]


def choose(name):
    """Steps that pick a method in Twilight Conventions and close it with OK."""
    return [
        ("open Twilight Conventions", ask("command", id=TWILIGHT), whole, OK),
        (f"pick {name}", ask("select", id=1001, text=name), whole, OK),
        ("OK", ask("click", id=1), whole, OK),
        ("back to the main window", ask("state"), top_window, {"kind": "main"}),
    ]


HELP_LINES = [
    (10, 10, "The following are different twilight", BLACK),
    (10, 30, "angles methods to calculate Dawn/Dusk:", BLACK),
    (10, 50, "1.Astronomical Twilight:", BLUE),
    (10, 70, "When it is dark and no twilight remains", BLUE),
    (10, 90, "2.Civil Twilight:", BLUE),
    (10, 110, "Lighting up time, bright stars visible.", BLACK),
    (10, 130, "3.Nautical Twilight:", BLUE),
    (10, 150, "The horizon at sea isn't clearly visible", BLACK),
]

FIRST_OPENING = [
    ("no counter before the first opening", ask("reg_keys", key="MethodCounter"),
     lambda a: a["keys"], []),
    ("the first opening", ask("command", id=TWILIGHT), whole, OK),
    ("its caption and template", ask("state"), top_window, TWILIGHT_DIALOG),
    ("its painted labels", ask("texts"), painted,
     [(30, 25, "Dawn/Dusk", BLUE), (30, 70, "Dawn Angle", BLUE), (30, 110, "Dusk Angle", BLUE)]),
    ("the built-in methods, none selected, read-only angles of 0.0", ask("controls"),
     twilight_shown,
     {"methods": BUILT_IN, "selected": None, "dawn": "0.0", "dusk": "0.0", "read_only": True}),
    ("the opening seeded three methods", reg("MethodCounter", "NumMethods"), stored, 3),
    ("the third is Nautical Twilight", reg("2", "2"), stored, "Nautical Twilight"),
    ("its dawn angle in tenths", reg("2\\Dawn", "DawnAngle"), stored, "120"),
    ("its dusk angle in tenths", reg("2\\Dusk", "DuskAngle"), stored, "120"),
    *[
        step
        for row, (name, angle) in enumerate(zip(BUILT_IN, ("18.0", "6.0", "12.0")))
        for step in [
            (f"pick {name}", ask("select", id=1001, text=name), whole, OK),
            (f"{name} shows its angles", ask("controls"), twilight_shown,
             {"selected": row, "dawn": angle, "dusk": angle}),
            *active_method(f"picking {name} stores nothing", None, None, None),
        ]
    ],
    ("Help", ask("click", id=1002), whole, OK),
    ("the help dialog", ask("state"), top_window,
     {"kind": "dialog", "caption": "Twilight Felp", "template": 143}),
    ("its lines", ask("texts"), painted, HELP_LINES),
    ("its OK", ask("click", id=1), whole, OK),
    ("back in Twilight Conventions", ask("state"), top_window, {"template": 141}),
    ("the help kept the selection", ask("controls"), twilight_shown, {"selected": 2}),
    ("Cancel", ask("click", id=2), whole, OK),
    ("closed", ask("state"), top_window, {"kind": "main"}),
    ("Cancel stored no method", reg("DDMethod", "DDMethod"), stored, None),
]

OK_AND_CANCEL = [
    ("open Twilight Conventions", ask("command", id=TWILIGHT), whole, OK),
    # With no active method no row is selected, and OK then stores nothing.
    ("no active method, no row", ask("controls"), twilight_shown, {"selected": None}),
    ("OK", ask("click", id=1), whole, OK),
    ("closed", ask("state"), top_window, {"kind": "main"}),
    *active_method("OK without a row stores nothing", None, None, None),
    *choose("Civil Twilight"),
    *active_method("OK stores the picked method", "Civil Twilight", "60", "60"),
    # The next opening shows the active method; Cancel after another pick keeps it.
    ("open again", ask("command", id=TWILIGHT), whole, OK),
    ("the active method is selected", ask("controls"), twilight_shown,
     {"selected": 1, "dawn": "6.0", "dusk": "6.0"}),
    ("pick another", ask("select", id=1001, text="Astronomical Twilight"), whole, OK),
    ("Cancel", ask("click", id=2), whole, OK),
    *active_method("Cancel keeps the active method", "Civil Twilight", "60", "60"),
    ("opening again seeded nothing", reg("MethodCounter", "NumMethods"), stored, 3),
]


class TwilightConventionsTest(SunToolsCase):
    def test_first_opening_seeds_and_lists_the_methods_and_help_keeps_the_selection(self):
        with Driver(seeds=SEEDS, **JANUARY) as d:
            expect_answers(self, d, FIRST_OPENING)

    def test_ok_stores_the_picked_method_and_cancel_keeps_the_active_one(self):
        with Driver(seeds=SEEDS, **JANUARY) as d:
            expect_answers(self, d, OK_AND_CANCEL)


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
