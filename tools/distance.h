#pragma once
// The Distance Calculator's arithmetic: the great-circle distance between two places on
// a sphere of radius 6367 km (the spherical law of cosines), and its texts.

#include <QString>
#include <QStringView>

namespace quorlith {

enum class DistanceUnit { Kilometres, Miles };

// The speeds the Distance Calculator offers, 1 to 999 per hour, and the one it opens on.
inline constexpr int kFastestTravelSpeed = 999;
inline constexpr int kInitialTravelSpeed = 501;

// Latitudes and longitudes in degrees (north and east positive); kilometres, or statute
// miles. Places so close that rounding takes the arc cosine's argument past 1 are
// 0 apart, never "not a number".
double GreatCircleDistance(double lat1, double lon1, double lat2, double lon2, DistanceUnit unit);

// "7702.09 Km / 4785.86 Miles".
QString DistanceText(double kilometres, double miles);

// "15 Hr & 22 Mn": the distance (in the speed's unit) at a speed of 1 or more per hour,
// hours and minutes truncated.
QString TravelTimeText(double distance, int speed);

// What the Distance Calculator shows between two cities (key names; a missing one is
// looked up as GetCityLocation does) at a speed of 1 or more in the speed's unit.
struct DistanceTexts {
  QString distance;    // "7702.09 Km / 4785.86 Miles"
  QString travelTime;  // "15 Hr & 22 Mn"
};
DistanceTexts ComputeDistanceTexts(QStringView fromCity, QStringView toCity, int speed,
                                   DistanceUnit speedUnit);

}  // namespace quorlith
