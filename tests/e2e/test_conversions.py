"""End-to-end tests of the conversion tools through the driver: Currency Conversion,
Currency Rates, Units Conversion and Shopping Information."""

import locale
import os
import struct
import unittest
from unittest import mock

from driver import Driver, DriverError
from shared import (CURRENCY, RATES, SHOPPING, SHOPPING_BUTTON, UNITS, UNITS_BUTTON,
                    controls)

PICKERS = [1033, 1034, 1036, 1038, 1040]
FIELDS = [1032, 1035, 1037, 1039, 1041]

PHONE = (
    "United States,1-800-847-2911,1-800-307-7309,011,1,US Dollar,1\n"
    "Japan,00531-11-1555,00531-11-3886,010,0,Japanese Yen,0.0067\n"
    "Andorra,1-410-581-3836,1-314-542-7111,00,None,N/A,\n"
    "France,0-800-90-1179,0-800-90-1387,00,0,EURO,0.916257\n"
    "Mexico,001-800-847-2911,001-800-307-7309,00,01,Mexican Peso,0.05\n"
    "United Kingdom,0800-89-1725,0800-96-4767,00,0,Pound Sterling,1.25\n"
)
# The import adds Europe; the pickers sort; N/A countries are left out.
ENTRIES = [
    "Europe (EURO)",
    "France (EURO)",
    "Japan (Japanese Yen)",
    "Mexico (Mexican Peso)",
    "United Kingdom (Pound Sterling)",
    "United States (US Dollar)",
]
EUROPE, FRANCE, JAPAN, MEXICO, KINGDOM, STATES = range(6)
RATE_TEXT = {EUROPE: "0.916257", FRANCE: "0.916257", JAPAN: "0.0067", MEXICO: "0.05",
             KINGDOM: "1.25", STATES: "1"}


def single(x):
    """x rounded to single precision, as the rates and row 5's amount are read."""
    return struct.unpack("f", struct.pack("f", x))[0]


def amounts(d):
    shown = controls(d)
    return [shown[f]["text"] for f in FIELDS]


def stored_positions(d):
    return [d.send("reg_get", key="Currencies", value=f"Cur{k}")["data"] for k in range(1, 6)]


def expected_row(rows, source, typed):
    """The five amounts after typing into row source (1 to 5) on those currencies."""
    rates = [single(float(RATE_TEXT[r])) for r in rows]
    amount = single(float(typed)) if source == 5 else float(typed)
    dollars = amount * rates[source - 1]
    form = "%.2f" if source == 5 else "%.6f"
    return [typed if k == source - 1 else form % (dollars / rate) for k, rate in enumerate(rates)]


