/*
 * Builds dial strings from two "City (Country)" entries, an area code and a phone number, and
 * compares them with the text expected. The long parameter table runs against a small world of
 * countries and cities that SetUp writes to the store before each row, so an entry in a row finds
 * its codes only if its name matches a stored key. Two smaller groups follow: one looks at the
 * choice between same city, national and international without preparing a store, the other at
 * reading a city's codes from a store that holds just the cities it writes itself.
 */
#include <gtest/gtest.h>

#include <optional>

#include "store/settings_store.h"
#include "tools/dial_string.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Cities and countries as the seed import writes them ("Areacode", read as "AreaCode").
void StoreCity(const QString& name, const QString& country, const QString& code,
               const QString& areaCode) {
  // The doubled backslash is a single one in the key, between the family and the name:
  // "Cities\Seattle, WA".
  const QString key = u"Cities\\"_s + name;
  WriteString(key, u"Country", country);
  // A null string leaves the value out of the store altogether, while an empty one is written as
  // an empty value. The rows need both states, so callers pass QString() for a missing value and
  // u""_s for an empty one.
  if (!code.isNull()) WriteString(key, u"Code", code);
  if (!areaCode.isNull()) WriteString(key, u"Areacode", areaCode);
}

// Stores a country's prefix for calls abroad (IDD) and for calls within the country (NDD), each
// left out when null.
void StoreCountry(const QString& name, const QString& idd, const QString& ndd) {
  const QString key = u"Countries\\"_s + name;
  // Written for every country alike, so even Sylvania, with both prefixes missing, has a key with
  // a value in it.
  WriteString(key, u"Visa", u"1-410-581-3836");
  if (!idd.isNull()) WriteString(key, u"IDD", idd);
  if (!ndd.isNull()) WriteString(key, u"NDD", ndd);
}

// The real countries give the ordinary results; the invented ones each hold an odd state of the
// store. Freedonia has "N/A" as text, Sylvania has no prefixes, and Ruritania has an empty IDD and
// a lower-case "none". Changing a value here changes the expected text of each row that uses the
// place.
void StoreWorld() {
  StoreCountry(u"USA"_s, u"011"_s, u"1"_s);
  // "None" with a capital means no prefix at all: Rome to Milan gives "02-12345678", without a
  // dash in front.
  StoreCountry(u"Italy"_s, u"00"_s, u"None"_s);
  StoreCountry(u"India"_s, u"00"_s, u"0"_s);
  StoreCountry(u"United Kingdom"_s, u"00"_s, u"0"_s);
  StoreCountry(u"Freedonia"_s, u"N/A"_s, u"N/A"_s);
  StoreCountry(u"Sylvania"_s, QString(), QString());  // no prefixes stored
  // u""_s is empty but not null, so this IDD is stored, unlike Sylvania's. Both end up as "IDD
  // N/A" in the dial string.
  StoreCountry(u"Ruritania"_s, u""_s, u"none"_s);
  StoreCity(u"Seattle, WA"_s, u"USA"_s, u"1"_s, u"206"_s);
  StoreCity(u"Boston, MA"_s, u"USA"_s, u"1"_s, u"617"_s);
  StoreCity(u"Rome"_s, u"Italy"_s, u"39"_s, u"06"_s);
  StoreCity(u"Milan"_s, u"Italy"_s, u"39"_s, u"02"_s);
  // The key has parentheses, but the rows write the entry as "Kolkata [Calcutta] (India)", where
  // the parentheses hold the country. The 91 in "011-91-33-22334455" is found only if the brackets
  // are turned back into the key's form.
  StoreCity(u"Kolkata (Calcutta)"_s, u"India"_s, u"91"_s, u"33"_s);
  StoreCity(u"London"_s, u"United Kingdom"_s, u"44"_s, u"20"_s);
  StoreCity(u"Fredonia City"_s, u"Freedonia"_s, u"999"_s, u"5"_s);
  StoreCity(u"Freedonia Port"_s, u"Freedonia"_s, u"999"_s, u"6"_s);
  // With no country code stored, a call from Rome to here gives "00--55": the empty code keeps its
  // place between two dashes, while the empty area code disappears with its dash.
  StoreCity(u"Sylvan"_s, u"Sylvania"_s, QString(), QString());
  StoreCity(u"Sylvan Lake"_s, u"Sylvania"_s, u"998"_s, u"7"_s);
  StoreCity(u"Strelsau"_s, u"Ruritania"_s, u"997"_s, u"8"_s);
  StoreCity(u"Zenda"_s, u"Ruritania"_s, u"997"_s, u"9"_s);
  // Has an area code but no country code. Together with Sylvan it makes a pair of countries whose
  // codes are both absent, which must not count as equal codes: the result is "IDD N/A--4-123",
  // not a national call.
  StoreCity(u"Lost Town"_s, u"Freedonia"_s, QString(), u"4"_s);
  // Two numbering plans shared by two countries each.
  StoreCountry(u"Canada"_s, u"011"_s, u"1"_s);
  // Here the calling code 7 and the national prefix 8 differ, unlike +1, where both are 1. So
  // "8-727-2501234" shows that the prefix goes in front and not the code.
  StoreCountry(u"Russia"_s, u"810"_s, u"8"_s);
  StoreCountry(u"Kazakhstan"_s, u"810"_s, u"8"_s);
  StoreCity(u"Brampton, ON"_s, u"Canada"_s, u"1"_s, u"905"_s);
  StoreCity(u"Chelyabinsk"_s, u"Russia"_s, u"7"_s, u"351"_s);
  StoreCity(u"Almaty"_s, u"Kazakhstan"_s, u"7"_s, u"727"_s);
}

