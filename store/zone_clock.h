#pragma once
// Daylight saving of the stored time zones, decided at day granularity for the device's
// current date. Offsets are hours east of UTC; a zone's "Bias" is minutes added to its
// standard local time to give UTC.

#include <QString>

#include "platform/clock.h"

namespace quorlith {

// The day of the month (1 to 31) on which the occurrence-th weekday (0 = Sunday) of the
// month falls in the given year; occurrence 5 is the last one. 0 when the rule cannot
// name a day (month outside 1 to 12, occurrence outside 1 to 5, weekday outside 0 to 6).
int FindTransitionDayInYear(int year, int month, int occurrence, int weekday);
// The same for the year of the device's current UTC date.
int FindTransitionDay(int month, int occurrence, int weekday);

// 1 if the zone keeps daylight time on the device's current local date, else 0.
int GetZoneDstFlag(int zoneNumber);
// The zone's offset from UTC in hours for today, daylight saving included.
double GetZoneOffset(int zoneNumber);

// The double nearest to 1/60: minutes times this gives hours.
inline constexpr double kHoursPerMinute = 1.0 / 60.0;

// One transition of a zone record: the occurrence-th weekday of month.
struct ZoneRule {
  int month = 0;
  int occurrence = 0;
  int weekday = 0;

  friend bool operator==(const ZoneRule&, const ZoneRule&) = default;
};

// Whether a zone keeps daylight time on the local date (month, day), its transition
// days taken in transitionYear. The transition days themselves are standard time. A
// standard month of 0, or a rule that names no day, means no daylight time at all.
bool IsDaylightTime(const ZoneRule& standardBegins, const ZoneRule& daylightBegins,
                    int transitionYear, int month, int day);

// The same test for transition days already found: standard time begins on day sDay of
// sMonth, daylight time on day dDay of dMonth; 0 for a day means no daylight time.
bool IsDaylightBetween(int sMonth, int sDay, int dMonth, int dDay, int month, int day);

// "TimeZones\" followed by the zone number in decimal.
QString ZoneKey(int zoneNumber);

}  // namespace quorlith