class CurrencyConversionCase(unittest.TestCase):
    def test_typing_in_each_row_and_picking_currencies(self):
        with Driver(seeds={"phone": PHONE}) as d:
            d.send("command", id=CURRENCY)
            self.assertEqual(d.send("state")["top"]["template"], 174)
            shown = controls(d)
            for picker in PICKERS:
                self.assertEqual(shown[picker]["items"], ENTRIES)
                self.assertEqual(shown[picker]["selected"], 0)
            self.assertEqual(amounts(d), ["0.0"] * 5)
            self.assertEqual(d.send("texts")["texts"], [])

            rows = [EUROPE, STATES, JAPAN, KINGDOM, MEXICO]
            for picker, entry in zip(PICKERS[1:], rows[1:]):
                d.send("select", id=picker, row=entry)
            d.send("type", id=FIELDS[0], text="100")
            self.assertEqual(amounts(d)[1], "91.625702", "EURO in single precision")
            self.assertEqual(amounts(d), expected_row(rows, 1, "100"))
            # Each row keeps what was typed into it: no write comes back to it.
            for source, typed in ((2, "250"), (3, "1000"), (4, "12.5"), (5, "123456789")):
                d.send("type", id=FIELDS[source - 1], text=typed)
                self.assertEqual(amounts(d), expected_row(rows, source, typed), source)
            self.assertEqual(amounts(d)[1], "6172839.69", "row 5 read as 123456792")

            # Another currency in row 3: its text stays, the other four follow it.
            row3 = amounts(d)[2]
            rows[2] = STATES
            d.send("select", id=PICKERS[2], row=STATES)
            self.assertEqual(amounts(d), expected_row(rows, 3, row3))
            # Typing into a picker's text part changes nothing.
            before = amounts(d)
            d.send("type", id=PICKERS[0], text="Japan")
            self.assertEqual(amounts(d), before)
            self.assertEqual(controls(d)[PICKERS[0]]["selected"], EUROPE)

            for typed, amount in (("1,000", "1"), ("12abc", "12"), ("abc", "0"), ("", "0")):
                d.send("type", id=FIELDS[1], text=typed)
                self.assertEqual(amounts(d)[0], "%.6f" % (float(amount) / single(0.916257)),
                                 typed)
            d.send("click", id=1)
            self.assertEqual(stored_positions(d), rows)

            d.send("command", id=CURRENCY)
            shown = controls(d)
            self.assertEqual([shown[p]["selected"] for p in PICKERS], rows)
            self.assertEqual(amounts(d), ["0.0"] * 5)

    def test_rates_change_what_the_converter_shows_next(self):
        with Driver(seeds={"phone": PHONE}) as d:
            d.send("command", id=RATES)
            self.assertEqual(d.send("state")["top"]["template"], 175)
            shown = controls(d)
            self.assertEqual([shown[f]["text"] for f in FIELDS], ["0.916257"] * 5)
            texts = d.send("texts")["texts"]
            self.assertEqual([(t["text"], t["x"], t["y"]) for t in texts],
                             [(s, x, y) for y in (20, 55, 90, 125, 165)
                              for s, x in (("=", 113), ("USD", 200))])

            for picker, entry in zip(PICKERS[2:], (JAPAN, MEXICO, STATES)):
                d.send("select", id=picker, row=entry)
            self.assertEqual(controls(d)[FIELDS[2]]["text"], "0.0067")
            # A typed rate is dropped when the row picks another currency and back.
            d.send("type", id=FIELDS[2], text="9")
            d.send("select", id=PICKERS[2], row=KINGDOM)
            d.send("select", id=PICKERS[2], row=JAPAN)
            self.assertEqual(controls(d)[FIELDS[2]]["text"], "0.0067")
            # Rows 1 and 2 are both Europe: the higher row decides.
            d.send("type", id=FIELDS[0], text="0.8")
            d.send("type", id=FIELDS[1], text="0.5")
            d.send("type", id=FIELDS[3], text="")
            d.send("click", id=1)
            self.assertEqual(d.send("reg_get", key="Countries\\Europe", value="Rate")["data"], "0.5")
            self.assertEqual(d.send("reg_get", key="Countries\\Mexico", value="Rate"),
                             {"ok": True, "type": "string", "data": ""})
            self.assertEqual(stored_positions(d), [0] * 5, "the converter's choice stays")

            d.send("command", id=CURRENCY)
            d.send("select", id=PICKERS[1], row=STATES)
            d.send("select", id=PICKERS[2], row=MEXICO)
            d.send("type", id=FIELDS[0], text="100")
            self.assertEqual(amounts(d), ["100", "50.000000", "", "100.000000", "100.000000"])
            d.send("type", id=FIELDS[2], text="3")
            self.assertEqual(amounts(d), ["100", "50.000000", "3", "100.000000", "100.000000"],
                             "a row without a rate converts nothing")


def has_locale(name):
    try:
        previous = locale.setlocale(locale.LC_ALL)
        locale.setlocale(locale.LC_ALL, name)
        locale.setlocale(locale.LC_ALL, previous)
        return True
    except locale.Error:
        return False


