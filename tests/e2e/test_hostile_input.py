"""The hostile-input sweep: every edit and editable combo of every dialog, fed texts a
careless or hostile user might type, each followed by OK and by Cancel. Nothing may
crash, no window may show "nan" or "inf", and the store must stay sound with no key
name holding a backslash. docs/testing.md shows the table.

A dialog built later is one more row of SWEEP; test_every_editable_control_is_swept
fails until it has one.
"""

import re
import sqlite3
import unittest

from driver import Driver

ZONES = "4,Pacific Standard Time,Pacific Daylight Time,480,2,0,3,1,0,11\n"
CITIES = "Seattle, WA[USA]-12233,4761,4,1,206,SEA\n"
JULY = {"local": "2026-07-15T05:00:00", "utc": "2026-07-15T12:00:00"}

TWILIGHT, ADD_ANGLES = 32780, 32781

# Every command of the menus and the toolbar; those whose dialog is built open one.
COMMANDS = [32772, 32773, 32774, 32775, 32776, 32777, 32778, 32779, 32780, 32781, 32783,
            32784, 32785, 32786, 32787, 32788, 32789, 32790, 32791, 32792, 32793, 32794,
            32795, 32796, 57664]

# (dialog, command, control swept, {other control: what it holds meanwhile}). The other
# controls hold sound values, so that OK gets as far as the swept one can take it.
SWEEP = [
    ("Add New Angles", ADD_ANGLES, 1023, {1024: "18", 1025: "18"}),  # method name
    ("Add New Angles", ADD_ANGLES, 1024, {1023: "Sweep", 1025: "18"}),  # dawn angle
    ("Add New Angles", ADD_ANGLES, 1025, {1023: "Sweep", 1024: "18"}),  # dusk angle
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
    ("-0", "-0"),
    ("1e309", "1e309"),
    ("nan", "nan"),
    ("inf", "inf"),
    ("0x10", "0x10"),
    ("lone minus", "-"),
]

NOT_A_NUMBER = re.compile(r"\b(nan|inf)\b", re.IGNORECASE)


def top(d):
    return d.send("state")["top"]


class HostileInputTest(unittest.TestCase):
    def assert_nothing_shows_nan(self, d, what):
        """Whatever the top window paints, and any read-only text it holds."""
        window = top(d)
        if window["kind"] == "message":
            shown = [d.send("texts")["text"]]
        else:
            shown = [t["text"] for t in d.send("texts")["texts"]]
            shown += [c.get("text", "") for c in d.send("controls")["controls"]
                      if c["kind"] == "edit" and c.get("readonly")]
        for text in shown:
            self.assertIsNone(NOT_A_NUMBER.search(text), f"{what}: {text!r}")

    def assert_store_sound(self, d, what):
        keys, pending = [], [""]
        while pending:
            key = pending.pop()
            for name in d.send("reg_keys", key=key)["keys"]:
                self.assertNotIn("\\", name, what)
                keys.append(name)
                pending.append(f"{key}\\{name}" if key else name)
        store = sqlite3.connect(f"file:{d.home / 'registry.sqlite3'}?mode=ro", uri=True)
        try:
            self.assertEqual(store.execute("PRAGMA integrity_check").fetchall(), [("ok",)], what)
        finally:
            store.close()

    def close_to_main(self, d, what):
        """Answers any message with OK and leaves any dialog with Cancel."""
        for _ in range(4):
            window = top(d)
            if window["kind"] == "main":
                return
            self.assert_nothing_shows_nan(d, what)
            if window["kind"] == "message":
                d.send("click", id=1)
                continue
            # A dialog without Cancel closes with OK, or with the one button it has.
            buttons = [c["id"] for c in d.send("controls")["controls"] if c["kind"] == "button"]
            d.send("click", id=next((b for b in (2, 1) if b in buttons), buttons[0]))
        self.fail(f"{what}: windows stay open: {d.send('state')}")

    def run_row(self, d, dialog, command, control, others, label, text, button):
        what = f"{dialog} {control} <- {label}, {'OK' if button == 1 else 'Cancel'}"
        d.send("command", id=command)
        self.assertEqual(top(d)["caption"], dialog, what)
        for other, value in others.items():
            d.send("type", id=other, text=value)
        d.send("type", id=control, text=text)
        self.assert_nothing_shows_nan(d, what)
        d.send("click", id=button)
        self.close_to_main(d, what)
        # What was stored shows where it is listed.
        d.send("command", id=TWILIGHT)
        self.assert_nothing_shows_nan(d, what + ", then Twilight Conventions")
        self.close_to_main(d, what)

    def test_every_edit_takes_every_input(self):
        with Driver(seeds={"zones": ZONES, "cities": CITIES}, **JULY) as d:
            d.send("command", id=TWILIGHT)  # creates the methods Add New Angles counts on
            d.send("click", id=1)
            for dialog, command, control, others in SWEEP:
                for label, text in INPUTS:
                    for button in (1, 2):
                        self.run_row(d, dialog, command, control, others, label, text, button)
                self.assert_store_sound(d, f"after {dialog} {control}")
            self.assert_nothing_shows_nan(d, "the home view after the sweep")

    def test_every_editable_control_is_swept(self):
        swept = {(command, control) for _, command, control, _ in SWEEP}
        with Driver(seeds={"zones": ZONES, "cities": CITIES}, **JULY) as d:
            for command in COMMANDS:
                if not d.send("command", id=command, check=False)["ok"]:
                    continue  # not built yet: greyed out
                if top(d)["kind"] != "dialog":
                    self.close_to_main(d, str(command))
                    continue
                for c in d.send("controls")["controls"]:
                    editable = (c["kind"] == "edit" and not c.get("readonly")) or (
                        c["kind"] == "combo"
                        and d.send("type", id=c["id"], text="", check=False)["ok"])
                    if editable:
                        self.assertIn((command, c["id"]), swept,
                                      f"{top(d)['caption']}: control {c['id']} needs a row")
                self.close_to_main(d, str(command))


if __name__ == "__main__":
    unittest.main()
