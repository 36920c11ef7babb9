"""The hostile-input sweep: every edit and editable combo of every dialog, fed texts a
careless or hostile user might type, each followed by OK and by Cancel. Nothing may
crash, no window may show "nan" or "inf", and the store must stay sound with no key
name holding a backslash. docs/testing.md shows the table.

A new dialog is one more row of SWEEP; test_every_editable_control_is_swept
fails until it has one. ctest runs the sweep in CTEST_PARTS parts side by side.
"""

import concurrent.futures
import itertools
import os
import re
import sqlite3
import unittest

from driver import Driver
from shared import (ADD_ANGLES, ADD_CITY, COMMANDS, CURRENCY, PHONE_INFO, QUICK_DIAL, RATES,
                    SHOPPING, TIME_INFO, TWILIGHT, UNITS, in_first_part, this_part, top)

ZONES = (
    "4,Pacific Standard Time,Pacific Daylight Time,480,2,0,3,1,0,11\n"
    "34,GMT Standard Time,GMT Daylight Time,0,5,0,3,5,0,10\n"
)
CITIES = (
    "Seattle, WA[USA]-12233,4761,4,1,206,SEA\n"
    "London[United Kingdom]-13,5151,34,44,20,LHR\n"
)
PHONE = (
    "USA,1-410-581-3836,1-314-542-7111,011,1,US Dollar,1\n"
    "United Kingdom,0800-89-1725,0800-96-4767,00,0,Pound Sterling,1.25\n"
    "Japan,00531-11-1555,00531-11-3886,010,0,Japanese Yen,0.0067\n"
    "Mexico,001-800-847-2911,001-800-307-7309,00,01,Mexican Peso,0.05\n"
)
SEEDS = {"zones": ZONES, "cities": CITIES, "phone": PHONE}
JULY = {"local": "2026-07-15T05:00:00", "utc": "2026-07-15T12:00:00"}
CURRENT_CITY = "Seattle, WA"

PICKERS = [1033, 1034, 1036, 1038, 1040]
AMOUNTS = [1032, 1035, 1037, 1039, 1041]


class Pick:
    """A row chosen in a combo, as the other controls' sound value."""

    def __init__(self, text):
        self.text = text


class Numbered:
    """A text made new for every cell ("Sweep {}"), where a repeated one would decide
    OK instead of the input (a city name already taken, a country already stored)."""

    def __init__(self, pattern):
        self.pattern = pattern


SWEEP_CITY = {1006: Numbered("Sweep {}"), 1007: "Sweepland", 1008: "SWP", 1009: "99",
              1013: "00", 1010: "12", 1014: "0", 1011: "12.5", 1012: "45.25"}
SWEEP_COUNTRY = {**SWEEP_CITY, 1007: Numbered("Sweepland {}")}


def others_but(values, control):
    return {k: v for k, v in values.items() if k != control}


# (dialog, command, control swept, {other control: what it holds meanwhile}, whether the
# program shows the swept text back as typed). The other controls hold sound values, so
# that OK gets as far as the swept one can take it. A command opening the same dialog as
# another (a toolbar button) needs no rows of its own.
SWEEP = [
    ("Units Conversion", UNITS, 1001, {1019: "100"}, False),  # category
    ("Units Conversion", UNITS, 1019,
     {1001: Pick("Temperature"), 1017: Pick("\u00b0C"), 1018: Pick("\u00b0F")}, False),
    ("Units Conversion", UNITS, 1017, {1019: "100", 1018: Pick("hectare")}, False),
    ("Units Conversion", UNITS, 1018, {1019: "100", 1017: Pick("hectare")}, False),
    ("Shopping Information", SHOPPING, 1001, {}, False),
    ("Quick Dial Tool", QUICK_DIAL, 1001, {1014: Pick("London (United Kingdom)"),
                                           1015: "79460958"}, False),
    ("Quick Dial Tool", QUICK_DIAL, 1014, {1015: "79460958"}, False),
    ("Quick Dial Tool", QUICK_DIAL, 1010, {1014: Pick("London (United Kingdom)"),
                                           1015: "79460958"}, True),  # area code
    ("Quick Dial Tool", QUICK_DIAL, 1015, {1014: Pick("London (United Kingdom)")}, True),
]
# A picker's row is recomputed from an amount in another row.
SWEEP += [("Currency Conversion", CURRENCY, p,
           {AMOUNTS[1] if p == PICKERS[0] else AMOUNTS[0]: "100"}, False) for p in PICKERS]
