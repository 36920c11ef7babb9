/*
 * Exercises the queries that the lists and dialogs run on the stored cities and zones: turning
 * names into rows and back, listing, reading a city's place and offset, adding and deleting. The
 * fixture writes a small store of three zones and three cities, and the tests then change it and
 * compare what the queries return. Listings depend on two things together, the keys that exist and
 * the "Count" beside them, so a test that adds records has to keep the count in step unless the
 * mismatch is its subject. Offsets also depend on the clock the fixture sets.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/home.h"
#include "platform/registry.h"
#include "platform/scoped_install.h"
#include "store/city_queries.h"
#include "store/settings_store.h"
#include "store/zone_clock.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

TEST(CityNamesTest, KolkataIsTheOneNameWithAParenthesis) {
  // The lists show the country in parentheses, so this key's own parenthesis is shown as brackets
  // and has to be turned back before the key can be looked up.
  EXPECT_EQ(CityKeyName(u"Kolkata [Calcutta]"), u"Kolkata (Calcutta)");
  EXPECT_EQ(CityKeyName(u"kolkata [calcutta]"), u"kolkata [calcutta]") << "exact match only";
  EXPECT_EQ(CityKeyName(u"Seattle, WA"), u"Seattle, WA");
  EXPECT_EQ(CityDisplayName(u"Paris", u"France"), u"Paris (France)");
  // The stored country "Indien" is shown as "India"; the record itself keeps its spelling.
  EXPECT_EQ(CityDisplayName(u"Kolkata (Calcutta)", u"Indien"), u"Kolkata [Calcutta] (India)");
  EXPECT_EQ(CityDisplayName(u"", u""), u" ()");
}

struct SplitCase {
  const char* what;
  const char16_t* shown;
  const char16_t* city;
  const char16_t* country;
};

class SplitCityDisplayNameTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCityDisplayNameTest, GivesKeyNameAndCountry) {
  const SplitCase& c = GetParam();
  QString city;
  QString country;
  // The opposite direction of CityDisplayName. The city comes back as the key's name, so brackets
  // turn into parentheses again.
  SplitCityDisplayName(QStringView(c.shown), city, country);
  EXPECT_EQ(city, QStringView(c.city)) << QStringView(c.shown).toString().toStdString();
  EXPECT_EQ(country, QStringView(c.country)) << QStringView(c.shown).toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Shown, SplitCityDisplayNameTest,
    testing::Values(SplitCase{"city and country", u"Paris (France)", u"Paris", u"France"},
                    SplitCase{"comma in the city", u"Seattle, WA (USA)", u"Seattle, WA", u"USA"},
                    SplitCase{"brackets become the key's parenthesis",
                              u"Kolkata [Calcutta] (India)", u"Kolkata (Calcutta)", u"India"},
                    SplitCase{"both empty", u" ()", u"", u""},
                    // Not produced by the lists: nothing is read past the text.
                    SplitCase{"no country", u"Paris", u"Paris", u""},
                    SplitCase{"brackets without a country", u"Kolkata [Calcutta]",
                              u"Kolkata (Calcutta)", u""},
                    SplitCase{"country alone", u"(France)", u"", u"France"},
                    SplitCase{"unclosed parenthesis", u"Paris (France", u"Paris", u"France"},
                    SplitCase{"empty text", u"", u"", u""}),
    test::NameFromWhat());

struct ZoneTextCase {
  const char* what;
  double offset;
  const char16_t* text;
};

class FormatZoneTextTest : public testing::TestWithParam<ZoneTextCase> {};

TEST_P(FormatZoneTextTest, SignsAndOneDecimal) {
  EXPECT_EQ(FormatZoneText(GetParam().offset, u"Zone"), QStringView(GetParam().text));
}

// The sign is taken from the offset before rounding: -0.04 prints as "-0.0", although it rounds to
// zero. A true zero gets no sign, not even -0.0, which negating a zero bias as a double would
// give.
INSTANTIATE_TEST_SUITE_P(
    Offsets, FormatZoneTextTest,
    testing::Values(ZoneTextCase{"east", 5.5, u"+5.5 Zone"},
                    ZoneTextCase{"west", -8.0, u"-8.0 Zone"},
                    ZoneTextCase{"negative zero unsigned", -0.0, u"0.0 Zone"},
                    ZoneTextCase{"zero unsigned", 0.0, u"0.0 Zone"},
                    ZoneTextCase{"quarter rounds up", 12.75, u"+12.8 Zone"},
                    // printf rounds an exact half to even.
                    ZoneTextCase{"exact half to even", 9.25, u"+9.2 Zone"},
                    ZoneTextCase{"small negative keeps its sign", -0.04, u"-0.0 Zone"},
                    ZoneTextCase{"just below a tenth", 14.799999999999999, u"+14.8 Zone"}),
    test::NameFromWhat());

// Cities and zones as the seed import and Add New Location leave them.
class CityQueriesTest : public test::StoreTest {
 protected:
  void SetUp() override {
    test::StoreTest::SetUp();
    // The bias is in minutes west of UTC, so 480 is shown as -8.0 and -330 as +5.5. The order of
    // these calls is the order the listing tests expect.
    AddZone(4, u"480", u"Pacific Standard Time", u"Pacific Daylight Time", true);
    AddZone(190, u"-330", u"India Standard Time", u"India Daylight Time", false);
    AddZone(85, u"0", u"GMT Standard Time", u"GMT Daylight Time", false);
    AddCityRecord(u"Seattle, WA", u"USA", u"-12233", u"4761", 4);
    AddCityRecord(u"Kolkata (Calcutta)", u"Indien", u"8836", u"2257", 190);
    AddCityRecord(u"Paris", u"France", u"235", u"4886", 85);
    // AddCityRecord does not count, so the number of cities is set here by hand.
    WriteNumber(u"Cities", u"Count", 3);
    SetClock(test::Moment(2026, 7, 15));  // Pacific keeps daylight time
  }

  void AddZone(int number, const char16_t* bias, const char16_t* stdName, const char16_t* dayName,
               bool daylight) {
    const QString key = ZoneKey(number);
    WriteString(key, u"Stdname", QStringView(stdName));
    WriteString(key, u"Dayname", QStringView(dayName));
    WriteString(key, u"Bias", QStringView(bias));
    // Month 0 marks a zone without daylight time. The other date fields are filled all the same
    // and have no effect: India and GMT read as standard time in July.
    WriteNumber(key, u"stdMonth", daylight ? 10 : 0);
    WriteNumber(key, u"stdDay", 5);
    WriteNumber(key, u"dayMonth", 4);
    WriteNumber(key, u"dayDay", 1);
    // A missing count is read as 0, so the first zone added brings it to 1.
    uint32_t count = 0;
    ReadNumber(u"TimeZones", u"Count", count);
    WriteNumber(u"TimeZones", u"Count", count + 1);
  }

  // Writes the record only. A city added this way exists and can be read by name, but the listing
  // may stop before it because "Count" has not grown.
  void AddCityRecord(const char16_t* name, const char16_t* country, const char16_t* longitude,
                     const char16_t* latitude, int zone) {
    const QString key = u"Cities\\"_s.append(QStringView(name));
    WriteString(key, u"Longitude", QStringView(longitude));
    WriteString(key, u"Latitude", QStringView(latitude));
    WriteString(key, u"Airportcode", u"XXX");
    WriteString(key, u"Country", QStringView(country));
    WriteNumber(key, u"Timezone", uint32_t(zone));
  }

  // A city the listings show: one more in "Count".
  void AddListedCity(const char16_t* name, const char16_t* country, const char16_t* longitude,
                     const char16_t* latitude, int zone) {
    AddCityRecord(name, country, longitude, latitude, zone);
    WriteNumber(u"Cities", u"Count", CityCount() + 1);
  }

  uint32_t CityCount() {
    uint32_t count = 0;
    ReadNumber(u"Cities", u"Count", count);
    return count;
  }
};

TEST_F(CityQueriesTest, ListsCitiesInEnumerationOrder) {
  // The order in which the keys were made, not the alphabet: Seattle comes before Kolkata and
  // Paris.
  EXPECT_EQ(
      ListCityDisplayNames(),
      (QStringList{u"Seattle, WA (USA)"_s, u"Kolkata [Calcutta] (India)"_s, u"Paris (France)"_s}));
}

// Two arrangements with different results. The kept rows belong to the arrangement they were made
// with, so the test needs a second one to show that they are not handed out for it.
QStringList Reversed(QStringList rows) {
  std::reverse(rows.begin(), rows.end());
  return rows;
}
QStringList AsListed(QStringList rows) {
  return rows;
}

// The kept rows are used again only while the store holds what they were made from,
// whoever changed it; each step's listing must equal a fresh one.
TEST_F(CityQueriesTest, KeptCityRowsFollowEveryChangeOfTheStore) {
  const QStringList first = ArrangedCityDisplayNames(&Reversed);
  EXPECT_EQ(first, Reversed(ListCityDisplayNames()));
  // QStringList shares its data between copies, so equal data pointers mean that the very same
  // rows were returned and not an equal list built again.
  EXPECT_EQ(ArrangedCityDisplayNames(&Reversed).constData(), first.constData())
      << "an unchanged store gives the kept rows";
  EXPECT_EQ(ArrangedCityDisplayNames(&AsListed), ListCityDisplayNames())
      << "another order is not taken for the kept one";

  // ListCityDisplayNames serves as the fresh listing that the kept rows are measured against.
  const auto expectFresh = [](const char* after) {
    EXPECT_EQ(ArrangedCityDisplayNames(&Reversed), Reversed(ListCityDisplayNames())) << after;
  };
  AddListedCity(u"Oslo", u"Norway", u"1075", u"5991", 1);
  expectFresh("a city added here");
  {
    // Another instance of the program: a connection of its own to the same file.
    Registry::OpenFailure failure;
    std::unique_ptr<Registry> other = Registry::Open(StoreFilePath(), &failure);
    ASSERT_TRUE(other) << failure.detail.toStdString();
    {
      // While this is in scope the store functions use the other connection. The change therefore
      // reaches the first connection only through the file.
      const ScopedRegistry installed(other.get());
      AddListedCity(u"Lima", u"Peru", u"7703", u"-1205", 1);
    }
    // Read through the first connection again, which has to notice a write it did not make.
    const QStringList rows = ArrangedCityDisplayNames(&Reversed);
    EXPECT_TRUE(rows.contains(u"Lima (Peru)"_s)) << rows.join(u", "_s).toStdString();
    EXPECT_TRUE(rows.contains(u"Oslo (Norway)"_s));
    expectFresh("a city added by another instance");
    {
      const ScopedRegistry installed(other.get());
      DeleteCity(nullptr, u"Oslo");
    }
    expectFresh("a city deleted by another instance");
  }
  {
    // Rows read inside a write transaction are not kept: it may be rolled back.
    Registry::Transaction transaction(*registry_);
    // The transaction's own writes are visible to reads inside it, so Rome must show up here. The
    // block ends without a commit, which rolls the city back.
    AddListedCity(u"Rome", u"Italy", u"1250", u"4190", 1);
    EXPECT_TRUE(ArrangedCityDisplayNames(&Reversed).contains(u"Rome (Italy)"_s));
  }
  expectFresh("a rolled back city");
  // If the rows read inside the transaction had been kept, Rome would still be listed.
  EXPECT_FALSE(ArrangedCityDisplayNames(&Reversed).contains(u"Rome (Italy)"_s));
  ReopenStore();
  expectFresh("the store opened again");
}

TEST_F(CityQueriesTest, CountDecidesHowManyRowsUpToTheKeysThatExist) {
  const QStringList all{u"Seattle, WA (USA)"_s, u"Kolkata [Calcutta] (India)"_s,
                        u"Paris (France)"_s};
  // "Count" is an upper limit: 5 with three keys gives three rows, 2 gives the first two in
  // enumeration order.
  WriteNumber(u"Cities", u"Count", 5);
  EXPECT_EQ(ListCityDisplayNames(), all) << "no empty rows for keys that are not there";
  WriteNumber(u"Cities", u"Count", 2);
  EXPECT_EQ(ListCityDisplayNames(),
            (QStringList{u"Seattle, WA (USA)"_s, u"Kolkata [Calcutta] (India)"_s}));
  DeleteKey(u"Cities");
  EXPECT_TRUE(ListCityDisplayNames().isEmpty());
}

TEST_F(CityQueriesTest, AWrappedCountListsTheCitiesThatExist) {
  // The value that 0 - 1 gives in a uint32_t. Read as a signed number it would be -1 and list
  // nothing, and taken at its word it would ask for over four billion rows; the keys that exist
  // must end the listing.
  WriteNumber(u"Cities", u"Count", 0xFFFFFFFFu);
  EXPECT_EQ(ListCityDisplayNames().size(), 3);
}

// The listing builds each row from the bytes the store holds, without a string per value:
// it must give what reading city by city gives, whatever the names and countries hold.
TEST_F(CityQueriesTest, ListingIsWhatReadingEachCityGives) {
  AddCityRecord(u"Zürich", u"Schweiz", u"855", u"4737", 85);
  AddCityRecord(u"\U0001F600 Town", u"Émojiland", u"0", u"0", 85);
  // Goes to registry_ directly and passes the whole string with its length, so the overlong text
  // and the one with a NUL inside reach the store as they are.
  auto setCountry = [this](const QString& city, const QString& country) {
    const std::optional<Registry::KeyId> key =
        registry_->CreateKey(StoreRoot() + u"Cities\\"_s + city);
    ASSERT_TRUE(key);
    ASSERT_TRUE(registry_->SetString(*key, u"Country", country));
  };
  // More bytes than a buffer has units, but few enough units: kept whole.
  setCountry(u"Accents"_s, QString(600, u'é'));
  // Cut at 1023 units, before a character of two units that would straddle the cut.
  setCountry(u"Long"_s, QString(1022, u'c') + u"\U0001F600tail"_s);
  // The text ends at the NUL when it is read, so only "Before" is shown.
  setCountry(u"Nul"_s, u"Before"_s + QChar(0) + u"after"_s);
  // A country stored as a number is not text and reads as empty, the same as the missing one of
  // the next city.
  WriteNumber(u"Cities\\Numbered", u"Country", 7);
  CreateKey(u"Cities\\Bare");
  // Three cities from SetUp and the seven added here.
  WriteNumber(u"Cities", u"Count", 10);

  QStringList oneByOne;
  for (int i = 0;; ++i) {
    // Declared inside the loop so that it starts empty: EnumKey past the last key leaves it empty,
    // and that ends the loop.
    QString name;
    EnumKey(u"Cities", i, name);
    if (name.isEmpty()) break;
    // Also fresh for each city, or one without a country would show that of the city before it.
    QString country;
    ReadString(u"Cities\\"_s + name, u"Country", country);
    oneByOne << CityDisplayName(name, country);
  }
  ASSERT_EQ(oneByOne.size(), 10);
  EXPECT_EQ(ListCityDisplayNames(), oneByOne);
  EXPECT_EQ(oneByOne.mid(3, 2),
            (QStringList{u"Zürich (Schweiz)"_s, u"\U0001F600 Town (Émojiland)"_s}));
  // 600 units are 1200 bytes in UTF-8. The limit of 1023 applies to units, so nothing is cut.
  EXPECT_EQ(oneByOne[5], u"Accents ("_s + QString(600, u'é') + u')');
  // The emoji would take units 1023 and 1024. Half of it may not be kept, so the text ends after
  // the 1022 letters.
  EXPECT_EQ(oneByOne[6], u"Long ("_s + QString(1022, u'c') + u')');
  EXPECT_EQ(oneByOne.mid(7), (QStringList{u"Nul (Before)"_s, u"Numbered ()"_s, u"Bare ()"_s}));
}

TEST_F(CityQueriesTest, ZoneCountBeyondTheKeysListsOnlyThem) {
  WriteNumber(u"TimeZones", u"Count", 50);
  ZoneRows rows{};
  EXPECT_EQ(ListZoneEntries(rows).size(), 3);
  EXPECT_EQ(rows[3], 0) << "no row for a zone that is not there";
}

TEST_F(CityQueriesTest, ZoneEntriesShowStandardTimeAndFillTheRowTable) {
  ZoneRows rows{};
  // A marker behind the three rows the list will fill, to show that the rest of the table is left
  // alone.
  rows[3] = 77;
  // The clock stands in July, yet Pacific shows -8.0: this list gives standard time whatever the
  // date.
  EXPECT_EQ(ListZoneEntries(rows),
            (QStringList{u"-8.0 Pacific Standard Time"_s, u"+5.5 India Standard Time"_s,
                         u"0.0 GMT Standard Time"_s}));
  EXPECT_EQ(rows[0], 4);
  EXPECT_EQ(rows[1], 190);
  EXPECT_EQ(rows[2], 85);
  EXPECT_EQ(rows[3], 77) << "rows past the list are not touched";
}

TEST_F(CityQueriesTest, AtMostOneHundredZones) {
  for (int zone = 1000; zone < 1100; ++zone) {
    AddZone(zone, u"60", u"Z", u"Z", false);
  }
  ZoneRows rows{};
  const QStringList entries = ListZoneEntries(rows);
  ASSERT_EQ(entries.size(), 100);
  // SetUp's three zones take rows 0 to 2, so zone 1000 is in row 3 and row 99 holds 1000 + 96 =
  // 1096. The last three zones are dropped.
  EXPECT_EQ(rows[99], 1096);
  EXPECT_EQ(entries[99], u"-1.0 Z");
}

TEST_F(CityQueriesTest, LocationCarriesTodaysOffset) {
  int longitude = 1;
  int latitude = 1;
  double offset = 0;
  // City names are found whatever their case. The offset comes back both as the return value and
  // through the last argument.
  EXPECT_EQ(GetCityLocation(u"seattle, wa", longitude, latitude, offset), -7.0);
  EXPECT_EQ(longitude, -12233);
  EXPECT_EQ(latitude, 4761);
  EXPECT_EQ(offset, -7.0);
  SetClock(test::Moment(2026, 12, 15));
  EXPECT_EQ(GetCityLocation(u"Seattle, WA", longitude, latitude, offset), -8.0);
  EXPECT_EQ(GetCityLocation(u"Kolkata (Calcutta)", longitude, latitude, offset), 5.5);
}

TEST_F(CityQueriesTest, LocationOfAMissingCityIsZero) {
  int longitude = 1;
  int latitude = 1;
  double offset = 1;
  // The coordinates start at 1, so the zeros below were written by the call and not merely left
  // there.
  EXPECT_EQ(GetCityLocation(u"Atlantis", longitude, latitude, offset), 0.0);
  EXPECT_EQ(longitude, 0);
  EXPECT_EQ(latitude, 0);
}

// Values that no place or clock can have, as a damaged store or a hand-edited file may
// hold them, read as missing ones: coordinate 0, bias 0 (so +1.0 in July's daylight).
struct StoredValueCase {
  const char* what;
  const char16_t* longitude;
  const char16_t* latitude;
  const char16_t* bias;
  int expectedLongitude;
  int expectedLatitude;
  double expectedOffset;
  const char16_t* zoneText;
};

class StoredValueTest : public CityQueriesTest,
                        public testing::WithParamInterface<StoredValueCase> {};

TEST_P(StoredValueTest, OutOfRangeReadsAsMissing) {
  const StoredValueCase& c = GetParam();
  // The city lies in zone 4, whose bias is overwritten next. One case can thus damage the place
  // and the clock together.
  AddCityRecord(u"Odd", u"Nowhere", c.longitude, c.latitude, 4);
  WriteString(ZoneKey(4), u"Bias", QStringView(c.bias));
  int longitude = 1, latitude = 1;
  double offset = 99;
  GetCityLocation(u"Odd", longitude, latitude, offset);
  EXPECT_EQ(longitude, c.expectedLongitude);
  EXPECT_EQ(latitude, c.expectedLatitude);
  EXPECT_EQ(offset, c.expectedOffset);
  // Set back to 1, so that GetCityCoordinates has to give the values itself and cannot pass on
  // what the call before left.
  longitude = latitude = 1;
  GetCityCoordinates(u"Odd", longitude, latitude);
  EXPECT_EQ(longitude, c.expectedLongitude);
  EXPECT_EQ(latitude, c.expectedLatitude);
  QString zoneText, airport, country;
  GetCityDetails(u"Odd", longitude, latitude, zoneText, airport, country);
  EXPECT_EQ(zoneText, QStringView(c.zoneText));
  ZoneRows rows{};
  // The zone list reads the same bias by its own route, where a huge or invalid number must not
  // come through as "inf" or "nan" either.
  for (const QString& entry : ListZoneEntries(rows)) {
    EXPECT_FALSE(entry.contains(u"inf"_s) || entry.contains(u"nan"_s)) << entry.toStdString();
  }
}

// The limits themselves are valid: 1440 minutes is -24 hours, plus one hour of daylight time
// -23.0. Anything beyond counts as 0, which with the daylight hour gives +1.0. Each value is
// judged alone: in "far out" the longitude is dropped while the latitude 4761 stays.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredValueTest,
    testing::Values(StoredValueCase{"at the limits", u"-18000", u"9000", u"1440", -18000, 9000,
                                    -23.0, u"-23.0 Pacific Daylight Time"},
                    StoredValueCase{"just beyond", u"18001", u"-9001", u"-1440.5", 0, 0, 1.0,
                                    u"+1.0 Pacific Daylight Time"},
                    StoredValueCase{"overflowing text", u"99999999999999999999", u"-99999999999",
                                    u"1e309", 0, 0, 1.0, u"+1.0 Pacific Daylight Time"},
                    StoredValueCase{"far out", u"2147483647", u"4761", u"-1e200", 0, 4761, 1.0,
                                    u"+1.0 Pacific Daylight Time"},
                    StoredValueCase{"no number", u"abc", u"", u"nan", 0, 0, 1.0,
                                    u"+1.0 Pacific Daylight Time"}),
    test::NameFromWhat());

struct DetailsCase {
  const char* what;
  const char16_t* city;
  int month;
  const char16_t* zoneText;
};

class CityDetailsTest : public CityQueriesTest, public testing::WithParamInterface<DetailsCase> {};

TEST_P(CityDetailsTest, ShowsTheZoneOfToday) {
  const DetailsCase& c = GetParam();
  SetClock(test::Moment(2026, c.month, 15));
  int longitude = 1;
  int latitude = 1;
  // The old texts must be replaced, also for a city that does not exist.
  QString zoneText = u"old"_s;
  QString airport = u"old"_s;
  QString country = u"old"_s;
  GetCityDetails(QStringView(c.city), longitude, latitude, zoneText, airport, country);
  EXPECT_EQ(zoneText, QStringView(c.zoneText)) << c.what;
}

// Atlantis has no record, so its zone number reads as 0. There is no zone 0 here either, which
// leaves offset 0.0 and an empty name after the space.
INSTANTIATE_TEST_SUITE_P(
    Cities, CityDetailsTest,
    testing::Values(DetailsCase{"daylight", u"Seattle, WA", 7, u"-7.0 Pacific Daylight Time"},
                    DetailsCase{"standard", u"Seattle, WA", 12, u"-8.0 Pacific Standard Time"},
                    DetailsCase{"east", u"Kolkata (Calcutta)", 7, u"+5.5 India Standard Time"},
                    DetailsCase{"bias 0", u"Paris", 7, u"0.0 GMT Standard Time"},
                    DetailsCase{"missing city, no zone 0", u"Atlantis", 7, u"0.0 "}),
    test::NameFromWhat());

TEST_F(CityQueriesTest, DetailsReadTheCityRecord) {
  int longitude = 1;
  int latitude = 1;
  QString zoneText, airport = u"old"_s, country = u"old"_s;
  GetCityDetails(u"Paris", longitude, latitude, zoneText, airport, country);
  EXPECT_EQ(longitude, 235);
  EXPECT_EQ(latitude, 4886);
  EXPECT_EQ(airport, u"XXX");
  EXPECT_EQ(country, u"France");
  // The same variables are used again on purpose: Paris's values must not remain for a city that
  // is missing.
  GetCityDetails(u"Atlantis", longitude, latitude, zoneText, airport, country);
  EXPECT_EQ(longitude, 0);
  EXPECT_EQ(airport, u"");
  EXPECT_EQ(country, u"");
}

TEST_F(CityQueriesTest, AddCityStoresSevenValuesAndCountsIt) {
  EXPECT_EQ(AddCity(u"Oslo", u"Norway", u"OSL", u"47", u"22", u"1075", u"5991", 110, nullptr), 0);
  EXPECT_TRUE(messages_.messages.empty());
  EXPECT_EQ(CityCount(), 4u);
  const QList<std::pair<QString, RegistryValue>> values =
      registry_->Values(*registry_->OpenKey(StoreRoot() + u"Cities\\Oslo"_s));
  QStringList names;
  for (const auto& [name, value] : values) names.append(name);
  EXPECT_EQ(names, (QStringList{u"Longitude"_s, u"Latitude"_s, u"Airportcode"_s, u"Code"_s,
                                u"Areacode"_s, u"Country"_s, u"Timezone"_s}));
  QString area;
  // Stored as "Areacode" but read as "AreaCode": value names are found regardless of case.
  ReadString(u"Cities\\Oslo", u"AreaCode", area);
  EXPECT_EQ(area, u"22");
  uint32_t zone = 0;
  ReadNumber(u"Cities\\Oslo", u"Timezone", zone);
  EXPECT_EQ(zone, 110u);
  EXPECT_EQ(ListCityDisplayNames().last(), u"Oslo (Norway)");
}

TEST_F(CityQueriesTest, AddCityOfAnExistingNameWritesNothing) {
  QObject owner;
  // "PARIS" meets the key "Paris", so a name that differs only in case counts as taken. The result
  // 1 stands for this clash, where 0 was success.
  EXPECT_EQ(AddCity(u"PARIS", u"Spain", u"MAD", u"34", u"91", u"-370", u"4041", 110, &owner), 1);
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text,
            u"City Name already exists, please choose a different name.");
  EXPECT_EQ(messages_.messages[0].caption, u"") << "no caption of its own";
  EXPECT_EQ(messages_.messages[0].owner, &owner);
  EXPECT_EQ(CityCount(), 3u);
  QString country;
  ReadString(u"Cities\\Paris", u"Country", country);
  EXPECT_EQ(country, u"France");
  // The fixture's record has no Code, so the marker survives only if AddCity wrote none of its
  // values before it noticed the clash.
  QString code = u"none"_s;
  ReadString(u"Cities\\Paris", u"Code", code);
  EXPECT_EQ(code, u"none");
}

TEST_F(CityQueriesTest, AddCityWithoutAStoreWritesNoCount) {
  {
    const ScopedRegistry none(nullptr);
    // With no store installed the result is 2 and no message appears. The count is read after the
    // block, when the fixture's store is in use again.
    EXPECT_EQ(AddCity(u"Oslo", u"Norway", u"OSL", u"47", u"22", u"1075", u"5991", 110, nullptr), 2);
  }
  EXPECT_EQ(CityCount(), 3u);
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(CityQueriesTest, DeleteCityRemovesItsKeyAndCountsDown) {
  DeleteCity(nullptr, u"Kolkata (Calcutta)");
  EXPECT_TRUE(messages_.messages.empty());
  EXPECT_EQ(CityCount(), 2u);
  EXPECT_EQ(ListCityDisplayNames(), (QStringList{u"Seattle, WA (USA)"_s, u"Paris (France)"_s}));
}

TEST_F(CityQueriesTest, DeleteCityOfAnUnknownNameReportsAndCreatesNothing) {
  QObject owner;
  DeleteCity(&owner, u"Atlantis");
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text, u"City is not found in database");
  EXPECT_EQ(messages_.messages[0].caption, u"");
  EXPECT_EQ(messages_.messages[0].owner, &owner);
  EXPECT_EQ(CityCount(), 3u);
  // CreateKey gives 0 when it makes the key, so 0 means it was not there before. The check itself
  // creates the key and therefore comes last.
  EXPECT_EQ(CreateKey(u"Cities\\Atlantis"), 0) << "the key must not have been created";
}

TEST_F(CityQueriesTest, DeleteCityNeverWrapsTheCount) {
  // A count that is already too low: subtracting one from 0 would give 4294967295, so it has to
  // stay at 0 while the city is still removed.
  WriteNumber(u"Cities", u"Count", 0);
  DeleteCity(nullptr, u"Paris");
  EXPECT_EQ(CityCount(), 0u);
  EXPECT_EQ(CreateKey(u"Cities\\Paris"), 0) << "the city is gone all the same";
}

}  // namespace
}  // namespace quorlith
