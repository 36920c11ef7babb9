#include <gtest/gtest.h>

#include <cmath>

#include "tools/distance.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

TEST(GreatCircleDistanceTest, SeattleToGreenwich) {
  const double km = GreatCircleDistance(47.61, -122.33, 51.48, 0.0, DistanceUnit::Kilometres);
  const double miles = GreatCircleDistance(47.61, -122.33, 51.48, 0.0, DistanceUnit::Miles);
  EXPECT_EQ(DistanceText(km, miles), u"7702.09 Km / 4785.86 Miles");
  EXPECT_EQ(TravelTimeText(km, 501), u"15 Hr & 22 Mn");
  // Miles at miles per hour: 4785.86 / 501 = 9.55 hours.
  EXPECT_EQ(TravelTimeText(miles, 501), u"9 Hr & 33 Mn");
  // At speed 1 the hours are the distance's whole part.
  EXPECT_EQ(TravelTimeText(km, 1), u"7702 Hr & 5 Mn");
}

TEST(GreatCircleDistanceTest, TheSamePlaceIsNoDistanceAway) {
  // Lagos, Mexico City and Murmansk with themselves: the rounded cosine comes out just
  // above 1, where the arc cosine is no number. Seattle's comes out just below.
  const struct {
    double lat, lon;
  } places[] = {{6.52, 3.38}, {19.43, -99.13}, {68.97, 33.09}, {47.61, -122.33}};
  for (const auto& p : places) {
    const double km = GreatCircleDistance(p.lat, p.lon, p.lat, p.lon, DistanceUnit::Kilometres);
    const double miles = GreatCircleDistance(p.lat, p.lon, p.lat, p.lon, DistanceUnit::Miles);
    EXPECT_FALSE(std::isnan(km)) << p.lat << "," << p.lon;
    EXPECT_EQ(DistanceText(km, miles), u"0.00 Km / 0.00 Miles") << p.lat << "," << p.lon;
    EXPECT_EQ(TravelTimeText(km, 501), u"0 Hr & 0 Mn");
  }
}

TEST(TravelTimeTextTest, HoursAndMinutesAreTruncated) {
  const struct {
    double distance;
    int speed;
    const char16_t* text;
  } cases[] = {
      {250.0, 501, u"0 Hr & 29 Mn"},  // under an hour: 29.94 minutes
      {501.0, 501, u"1 Hr & 0 Mn"},
      {1.0, 999, u"0 Hr & 0 Mn"},
      {20037.5, 1, u"20037 Hr & 30 Mn"},  // half the earth's circumference at walking pace
  };
  for (const auto& c : cases)
    EXPECT_EQ(TravelTimeText(c.distance, c.speed), QString::fromUtf16(c.text)) << c.distance;
}

}  // namespace
}  // namespace quorlith
