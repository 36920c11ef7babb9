#pragma once
// Dawn, sunrise, sunset and dusk for one place and date from the low-precision solar
// model: the sun's position is taken once per date (no iteration per event).
//
// Angles are in degrees: longitude east positive, latitude north positive, twilight
// angles as positive depressions below the horizon. The zone offset is in hours east
// of UTC. Times are decimal hours of the zone's clock on the given date.

#include "astro/angles.h"
#include "platform/clock.h"

namespace quorlith {

// Whether an event happens on the date, and if not, why: the sun stays above or below
// the altitude that defines it all day.
enum class SunEventState {
  Occurs,
  SunNeverSets,      // sunrise/sunset: polar day
  SunNeverRises,     // sunrise/sunset: polar night
  TwilightAllNight,  // dawn/dusk: the sun never sinks to the depression, no full darkness
  NoTwilight,        // dawn/dusk: the sun never climbs to the depression, dark all day
};

// Clock fields are on the 12-hour clock: hour 1 to 12, minute 0 to 59 (truncated),
// pm 0 or 1. A time before midnight or after the next midnight keeps the clock reading
// of that moment and says in its day field which day it falls on (-1 previous, +1
// next). An event that does not occur has a state other than Occurs; its decimal time
// is then the transit (altitude never reached) or the transit +/- 12 h (altitude never
// left), and its clock fields are not meant to be shown.
struct SunEvents {
  int dawnHour = 0, dawnMinute = 0, dawnPm = 0;
  double sunriseTime = 0.0;
  int sunriseHour = 0, sunriseMinute = 0, sunrisePm = 0;
  double sunsetTime = 0.0;
  int sunsetHour = 0, sunsetMinute = 0, sunsetPm = 0;
  int duskHour = 0, duskMinute = 0, duskPm = 0;
  // 24 h 0 min when the sun never sets, 0 h 0 min when it never rises.
  int dayLengthHours = 0, dayLengthMinutes = 0;

  double dawnTime = 0.0;
  double duskTime = 0.0;
  SunEventState dawnState = SunEventState::Occurs;
  SunEventState sunriseState = SunEventState::Occurs;
  SunEventState sunsetState = SunEventState::Occurs;
  SunEventState duskState = SunEventState::Occurs;
  int dawnDay = 0, sunriseDay = 0, sunsetDay = 0, duskDay = 0;
};

// Only the year, month and day of date are read. A dusk angle of exactly 9.0 puts
// dusk 1.5 hours after sunset instead of solving for the depression.
SunEvents ComputeSunEvents(double longitude, double latitude, double zoneOffset,
                           const SystemTime& date, double dawnAngle, double duskAngle);

// What the events of a date share: the local clock time of the sun's transit (hours)
// and the sun's declination (degrees), for a longitude and zone offset.
struct SunTransit {
  double noon = 0.0;
  double declination = 0.0;
};
SunTransit ComputeSunTransit(double longitude, double zoneOffset, const SystemTime& date);
// The sunrise, sunset and day length fields of ComputeSunEvents at that latitude, for
// callers that need no twilight; the dawn and dusk fields are left as they start.
SunEvents ComputeSunriseSunset(const SunTransit& transit, double latitude);

// Whole days since 1 January 2000 (0 on that date); months outside 1..12 and days
// outside the month are used as the formula gives.
double SunDayCount(int year, int month, int day);

// A decimal time on the 12-hour clock, minutes truncated. A time before midnight or
// at or after the next midnight reads as the clock of its own day, day saying how
// many days away that is (24.3 is 12:18 AM, day +1).
struct ClockReading {
  int hour = 12;
  int minute = 0;
  int pm = 0;
  int day = 0;
};
ClockReading SplitEventTime(double hours);

// An hour of the 24-hour day on the 12-hour clock: 0 and 12 give 12, 13 gives 1.
int To12HourClock(int hour24);

}  // namespace quorlith
