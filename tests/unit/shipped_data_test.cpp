#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QMultiHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "app/bootstrap.h"
#include "app/update_zones.h"
#include "platform/numbers.h"
#include "store/city_queries.h"
#include "store/seed_import.h"
#include "store/seed_text.h"
#include "store/settings_store.h"
#include "store/zone_rules_update.h"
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
  EXPECT_EQ(int(countries), LineCount(u"OrvanePhone.txt"_s)) << "the file's Europe line included";
  EXPECT_EQ(SubKeys(u"Cities"_s).size(), qsizetype(cities)) << "no two cities share a name";
  EXPECT_EQ(SubKeys(u"TimeZones"_s).size(), qsizetype(zones));
  EXPECT_EQ(SubKeys(u"Countries"_s).size(), qsizetype(countries)) << "no country twice";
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
    // Places whose nearest tz reference point keeps another clock.
    {"Kazan", "Europe/Moscow", 3, 3},
    {"Nizhny Novgorod", "Europe/Moscow", 3, 3},
    {"Izhevsk", "Europe/Samara", 4, 4},
    {"Orenburg", "Asia/Yekaterinburg", 5, 5},
    {"Goiânia", "America/Sao_Paulo", -3, -3},
    {"Maringá", "America/Sao_Paulo", -3, -3},
    {"Durango", "America/Monterrey", -6, -6},
    {"Nuevo Laredo", "America/Matamoros", -6, -5},
    // Places on a record of another name that keeps their clock.
    {"Juba", "Africa/Juba", 2, 2},
    {"Atafu", "Pacific/Fakaofo", 13, 13},
    {"Punta Arenas", "America/Punta_Arenas", -3, -3},
    {"Vladivostok", "Asia/Vladivostok", 10, 10},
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

