/*
 * Checks how stored city facts become six rows of text and a marker position on a world map. The
 * conversions are tested alone on hundredths of a degree. The store tests then write a current
 * city name, the city's key and its time zone, and compare the finished values. On an empty store
 * EnsureCurrentCity runs first and supplies the name that LoadHomeValues then reports.
 */
#include <gtest/gtest.h>

#include "app/home_values.h"
#include "store/settings_store.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// The rows fit x = 5 + (longitude + 18000) * 224 / 36000 and y = 5 + (9000 - latitude) * 104 /
// 18000, with the fraction dropped. Seattle gives x = 5 + 5767 * 224 / 36000 = 40.88, so 40;
// rounding would give 41.
TEST(MapPointTest, FallsOnTheWorldMap) {
  const struct {
    int longitude, latitude, x, y;
  } cases[] = {
      {-12233, 4761, 40, 29},    // Seattle
      {0, 0, 117, 57},           // a city missing from the store
      {-18000, 9000, 5, 5},      // corners of the map
      {18000, -9000, 229, 109},  // the opposite corner
      {8838, 2257, 171, 43},     // Kolkata: 171.99..., 43.95...
      {15121, -3387, 211, 76},   // Sydney: 211.08..., 76.56...
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MapPointX(c.longitude), c.x) << c.longitude;
    EXPECT_EQ(MapPointY(c.latitude), c.y) << c.latitude;
  }
}

// Only the sign picks the hemisphere, and zero counts as East and North. The row for -1 shows that
// the sign must survive although the whole degrees are 0.
TEST(HomeRowTextTest, NamesTheHemisphere) {
  const struct {
    int hundredths;
    const char16_t* longitude;
    const char16_t* latitude;
  } cases[] = {
      {-12233, u"122.33 West", u"122.33 South"}, {4761, u"47.61 East", u"47.61 North"},
      {0, u"0.00 East", u"0.00 North"},          {-1, u"0.01 West", u"0.01 South"},
      {18000, u"180.00 East", u"180.00 North"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LongitudeText(c.hundredths), QString::fromUtf16(c.longitude));
    EXPECT_EQ(LatitudeText(c.hundredths), QString::fromUtf16(c.latitude));
  }
}

using HomeValuesTest = test::StoreTest;

TEST_F(HomeValuesTest, EmptyStoreMakesSeattleTheCurrentCity) {
  EnsureCurrentCity();
  QString city;
  ReadString(u"CityName", u"CityName", city);
  EXPECT_EQ(city, u"Seattle, WA");
  const HomeValues home = LoadHomeValues();
  EXPECT_EQ(home.values[0], u"Seattle, WA");
  EXPECT_EQ(home.values[1], u"");
  // The city has a name but no key, so its missing coordinates read as zero and the marker falls
  // on the map's centre.
  EXPECT_EQ(home.values[3], u"0.00 East");
  EXPECT_EQ(home.values[4], u"0.00 North");
  EXPECT_EQ(home.markerX, 117);
  EXPECT_EQ(home.markerY, 57);
}

TEST_F(HomeValuesTest, ExistingCurrentCityIsKept) {
  WriteString(u"CityName", u"CityName", u"Paris");
  EnsureCurrentCity();
  QString city;
  ReadString(u"CityName", u"CityName", city);
  EXPECT_EQ(city, u"Paris");
}

TEST_F(HomeValuesTest, ReadsTheCurrentCitysFacts) {
  WriteString(u"Cities\\Kolkata (Calcutta)", u"Country", u"India");
  WriteString(u"Cities\\Kolkata (Calcutta)", u"Airportcode", u"CCU");
  WriteString(u"Cities\\Kolkata (Calcutta)", u"Longitude", u"8838");
  WriteString(u"Cities\\Kolkata (Calcutta)", u"Latitude", u"2257");
  // This number names the key below TimeZones. The bias there is in minutes and of opposite sign
  // to the shown offset: -(-330) / 60 = +5.5.
  WriteNumber(u"Cities\\Kolkata (Calcutta)", u"Timezone", 3);
  WriteString(u"TimeZones\\3", u"Stdname", u"India Standard Time");
  WriteString(u"TimeZones\\3", u"Bias", u"-330");
  WriteString(u"CityName", u"CityName", u"Kolkata [Calcutta]");
  const HomeValues home = LoadHomeValues();
  const std::array<QString, kHomeRowCount> expected = {
      u"Kolkata (Calcutta)"_s, u"India"_s,       u"CCU"_s,
      u"88.38 East"_s,         u"22.57 North"_s, u"+5.5 India Standard Time"_s};
  EXPECT_EQ(home.values, expected);
  EXPECT_EQ(home.markerX, 171);
  EXPECT_EQ(home.markerY, 43);
}

}  // namespace
}  // namespace quorlith
