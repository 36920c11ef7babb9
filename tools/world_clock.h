#pragma once
// The clock arithmetic of World Time and the Time Calculator, and the geometry of the
// 240 x 120 world map (bitmap 177) they draw on: plate carree, longitude 0 at x = 117
// and latitude 0 at y = 57, 112 pixels per 180 degrees across and 52 per 90 down.

#include <QString>

#include "platform/clock.h"

namespace quorlith {

// Adds a zone offset in hours east of UTC (negative and fractional allowed) to a date
// and 24-hour time in place. The minutes of the offset are truncated toward zero, so
// they carry its sign; each day crossed moves the date through the automation date,
// so months, years and leap days roll over and the weekday is recomputed; past the
// automation range's ends the same calendar goes on. Seconds and milliseconds are kept.
// False, and the time left as it was, when the result is no date a SystemTime holds;
// an offset that is not a finite number is taken as 0.
bool ApplyZoneOffset(SystemTime& time, double offset);

// "6/15 9:05 AM": month/day hour:minute on the 12-hour clock, a minute below 10 with
// its leading zero, no year.
QString FormatClockText(const SystemTime& time);

// Map pixel of a longitude or latitude in hundredths of a degree (east and north
// positive), truncated toward zero: -180..180 degrees fall on x = 5..229, 90..-90 on
// y = 5..109.
int MapXFromLongitude(int longitudeHundredths);
int MapYFromLatitude(int latitudeHundredths);
// Degrees at a map column or row.
double LongitudeFromMapX(int x);
double LatitudeFromMapY(int y);

}  // namespace quorlith