// One call of ComputeDialString and its result. The area code is the text in the field, which may
// differ from the one stored for the destination: 425 typed for Seattle, stored with 206, turns a
// local call into "1-425-5551234".
struct DialCaseRow {
  const char* what;
  const char16_t* youAreIn;     // nullptr: no selection
  const char16_t* destination;  // nullptr: no selection
  const char16_t* areaCode;
  const char16_t* phone;
  const char16_t* expected;  // nullptr: the dial-string field is left as it is
};

// StoreTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class ComputeDialStringTest : public test::StoreTest,
                              public testing::WithParamInterface<DialCaseRow> {
 protected:
  // The override hides the base's SetUp, so it is called by name, and before StoreWorld makes its
  // first write.
  void SetUp() override {
    StoreTest::SetUp();
    StoreWorld();
  }
};

// Keeps "nothing selected" apart from an entry with empty text: a null pointer becomes nullopt,
// and u"" would become a selection of an empty string.
std::optional<QString> Entry(const char16_t* text) {
  return text ? std::optional<QString>(QString::fromUtf16(text)) : std::nullopt;
}

TEST_P(ComputeDialStringTest, BuildsTheDigitsToDial) {
  const DialCaseRow& c = GetParam();
  const std::optional<QString> text =
      ComputeDialString({Entry(c.youAreIn), Entry(c.destination), QString::fromUtf16(c.areaCode),
                         QString::fromUtf16(c.phone)});
  // No result and an empty result are different answers. Only nullopt passes here, so returning ""
  // for a missing number or selection would fail.
  if (!c.expected) {
    EXPECT_EQ(text, std::nullopt);
  } else {
    // Fatal, because reading the value of an empty optional on the next line would be undefined.
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, QStringView(c.expected));
  }
}