SWEEP += [("Currency Conversion", CURRENCY, a, {}, False) for a in AMOUNTS]
SWEEP += [("Currency Rates", RATES, c, {}, c in AMOUNTS) for c in PICKERS + AMOUNTS]
SWEEP += [("AddNewCity", ADD_CITY, c, others_but(SWEEP_CITY, c), True)
          for c in (1006, 1008, 1009, 1010)]  # city name, airport, country and area code
SWEEP += [("AddNewCity", ADD_CITY, c, others_but(SWEEP_COUNTRY, c), True)
          for c in (1007, 1013, 1014)]  # country name, IDD, NDD: stored for a new country
SWEEP += [("AddNewCity", ADD_CITY, c, others_but(SWEEP_CITY, c), False)
          for c in (1011, 1012, 1022, 1021, 1001)]  # positions, hemispheres, zone
SWEEP += [
    ("Add New Angles", ADD_ANGLES, 1023, {1024: "18", 1025: "18"}, True),  # method name
    ("Add New Angles", ADD_ANGLES, 1024, {1023: "Sweep", 1025: "18"}, False),  # dawn angle
    ("Add New Angles", ADD_ANGLES, 1025, {1023: "Sweep", 1024: "18"}, False),  # dusk angle
]

INPUTS = [
    ("empty", ""),
    ("1,023 characters", "a" * 1023),
    ("1,024 characters", "b" * 1024),
    ("5,000 characters", "c" * 5000),
    ("backslash", "\\"),
    ("a key path", "Cities\\..\\Seattle, WA\\"),
    ("quotes", "\"'; DROP TABLE keys; --"),
    ("control characters", "\t\x01\x1b\x7f"),
    ("right-to-left", "\u202e\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627"),
    ("astral", "\U0001F600\U0001D11E"),
    ("astral across the cut", "d" * 1022 + "\U0001F600"),  # units 1,023 and 1,024
    ("-0", "-0"),
    ("1e309", "1e309"),
    ("nan", "nan"),
    ("inf", "inf"),
    ("0x10", "0x10"),
    ("lone minus", "-"),
]

# Thousands of characters reach a field as a person's would: pasted, in one insert.
PASTED = {"5,000 characters"}

NOT_A_NUMBER = re.compile(r"\b(nan|inf)\b", re.IGNORECASE)

# The rates the seeds give, put back after a row of Currency Rates so that the next
# row's other rows are sound.
RATES_GIVEN = {"Europe": "0.916257", "Japan": "0.0067", "Mexico": "0.05",
               "United Kingdom": "1.25", "USA": "1"}
ROWS_PER_DRIVER = 2  # a dialog of more rows is swept by several drivers
CTEST_PARTS = 12


def shown_texts(d, kind, skip=None):
    """What the top window (of that kind) paints, and the text of every edit and combo in
    it but the one typed into (skip): read-only fields, fields and combos the program
    writes."""
    if kind == "message":
        return [d.send("texts")["text"]]
    shown = [t["text"] for t in d.send("texts")["texts"]]
    if kind == "dialog":
        shown += [c.get("text", "") for c in d.send("controls")["controls"]
                  if c["kind"] in ("edit", "combo") and c["id"] != skip]
    return shown


def stored_count(d, command):
    """How many records the dialog has added: cities, twilight methods."""
    if command == ADD_CITY:
        return len(d.send("reg_keys", key="Cities")["keys"])
    if command == ADD_ANGLES:
        return d.send("reg_get", key="MethodCounter", value="NumMethods")["data"]
    return None


def jobs():
    """The rows in runs of one dialog, each run for a driver of its own."""
    for _, rows in itertools.groupby(SWEEP, key=lambda row: row[1]):
        rows = list(rows)
        for first in range(0, len(rows), ROWS_PER_DRIVER):
            yield rows[first:first + ROWS_PER_DRIVER]


