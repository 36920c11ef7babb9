"""End-to-end tests of Phone Information and the Quick Dial Tool through the driver."""

import unittest

from driver import Driver
from shared import PHONE_INFO, PHONE_INFO_BUTTON, QUICK_DIAL, QUICK_DIAL_BUTTON, controls

PHONE = (
    "USA,1-410-581-3836,1-314-542-7111,011,1,US Dollar,1\n"
    "Italy,1-410-581-3836,1-314-542-7111,00,None,N/A,\n"
    "United Kingdom,1-410-581-3836,1-314-542-7111,00,0,British Pound,1.32382\n"
    "India,1-410-581-3836,1-314-542-7111,00,0,Indian Rupee,0.0104074\n"
    "France,0800-90-1179,0800-90-1387,00,None,N/A,\n"
    "Antarctica,1-410-581-3836,1-314-542-7111,N/A,None,N/A,\n"
    "Canada,1-410-581-3836,1-314-542-7111,011,1,Canadian Dollar,0.704802\n"
    "Russia,1-410-581-3836,1-314-542-7111,810,8,Russian Ruble,0.0118331\n"
    "Kazakhstan,1-410-581-3836,1-314-542-7111,810,8,Tenge,0.00226637\n"
)
CITIES = (
    "Seattle, WA[USA]-12233,4761,4,1,206,SEA\n"
    "Boston, MA[USA]-7106,4236,15,1,617,BOS\n"
    "Rome[Italy]1250,4189,41,39,06,FCO\n"
    "Milan[Italy]919,4547,41,39,02,MXP\n"
    "London[United Kingdom]-13,5151,32,44,20,LHR\n"
    "Kolkata (Calcutta)[India]8836,2257,71,91,33,CCU\n"
    "Paris[France]235,4886,37,33,,CDG\n"
    "McMurdo Station[Antarctica]16668,-7785,90,672,,MCM\n"
    "Albuquerque, NM[USA]-10665,3508,7,1,505,ABQ\n"
    "Brampton, ON[Canada]-7977,4368,15,1,905,YYZ\n"
    "Chelyabinsk[Russia]6143,5515,68,7,351,CEK\n"
    "Almaty[Kazakhstan]7693,4326,70,7,727,ALA\n"
)
SEEDS = {"phone": PHONE, "cities": CITIES}
BLUE, BLACK = "#0000ff", "#000000"

YOU_ARE_IN, DESTINATION, AREA_CODE, PHONE_NO, YOU_DIAL = 1001, 1014, 1010, 1015, 1016
PHONE_LABELS = ["City Name", "Country Name", "Country Code", "Area Code", "Intl. Dial Code",
                "Nat. Dial Code", "VisaCard Toll", "MasterCard Toll"]

# What the user does in Quick Dial, after choosing "CityName": (current city, steps,
# area code and dial string shown at the end). A step types into an edit or picks a row.
SEATTLE, BOSTON = "Seattle, WA (USA)", "Boston, MA (USA)"
LONDON, MILAN = "London (United Kingdom)", "Milan (Italy)"
DIAL_CASES = [
    ("same city with the area code unchanged: the number alone",
     "Seattle, WA", [("type", PHONE_NO, "5551234")], "206", "5551234"),
    ("same city with the area code edited: national prefix, that code, the number",
     "Seattle, WA", [("type", PHONE_NO, "5551234"), ("type", AREA_CODE, "425")],
     "425", "1-425-5551234"),
    ("same city with the area code emptied: the number alone again",
     "Seattle, WA",
     [("type", PHONE_NO, "5551234"), ("type", AREA_CODE, "425"), ("type", AREA_CODE, "")],
     "", "5551234"),
    ("another city of the same country with NDD None: area code and number",
     "Rome", [("select", DESTINATION, MILAN), ("type", PHONE_NO, "12345678")],
     "02", "02-12345678"),
    ("another country with IDD N/A: IDD N/A- first",
     "McMurdo Station", [("select", DESTINATION, LONDON), ("type", PHONE_NO, "79460958")],
     "20", "IDD N/A-44-20-79460958"),
    ("another country with the area code emptied: no area-code part",
     "Seattle, WA",
     [("select", DESTINATION, LONDON), ("type", PHONE_NO, "79460958"),
      ("type", AREA_CODE, "")],
     "", "011-44-79460958"),
    # Countries that share a calling code share one numbering plan.
    ("USA to Canada, both +1: national",
     "Albuquerque, NM", [("select", DESTINATION, "Brampton, ON (Canada)"),
                         ("type", PHONE_NO, "4531234")], "905", "1-905-4531234"),
    ("Canada to USA, both +1: national",
     "Brampton, ON", [("select", DESTINATION, "Albuquerque, NM (USA)"),
                      ("type", PHONE_NO, "7681234")], "505", "1-505-7681234"),
    ("Russia to Kazakhstan, both +7: national with Russia's 8",
     "Chelyabinsk", [("select", DESTINATION, "Almaty (Kazakhstan)"),
                     ("type", PHONE_NO, "2501234")], "727", "8-727-2501234"),
    ("Russia to the USA, +7 to +1: international as before",
     "Chelyabinsk", [("select", DESTINATION, "Albuquerque, NM (USA)"),
                     ("type", PHONE_NO, "7681234")], "505", "810-1-505-7681234"),
    ("an emptied phone field keeps the last dial string",
     "Seattle, WA",
     [("select", DESTINATION, LONDON), ("type", PHONE_NO, "79460958"),
      ("type", PHONE_NO, "")],
     "20", "011-44-20-79460958"),
    ("a new destination overwrites a typed area code",
     "Seattle, WA",
     [("type", PHONE_NO, "5551234"), ("type", AREA_CODE, "999"),
      ("select", DESTINATION, BOSTON)],
     "617", "1-617-5551234"),
    ("a new You are in keeps a typed area code",
     "Seattle, WA",
     [("type", PHONE_NO, "5551234"), ("type", AREA_CODE, "999"),
      ("select", YOU_ARE_IN, BOSTON)],
     "999", "1-999-5551234"),
    ("Kolkata as the current city, calling London",
     "Kolkata [Calcutta]", [("select", DESTINATION, LONDON), ("type", PHONE_NO, "79460958")],
     "20", "00-44-20-79460958"),
    ("a current city with no row: nothing to dial until both cities are chosen",
     "Atlantis", [("type", PHONE_NO, "79460958"), ("select", DESTINATION, LONDON)], "20", ""),
    ("a current city with no row, both cities then chosen",
     "Atlantis",
     [("type", PHONE_NO, "79460958"), ("select", DESTINATION, LONDON),
      ("select", YOU_ARE_IN, SEATTLE)],
     "20", "011-44-20-79460958"),
]