// The parts are joined with dashes in a fixed order. Seattle to Boston stays in the USA, so it is
// NDD 1, area code 617 and the number: "1-617-5551234". Seattle to London is IDD 011, code 44,
// area code 20 and the number. An emptied area code takes its dash along, as in "1-5551234", and a
// missing prefix is replaced by the words "NDD N/A" or "IDD N/A".
INSTANTIATE_TEST_SUITE_P(
    QuickDial, ComputeDialStringTest,
    testing::Values(
        DialCaseRow{"same city with the area code unchanged: the number alone",
                    u"Seattle, WA (USA)", u"Seattle, WA (USA)", u"206", u"5551234", u"5551234"},
        DialCaseRow{"same city with the area code edited: national prefix and that code",
                    u"Seattle, WA (USA)", u"Seattle, WA (USA)", u"425", u"5551234",
                    u"1-425-5551234"},
        DialCaseRow{"same city with the area code emptied: the number alone", u"Seattle, WA (USA)",
                    u"Seattle, WA (USA)", u"", u"5551234", u"5551234"},
        DialCaseRow{"same city without a stored area code, one typed: national",
                    u"Sylvan (Sylvania)", u"Sylvan (Sylvania)", u"7", u"123", u"NDD N/A-7-123"},
        DialCaseRow{"another city of the same country: national prefix, area code, number",
                    u"Seattle, WA (USA)", u"Boston, MA (USA)", u"617", u"5551234",
                    u"1-617-5551234"},
        DialCaseRow{"another city of a country whose NDD is None: no prefix", u"Rome (Italy)",
                    u"Milan (Italy)", u"02", u"12345678", u"02-12345678"},
        DialCaseRow{"another city, NDD N/A", u"Fredonia City (Freedonia)",
                    u"Freedonia Port (Freedonia)", u"6", u"42", u"NDD N/A-6-42"},
        DialCaseRow{"another city, NDD missing", u"Sylvan (Sylvania)", u"Sylvan Lake (Sylvania)",
                    u"7", u"42", u"NDD N/A-7-42"},
        DialCaseRow{"another city, NDD none in small letters is a prefix like any other",
                    u"Strelsau (Ruritania)", u"Zenda (Ruritania)", u"9", u"42", u"none-9-42"},
        DialCaseRow{"another city with the area code emptied", u"Seattle, WA (USA)",
                    u"Boston, MA (USA)", u"", u"5551234", u"1-5551234"},
        DialCaseRow{"another country: IDD, destination's country code, area code, number",
                    u"Seattle, WA (USA)", u"London (United Kingdom)", u"20", u"79460958",
                    u"011-44-20-79460958"},
        DialCaseRow{"another country whose IDD is N/A", u"Fredonia City (Freedonia)",
                    u"London (United Kingdom)", u"20", u"79460958", u"IDD N/A-44-20-79460958"},
        DialCaseRow{"another country whose IDD is empty", u"Strelsau (Ruritania)", u"Rome (Italy)",
                    u"06", u"1234", u"IDD N/A-39-06-1234"},
        DialCaseRow{"another country whose IDD is missing", u"Sylvan (Sylvania)", u"Rome (Italy)",
                    u"06", u"1234", u"IDD N/A-39-06-1234"},
        DialCaseRow{"another country with the area code emptied", u"Seattle, WA (USA)",
                    u"London (United Kingdom)", u"", u"79460958", u"011-44-79460958"},
        DialCaseRow{"destination without a country code keeps its dash", u"Rome (Italy)",
                    u"Sylvan (Sylvania)", u"", u"55", u"00--55"},
        DialCaseRow{"Italian area codes keep their 0 from abroad", u"London (United Kingdom)",
                    u"Rome (Italy)", u"06", u"12345678", u"00-39-06-12345678"},
        DialCaseRow{"Kolkata's entry names its key", u"Seattle, WA (USA)",
                    u"Kolkata [Calcutta] (India)", u"33", u"22334455", u"011-91-33-22334455"},
        DialCaseRow{"from Kolkata to itself", u"Kolkata [Calcutta] (India)",
                    u"Kolkata [Calcutta] (India)", u"33", u"22334455", u"22334455"},
        DialCaseRow{"countries are compared with case: \"usa\" is abroad", u"Seattle, WA (usa)",
                    u"Rome (Italy)", u"06", u"5551234", u"011-39-06-5551234"},
        // A shared calling code: one numbering plan, dialled as at home.
        DialCaseRow{"USA to Canada on +1: national", u"Seattle, WA (USA)", u"Brampton, ON (Canada)",
                    u"905", u"5551234", u"1-905-5551234"},
        DialCaseRow{"Canada to USA on +1: national", u"Brampton, ON (Canada)", u"Boston, MA (USA)",
                    u"617", u"5551234", u"1-617-5551234"},
        DialCaseRow{"Russia to Kazakhstan on +7: national with Russia's 8", u"Chelyabinsk (Russia)",
                    u"Almaty (Kazakhstan)", u"727", u"2501234", u"8-727-2501234"},
        DialCaseRow{"Kazakhstan to Russia on +7: national", u"Almaty (Kazakhstan)",
                    u"Chelyabinsk (Russia)", u"351", u"2501234", u"8-351-2501234"},
        DialCaseRow{"Canada to Russia: different codes stay international",
                    u"Brampton, ON (Canada)", u"Chelyabinsk (Russia)", u"351", u"2501234",
                    u"011-7-351-2501234"},
        DialCaseRow{"two countries without a stored code are no shared plan", u"Sylvan (Sylvania)",
                    u"Lost Town (Freedonia)", u"4", u"123", u"IDD N/A--4-123"},
        DialCaseRow{"the number is copied as typed", u"Seattle, WA (USA)", u"Boston, MA (USA)",
                    u"617", u" (555) 12-34 x9", u"1-617- (555) 12-34 x9"},
        DialCaseRow{"an empty number leaves the field as it is", u"Seattle, WA (USA)",
                    u"Boston, MA (USA)", u"617", u"", nullptr},
        DialCaseRow{"no You are in selection leaves the field as it is", nullptr,
                    u"Boston, MA (USA)", u"617", u"5551234", nullptr},
        DialCaseRow{"no destination selection leaves the field as it is", u"Seattle, WA (USA)",
                    nullptr, u"617", u"5551234", nullptr},
        DialCaseRow{"an entry of a city without a key: empty parts, nothing fails", u" ()",
                    u"London (United Kingdom)", u"20", u"1", u"IDD N/A-44-20-1"}),
    test::NameFromWhat());

