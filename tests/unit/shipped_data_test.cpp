#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <cmath>

#include "platform/numbers.h"
#include "store/city_queries.h"
#include "store/seed_import.h"
#include "store/seed_text.h"
#include "store/settings_store.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

const QString kDataDir = QStringLiteral(QUORLITH_SOURCE_DIR "/data/");

// The shipped seed files, imported into a fresh store once for the whole suite.
class ShippedDataTest : public test::StoreTest {
 protected:
  static int LineCount(const QString& name) {
    QFile f(kDataDir + name);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = f.readAll();
    return int(bytes.count('\n')) + (bytes.endsWith('\n') || bytes.isEmpty() ? 0 : 1);
  }

  void SetUp() override {
    test::StoreTest::SetUp();
    for (SeedFamily family : {SeedFamily::Phone, SeedFamily::Cities, SeedFamily::Zones}) {
      const QString path = SeedFilePath(family);
      const QString name = path.section(u'/', -1);
      QFile source(kDataDir + name);
      ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << name.toStdString();
      test::WriteFileBytes(path, source.readAll());
      ASSERT_TRUE(ReplaceFamilyFromSeed(family).Succeeded()) << name.toStdString();
    }
    ASSERT_TRUE(messages_.messages.empty());
  }

  QString Str(const QString& key, const char16_t* value) {
    QString text;
    ReadString(key, value, text);
    return text;
  }
};

