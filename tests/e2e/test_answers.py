"""The program's command-line answers against the windows, on the shipped store.

Each answer of the real program (no display) is compared with what the matching window
shows through the driver for the same store, city and date: the driver keeps the store
open meanwhile, so the answers are also read while the window has it.
"""

import hashlib
import json
import os
import pathlib
import subprocess
import tempfile
import unittest

from driver import Driver
from shared import (CURRENCY, DISTANCE, MOON_PHASE, QUICK_DIAL, TIME_INFO, UNITS, WORLD_TIME,
                    controls, program_path)

DATA = pathlib.Path(__file__).resolve().parents[2] / "data"
SHIPPED = {"phone": DATA / "OrvanePhone.txt", "cities": DATA / "OrvaneCities.txt",
           "zones": DATA / "OrvaneZones.txt"}
# The device clock of the driver and of every answer: noon UTC in a UTC system zone.
NOW = {"local": "2027-01-02T12:00:00", "utc": "2027-01-02T12:00:00"}


def answer(home, *args):
    """(status, stdout, stderr) of the program run with args on home."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(QUORLITH_HOME=str(home), QUORLITH_NOW=NOW["utc"] + "Z", TZ="UTC")
    done = subprocess.run([program_path(), *args], env=env, capture_output=True, text=True,
                          timeout=60)
    return done.returncode, done.stdout, done.stderr


def values(test, home, *args):
    """The values of the answer's text lines, checked against its JSON object."""
    status, out, err = answer(home, *args)
    test.assertEqual((status, err), (0, ""), args)
    lines = out.splitlines()
    status, out, err = answer(home, *args, "--json")
    test.assertEqual((status, err), (0, ""), args)
    objects = [json.loads(line) for line in out.splitlines()]
    return [line.split(": ", 1) for line in lines], objects


def painted_values(d, label_x):
    """The texts of the top window that are not its labels, top to bottom."""
    return [t["text"] for t in d.send("texts")["texts"] if t["x"] != label_x
            and t["text"] and not t["text"].endswith(":")]


class AnswersTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.d = Driver(seeds=SHIPPED, **NOW)
        cls.home = cls.d.home
        # The current city of a first start.
        cls.d.send("state")

    @classmethod
    def tearDownClass(cls):
        cls.d.close()

    def window(self, command, steps=(), read=controls):
        """Opens a window, runs the driver steps in it, reads it and closes it with OK."""
        self.d.send("command", id=command)
        try:
            for op, fields in steps:
                self.d.send(op, **fields)
            return read(self.d)
        finally:
            self.d.send("click", id=1)

    def test_sun_equals_time_information(self):
        # (city as typed, the row as the pickers show it, date, twilight method and its tenths)
        cases = [
            ("seattle", "Seattle, WA", "2001-12-21", "Civil Twilight", "60"),
            ("Tromso", "Tromsø", "2027-06-21", "Astronomical Twilight", "180"),  # polar day
            ("tromsø", "Tromsø", "2027-12-21", "Nautical Twilight", "120"),  # polar night
            ("Longyearbyen", "Longyearbyen", "2027-04-20", "Civil Twilight", "60"),
            ("apia", "Apia", "2027-03-01", "Civil Twilight", "60"),  # across the date line
            ("Kolkata [Calcutta] (India)", "Kolkata (Calcutta)", "2027-01-02", "Civil Twilight",
             "60"),
        ]
        for typed, key, date, method, tenths in cases:
            with self.subTest(typed=typed, date=date):
                year, month, day = (int(p) for p in date.split("-"))
                shown = "Kolkata [Calcutta]" if key.startswith("Kolkata") else key
                for name, data in (("Day", day), ("Month", month), ("Year", year)):
                    self.d.send("reg_set", key="CurrentDate", value=name, type="number", data=data)
                self.d.send("reg_set", key="CityName", value="CityName", type="string", data=shown)
                for name in ("DawnAngle", "DuskAngle"):
                    self.d.send("reg_set", key=name, value=name, type="string", data=tenths)
                shown_values = self.window(TIME_INFO, read=lambda d: painted_values(d, 10))
                lines, objects = values(self, self.home, "sun", typed, "--date", date,
                                        "--twilight", method.split()[0].lower())
                self.assertEqual([label for label, _ in lines],
                                 ["Location", "Date", "Dawn", "Sunrise", "Sunset", "Dusk",
                                  "Day Length"])
                self.assertEqual([value for _, value in lines], shown_values)
                self.assertEqual(list(objects[0].values()), shown_values)
                self.assertEqual(list(objects[0]), ["city", "date", "dawn", "sunrise", "sunset",
                                                    "dusk", "day_length"])
                # With neither city nor method: the current city and the active method.
                _, objects = values(self, self.home, "sun", "--date", date)
                self.assertEqual(list(objects[0].values()), shown_values)

    def test_moon_equals_moon_phase(self):
        for date in ("2001-01-01", "2027-01-02", "1700-03-01"):
            with self.subTest(date=date):
                shown = self.window(MOON_PHASE, [("set_date", {"id": 1046, "date": date})],
                                    lambda d: painted_values(d, 25))
                lines, objects = values(self, self.home, "moon", "--date", date)
                self.assertEqual([value for _, value in lines][1:], shown)
                self.assertEqual(list(objects[0])[1:],
                                 ["age", "phase", "illuminated", "lunation", "distance"])
                self.assertEqual(list(objects[0].values())[1:], shown)

    def test_time_equals_world_time(self):
        # Kathmandu keeps +5:45, Apia +13, Seattle -8 in January.
        cities = ["Kathmandu (Nepal)", "Apia (Samoa)", "Seattle, WA (USA)", "St. John's, NL (Canada)"]
        shown = self.window(WORLD_TIME, [("select", {"id": combo, "text": city})
                                         for combo, city in zip((1049, 1048, 1050, 1047), cities)],
                            lambda d: [t["text"] for t in d.send("texts")["texts"]
                                       if t["y"] in (160, 210)])
        self.assertEqual(shown[0], "1/2 5:45 PM")
        lines, objects = values(self, self.home, "time", "kathmandu", "apia", "Seattle",
                                "st. john's")
        self.assertEqual(lines, [[city, time] for city, time in zip(cities, shown)])
        self.assertEqual(objects, [{"city": city, "time": time} for city, time in zip(cities, shown)])
        # Without a city: the four cities World Time opens on.
        for stored in ({}, {"City2": "Nowhere Town"}):
            for slot, name in stored.items():
                self.d.send("reg_set", key=slot, value=slot, type="string", data=name)
            # Asked while the window is open: its OK stores the slots as it shows them.
            opened, (lines, _) = self.window(WORLD_TIME, read=lambda d: (
                [t["text"] for t in d.send("texts")["texts"] if t["y"] in (160, 210) and t["text"]],
                values(self, self.home, "time")))
            self.assertEqual([time for _, time in lines], opened)
        self.assertEqual(len(lines), 3)

    def test_distance_equals_the_distance_calculator(self):
        cases = [("Seattle", "London", [], "Seattle, WA (USA)", "London (United Kingdom)", "501",
                  "Km/hour"),
                 ("paris", "Paris (France)", [], "Paris (France)", "Paris (France)", "501",
                  "Km/hour"),
                 ("Sydney", "auckland", ["--speed", "850", "--unit", "mph"],
                  "Sydney, NSW (Australia)", "Auckland (New Zealand)", "850", "Mile/hour")]
        for typed_from, typed_to, options, row_from, row_to, speed, unit in cases:
            with self.subTest(typed_from=typed_from, typed_to=typed_to):
                shown = self.window(DISTANCE, [("select", {"id": 1001, "text": row_from}),
                                               ("select", {"id": 1035, "text": row_to}),
                                               ("select", {"id": 1065, "text": speed}),
                                               ("select", {"id": 1066, "text": unit})],
                                    lambda d: [t["text"] for t in d.send("texts")["texts"]
                                               if t["x"] in (70, 140)])
                lines, objects = values(self, self.home, "distance", typed_from, typed_to,
                                        *options)
                self.assertEqual(lines, [["From", row_from], ["To", row_to],
                                         ["Speed", f"{speed} {unit}"], ["Distance", shown[0]],
                                         ["Time at above speed", shown[1]]])
                self.assertEqual(objects[0]["distance"], shown[0])
                self.assertEqual(objects[0]["time"], shown[1])

    def test_convert_equals_currency_conversion(self):
        # (amount, from and to as typed, the two rows)
        cases = [("100", "Europe", "japan", "Europe (EURO)", "Japan (Yen)"),
                 ("100", "EUR", "jpy", "Europe (EURO)", "Japan (Yen)"),  # by ISO code
                 ("7", "Pa’anga", "KMF", "Tonga (Pa'anga)", "Comoros (Comorian Franc)"),
                 ("2.5", "yen", "US Dollar", "Japan (Yen)", "USA (US Dollar)"),
                 ("-12", "Nepal", "Nepal", "Nepal (Nepalese Rupee)", "Nepal (Nepalese Rupee)")]
        for amount, typed_from, typed_to, row_from, row_to in cases:
            with self.subTest(typed_from=typed_from, typed_to=typed_to):
                c = self.window(CURRENCY, [("select", {"id": 1033, "text": row_from}),
                                           ("select", {"id": 1034, "text": row_to}),
                                           ("type", {"id": 1032, "text": amount})])
                lines, objects = values(self, self.home, "convert", amount, typed_from, typed_to)
                self.assertEqual(lines, [[row_from, amount], [row_to, c[1035]["text"]]])
                self.assertEqual(objects, [{"from": row_from, "to": row_to, "amount": amount,
                                            "result": c[1035]["text"]}])

    def test_units_equals_units_conversion(self):
        cases = [("1", "mile", "km", "Distance", "mile", "km"),
                 ("0", "K", "°c", "Temperature", "°K", "°C"),
                 ("1", "gallon(us)", "liter", "Volume", "gallon(US)", "liter"),
                 ("1", "m/s", "km/h", "Speed", "m/s", "km/h")]
        for value, typed_from, typed_to, category, unit_from, unit_to in cases:
            with self.subTest(typed_from=typed_from, typed_to=typed_to):
                c = self.window(UNITS, [("select", {"id": 1001, "text": category}),
                                        ("select", {"id": 1017, "text": unit_from}),
                                        ("select", {"id": 1018, "text": unit_to}),
                                        ("type", {"id": 1019, "text": value})])
                lines, objects = values(self, self.home, "units", value, typed_from, typed_to)
                self.assertEqual(lines, [["Category", category], ["From Unit", unit_from],
                                         ["To Unit", unit_to], ["Value", value],
                                         ["Result", c[1020]["text"]]])
                self.assertEqual(objects[0]["result"], c[1020]["text"])

    def test_dial_equals_quick_dial(self):
        # (from, to, number, area code given, the two rows)
        cases = [("Seattle", "London", "7946 0000", None, "Seattle, WA (USA)",
                  "London (United Kingdom)"),
                 ("Seattle", "New York", "555 0100", None, "Seattle, WA (USA)",
                  "New York, NY (USA)"),
                 ("Seattle", "seattle", "555 0100", "425", "Seattle, WA (USA)",
                  "Seattle, WA (USA)"),
                 ("London", "Seattle", "555 0100", "", "London (United Kingdom)",
                  "Seattle, WA (USA)")]
        for typed_from, typed_to, number, area, row_from, row_to in cases:
            with self.subTest(typed_from=typed_from, typed_to=typed_to, area=area):
                steps = [("select", {"id": 1001, "text": row_from}),
                         ("select", {"id": 1014, "text": row_to})]
                if area is not None:
                    steps.append(("type", {"id": 1010, "text": area}))
                steps.append(("type", {"id": 1015, "text": number}))
                c = self.window(QUICK_DIAL, steps)
                options = [] if area is None else ["--area", area]
                lines, objects = values(self, self.home, "dial", typed_from, typed_to, number,
                                        *options)
                self.assertEqual(lines[-1], ["You dial", c[1016]["text"]])
                self.assertEqual(lines[:2], [["You are in", row_from], ["Destination", row_to]])
                self.assertEqual(objects[0]["area_code"], c[1010]["text"])
                self.assertEqual(objects[0]["dial"], c[1016]["text"])
        # Without FROM: from the current city.
        self.d.send("reg_set", key="CityName", value="CityName", type="string", data="Seattle, WA")
        self.assertEqual(values(self, self.home, "dial", "London", "1")[0][0],
                         ["You are in", "Seattle, WA (USA)"])

    def test_cities_lists_the_picker_rows_that_hold_the_text(self):
        lines, objects = values(self, self.home, "cities", "YORK")
        self.assertEqual(lines, [["York (United Kingdom)"], ["New York, NY (USA)"]])
        self.assertEqual(objects, [{"cities": ["York (United Kingdom)", "New York, NY (USA)"]}])
        self.assertEqual(values(self, self.home, "cities", "tromso")[0], [["Tromsø (Norway)"]])
        everything = self.window(DISTANCE)[1001]["items"]
        self.assertEqual([line[0] for line in values(self, self.home, "cities")[0]], everything)

    def test_bash_completes_commands_options_and_cities(self):
        script = pathlib.Path(__file__).resolve().parents[2] / "res" / "quorlith.bash-completion"
        env = {"PATH": f"{pathlib.Path(program_path()).parent}:{os.environ['PATH']}",
               "QUORLITH_HOME": str(self.home), "LANG": "C.UTF-8"}

        def complete(*words):
            line = ("source \"$0\"; COMP_WORDS=(quorlith \"$@\"); COMP_CWORD=$#; _quorlith;"
                    " printf '%s\\n' \"${COMPREPLY[@]}\"")
            done = subprocess.run(["bash", "-c", line, str(script), *words], env=env,
                                  capture_output=True, text=True, timeout=60)
            self.assertEqual(done.stderr, "")
            return [word for word in done.stdout.splitlines() if word]

        cases = [
            (["d"], ["distance", "dial"]),
            (["--u"], ["--update-zones"]),
            (["sun", "--t"], ["--twilight"]),
            (["sun", "--twilight", "c"], ["civil"]),
            (["distance", "Paris", "Rome", "--unit", ""], ["km/h", "mph"]),
            (["units", "1", "m", "km", "--category", "T"], ["Temperature"]),
            (["sun", "Troms"], ["Tromsø"]),
            (["sun", "tromso"], ["Tromsø"]),  # by the store's own search, accents and all
            (["sun", "Springf"], ["Springfield\\,\\ IL", "Springfield\\,\\ MO"]),
            (["distance", "Seattle", "Lond"], ["London", "London\\,\\ ON", "Londrina"]),
            (["sun", "--date", "2027-01-02", "Kolk"], ["Kolkata\\ \\[Calcutta\\]\\ \\(India\\)"]),
            (["sun", "Paris", "Lon"], []),  # sun takes one city
            (["units", "1", "mi"], []),
        ]
        for words, expected in cases:
            with self.subTest(words=words):
                self.assertEqual(complete(*words), expected)
        # What completes is a name the commands take.
        status, out, _ = answer(self.home, "sun", "Springfield, IL")
        self.assertEqual(status, 0)

    def test_bad_input_exits_2_with_one_line_or_the_candidates(self):
        cases = [
            (["sun", "--date", "2027-02-30"], "quorlith sun: there is no day 2027-02-30"),
            (["sun", "--date", "2.1.2027"], "quorlith sun: '2.1.2027' is no date"),
            (["sun", "--date", "1500-01-01"], "quorlith sun: the date 1500-01-01 is outside"),
            (["sun", "--twilight", "dim"], "quorlith sun: no twilight method 'dim'"),
            (["sun", "Nowhere Town"], "quorlith sun: no city 'Nowhere Town'"),
            (["sun", "Springfield"], "quorlith sun: 'Springfield' names 2 of them"),
            (["sun", "--bogus"], "quorlith sun: unknown option '--bogus'"),
            (["sun", "--date"], "quorlith sun: missing value after '--date'"),
            (["sun", "Paris", "London"], "quorlith sun: too many operands"),
            (["moon", "--date", "tomorrow"], "quorlith moon: 'tomorrow' is no date"),
            (["distance", "Paris"], "quorlith distance: too few operands"),
            (["distance", "Paris", "Rome", "--speed", "0"], "quorlith distance: the speed '0'"),
            (["distance", "Paris", "Rome", "--speed", "fast"], "quorlith distance: the speed"),
            (["distance", "Paris", "Rome", "--unit", "knots"], "quorlith distance: the speed unit"),
            (["convert", "1,000", "Japan", "Nepal"], "quorlith convert: the amount '1,000'"),
            (["convert", "10", "Atlantis", "Nepal"], "quorlith convert: no currency 'Atlantis'"),
            (["convert", "10", "XYZ", "Nepal"], "quorlith convert: no currency 'XYZ'"),
            (["units", "ten", "mile", "km"], "quorlith units: the value 'ten' is no number"),
            (["units", "1", "parsec", "km"], "quorlith units: no unit 'parsec'"),
            (["units", "1", "mile", "kg"], "quorlith units: 'mile' and 'kg' are units of different"),
            (["units", "1", "gallon", "liter"], "quorlith units: 'gallon' names 2 units"),
            (["units", "1", "k", "m"], "quorlith units: 'k' and 'm' are units of several"),
            (["units", "1", "mile", "km", "--category", "Mass"], "quorlith units: no category"),
            (["dial", "Paris", "Rome", ""], "quorlith dial: the phone number is empty"),
        ]
        for args, start in cases:
            with self.subTest(args=args):
                status, out, err = answer(self.home, *args)
                self.assertEqual((status, out), (2, ""), err)
                self.assertTrue(err.startswith(start), err)
                candidates = err.splitlines()[1:]
                if "names" in start or "several" in start:
                    self.assertTrue(candidates and all(c.startswith("  ") for c in candidates),
                                    err)
                elif "option" in start or "operands" in start or "missing" in start:
                    self.assertEqual(candidates, ["Try 'quorlith %s --help'." % args[0]])
                elif "did you mean" not in err and "the units are" not in err:
                    self.assertEqual(candidates, [], err)

    def test_no_answer_changes_a_byte_of_the_store(self):
        home = pathlib.Path(tempfile.mkdtemp(prefix="quorlith-answers-"))
        Driver(seeds=SHIPPED, home=home, **NOW).close()
        store = home / "registry.sqlite3"
        before = hashlib.sha256(store.read_bytes()).hexdigest()
        commands = [["sun"], ["sun", "tromso", "--date", "2027-06-21", "--twilight", "civil"],
                    ["moon"], ["time"], ["time", "tokyo"], ["distance", "Paris", "Rome"],
                    ["convert", "1", "Japan", "Nepal"], ["units", "1", "mile", "km"],
                    ["dial", "London", "1234"], ["cities", "san"], ["sun", "Nowhere"]]
        for args in commands:
            with self.subTest(args=args):
                answer(home, *args)
                self.assertEqual(hashlib.sha256(store.read_bytes()).hexdigest(), before)
        # A reader of the store leaves at most SQLite's empty journal and its index of it.
        wal = home / "registry.sqlite3-wal"
        self.assertEqual(wal.stat().st_size if wal.exists() else 0, 0)
        self.assertLessEqual({p.name for p in home.iterdir()},
                             {"registry.sqlite3", "registry.sqlite3-wal", "registry.sqlite3-shm",
                              "windows"})

    def test_without_a_home_the_packaged_seed_files_answer(self):
        with tempfile.TemporaryDirectory() as parent:
            home = pathlib.Path(parent) / "home"
            status, out, err = answer(home, "sun", "--date", "2001-12-21", "--twilight", "civil")
            self.assertEqual((status, err), (0, ""))
            self.assertIn("Location: Seattle, WA\n", out)
            self.assertIn("Dawn: 7:18 AM\n", out)
            self.assertFalse(home.exists())

    def test_a_store_that_cannot_be_read_exits_1(self):
        cases = {"damaged": b"SQLite format 3\x00" + b"\xff" * 4000,
                 "foreign": None, "a folder": "folder"}
        for what, content in cases.items():
            with self.subTest(what), tempfile.TemporaryDirectory() as home:
                store = pathlib.Path(home) / "registry.sqlite3"
                if content == "folder":
                    store.mkdir()
                elif content is None:
                    subprocess.run(["/usr/bin/python3", "-c",
                                    "import sqlite3,sys; c=sqlite3.connect(sys.argv[1]);"
                                    "c.execute('create table t(x)'); c.commit()", str(store)],
                                   check=True)
                else:
                    store.write_bytes(content)
                before = store.read_bytes() if store.is_file() else None
                status, out, err = answer(home, "cities")
                self.assertEqual((status, out), (1, ""), err)
                self.assertTrue(err.startswith("quorlith: cannot read its data file"), err)
                self.assertEqual(len(err.splitlines()), 1, err)
                if before is not None:
                    self.assertEqual(store.read_bytes(), before)
        # A command that needs no store answers all the same.
        with tempfile.TemporaryDirectory() as home:
            (pathlib.Path(home) / "registry.sqlite3").write_bytes(b"not a store")
            self.assertEqual(answer(home, "units", "1", "mile", "km")[0], 0)


if __name__ == "__main__":
    unittest.main()
