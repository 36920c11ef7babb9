/*
 * Turns the stored coordinates of two cities into a distance text and a travel time. The distance
 * is computed once per unit, and the one in the speed's unit goes into the travel time, so hours
 * are a plain division.
 */
#include "tools/distance.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/numbers.h"
#include "store/city_queries.h"

namespace quorlith {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kOneOver180 = 0.005555555555555556;
constexpr double kEarthRadiusKm = 6367.0;
constexpr double kMilesPerKm = 0.621371192237334;

double Radians(double degrees) {
  return degrees * kPi * kOneOver180;
}

// Whole units of a non-negative quantity; what does not fit an int shows as its largest.
int Whole(double v) {
  // The range check precedes the cast because converting a double too large for int is undefined.
  return v < double(INT_MAX) ? int(v) : INT_MAX;
}

}  // namespace

double GreatCircleDistance(double lat1, double lon1, double lat2, double lon2, DistanceUnit unit) {
  lat1 = Radians(lat1);
  lon1 = Radians(lon1);
  lat2 = Radians(lat2);
  lon2 = Radians(lon2);
  // The longitude terms add up to the cosine of the longitude difference. Two places on the
  // equator 90 degrees apart give 0, a quarter circle of about 10001.26 km.
  const double cosine =
      ((std::sin(lon2) * std::sin(lon1) + std::cos(lon2) * std::cos(lon1)) * std::cos(lat2)) *
          std::cos(lat1) +
      std::sin(lat2) * std::sin(lat1);
  // The lower bound matters for opposite points of the globe, where rounding can pass -1.
  const double km = std::acos(std::clamp(cosine, -1.0, 1.0)) * kEarthRadiusKm;
  return unit == DistanceUnit::Miles ? km * kMilesPerKm : km;
}

QString DistanceText(double kilometres, double miles) {
  return CFormat("%.2f Km / %.2f Miles", kilometres, miles);
}

QString TravelTimeText(double distance, int speed) {
  // A speed below 1 counts as 1, which rules out dividing by zero. 7702.09 at 501 gives 15.373
  // hours, so 15 Hr and 0.373 * 60 = 22 Mn.
  const double hours = distance / std::max(speed, 1);
  const double whole = std::floor(hours);
  return CFormat("%d Hr & %d Mn", Whole(whole), Whole(std::floor((hours - whole) * 60)));
}

DistanceTexts ComputeDistanceTexts(QStringView fromCity, QStringView toCity, int speed,
                                   DistanceUnit speedUnit) {
  int fromLongitude = 0, fromLatitude = 0, toLongitude = 0, toLatitude = 0;
  // The zone offset GetCityLocation also gives has no part in a distance.
  GetCityCoordinates(fromCity, fromLongitude, fromLatitude);
  GetCityCoordinates(toCity, toLongitude, toLatitude);
  // Coordinates are held as whole hundredths of a degree: 5150 becomes 51.5.
  const double lat1 = fromLatitude * 0.01, lon1 = fromLongitude * 0.01;
  const double lat2 = toLatitude * 0.01, lon2 = toLongitude * 0.01;
  const double km = GreatCircleDistance(lat1, lon1, lat2, lon2, DistanceUnit::Kilometres);
  const double miles = GreatCircleDistance(lat1, lon1, lat2, lon2, DistanceUnit::Miles);
  return {DistanceText(km, miles),
          TravelTimeText(speedUnit == DistanceUnit::Kilometres ? km : miles, speed)};
}

}  // namespace quorlith
