#include <gtest/gtest.h>

#include <QSet>

#include "unit/shipped_data.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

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

// Every capital listed ships, in its country.
TEST(ShippedRulesTest, EveryListedCityShips) {
  int capitals = 0;
  for (const auto& row : ReadTable(u"capitals.tsv"_s)) {
    if (!row[u"left_out"_s].isEmpty()) continue;
    ++capitals;
    EXPECT_EQ(Cities().value(row[u"city"_s]).country, row[u"country"_s])
        << row[u"city"_s].toStdString();
  }
  EXPECT_GE(capitals, 230);
}

// Every city of a million ships in its country; one listed as part of another (a
// borough) ships as that city.
TEST(ShippedRulesTest, EveryCityOfAMillionShipsOrItsWholeCityDoes) {
  int millions = 0;
  for (const auto& row : ReadTable(u"million_cities.tsv"_s)) {
    const QString left = row[u"left_out"_s];
    const QString city = left.startsWith(u"part of "_s) ? left.mid(8) : row[u"city"_s];
    if (!left.isEmpty() && !left.startsWith(u"part of "_s)) continue;
    ++millions;
    EXPECT_EQ(Cities().value(city).country, row[u"country"_s]) << city.toStdString();
  }
  EXPECT_GE(millions, 330);
}

// Every travel place ships with its own airport.
TEST(ShippedRulesTest, EveryTravelPlaceShipsWithItsAirport) {
  int travel = 0;
  for (const auto& row : ReadTable(u"travel_places.tsv"_s)) {
    ++travel;
    EXPECT_EQ(Cities().value(row[u"name"_s]).airport, row[u"airport"_s])
        << row[u"name"_s].toStdString();
  }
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

}  // namespace
}  // namespace quorlith