# Phone Information: (current city as stored, the eight values shown).
INFO_CASES = [
    ("Kolkata as stored shows and reads the key Kolkata (Calcutta)", "Kolkata [Calcutta]",
     ["Kolkata (Calcutta)", "India", "91", "33", "00", "0", "(USA) 1-410-581-3836",
      "(USA) 1-314-542-7111"]),
    ("a country with the two default card numbers marks them (USA)", "Seattle, WA",
     ["Seattle, WA", "USA", "1", "206", "011", "1", "(USA) 1-410-581-3836",
      "(USA) 1-314-542-7111"]),
    ("a country with other numbers shows them unchanged", "Paris",
     ["Paris", "France", "33", "", "00", "None", "0800-90-1179", "0800-90-1387"]),
    ("a current city with no key: its name and seven empty rows", "Atlantis",
     ["Atlantis", "", "", "", "", "", "", ""]),
]


def set_city(d, shown):
    d.send("reg_set", key="CityName", value="CityName", type="string", data=shown)


class PhoneInformationTest(unittest.TestCase):
    def test_rows_for_each_kind_of_city(self):
        with Driver(seeds=SEEDS) as d:
            for what, city, values in INFO_CASES:
                with self.subTest(what):
                    set_city(d, city)
                    d.send("command", id=PHONE_INFO)
                    texts = d.send("texts")["texts"]
                    d.send("click", id=1)
                    self.assertEqual(
                        [(t["x"], t["y"], t["text"], t["color"]) for t in texts],
                        [row for i, (label, value) in enumerate(zip(PHONE_LABELS, values))
                         for row in ((10, 10 + 30 * i, label, BLUE),
                                     (101, 11 + 30 * i, value, BLACK))])

    def test_toolbar_button_opens_it_and_ok_closes_it(self):
        with Driver(seeds=SEEDS) as d:
            d.send("command", id=PHONE_INFO_BUTTON)
            self.assertEqual(d.send("state")["top"],
                             {"kind": "dialog", "caption": "Phone Information",
                              "template": 135})
            d.send("click", id=1)
            self.assertEqual(d.send("state")["top"]["kind"], "main")


class QuickDialTest(unittest.TestCase):
    def test_every_case_of_the_dial_string(self):
        with Driver(seeds=SEEDS) as d:
            for what, city, steps, area_code, dial in DIAL_CASES:
                with self.subTest(what):
                    set_city(d, city)
                    d.send("command", id=QUICK_DIAL)
                    for op, control, text in steps:
                        d.send(op, id=control, text=text)
                    shown = controls(d)
                    d.send("click", id=1)
                    self.assertEqual((shown[AREA_CODE]["text"], shown[YOU_DIAL]["text"]),
                                     (area_code, dial))

    def test_opens_on_the_current_city_and_stores_nothing(self):
        with Driver(seeds=SEEDS) as d:
            set_city(d, "Kolkata [Calcutta]")
            keys = d.send("reg_keys", key="")["keys"]
            d.send("command", id=QUICK_DIAL_BUTTON)
            self.assertEqual(d.send("state")["top"],
                             {"kind": "dialog", "caption": "Quick Dial Tool", "template": 137})
            shown = controls(d)
            for picker in (YOU_ARE_IN, DESTINATION):
                self.assertEqual(shown[picker]["text"], "Kolkata [Calcutta] (India)")
                self.assertEqual(shown[picker]["items"][0], "Albuquerque, NM (USA)")
            self.assertEqual([shown[i]["text"] for i in (AREA_CODE, PHONE_NO, YOU_DIAL)],
                             ["33", "", ""])
            self.assertTrue(shown[YOU_DIAL]["readonly"])
            self.assertFalse(d.send("type", id=YOU_DIAL, text="1", check=False)["ok"])
            self.assertEqual(
                [(t["x"], t["y"], t["text"], t["color"]) for t in d.send("texts")["texts"]],
                [(10, 20, "You are in", BLUE), (10, 60, "Destination", BLUE),
                 (10, 100, "Phone No", BLUE), (10, 145, "You dial", BLUE)])
            d.send("select", id=YOU_ARE_IN, text=SEATTLE)
            d.send("type", id=PHONE_NO, text="5551234")
            d.send("click", id=1)
            self.assertEqual(d.send("reg_get", key="CityName", value="CityName")["data"],
                             "Kolkata [Calcutta]")
            self.assertEqual(d.send("reg_keys", key="")["keys"], keys)


if __name__ == "__main__":
    unittest.main()