// `quorlith --update-zones` on this machine's tz database for the twelve months from
// each of these days, then the next start on what it wrote.
class ShippedDataUpdateTest : public ShippedDataTest {
 protected:
  void UpdateAndRestart(QDate start) {
    test::WriteFileBytes(SeedFilePath(SeedFamily::Zones), ShippedZones());
    ASSERT_EQ(ReplaceFamilyFromSeed(SeedFamily::Zones).status, SeedImportResult::Status::Imported);
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    ASSERT_EQ(UpdateZones(system_, start, kDataDir + u"zone_ids.tsv"_s, outStream, errStream), 0)
        << err.toStdString();
    ReopenStore();
    ASSERT_TRUE(RunStoreStartup());
  }
  static QByteArray ShippedZones() {
    QFile f(kDataDir + u"OrvaneZones.txt"_s);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The real noon offsets of a tz zone over the twelve months from start.
  std::vector<DayOffset> RealYear(const char* tz, QDate start) {
    const qint64 from = QDateTime(start, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    const OffsetAtUtc clock = system_.Zone(tz, from - 86400, from + 367 * 86400);
    if (!clock) return {};
    return NoonOffsets(clock, start, start.addYears(1).addDays(-1));
  }
  static std::optional<YearlyRule> RuleOf(int zone) {
    for (const StoredZone& z : ReadStoredZones())
      if (z.number == QString::number(zone)) return StoredRule(z);
    return std::nullopt;
  }

  const SystemZoneSource system_;
  const QDate starts_[4] = {QDate(2026, 1, 1), QDate(2026, 7, 1), QDate(2026, 12, 24),
                            QDate(2027, 1, 1)};
};

TEST_F(ShippedDataUpdateTest, WellKnownCitiesKeepTheirOffsets) {
  for (QDate start : starts_) {
    UpdateAndRestart(start);
    for (const ClockCase& c : kClockCases) {
      const QString city = QString::fromUtf8(c.city);
      for (int month : {1, 7}) {
        QDate day(start.year(), month, 15);
        if (day < start) day = day.addYears(1);
        // The table's own figures are those of 2026; other years are the tz database's.
        const std::vector<DayOffset> real = RealYear(c.ianaZone, day);
        ASSERT_FALSE(real.empty()) << c.ianaZone;
        const double expected =
            day.year() == 2026 ? (month == 1 ? c.january : c.july) : real.front().minutes / 60.0;
        const SystemTime noon = test::Moment(day.year(), day.month(), day.day(), 12);
        SetClock(noon, noon);
        int longitude = 0, latitude = 0;
        double offset = 0;
        GetCityLocation(city, longitude, latitude, offset);
        EXPECT_NEAR(offset, expected, 1e-9)
            << c.city << " (" << c.ianaZone << ") on " << day.toString(Qt::ISODate).toStdString()
            << ", rules for the twelve months from " << start.toString(Qt::ISODate).toStdString();
      }
    }
  }
}

// The zones of data/README.md's known inexact cases, by number, with their tz zones.
TEST_F(ShippedDataUpdateTest, InexactZonesAreRightOnMoreDaysOfTheComingYear) {
  const std::pair<int, const char*> inexact[] = {
      {6, "America/Vancouver"}, {10, "America/Edmonton"},  {18, "America/Winnipeg"},
      {21, "America/Havana"},   {36, "Africa/Casablanca"}, {43, "Africa/Cairo"},
      {46, "Asia/Jerusalem"},   {52, "Asia/Gaza"}};
  std::optional<YearlyRule> shipped[std::size(inexact)];
  for (size_t i = 0; i < std::size(inexact); ++i) {
    shipped[i] = RuleOf(inexact[i].first);
    ASSERT_TRUE(shipped[i]) << inexact[i].first;
  }
  for (QDate start : starts_) {
    UpdateAndRestart(start);
    int before = 0, after = 0;
    QString figures;
    for (size_t i = 0; i < std::size(inexact); ++i) {
      const std::vector<DayOffset> real = RealYear(inexact[i].second, start);
      const std::optional<YearlyRule> updated = RuleOf(inexact[i].first);
      ASSERT_TRUE(updated) << inexact[i].first;
      const int wrongBefore = ScoreRule(*shipped[i], real).wrongDays;
      const int wrongAfter = ScoreRule(*updated, real).wrongDays;
      EXPECT_LE(wrongAfter, wrongBefore) << inexact[i].second;
      before += wrongBefore;
      after += wrongAfter;
      figures += u" %1 %2->%3"_s.arg(QString::fromLatin1(inexact[i].second).section(u'/', -1))
                     .arg(wrongBefore)
                     .arg(wrongAfter);
    }
    std::printf("wrong days in the twelve months from %s, shipped->updated:%s; total %d->%d\n",
                qPrintable(start.toString(Qt::ISODate)), qPrintable(figures), before, after);
    // 2026 holds the changes the shipped rules, chosen for 2027, cannot follow.
    if (start == QDate(2026, 1, 1)) {
      EXPECT_LT(after, before);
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

// ---------------------------------------------------------------- the seed rules
// Checked against the tables committed beside the build (data/build/), read as they
// stand: an airport list extract, the lists of capitals, cities of a million and
// travel places, and the hand-kept exceptions.

struct SeedCity {
  QString name, country;
  double lon = 0, lat = 0;
  QString area, airport;
};

struct Airport {
  QString country, type, scheduled;
  double lat = 0, lon = 0;
};

// Rows of a tab-separated table: '#' lines are comments, the first other line names
// the columns.
QList<QHash<QString, QString>> ReadTable(const QString& name) {
  QFile f(kDataDir + u"build/"_s + name);
  QList<QHash<QString, QString>> rows;
  if (!f.open(QIODevice::ReadOnly)) return rows;
  QStringList head;
  for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n')) {
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QStringList cells = line.split(u'\t');
    if (head.isEmpty()) {
      head = cells;
      continue;
    }
    QHash<QString, QString> row;
    for (qsizetype i = 0; i < head.size() && i < cells.size(); ++i) row[head[i]] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

const QHash<QString, SeedCity>& Cities() {
  static const QHash<QString, SeedCity> cities = [] {
    QHash<QString, SeedCity> out;
    QFile f(kDataDir + u"OrvaneCities.txt"_s);
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
      SeedCity c;
      c.name = line.section(u'[', 0, 0);
      c.country = line.section(u'[', 1).section(u']', 0, 0);
      const QStringList f6 = line.section(u']', 1).split(u',');
      if (f6.size() != 6) continue;
      c.lon = TextToLong(f6[0]) / 100.0;
      c.lat = TextToLong(f6[1]) / 100.0;
      c.area = f6[4];
      c.airport = f6[5];
      out.insert(c.name, c);
    }
    return out;
  }();
  return cities;
}

double Km(double lat1, double lon1, double lat2, double lon2) {
  const double r = std::numbers::pi / 180;
  const double c = std::sin(lat1 * r) * std::sin(lat2 * r) +
                   std::cos(lat1 * r) * std::cos(lat2 * r) * std::cos((lon2 - lon1) * r);
  return 6371.0 * std::acos(std::clamp(c, -1.0, 1.0));
}

TEST(ShippedRulesTest, TheTablesAreThere) {
  EXPECT_GE(Cities().size(), 1500);
  for (const char16_t* table :
       {u"airports.tsv", u"airport_exceptions.tsv", u"area_numbers.tsv", u"capitals.tsv",
        u"million_cities.tsv", u"travel_places.tsv", u"countries_without_city.tsv"})
    EXPECT_FALSE(ReadTable(QString::fromUtf16(table)).isEmpty())
        << QString::fromUtf16(table).toStdString();
}

// Each city's airport is open with scheduled service, in the city's own country and
// within 80 km, unless it is listed with the reason its travellers use another.
TEST(ShippedRulesTest, EveryAirportIsOpenScheduledInTheCountryAndNear) {
  QHash<QString, Airport> airports;
  for (const auto& row : ReadTable(u"airports.tsv"_s))
    airports.insert(row[u"code"_s], {row[u"country"_s], row[u"type"_s], row[u"scheduled"_s],
                                     row[u"lat"_s].toDouble(), row[u"lon"_s].toDouble()});
  QHash<QString, QString> listed;
  for (const auto& row : ReadTable(u"airport_exceptions.tsv"_s)) {
    listed.insert(row[u"city"_s], row[u"airport"_s]);
    EXPECT_FALSE(row[u"reason"_s].isEmpty()) << row[u"city"_s].toStdString();
    EXPECT_TRUE(Cities().contains(row[u"city"_s])) << row[u"city"_s].toStdString();
  }
  const QSet<QString> types{u"large_airport"_s, u"medium_airport"_s, u"small_airport"_s};
  for (const SeedCity& c : Cities()) {
    const std::string what = (c.name + u" "_s + c.airport).toStdString();
    ASSERT_TRUE(airports.contains(c.airport)) << what << " is not in airports.tsv";
    const Airport& a = airports[c.airport];
    EXPECT_TRUE(types.contains(a.type)) << what << " is " << a.type.toStdString();
    EXPECT_EQ(a.scheduled, u"yes") << what << " has no scheduled service";
    if (listed.contains(c.name)) {
      EXPECT_EQ(listed[c.name], c.airport) << what;
      continue;
    }
    EXPECT_EQ(a.country, c.country) << what << " lies in " << a.country.toStdString();
    EXPECT_LE(Km(c.lat, c.lon, a.lat, a.lon), 80.0) << what;
  }
  // The main international airports that a nearer domestic, closed or foreign field
  // once stood in for.
  const std::pair<const char16_t*, const char16_t*> main[] = {
      {u"Reykjavík", u"KEF"},   {u"Panama City", u"PTY"}, {u"Alexandria", u"HBE"},
      {u"Johor Bahru", u"JHB"}, {u"Seoul", u"ICN"},       {u"Dashoguz", u"TAZ"},
      {u"Kyiv", u"KBP"},        {u"San Juan", u"SJU"},    {u"Vatican City", u"FCO"}};
  for (const auto& [city, code] : main)
    EXPECT_EQ(Cities().value(QString::fromUtf16(city)).airport, QString::fromUtf16(code))
        << QString::fromUtf16(city).toStdString();
}

// Each area code is the code as dialled nationally: area_numbers.tsv holds, for every
// one, a number that both phone metadata versions take as a valid fixed-line number of
// that code; the number matches both versions' fixed-line patterns
// (fixed_line_patterns.tsv) and lengths. The metadata's area-code grouping is the code
// itself, except in the plans of area_code_plans.tsv, whose codes it does not give
// (India's 5+5 grouping of numbers that can also be mobiles, Russia's 3+7 for every
// number): there the code's length is one of the plan's.
TEST(ShippedRulesTest, EveryAreaCodeIsAValidDialledCode) {
  struct Plan {
    QRegularExpression pattern;
    QStringList lengths;
  };
  QMultiHash<QString, Plan> plans;
  for (const auto& row : ReadTable(u"fixed_line_patterns.tsv"_s)) {
    plans.insert(row[u"region"_s], {QRegularExpression(u"^(?:"_s + row[u"pattern"_s] + u")$"_s),
                                    row[u"lengths"_s].split(u',')});
  }
  QHash<QString, std::pair<int, int>> codeLengths;
  for (const auto& row : ReadTable(u"area_code_plans.tsv"_s)) {
    EXPECT_FALSE(row[u"why"_s].isEmpty()) << row[u"region"_s].toStdString();
    codeLengths.insert(row[u"region"_s], {row[u"shortest"_s].toInt(), row[u"longest"_s].toInt()});
  }
  ASSERT_TRUE(codeLengths.contains(u"IN"_s));
  QHash<QString, QHash<QString, QString>> numbers;
  for (const auto& row : ReadTable(u"area_numbers.tsv"_s)) {
    numbers.insert(row[u"city"_s], row);
    const QString number = row[u"number"_s];
    const QList<Plan> both = plans.values(row[u"region"_s]);
    EXPECT_EQ(both.size(), 2) << row[u"region"_s].toStdString();
    for (const Plan& plan : both) {
      EXPECT_TRUE(plan.pattern.isValid());
      EXPECT_TRUE(plan.pattern.match(number).hasMatch())
          << row[u"city"_s].toStdString() << " " << number.toStdString();
      EXPECT_TRUE(plan.lengths.contains(QString::number(number.size()))) << number.toStdString();
    }
  }
  int withCode = 0;
  for (const SeedCity& c : Cities()) {
    const std::string what = (c.name + u" "_s + c.area).toStdString();
    if (c.area.isEmpty()) {
      EXPECT_FALSE(numbers.contains(c.name)) << what;
      continue;
    }
    ++withCode;
    ASSERT_TRUE(numbers.contains(c.name)) << what << " has no verified number";
    const auto& row = numbers[c.name];
    EXPECT_EQ(row[u"area_code"_s], c.area) << what;
    EXPECT_TRUE(row[u"number"_s].startsWith(c.area)) << what;
    const int size = int(c.area.size());
    const auto plan = codeLengths.constFind(row[u"region"_s]);
    const bool planLength =
        plan != codeLengths.cend() && size >= plan->first && size <= plan->second;
    const int oldLength = row[u"old_length"_s].toInt();
    const int newLength = row[u"new_length"_s].toInt();
    EXPECT_TRUE(oldLength == size || (planLength && oldLength > 0)) << what;
    EXPECT_TRUE(newLength == 0 || newLength == size || planLength) << what;
  }
  EXPECT_GE(withCode, 1300);
}

// Codes reviewed against the national numbering plans: what Quick Dial dials after the
// trunk prefix for the city. Among them places that share their name with a place in
// another region (whose code a name-only match took) and codes of variable-length
// plans (which a sample number's grouping made too long, or a zone code too short).
struct DialledCase {
  const char* what;
  const char* city;  // UTF-8, as shipped
  const char* code;
  const char* source;
};

class DialledCodeTest : public testing::TestWithParam<DialledCase> {};

TEST_P(DialledCodeTest, IsTheCodeOfTheNumberingPlan) {
  const DialledCase& c = GetParam();
  const QString city = QString::fromUtf8(c.city);
  ASSERT_TRUE(Cities().contains(city)) << c.city << " is not shipped";
  EXPECT_EQ(Cities().value(city).area.toStdString(), c.code) << c.city << ", by " << c.source;
}

constexpr const char* kIndia = "India's SDCA codes (Department of Telecommunications)";
constexpr const char* kMexico = "Mexico's numbering plan (IFT), 10-digit numbers";
constexpr const char* kChina = "China's area codes (MIIT)";
constexpr const char* kPakistan = "Pakistan's numbering plan (PTA)";
constexpr const char* kBrazil = "Brazil's DDD codes (Anatel)";
constexpr const char* kRussia = "Russia's city codes (Rossvyaz)";
constexpr const char* kTurkey = "Turkey's area codes (BTK)";
constexpr const char* kIran = "Iran's provincial codes";
constexpr const char* kIndonesia = "Indonesia's area codes";
constexpr const char* kPhilippines = "the Philippines' area codes (NTC)";
constexpr const char* kJapan = "Japan's area codes (MIC)";
constexpr const char* kGermany = "Germany's Vorwahlen (Bundesnetzagentur)";
constexpr const char* kItaly = "Italy's prefissi (AGCOM), dialled with the 0";
constexpr const char* kFrance = "France's regional digit of the 10-digit numbers (ARCEP)";
constexpr const char* kUk = "the UK's area codes (Ofcom)";
constexpr const char* kNanp = "the North American Numbering Plan";
constexpr const char* kOther = "the country's national numbering plan";

INSTANTIATE_TEST_SUITE_P(
    ShippedRulesTest, DialledCodeTest,
    testing::Values(
        // Same-named places in another state: Aurangabad, Bihar 6186; Raipur, Rajasthan
        // 1481; Bilaspur, Himachal Pradesh 1978; Udaipur, Himachal Pradesh 1909.
        DialledCase{"India Aurangabad Maharashtra", "Aurangabad", "240", kIndia},
        DialledCase{"India Raipur Chhattisgarh", "Raipur", "771", kIndia},
        DialledCase{"India Bilaspur Chhattisgarh", "Bilaspur", "7752", kIndia},
        DialledCase{"India Udaipur Rajasthan", "Udaipur", "294", kIndia},
        DialledCase{"India Hyderabad Telangana", "Hyderabad", "40", kIndia},
        // Variable length: 2 to 4 digits, never the 5-digit grouping of a sample number.
        DialledCase{"India Jabalpur", "Jabalpur", "761", kIndia},
        DialledCase{"India Korba", "Korba", "7759", kIndia},
        DialledCase{"India Dewas", "Dewas", "7272", kIndia},
        DialledCase{"India Kurnool", "Kurnool", "8518", kIndia},
        DialledCase{"India Delhi", "Delhi", "11", kIndia},
        DialledCase{"India Mumbai", "Mumbai", "22", kIndia},
        DialledCase{"India Kolkata", "Kolkata (Calcutta)", "33", kIndia},
        DialledCase{"India Chennai", "Chennai", "44", kIndia},
        DialledCase{"India Bengaluru", "Bengaluru", "80", kIndia},
        DialledCase{"India Pune", "Pune", "20", kIndia},
        DialledCase{"India Rohtak", "Rohtak", "1262", kIndia},
        // State-wide geocoder entries name no city: the city's own code.
        DialledCase{"Mexico Chihuahua", "Chihuahua", "614", kMexico},
        DialledCase{"Mexico Oaxaca", "Oaxaca", "951", kMexico},
        DialledCase{"Mexico Guanajuato", "Guanajuato", "473", kMexico},
        DialledCase{"Mexico Queretaro", "Querétaro", "442", kMexico},
        DialledCase{"Mexico Puebla", "Puebla", "222", kMexico},
        DialledCase{"Mexico Ciudad Juarez", "Ciudad Juárez", "656", kMexico},
        DialledCase{"Mexico Merida", "Mérida", "999", kMexico},
        DialledCase{"Mexico Mexico City", "Mexico City", "55", kMexico},
        DialledCase{"Mexico Guadalajara", "Guadalajara", "33", kMexico},
        DialledCase{"Mexico Monterrey", "Monterrey", "81", kMexico},
        DialledCase{"Mexico Cancun", "Cancún", "998", kMexico},
        DialledCase{"Mexico Tijuana", "Tijuana", "664", kMexico},
        // Jining, Inner Mongolia is 474; Taizhou, Zhejiang 576; Suzhou, Anhui 557;
        // Fuzhou, Jiangxi 794. Guiyang, Zunyi and Anshun share 0851 since 2015.
        DialledCase{"China Jining Shandong", "Jining", "537", kChina},
        DialledCase{"China Taizhou Jiangsu", "Taizhou", "523", kChina},
        DialledCase{"China Suzhou Jiangsu", "Suzhou", "512", kChina},
        DialledCase{"China Fuzhou Fujian", "Fuzhou", "591", kChina},
        DialledCase{"China Chaoyang Liaoning", "Chaoyang", "421", kChina},
        DialledCase{"China Anshun", "Anshun", "851", kChina},
        DialledCase{"China Beijing", "Beijing", "10", kChina},
        DialledCase{"China Shanghai", "Shanghai", "21", kChina},
        DialledCase{"China Guangzhou", "Guangzhou", "20", kChina},
        DialledCase{"China Shenzhen", "Shenzhen", "755", kChina},
        DialledCase{"China Zhongshan", "Zhongshan", "760", kChina},
        DialledCase{"China Urumqi", "Urumqi", "991", kChina},
        DialledCase{"Pakistan Hyderabad Sindh", "Hyderabad, Sindh", "22", kPakistan},
        DialledCase{"Pakistan Karachi", "Karachi", "21", kPakistan},
        DialledCase{"Pakistan Lahore", "Lahore", "42", kPakistan},
        DialledCase{"Pakistan Islamabad", "Islamabad", "51", kPakistan},
        DialledCase{"Pakistan Rawalpindi", "Rawalpindi", "51", kPakistan},
        DialledCase{"Pakistan Peshawar", "Peshawar", "91", kPakistan},
        // Campo Grande, Alagoas 82; Rio Branco, Mato Grosso 65; Belém, Paraíba 83.
        DialledCase{"Brazil Campo Grande", "Campo Grande", "67", kBrazil},
        DialledCase{"Brazil Rio Branco", "Rio Branco", "68", kBrazil},
        DialledCase{"Brazil Belem", "Belém", "91", kBrazil},
        DialledCase{"Brazil Sao Paulo", "São Paulo", "11", kBrazil},
        DialledCase{"Brazil Rio de Janeiro", "Rio de Janeiro", "21", kBrazil},
        DialledCase{"Brazil Brasilia", "Brasília", "61", kBrazil},
        // 3-digit zone codes where the city's own code is longer: Tyumen 8 3452 xx-xx-xx.
        DialledCase{"Russia Moscow", "Moscow", "495", kRussia},
        DialledCase{"Russia Saint Petersburg", "Saint Petersburg", "812", kRussia},
        DialledCase{"Russia Novosibirsk", "Novosibirsk", "383", kRussia},
        DialledCase{"Russia Kazan", "Kazan", "843", kRussia},
        DialledCase{"Russia Tyumen", "Tyumen", "3452", kRussia},
        DialledCase{"Russia Omsk", "Omsk", "3812", kRussia},
        DialledCase{"Russia Volgograd", "Volgograd", "8442", kRussia},
        DialledCase{"Turkey Istanbul", "Istanbul", "212", kTurkey},
        DialledCase{"Turkey Ankara", "Ankara", "312", kTurkey},
        DialledCase{"Turkey Izmir", "Izmir", "232", kTurkey},
        DialledCase{"Turkey Antalya", "Antalya", "242", kTurkey},
        DialledCase{"Iran Tehran", "Tehran", "21", kIran},
        DialledCase{"Iran Mashhad", "Mashhad", "51", kIran},
        DialledCase{"Iran Isfahan", "Isfahan", "31", kIran},
        DialledCase{"Iran Karaj", "Karaj", "26", kIran},
        DialledCase{"Indonesia Jakarta", "Jakarta", "21", kIndonesia},
        DialledCase{"Indonesia Surabaya", "Surabaya", "31", kIndonesia},
        DialledCase{"Indonesia Denpasar", "Denpasar", "361", kIndonesia},
        DialledCase{"Philippines Manila", "Manila", "2", kPhilippines},
        DialledCase{"Philippines Cebu City", "Cebu City", "32", kPhilippines},
        DialledCase{"Philippines Davao", "Davao", "82", kPhilippines},
        // Hamamatsu is 053; 0539 is a smaller part of it.
        DialledCase{"Japan Tokyo", "Tokyo", "3", kJapan},
        DialledCase{"Japan Osaka", "Osaka", "6", kJapan},
        DialledCase{"Japan Nagoya", "Nagoya", "52", kJapan},
        DialledCase{"Japan Hamamatsu", "Hamamatsu", "53", kJapan},
        DialledCase{"Japan Miyazaki", "Miyazaki", "985", kJapan},
        DialledCase{"Germany Berlin", "Berlin", "30", kGermany},
        DialledCase{"Germany Munich", "Munich", "89", kGermany},
        DialledCase{"Germany Frankfurt", "Frankfurt", "69", kGermany},
        DialledCase{"Germany Heidelberg", "Heidelberg", "6221", kGermany},
        DialledCase{"Italy Rome", "Rome", "06", kItaly},
        DialledCase{"Italy Milan", "Milan", "02", kItaly},
        DialledCase{"Italy Naples", "Naples", "081", kItaly},
        DialledCase{"Italy Taormina", "Taormina", "0942", kItaly},
        DialledCase{"France Paris", "Paris", "1", kFrance},
        DialledCase{"France Lyon", "Lyon", "4", kFrance},
        DialledCase{"UK London", "London", "20", kUk},
        DialledCase{"UK Birmingham", "Birmingham", "121", kUk},
        DialledCase{"UK Aberdeen", "Aberdeen", "1224", kUk},
        DialledCase{"USA Seattle", "Seattle, WA", "206", kNanp},
        DialledCase{"USA New York", "New York, NY", "212", kNanp},
        DialledCase{"USA Los Angeles", "Los Angeles, CA", "213", kNanp},
        DialledCase{"Canada Toronto", "Toronto, ON", "416", kNanp},
        DialledCase{"Canada Vancouver", "Vancouver, BC", "604", kNanp},
        // Kazakhstan 7262 Taraz, not its sample's 72622; Sri Lanka's 2-digit codes, not
        // with the operator's digit; Ukraine's codes since 2009.
        DialledCase{"Kazakhstan Taraz", "Taraz", "7262", kOther},
        DialledCase{"Kazakhstan Turkestan", "Turkestan", "72533", kOther},
        DialledCase{"Kazakhstan Almaty", "Almaty", "727", kOther},
        DialledCase{"Sri Lanka Colombo", "Colombo", "11", kOther},
        DialledCase{"Ukraine Kyiv", "Kyiv", "44", kOther},
        DialledCase{"Ukraine Lviv", "Lviv", "32", kOther},
        DialledCase{"Ukraine Rivne", "Rivne", "362", kOther},
        DialledCase{"Thailand Chon Buri", "Chon Buri", "38", kOther},
        DialledCase{"Thailand Chiang Mai", "Chiang Mai", "53", kOther},
        DialledCase{"Switzerland Zurich", "Zurich", "44", kOther},
        DialledCase{"Bangladesh Rajshahi", "Rajshahi", "721", kOther},
        DialledCase{"Argentina Buenos Aires", "Buenos Aires", "11", kOther},
        DialledCase{"Argentina Cordoba", "Córdoba", "351", kOther},
        DialledCase{"Argentina Ushuaia", "Ushuaia", "2901", kOther},
        DialledCase{"Ecuador Esmeraldas", "Esmeraldas", "6", kOther},
        DialledCase{"Kenya Nairobi", "Nairobi", "20", kOther},
        DialledCase{"Colombia Bogota", "Bogotá", "601", kOther}),
    test::NameFromWhat());

// Every capital, city of a million and travel place listed ships; a borough ships as
// its city; travel places keep their own airport.
TEST(ShippedRulesTest, EveryListedCityShips) {
  int capitals = 0, millions = 0, travel = 0;
  for (const auto& row : ReadTable(u"capitals.tsv"_s)) {
    if (!row[u"left_out"_s].isEmpty()) continue;
    ++capitals;
    EXPECT_EQ(Cities().value(row[u"city"_s]).country, row[u"country"_s])
        << row[u"city"_s].toStdString();
  }
  for (const auto& row : ReadTable(u"million_cities.tsv"_s)) {
    const QString left = row[u"left_out"_s];
    const QString city = left.startsWith(u"part of "_s) ? left.mid(8) : row[u"city"_s];
    if (!left.isEmpty() && !left.startsWith(u"part of "_s)) continue;
    ++millions;
    EXPECT_EQ(Cities().value(city).country, row[u"country"_s]) << city.toStdString();
  }
  for (const auto& row : ReadTable(u"travel_places.tsv"_s)) {
    ++travel;
    EXPECT_EQ(Cities().value(row[u"name"_s]).airport, row[u"airport"_s])
        << row[u"name"_s].toStdString();
  }
  EXPECT_GE(capitals, 230);
  EXPECT_GE(millions, 330);
  EXPECT_GE(travel, 150);
}

// No two cities stand at the same position to the hundredth of a degree, and two of
// like names are not taken for one.
TEST(ShippedRulesTest, NoTwoCitiesShareAPosition) {
  QHash<std::pair<long, long>, QString> at;
  for (const SeedCity& c : Cities()) {
    const std::pair<long, long> key{std::lround(c.lon * 100), std::lround(c.lat * 100)};
    EXPECT_FALSE(at.contains(key))
        << c.name.toStdString() << " stands where " << at.value(key).toStdString() << " does";
    at.insert(key, c.name);
  }
  const SeedCity zhongshan = Cities().value(u"Zhongshan"_s);
  const SeedCity zhanjiang = Cities().value(u"Zhanjiang"_s);
  EXPECT_GT(Km(zhongshan.lat, zhongshan.lon, zhanjiang.lat, zhanjiang.lon), 300.0);
}

TEST_F(ShippedDataTest, EveryCountryHasACityOrIsListedWithTheReason) {
  QHash<QString, QString> without;
  for (const auto& row : ReadTable(u"countries_without_city.tsv"_s)) {
    without.insert(row[u"country"_s], row[u"reason"_s]);
    EXPECT_FALSE(row[u"reason"_s].isEmpty());
  }
  QSet<QString> withCity, states;
  for (const SeedCity& c : Cities()) {
    withCity.insert(c.country);
    if (c.country == u"USA") states.insert(c.name.right(2));
  }
  EXPECT_EQ(states.size(), 51) << "every US state and DC";
  for (const QString& country : SubKeys(u"Countries"_s)) {
    if (country == u"Europe") continue;
    EXPECT_NE(withCity.contains(country), without.contains(country)) << country.toStdString();
  }
  for (const char16_t* state : {u"Monaco", u"Andorra", u"Liechtenstein", u"San Marino", u"Rwanda",
                                u"South Sudan", u"Eritrea", u"Palau"})
    EXPECT_TRUE(withCity.contains(QString::fromUtf16(state)))
        << QString::fromUtf16(state).toStdString();
}

// Names as a traveller types them: "City, ST" in the USA, English names without the
// marks of a scholarly transliteration, Romanian ș and ț, ISO 4217 currency names.
TEST_F(ShippedDataTest, NamesAreTheOnesTravellersUse) {
  const QRegularExpression usCity(u"^[^,]+, [A-Z]{2}$"_s);
  const QString marks = u"āēīōūḩḥḍṣṭẓẕḑţŏŭʻʼ‘’"_s;
  for (const SeedCity& c : Cities()) {
    const std::string what = c.name.toStdString();
    if (c.country == u"USA") {
      EXPECT_TRUE(usCity.match(c.name).hasMatch()) << what;
    }
    const bool baltic = c.country == u"Latvia" || c.country == u"Lithuania";
    for (QChar ch : c.name) {
      if (marks.contains(ch) && !(baltic && u"āēīū"_s.contains(ch))) ADD_FAILURE() << what;
      if ((ch == u'ş' || ch == u'Ş') && c.country != u"Turkey") ADD_FAILURE() << what;
    }
  }
  for (const char16_t* name : {u"Hama", u"Misrata", u"Salalah", u"Aarhus", u"Patras", u"Al Ahmadi",
                               u"Timișoara", u"Constanța", u"Panama City"})
    EXPECT_TRUE(Cities().contains(QString::fromUtf16(name)))
        << QString::fromUtf16(name).toStdString();
  const std::pair<const char16_t*, const char16_t*> currencies[] = {
      {u"Guyana", u"Guyana Dollar"},
      {u"Bermuda", u"Bermudian Dollar"},
      {u"Curaçao", u"Caribbean Guilder"},
      {u"Japan", u"Yen"},
      {u"United Kingdom", u"Pound Sterling"}};
  for (const auto& [country, currency] : currencies)
    EXPECT_EQ(Str(u"Countries\\"_s + QString::fromUtf16(country), u"Currency"),
              QString::fromUtf16(currency));
}

// The euro of the file's own date: its rate agrees with the currencies pegged to it
// (7.46038 Danish kroner, 655.957 CFA francs), where the built-in 0.916257 is 19 % off.
TEST_F(ShippedDataTest, EuroRecordIsOfTheRatesDate) {
  EXPECT_EQ(Str(u"Countries\\Europe"_s, u"Currency"), u"EURO");
  const double euro = TextToDouble(Str(u"Countries\\Europe"_s, u"Rate"));
  const double krone = TextToDouble(Str(u"Countries\\Denmark"_s, u"Rate"));
  const double cfa = TextToDouble(Str(u"Countries\\Senegal"_s, u"Rate"));
  ASSERT_GT(krone, 0);
  ASSERT_GT(cfa, 0);
  EXPECT_NEAR(euro / krone, 7.46038, 7.46038 * 0.005);
  EXPECT_NEAR(euro / cfa, 655.957, 655.957 * 0.005);
}

}  // namespace
}  // namespace quorlith
