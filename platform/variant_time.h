#pragma once
// Automation dates: days since 30 December 1899 as a double, the fraction being the
// time of day. For dates before the epoch the integer part counts days back and the
// fraction still runs forward from midnight (-1.25 is 29 December 1899, 06:00).

#include "platform/clock.h"

namespace quorlith {

// False (and *out untouched) for a date outside 1 January 100 to 31 December 9999.
bool SystemTimeToVariantTime(const SystemTime& time, double* out);
// Rounds to the nearest second; wDayOfWeek is filled in, wMilliseconds is 0.
bool VariantTimeToSystemTime(double variant, SystemTime* out);

}  // namespace quorlith
