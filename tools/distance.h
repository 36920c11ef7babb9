#pragma once
// The Distance Calculator's arithmetic: the great-circle distance between two places on
// a sphere of radius 6367 km (the spherical law of cosines), and its texts.

#include <QString>

namespace quorlith {

enum class DistanceUnit { Kilometres, Miles };

// Latitudes and longitudes in degrees (north and east positive); kilometres, or statute
// miles. Places so close that rounding takes the arc cosine's argument past 1 are
// 0 apart, never "not a number".
double GreatCircleDistance(double lat1, double lon1, double lat2, double lon2, DistanceUnit unit);

// "7702.09 Km / 4785.86 Miles".
QString DistanceText(double kilometres, double miles);

// "15 Hr & 22 Mn": the distance (in the speed's unit) at a speed of 1 or more per hour,
// hours and minutes truncated.
QString TravelTimeText(double distance, int speed);

}  // namespace quorlith
