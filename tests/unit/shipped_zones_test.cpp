#include <gtest/gtest.h>

#include <QTextStream>
#include <cmath>
#include <cstdio>

#include "app/bootstrap.h"
#include "app/update_zones.h"
#include "store/city_queries.h"
#include "store/zone_rules_update.h"
#include "unit/shipped_data.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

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

}  // namespace
}  // namespace quorlith