// The last argument says whether the two countries share a calling code. It turns a call between
// countries into a national one, but changes nothing once the countries are the same.
TEST(DialCaseTest, CountriesFirstThenCities) {
  // Equal city names do not make the same city when the countries differ.
  EXPECT_EQ(ChooseDialCase(u"Paris", u"France", u"Paris", u"USA", false), DialCase::International);
  EXPECT_EQ(ChooseDialCase(u"Paris", u"France", u"Paris", u"USA", true), DialCase::National);
  EXPECT_EQ(ChooseDialCase(u"Paris", u"France", u"Lyon", u"France", false), DialCase::National);
  // City names are compared with case here, so "paris" is another city than "Paris", although the
  // store lookups tested below ignore case.
  EXPECT_EQ(ChooseDialCase(u"Paris", u"France", u"paris", u"France", true), DialCase::National);
  EXPECT_EQ(ChooseDialCase(u"Paris", u"France", u"Paris", u"France", true), DialCase::SameCity);
}

// Does without StoreWorld, so "Atlantis" is certain to be unknown and only the two cities written
// in the test exist.
class CityCodesTest : public test::StoreTest {};

TEST_F(CityCodesTest, MissingValuesLeaveThePresetAndNamesIgnoreCase) {
  StoreCity(u"Rome"_s, u"Italy"_s, u"39"_s, u"06"_s);
  StoreCity(u"Sylvan"_s, u"Sylvania"_s, QString(), QString());
  QString area = u"preset"_s;
  QString code = u"preset"_s;
  GetCityAreaCode(u"ROME", area);
  GetCityCountryCode(u"rome", code);
  EXPECT_EQ(area, u"06");
  EXPECT_EQ(code, u"39");
  // Three ways to have nothing to read: a city stored without the values, a city not stored, and
  // an empty name.
  for (const char16_t* city : {u"Sylvan", u"Atlantis", u""}) {
    // Set again on each turn, because the reads above left "06" and "39" in the variables.
    area = code = u"preset"_s;
    GetCityAreaCode(city, area);
    GetCityCountryCode(city, code);
    EXPECT_EQ(area, u"preset") << QStringView(city).toString().toStdString();
    EXPECT_EQ(code, u"preset") << QStringView(city).toString().toStdString();
  }
}

}  // namespace
}  // namespace quorlith
