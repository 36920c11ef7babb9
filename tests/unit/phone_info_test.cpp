/*
 * Checks the eight rows of telephone facts shown for the current city. LoadPhoneInfo starts from
 * the stored city name, reads the city's key for country, code and area code, and uses the country
 * name to find a second key with the dialling prefixes and two card telephone numbers. A gap at
 * one step leaves the rows after it empty and is not an error. GetCityPhoneCodes is also tested
 * alone, because it treats missing values differently.
 */
#include <gtest/gtest.h>

#include "store/settings_store.h"
#include "tools/phone_info.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

struct PhoneInfoRow {
  const char* what;
  // A null pointer means that the value is not written at all, which is the case of no current
  // city.
  const char16_t* cityName;  // as stored in "CityName"
  std::array<const char16_t*, kPhoneInfoRows> shown;
};

// StoreTest already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class LoadPhoneInfoTest : public test::StoreTest, public testing::WithParamInterface<PhoneInfoRow> {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // As the seed import writes them, and as Add New Location writes a new country.
    City(u"Kolkata (Calcutta)"_s, u"India"_s, u"91"_s, u"33"_s);
    // India has the two default numbers, which are shown with "(USA)" in front.
    Country(u"India"_s, u"1-410-581-3836"_s, u"1-314-542-7111"_s, u"00"_s, u"0"_s);
    City(u"Paris"_s, u"France"_s, u"33"_s, u""_s);
    Country(u"France"_s, u"0800-90-1179"_s, u"0800-90-1387"_s, u"00"_s, u"None"_s);
    City(u"Zenda"_s, u"Ruritania"_s, u"997"_s, u"9"_s);
    // One number has a digit too many and the other a leading blank, so both are close to the
    // defaults without being equal to them.
    Country(u"Ruritania"_s, u"1-410-581-38360"_s, u" 1-314-542-7111"_s, u"N/A"_s, u""_s);
    // The country name is stored with the city, so it can be shown even though its own key does
    // not exist.
    City(u"Sylvan"_s, u"Sylvania"_s, u"998"_s, u"7"_s);  // no country key
  }
  static void City(const QString& name, const QString& country, const QString& code,
                   const QString& area) {
    const QString key = u"Cities\\"_s + name;
    WriteString(key, u"Country", country);
    WriteString(key, u"Code", code);
    WriteString(key, u"Areacode", area);
  }
  static void Country(const QString& name, const QString& visa, const QString& master,
                      const QString& idd, const QString& ndd) {
    const QString key = u"Countries\\"_s + name;
    WriteString(key, u"Visa", visa);
    WriteString(key, u"Master", master);
    WriteString(key, u"IDD", idd);
    WriteString(key, u"NDD", ndd);
  }
};

TEST_P(LoadPhoneInfoTest, ShowsTheCurrentCitysRows) {
  const PhoneInfoRow& row = GetParam();
  // The store has the four cities for every case; only the current city changes.
  if (row.cityName) WriteString(u"CityName", u"CityName", QStringView(row.cityName));
  const PhoneInfoValues values = LoadPhoneInfo();
  // The label is added to the message because the position alone would not say which row was
  // wrong.
  for (int i = 0; i < kPhoneInfoRows; ++i)
    EXPECT_EQ(values[i], QStringView(row.shown[i]))
        << QStringView(PhoneInfoLabels[i]).toString().toStdString();
}

// The rows come in the order name, country, code, area code, IDD, NDD, Visa, Master. In the first
// case the stored name has square brackets and the city is found under the key with round ones,
// which is also the name shown. An unknown city still shows its name, while no current city leaves
// that row empty as well.
INSTANTIATE_TEST_SUITE_P(
    PhoneInformation, LoadPhoneInfoTest,
    testing::Values(PhoneInfoRow{"Kolkata as stored is shown and read under its key",
                                 u"Kolkata [Calcutta]",
                                 {u"Kolkata (Calcutta)", u"India", u"91", u"33", u"00", u"0",
                                  u"(USA) 1-410-581-3836", u"(USA) 1-314-542-7111"}},
                    PhoneInfoRow{"the key name itself works too",
                                 u"Kolkata (Calcutta)",
                                 {u"Kolkata (Calcutta)", u"India", u"91", u"33", u"00", u"0",
                                  u"(USA) 1-410-581-3836", u"(USA) 1-314-542-7111"}},
                    PhoneInfoRow{"a country's own numbers are shown unchanged",
                                 u"Paris",
                                 {u"Paris", u"France", u"33", u"", u"00", u"None", u"0800-90-1179",
                                  u"0800-90-1387"}},
                    PhoneInfoRow{"only the exact default numbers are marked",
                                 u"Zenda",
                                 {u"Zenda", u"Ruritania", u"997", u"9", u"N/A", u"",
                                  u"1-410-581-38360", u" 1-314-542-7111"}},
                    PhoneInfoRow{"a country without a key leaves its four rows empty",
                                 u"Sylvan",
                                 {u"Sylvan", u"Sylvania", u"998", u"7", u"", u"", u"", u""}},
                    PhoneInfoRow{"a city without a key: its name and seven empty rows",
                                 u"Atlantis",
                                 {u"Atlantis", u"", u"", u"", u"", u"", u"", u""}},
                    PhoneInfoRow{"no current city: eight empty rows",
                                 nullptr,
                                 {u"", u"", u"", u"", u"", u"", u"", u""}}),
    test::NameFromWhat());

class GetCityPhoneCodesTest : public test::StoreTest {};

TEST_F(GetCityPhoneCodesTest, AMissingValueKeepsItsOutput) {
  WriteString(u"Cities\\Sylvan", u"Country", u"Sylvania");
  // The marks show whether an output was touched: a value that is missing leaves its variable as
  // it was, so a caller has to set the variables before the call.
  QString country = u"x"_s;
  QString code = u"y"_s;
  QString area = u"z"_s;
  // The name differs from the key in case and must still find it.
  GetCityPhoneCodes(u"sylvan", country, code, area);
  EXPECT_EQ(country, u"Sylvania");
  EXPECT_EQ(code, u"y");
  EXPECT_EQ(area, u"z");
}

}  // namespace
}  // namespace quorlith
