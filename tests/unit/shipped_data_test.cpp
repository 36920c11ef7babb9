/*
 * Checks the shipped phone, cities and zones files, first as raw bytes and then as the store
 * records made from them. Each test starts after the fixture has copied the files to their seed
 * paths and imported every family, so record checks read keys through ReadNumber, Str and SubKeys.
 * Checks of names and country coverage mostly use Cities() instead, which parses the cities file
 * itself and passes over lines without six comma-separated fields after the bracket.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "unit/shipped_data.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

TEST_F(ShippedDataTest, FilesAreUtf8WithLfLinesAndNoEmptyLine) {
  for (const char* name : {"OrvanePhone.txt", "OrvaneCities.txt", "OrvaneZones.txt"}) {
    QFile f(kDataDir + QLatin1StringView(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    const QByteArray bytes = f.readAll();
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << name;
    EXPECT_FALSE(bytes.contains('\r')) << name;
    EXPECT_FALSE(bytes.contains("\n\n")) << name;
    // Decoding turns an invalid byte into U+FFFD, which encodes back as three other bytes, so the
    // round trip no longer equals the file.
    EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << name << " is not valid UTF-8";
  }
}

TEST_F(ShippedDataTest, EveryLineBecomesARecord) {
  uint32_t cities = 0, zones = 0, countries = 0;
  ReadNumber(u"Cities", u"Count", cities);
  ReadNumber(u"TimeZones", u"Count", zones);
  ReadNumber(u"Countries", u"Count", countries);
  // LineCount also counts a last line that has no newline, and gives -1 when the file cannot be
  // opened, so a missing file cannot pass as an empty one.
  EXPECT_EQ(int(cities), LineCount(u"OrvaneCities.txt"_s));
  EXPECT_EQ(int(zones), LineCount(u"OrvaneZones.txt"_s));
  EXPECT_EQ(int(countries), LineCount(u"OrvanePhone.txt"_s)) << "the file's Europe line included";
  // The name is the key, so two lines with one name would leave fewer keys than lines.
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
  // This pattern also matches an empty text: AreaCode may be empty, while Code needs the separate
  // isEmpty check below.
  const QRegularExpression digits(u"^[0-9]*$"_s);
  for (const QString& city : SubKeys(u"Cities"_s)) {
    const QString key = u"Cities\\"_s + city;
    const std::string name = city.toStdString();
    // Brackets enclose the country in a seed line and a backslash separates the levels of a store
    // key, so a name holding one would be cut in the wrong place.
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
    // Positions are whole hundredths of a degree: 18000 is 180.00 degrees, and Cities() divides by
    // 100 to get degrees.
    EXPECT_TRUE(longitude >= -18000 && longitude <= 18000) << name;
    EXPECT_TRUE(latitude >= -9000 && latitude <= 9000) << name;
    EXPECT_TRUE(airport.match(Str(key, u"Airportcode")).hasMatch()) << name;
    EXPECT_TRUE(digits.match(Str(key, u"Code")).hasMatch()) << name;
    EXPECT_FALSE(Str(key, u"Code").isEmpty()) << name;
    EXPECT_TRUE(digits.match(Str(key, u"AreaCode")).hasMatch()) << name;
  }
  // CreateKey gives 1 for a key that is already there, so this asks whether the city was imported.
  for (const char16_t* must : {u"Seattle, WA", u"Kolkata (Calcutta)"})
    EXPECT_EQ(CreateKey(u"Cities\\"_s + QString::fromUtf16(must)), 1);
  EXPECT_EQ(Str(u"Cities\\Kolkata (Calcutta)"_s, u"Country"), u"India");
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
    // The state is read off the end of the name: "Seattle, WA" gives "WA".
    if (c.country == u"USA") states.insert(c.name.right(2));
  }
  EXPECT_EQ(states.size(), 51) << "every US state and DC";
  for (const QString& country : SubKeys(u"Countries"_s)) {
    // Europe is the record that carries the euro, so it needs neither a city nor a reason.
    if (country == u"Europe") continue;
    // Unequal booleans mean exactly one holds: a country with neither a city nor a reason fails,
    // and so does one still listed after a city of it ships.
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
    // Latvian and Lithuanian spelling uses long vowels as ordinary letters, so these four pass
    // there; the other marks stay barred.
    const bool baltic = c.country == u"Latvia" || c.country == u"Lithuania";
    for (QChar ch : c.name) {
      if (marks.contains(ch) && !(baltic && u"āēīū"_s.contains(ch))) ADD_FAILURE() << what;
      // The cedilla letter is Turkish; Romanian takes the comma below, so "Timişoara" fails and
      // "Timișoara" passes.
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
  // A rate is the worth of one unit in a common currency, so euro / krone is kroner per euro;
  // rates stored the other way up would give about 0.134.
  const double euro = TextToDouble(Str(u"Countries\\Europe"_s, u"Rate"));
  const double krone = TextToDouble(Str(u"Countries\\Denmark"_s, u"Rate"));
  const double cfa = TextToDouble(Str(u"Countries\\Senegal"_s, u"Rate"));
  // Both rates are divisors below, so the test stops here if either is zero.
  ASSERT_GT(krone, 0);
  ASSERT_GT(cfa, 0);
  // Half a percent allows about 7.423 to 7.498 kroner, enough for rounding and small market moves
  // but far too narrow for a euro rate of another date that is 19 % off.
  EXPECT_NEAR(euro / krone, 7.46038, 7.46038 * 0.005);
  EXPECT_NEAR(euro / cfa, 655.957, 655.957 * 0.005);
}

}  // namespace
}  // namespace quorlith