class CommaDecimalLocaleCase(unittest.TestCase):
    @unittest.skipUnless(has_locale("de_DE.UTF-8"), "no de_DE.UTF-8 locale here")
    def test_conversions_show_the_same_texts(self):
        with mock.patch.dict(os.environ, {"LC_ALL": "de_DE.UTF-8", "LANG": "de_DE.UTF-8"}):
            d = Driver(seeds={"phone": PHONE})
        with d:
            d.send("command", id=CURRENCY)
            d.send("select", id=PICKERS[1], row=STATES)
            d.send("type", id=FIELDS[0], text="100")
            self.assertEqual(amounts(d)[1], "91.625702")
            d.send("type", id=FIELDS[4], text="2,5")
            self.assertEqual(amounts(d)[:2], ["2.00", "1.83"], "the comma ends the number")
            d.send("click", id=1)
            d.send("command", id=UNITS)
            d.send("select", id=1001, text="Temperature")
            d.send("select", id=1017, text="°K")
            d.send("type", id=1019, text="0")
            self.assertEqual(controls(d)[1020]["text"], "-273.149994")


class UnitsAndShoppingCase(unittest.TestCase):
    AREA = ["acre", "hectare", "rood", "sq cm", "sq inch", "sq ft", "sq km", "sq m",
            "sq mile", "sq mm", "sq yd"]

    def test_units_open_fresh_from_the_menu_and_the_button(self):
        with Driver() as d:
            for command in (UNITS, UNITS_BUTTON, UNITS):
                d.send("command", id=command)
                self.assertEqual(d.send("state")["top"]["caption"], "Units Conversion")
                shown = controls(d)
                self.assertEqual(shown[1001]["selected"], 0)
                for picker in (1017, 1018):
                    self.assertEqual(shown[picker]["items"], self.AREA)
                    self.assertEqual(shown[picker]["selected"], 0)
                self.assertEqual((shown[1019]["text"], shown[1020]["text"]), ("", ""))
                self.assertTrue(shown[1020]["readonly"])

                d.send("select", id=1001, text="Distance")
                d.send("select", id=1017, text="mile")
                d.send("select", id=1018, text="km")
                d.send("type", id=1019, text="1")
                self.assertEqual(controls(d)[1020]["text"], "1.609344")
                d.send("select", id=1001, text="Speed")
                shown = controls(d)
                self.assertEqual(shown[1017]["items"], ["km/h", "knots", "mph", "m/s"])
                self.assertEqual(shown[1020]["text"], "1.000000")
                d.send("select", id=1017, text="m/s")
                self.assertEqual(controls(d)[1020]["text"], "3.599997")
                d.send("type", id=1019, text="")
                self.assertEqual(controls(d)[1020]["text"], "")
                with self.assertRaises(DriverError):
                    d.send("type", id=1020, text="1")
                d.send("click", id=1)
                self.assertEqual(d.send("state")["top"]["kind"], "main")

    def test_shopping_opens_fresh_from_the_menu_and_the_button(self):
        with Driver() as d:
            for command in (SHOPPING, SHOPPING_BUTTON):
                d.send("command", id=command)
                self.assertEqual(d.send("state")["top"]["caption"], "Shopping Information")
                shown = controls(d)
                self.assertEqual(shown[1001]["selected"], 0)
                self.assertEqual(len(shown[1013]["items"]), 7)
                self.assertEqual(shown[1013]["items"][0], "US 10=UK 32=Euro 38=Japan 9")
                d.send("select", id=1001, text="Women's Stockings")
                self.assertEqual(controls(d)[1013]["items"][-1], "US 10.5=UK 10.5=Euro 5")
                self.assertEqual(len(controls(d)[1013]["items"]), 6)
                refused = d.send("select", check=False, id=1013, row=0)
                self.assertEqual(refused["error"], "control 1013 takes no selection")
                self.assertIsNone(controls(d)[1013]["selected"])
                self.assertEqual([t["text"] for t in d.send("texts")["texts"]],
                                 ["Select Category: ", "Size Conversions: ",
                                  "*For Guideline Only"])
                d.send("click", id=1)


if __name__ == "__main__":
    unittest.main()
