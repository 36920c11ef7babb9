#include "astro/sun_engine.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"

namespace quorlith {
namespace {

// The conversions take pi as 3.1416; the results depend on these exact doubles.
constexpr double kDegToRad = 0.017453333333333335;
constexpr double kRadToDeg = 57.29564553093965;
constexpr double kRadToHours = 3.8197097020626436;
constexpr double kCenturiesPerDay = 2.7378507871321012e-05;

// The sun's hour angle turns 15 degrees an hour; the equation of time runs 4 minutes
// of clock time per degree. Stored as the doubles the results depend on.
constexpr double kDegreesPerHour = 15;
constexpr double kHoursPerDegree = 0.06666666666666667;
constexpr double kMinutesPerDegree = 4;
constexpr double kHoursPerMinute = 0.016666666666666666;

// Refraction and the sun's radius at sea level.
constexpr double kSunriseAltitude = -0.8333 - 0.0347 * 0.0;

// The conventional twilight that is not solved for but placed after sunset.
constexpr double kFixedDuskAngle = 9.0;
constexpr double kFixedDuskDelay = 1.5;

// The sun's position on a date, from the time t in Julian centuries since 2000 January
// 1.5: angles in degrees, each helper one quantity of the low-precision model.
double MeanAnomaly(double t) {
  return NormalizeDegrees(35999.05 * t + 357.528);
}

double EquationOfCentre(double meanAnomaly) {
  return 0.02 * std::sin(2 * meanAnomaly * kDegToRad) + 1.915 * std::sin(meanAnomaly * kDegToRad);
}

double EclipticLongitude(double t, double centre) {
  return NormalizeDegrees(36000.77 * t + centre + 280.46);
}

double RightAscension(double eclipticLongitude) {
  return eclipticLongitude - 2.466 * std::sin(2 * eclipticLongitude * kDegToRad) +
         0.053 * std::sin(4 * eclipticLongitude * kDegToRad);
}

double Obliquity(double t) {
  return 23.4393 - 0.013 * t;
}

double Declination(double rightAscension, double obliquity) {
  return std::atan(std::sin(rightAscension * kDegToRad) * std::tan(obliquity * kDegToRad)) *
         kRadToDeg;
}

// In hours, how much earlier than 12:00 of mean time the sun crosses the meridian: the
// mean longitude (L - C) less the right ascension, at 4 minutes of time a degree.
double EquationOfTime(double eclipticLongitude, double centre, double rightAscension) {
  return ((eclipticLongitude - centre) - rightAscension) * kMinutesPerDegree * kHoursPerMinute;
}

// The zone's clock time of the transit, in hours.
double TransitTime(double longitude, double zoneOffset, double equationOfTime) {
  return (kDegreesPerHour * zoneOffset - longitude) * kHoursPerDegree + 12 - equationOfTime;
}

struct HourAngle {
  double hours;
  // Below -1: the sun stays above the altitude all day; above 1: it stays below.
  int outside;
};

// Hour angle, in hours from transit, at which the sun's altitude has sine s.
HourAngle SolveHourAngle(double s, double latitude, double declination) {
  const double q = (s - std::sin(latitude * kDegToRad) * std::sin(declination * kDegToRad)) /
                   (std::cos(latitude * kDegToRad) * std::cos(declination * kDegToRad));
  if (q < -1.0) return {std::acos(-1.0) * kRadToHours, -1};
  if (q > 1.0) return {0.0, 1};
  return {std::acos(q) * kRadToHours, 0};
}

SunEventState HorizonState(int outside) {
  if (outside < 0) return SunEventState::SunNeverSets;
  if (outside > 0) return SunEventState::SunNeverRises;
  return SunEventState::Occurs;
}

SunEventState TwilightState(int outside) {
  if (outside < 0) return SunEventState::TwilightAllNight;
  if (outside > 0) return SunEventState::NoTwilight;
  return SunEventState::Occurs;
}

void SetClockFields(double t, int* hour, int* minute, int* pm, int* day) {
  const ClockReading r = SplitEventTime(t);
  *hour = r.hour;
  *minute = r.minute;
  *pm = r.pm;
  *day = r.day;
}

}  // namespace

ClockReading SplitEventTime(double t) {
  ClockReading r;
  // A time that is no number has no clock reading; midnight of the day is as good as any.
  if (!std::isfinite(t)) return r;
  const double whole = std::floor(t);
  // The day is counted in doubles so that no time, however far off, overflows an int.
  const double days = std::floor(whole / 24.0);
  r.day = TruncToInt(days);
  const int hour24 = std::clamp(TruncToInt(whole - 24.0 * days), 0, 23);
  r.minute = std::clamp(TruncToInt(std::floor((t - whole) * 60.0)), 0, 59);
  r.pm = hour24 >= 12 ? 1 : 0;
  r.hour = To12HourClock(hour24);
  return r;
}

int To12HourClock(int hour24) {
  const int h = hour24 % 12;
  return h == 0 ? 12 : h;
}

double SunDayCount(int year, int month, int day) {
  double y = year;
  double m = month;
  const double d = day;
  // The year starts in March so that the leap day falls at its end.
  if (m > 2) {
    m = m - 3;
  } else {
    y = y - 1;
    m = m + 9;
  }
  return std::floor(365.25 * (y - 1976)) + std::floor(30.6 * m + 0.5) + d + 0.5 - 8707.5;
}

SunTransit ComputeSunTransit(double longitude, double zoneOffset, const SystemTime& date) {
  const double t = SunDayCount(date.wYear, date.wMonth, date.wDay) * kCenturiesPerDay;
  const double centre = EquationOfCentre(MeanAnomaly(t));
  const double eclipticLongitude = EclipticLongitude(t, centre);
  const double rightAscension = RightAscension(eclipticLongitude);
  SunTransit transit;
  transit.declination = Declination(rightAscension, Obliquity(t));
  transit.noon =
      TransitTime(longitude, zoneOffset, EquationOfTime(eclipticLongitude, centre, rightAscension));
  return transit;
}

namespace {

HourAngle HorizonHourAngle(const SunTransit& transit, double latitude) {
  return SolveHourAngle(std::sin(kSunriseAltitude * kDegToRad), latitude, transit.declination);
}

void SetSunriseSunset(const SunTransit& transit, const HourAngle& horizon, SunEvents& e) {
  e.sunriseTime = transit.noon - horizon.hours;
  e.sunsetTime = horizon.hours + transit.noon;
  e.sunriseState = HorizonState(horizon.outside);
  e.sunsetState = e.sunriseState;
  SetClockFields(e.sunriseTime, &e.sunriseHour, &e.sunriseMinute, &e.sunrisePm, &e.sunriseDay);
  SetClockFields(e.sunsetTime, &e.sunsetHour, &e.sunsetMinute, &e.sunsetPm, &e.sunsetDay);
  if (horizon.outside < 0) {
    e.dayLengthHours = 24;
    e.dayLengthMinutes = 0;
  } else {
    const double length = e.sunsetTime - e.sunriseTime;
    const double whole = std::floor(length);
    e.dayLengthHours = TruncToInt(whole);
    e.dayLengthMinutes = TruncToInt(std::floor((length - whole) * 60.0));
  }
}

}  // namespace

SunEvents ComputeSunriseSunset(const SunTransit& transit, double latitude) {
  SunEvents e;
  SetSunriseSunset(transit, HorizonHourAngle(transit, latitude), e);
  return e;
}

SunEvents ComputeSunEvents(double longitude, double latitude, double zoneOffset,
                           const SystemTime& date, double dawnAngle, double duskAngle) {
  const SunTransit transit = ComputeSunTransit(longitude, zoneOffset, date);
  const double declination = transit.declination;
  const double noon = transit.noon;

  const HourAngle horizon = HorizonHourAngle(transit, latitude);
  const HourAngle dawn = SolveHourAngle(-std::sin(dawnAngle * kDegToRad), latitude, declination);
  HourAngle dusk;
  if (duskAngle == kFixedDuskAngle) {
    // Without a sunset there is nothing to count the delay from.
    dusk = {horizon.hours + kFixedDuskDelay, horizon.outside};
  } else {
    dusk = SolveHourAngle(-std::sin(duskAngle * kDegToRad), latitude, declination);
  }

  SunEvents e;
  SetSunriseSunset(transit, horizon, e);
  e.dawnTime = noon - dawn.hours;
  e.duskTime = dusk.hours + noon;
  e.dawnState = TwilightState(dawn.outside);
  e.duskState = TwilightState(dusk.outside);
  SetClockFields(e.dawnTime, &e.dawnHour, &e.dawnMinute, &e.dawnPm, &e.dawnDay);
  SetClockFields(e.duskTime, &e.duskHour, &e.duskMinute, &e.duskPm, &e.duskDay);
  return e;
}

}  // namespace quorlith