TEST_F(ShippedDataTest, FilesAreUtf8WithLfLinesAndNoEmptyLine) {
  for (const char* name : {"OrvanePhone.txt", "OrvaneCities.txt", "OrvaneZones.txt"}) {
    QFile f(kDataDir + QLatin1StringView(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << name;
    EXPECT_FALSE(bytes.contains('\r')) << name;
    EXPECT_FALSE(bytes.contains("\n\n")) << name;
    EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << name << " is not valid UTF-8";
  }
}

TEST_F(ShippedDataTest, EveryLineBecomesARecord) {
  uint32_t cities = 0, zones = 0, countries = 0;
  ReadNumber(u"Cities", u"Count", cities);
  ReadNumber(u"TimeZones", u"Count", zones);
  ReadNumber(u"Countries", u"Count", countries);
  EXPECT_EQ(int(cities), LineCount(u"OrvaneCities.txt"_s));
  EXPECT_EQ(int(zones), LineCount(u"OrvaneZones.txt"_s));
  EXPECT_EQ(int(countries), LineCount(u"OrvanePhone.txt"_s) + 1) << "with the Europe key";
  EXPECT_EQ(SubKeys(u"Cities"_s).size(), qsizetype(cities)) << "no two cities share a name";
  EXPECT_EQ(SubKeys(u"TimeZones"_s).size(), qsizetype(zones));
  EXPECT_EQ(SubKeys(u"Countries"_s).size(), qsizetype(countries)) << "no record is named Europe";
  EXPECT_GE(cities, 500u);
  EXPECT_LE(zones, 100u);
}

TEST_F(ShippedDataTest, CitiesAreConsistentWithZonesAndCountries) {
  const QStringList zoneKeys = SubKeys(u"TimeZones"_s);
  const QSet<QString> zones(zoneKeys.begin(), zoneKeys.end());
  const QStringList countryKeys = SubKeys(u"Countries"_s);
  const QSet<QString> countries(countryKeys.begin(), countryKeys.end());
  const QRegularExpression airport(u"^[A-Z]{3}$"_s);
  const QRegularExpression digits(u"^[0-9]*$"_s);
  for (const QString& city : SubKeys(u"Cities"_s)) {
    const QString key = u"Cities\\"_s + city;
    const std::string name = city.toStdString();
    EXPECT_FALSE(city.contains(u'[') || city.contains(u']') || city.contains(u'\\')) << name;
    if (city != u"Kolkata (Calcutta)") {
      EXPECT_FALSE(city.contains(u'(')) << name;
    }
    int zone = -1;
    ReadNumber(key, u"Timezone", zone);
    EXPECT_TRUE(zones.contains(QString::number(zone))) << name << " zone " << zone;
    EXPECT_TRUE(countries.contains(Str(key, u"Country"))) << name;
    const long longitude = TextToLong(Str(key, u"Longitude"));
    const long latitude = TextToLong(Str(key, u"Latitude"));
    EXPECT_TRUE(longitude >= -18000 && longitude <= 18000) << name;
    EXPECT_TRUE(latitude >= -9000 && latitude <= 9000) << name;
    EXPECT_TRUE(airport.match(Str(key, u"Airportcode")).hasMatch()) << name;
    EXPECT_TRUE(digits.match(Str(key, u"Code")).hasMatch()) << name;
    EXPECT_FALSE(Str(key, u"Code").isEmpty()) << name;
    EXPECT_TRUE(digits.match(Str(key, u"AreaCode")).hasMatch()) << name;
  }
  for (const char16_t* must : {u"Seattle, WA", u"Kolkata (Calcutta)"})
    EXPECT_EQ(CreateKey(u"Cities\\"_s + QString::fromUtf16(must)), 1);
  EXPECT_EQ(Str(u"Cities\\Kolkata (Calcutta)"_s, u"Country"), u"India");
}

// Offsets on 15 January and 15 July 2026 at local noon, from the tz database (the
// IANA zone of each row), against the program's zone clock over the shipped files.
// Where a 2026 change cannot be written as a yearly rule, the files keep the clock in
// force from then on; shownInJanuary is the offset they give before the change
// (listed in data/README.md), NAN where they are right all year.
struct ClockCase {
  const char* city;
  const char* ianaZone;
  double january;
  double july;
  double shownInJanuary = NAN;
};

const ClockCase kClockCases[] = {
    {"Seattle, WA", "America/Los_Angeles", -8, -7},
    {"Phoenix, AZ", "America/Phoenix", -7, -7},
    {"New York, NY", "America/New_York", -5, -4},
    {"Chicago, IL", "America/Chicago", -6, -5},
    {"Denver, CO", "America/Denver", -7, -6},
    {"Honolulu, HI", "Pacific/Honolulu", -10, -10},
    {"Anchorage, AK", "America/Anchorage", -9, -8},
    {"Vancouver, BC", "America/Vancouver", -8, -7, -7},  // permanent -07 from 8 March 2026
    {"Calgary, AB", "America/Edmonton", -7, -6, -6},     // permanent -06 from 8 March 2026
    {"Winnipeg, MB", "America/Winnipeg", -6, -5, -5},    // permanent -05 from 8 March 2026
    {"Toronto, ON", "America/Toronto", -5, -4},
    {"St. John's, NL", "America/St_Johns", -3.5, -2.5},
    {"Mexico City", "America/Mexico_City", -6, -6},
    {"Havana", "America/Havana", -5, -4, -4},  // stays on -04 from 8 March 2026
    {"Bogotá", "America/Bogota", -5, -5},
    {"Santiago", "America/Santiago", -3, -4},
    {"São Paulo", "America/Sao_Paulo", -3, -3},
    {"Buenos Aires", "America/Argentina/Buenos_Aires", -3, -3},
    {"Reykjavík", "Atlantic/Reykjavik", 0, 0},
    {"London", "Europe/London", 0, 1},
    {"Lisbon", "Europe/Lisbon", 0, 1},
    {"Paris", "Europe/Paris", 1, 2},
    {"Berlin", "Europe/Berlin", 1, 2},
    {"Athens", "Europe/Athens", 2, 3},
    {"Istanbul", "Europe/Istanbul", 3, 3},
    {"Moscow", "Europe/Moscow", 3, 3},
    {"Cairo", "Africa/Cairo", 2, 3},
    {"Lagos", "Africa/Lagos", 1, 1},
    {"Johannesburg", "Africa/Johannesburg", 2, 2},
    {"Nairobi", "Africa/Nairobi", 3, 3},
    {"Tehran", "Asia/Tehran", 3.5, 3.5},
    {"Dubai", "Asia/Dubai", 4, 4},
    {"Karachi", "Asia/Karachi", 5, 5},
    {"Kolkata (Calcutta)", "Asia/Kolkata", 5.5, 5.5},
    {"Kathmandu", "Asia/Kathmandu", 5.75, 5.75},
    {"Dhaka", "Asia/Dhaka", 6, 6},
    {"Bangkok", "Asia/Bangkok", 7, 7},
    {"Singapore", "Asia/Singapore", 8, 8},
    {"Beijing", "Asia/Shanghai", 8, 8},
    {"Tokyo", "Asia/Tokyo", 9, 9},
    {"Adelaide, SA", "Australia/Adelaide", 10.5, 9.5},
    {"Brisbane, QLD", "Australia/Brisbane", 10, 10},
    {"Sydney, NSW", "Australia/Sydney", 11, 10},
    {"Perth, WA", "Australia/Perth", 8, 8},
    {"Auckland", "Pacific/Auckland", 13, 12},
    // Cities that their airports bring in.
    {"Frankfurt", "Europe/Berlin", 1, 2},
    {"Geneva", "Europe/Zurich", 1, 2},
    {"Manchester", "Europe/London", 0, 1},
    {"Orlando, FL", "America/New_York", -5, -4},
    {"Reno, NV", "America/Los_Angeles", -8, -7},
    {"Chattanooga, TN", "America/New_York", -5, -4},
    {"Cancún", "America/Cancun", -5, -5},
    {"Tijuana", "America/Tijuana", -8, -7},
    {"San José del Cabo", "America/Mazatlan", -7, -7},
    {"Punta Cana", "America/Santo_Domingo", -4, -4},
    {"Denpasar", "Asia/Makassar", 8, 8},
    {"Phuket", "Asia/Bangkok", 7, 7},
    {"Sochi", "Europe/Moscow", 3, 3},
    {"Krasnoyarsk", "Asia/Krasnoyarsk", 7, 7},
    {"Ponta Delgada", "Atlantic/Azores", -1, 0},
    // Places filed under the zone whose time they keep by law.
    {"Volgograd", "Europe/Volgograd", 3, 3},
    {"Salvador", "America/Bahia", -3, -3},
    {"São Tomé", "Africa/Sao_Tome", 0, 0},
    {"Cockburn Town", "America/Grand_Turk", -5, -4},
    {"Baghdad", "Asia/Baghdad", 3, 3},
};

TEST_F(ShippedDataTest, ZoneClockGivesTheRealOffsetsOfWellKnownCities) {
  for (const ClockCase& c : kClockCases) {
    const QString city = QString::fromUtf8(c.city);
    ASSERT_EQ(CreateKey(u"Cities\\"_s + city), 1) << c.city << " is not shipped";
    const double january = std::isnan(c.shownInJanuary) ? c.january : c.shownInJanuary;
    for (const auto& [month, expected] : {std::pair{1, january}, std::pair{7, c.july}}) {
      const SystemTime noon = test::Moment(2026, month, 15, 12);
      SetClock(noon, noon);
      int longitude = 0, latitude = 0;
      double offset = 0;
      GetCityLocation(city, longitude, latitude, offset);
      EXPECT_NEAR(offset, expected, 1e-9) << c.city << " (" << c.ianaZone << ") month " << month;
    }
  }
}

// A zone's name must fit every place in it: regions with a clock of their own keep
// their own name, and places share a name only where it is the time they keep.
TEST_F(ShippedDataTest, ZoneNamesFitThePlacesInThem) {
  const struct {
    const char* city;
    const char16_t* zone;
  } cases[] = {
      {"Seattle, WA", u"Pacific Standard Time"},
      {"Tijuana", u"Pacific Standard Time (Mexico)"},
      {"San José del Cabo", u"Mountain Standard Time (Mexico)"},
      {"Hermosillo", u"US Mountain Standard Time"},
      {"Cancún", u"Eastern Standard Time (Mexico)"},
      {"Cozumel", u"Eastern Standard Time (Mexico)"},
      {"Bogotá", u"SA Pacific Standard Time"},
      {"Krasnoyarsk", u"North Asia Standard Time"},
      {"Novosibirsk", u"N. Central Asia Standard Time"},
      {"Ponta Delgada", u"Azores Standard Time"},
      {"Volgograd", u"Russian Standard Time"},
      {"Salvador", u"E. South America Standard Time"},
      {"São Tomé", u"Greenwich Standard Time"},
      {"Cockburn Town", u"Eastern Standard Time"},
      {"Baghdad", u"Arab Standard Time"},
  };
  for (const auto& c : cases) {
    const QString city = QString::fromUtf8(c.city);
    int zone = -1;
    ReadNumber(u"Cities\\"_s + city, u"Timezone", zone);
    EXPECT_EQ(Str(u"TimeZones\\"_s + QString::number(zone), u"StdName"), QString::fromUtf16(c.zone))
        << c.city;
  }
  int seattle = -1;
  ReadNumber(u"Cities\\Seattle, WA"_s, u"Timezone", seattle);
  EXPECT_EQ(seattle, 4) << "the default city's zone is number 4";
}

}  // namespace
}  // namespace quorlith
