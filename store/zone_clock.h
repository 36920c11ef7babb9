#pragma once
// Daylight saving of the stored time zones, decided at day granularity for the device's
// current date. Offsets are hours east of UTC; a zone's "Bias" is minutes added to its
// standard local time to give UTC.

#include <QStringView>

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

// "TimeZones\" followed by the zone number in decimal.
QString ZoneKey(int zoneNumber);

}  // namespace quorlith