class HostileInputTest(unittest.TestCase):
    def assert_nothing_shows_nan(self, d, what, kind=None, skip=None, typed=None):
        """typed: the text the user typed, where the window may show it back as typed
        (a stored name, a phone number in the dial string)."""
        for text in shown_texts(d, kind or top(d)["kind"], skip):
            if typed:
                text = text.replace(typed, "")
            self.assertIsNone(NOT_A_NUMBER.search(text), f"{what}: {text!r}")

    def assert_store_sound(self, d, what):
        pending = [""]
        while pending:
            key = pending.pop()
            for name in d.send("reg_keys", key=key)["keys"]:
                self.assertNotIn("\\", name, what)
                pending.append(f"{key}\\{name}" if key else name)
        store = sqlite3.connect(f"file:{d.home / 'registry.sqlite3'}?mode=ro", uri=True)
        store.text_factory = bytes
        try:
            self.assertEqual(store.execute("PRAGMA integrity_check").fetchall(), [(b"ok",)],
                             what)
            # Every text in every table is UTF-8 (half of a character of two units is not).
            tables = store.execute("SELECT name FROM sqlite_master WHERE type = 'table'")
            for table in [t.decode() for (t,) in tables.fetchall()]:
                for column in [c[1].decode() for c in
                               store.execute(f'PRAGMA table_info("{table}")').fetchall()]:
                    for (text,) in store.execute(f'SELECT "{column}" FROM "{table}"'
                                                 f' WHERE typeof("{column}") = \'text\''):
                        try:
                            text.decode("utf-8")
                        except UnicodeDecodeError:
                            self.fail(f"{what}: {table}.{column} holds {text[-8:]!r}")
        finally:
            store.close()

    def close_to_main(self, d, what, typed=None, skip=None):
        """Answers any message with OK and leaves any dialog with Cancel; skip is the
        control typed into, in a dialog that stays open. Whether a message was shown."""
        told = False
        for _ in range(4):
            kind = top(d)["kind"]
            if kind == "main":
                return told
            self.assert_nothing_shows_nan(d, what, kind, skip, typed)
            if kind == "message":
                told = True
                d.send("click", id=1)
                continue
            # A dialog without Cancel closes with OK, or with the one button it has.
            buttons = [c["id"] for c in d.send("controls")["controls"] if c["kind"] == "button"]
            d.send("click", id=next((b for b in (2, 1) if b in buttons), buttons[0]))
        self.fail(f"{what}: windows stay open: {d.send('state')}")

    def look_at(self, d, command, what, typed=None, steps=()):
        """Opens a window that shows what was stored, does steps in it and looks."""
        d.send("command", id=command)
        for control, text in steps:
            d.send("type", id=control, text=text)
        self.assert_nothing_shows_nan(d, what, "dialog", typed=typed)
        self.close_to_main(d, what, typed)

    def look_at_stored(self, d, row, what, typed, cities_before):
        """Where each dialog's stored values show."""
        _, command, control, _, _ = row
        if command in (CURRENCY, RATES):
            # The converter reads the positions and rates; an amount typed into the row
            # after the swept one (a sound rate) uses them all.
            k = (PICKERS + AMOUNTS).index(control) % 5
            self.look_at(d, CURRENCY, what + ", then Currency Conversion",
                         steps=[(AMOUNTS[(k + 1) % 5], "100")])
        elif command == ADD_ANGLES:
            self.look_at(d, TWILIGHT, what + ", then Twilight Conventions", typed)
        elif command == ADD_CITY:
            # A city added is made the current one: the home view, Time Information and
            # Phone Information show its values.
            for city in set(d.send("reg_keys", key="Cities")["keys"]) - cities_before:
                d.send("reg_set", key="CityName", value="CityName", type="string", data=city)
                self.assert_nothing_shows_nan(d, what + ", then the home view", "main",
                                              typed=typed)
                self.look_at(d, TIME_INFO, what + ", then Time Information", typed)
                self.look_at(d, PHONE_INFO, what + ", then Phone Information", typed)
                d.send("reg_set", key="CityName", value="CityName", type="string",
                       data=CURRENT_CITY)

    def run_cell(self, d, row, label, text, button, cell):
        dialog, command, control, others, echoes = row
        what = f"{dialog} {control} <- {label}, {'OK' if button == 1 else 'Cancel'}"
        typed = text if echoes else None
        count = stored_count(d, command)
        cities_before = set(d.send("reg_keys", key="Cities")["keys"]) if command == ADD_CITY \
            else set()
        d.send("command", id=command)
        self.assertEqual(top(d)["caption"], dialog, what)
        for other, value in others.items():
            if isinstance(value, Pick):
                d.send("select", id=other, text=value.text)
            else:
                value = value.pattern.format(cell) if isinstance(value, Numbered) else value
                d.send("type", id=other, text=value)
        d.send("paste" if label in PASTED else "type", id=control, text=text)
        self.assert_nothing_shows_nan(d, what, "dialog", control, typed)
        # A dialog without a Cancel button is cancelled with Escape, as a person would.
        if not d.send("click", id=button, check=False)["ok"]:
            d.send("key", key="Escape")
        told = self.close_to_main(d, what, typed, skip=control)
        if count is not None:
            # OK without a word has added one; a message or Cancel, nothing.
            added = button == 1 and not told
            self.assertEqual(stored_count(d, command), count + added, what)
        self.look_at_stored(d, row, what, typed, cities_before)

    def run_job(self, rows):
        cells = itertools.count()
        with Driver(seeds=SEEDS, **JULY) as d:
            # The methods Add New Angles counts on are made on the first visit.
            d.send("command", id=TWILIGHT)
            d.send("click", id=1)
            # The five currency rows on five currencies, so that each row decides.
            for k in range(5):
                d.send("reg_set", key="Currencies", value=f"Cur{k + 1}", type="number", data=k)
            for row in rows:
                for label, text in INPUTS:
                    for button in (1, 2):
                        self.run_cell(d, row, label, text, button, next(cells))
                self.assert_store_sound(d, f"after {row[0]} {row[2]}")
                for country, rate in RATES_GIVEN.items() if row[1] == RATES else ():
                    d.send("reg_set", key=f"Countries\\{country}", value="Rate", type="string",
                           data=rate)
            self.assert_nothing_shows_nan(d, f"the home view after {rows[-1][0]}", "main")

    def test_every_edit_takes_every_input(self):
        # One driver per run of rows; typing a thousand characters one key at a time is
        # most of the time, and it is the driver's, not this script's. A part of the sweep
        # that ctest runs beside the others runs its drivers one after the other.
        workers = 1 if os.environ.get("QUORLITH_E2E_PART") else min(4, os.cpu_count() or 1)
        with concurrent.futures.ThreadPoolExecutor(workers) as pool:
            runs = [(rows, pool.submit(self.run_job, rows)) for rows in this_part(jobs())]
            for rows, run in runs:
                with self.subTest(dialog=rows[0][0], controls=[row[2] for row in rows]):
                    run.result()

    def test_every_editable_control_is_swept(self):
        if not in_first_part():
            self.skipTest("checked in the sweep's first part")
        with Driver(seeds=SEEDS, **JULY) as d:
            templates = {}  # command: the template of the dialog it opens
            needed = []  # (command, template, caption, control)
            for command in COMMANDS:
                d.send("command", id=command)
                window = top(d)
                if window["kind"] != "dialog":
                    self.close_to_main(d, str(command))
                    continue
                templates[command] = window["template"]
                needed += [(command, window["template"], window["caption"], c)
                           for c in self.editable_controls(d)]
                # Dialogs opened from this one's buttons (a palette, a help page).
                buttons = [c["id"] for c in d.send("controls")["controls"]
                           if c["kind"] == "button" and c["id"] not in (1, 2)]
                for button in buttons:
                    depth = len(d.send("state")["stack"])
                    d.send("click", id=button)
                    inner = top(d)
                    if len(d.send("state")["stack"]) > depth and inner["kind"] == "dialog":
                        needed += [(f"{command}, button {button}", inner["template"],
                                    inner["caption"], c)
                                   for c in self.editable_controls(d)]
                    self.close_to_main(d, f"{command} {button}")
                    d.send("command", id=command)
                self.close_to_main(d, str(command))
        swept = {(templates.get(command), control) for _, command, control, _, _ in SWEEP}
        missing = [f"{caption} (command {command}, template {template}): control {control}"
                   for command, template, caption, control in needed
                   if (template, control) not in swept]
        self.assertEqual(missing, [], "each needs a row of SWEEP")

    @staticmethod
    def editable_controls(d):
        return [c["id"] for c in d.send("controls")["controls"]
                if (c["kind"] == "edit" and not c.get("readonly")) or (
                    c["kind"] == "combo"
                    and d.send("type", id=c["id"], text="", check=False)["ok"])]


if __name__ == "__main__":
    unittest.main()
