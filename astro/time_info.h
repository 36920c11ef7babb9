#pragma once
// What the Time Information dialog shows: the current city, the working date and the
// sun's events there, computed with the active twilight method's angles. Everything is
// read from the store afresh on every call.

#include <QString>
#include <array>

#include "platform/clock.h"

namespace quorlith {

inline constexpr int kTimeInfoRows = 7;

// "Location", "Date", "Dawn", "Sunrise", "Sunset", "Dusk", "Day Length".
extern const std::array<const char16_t*, kTimeInfoRows> TimeInfoLabels;

using TimeInfoValues = std::array<QString, kTimeInfoRows>;

// "CurrentDate": "Day", "Month" and "Year", each cut to 16 bits; the time of day is 0.
// A missing value reads as 0.
SystemTime ReadWorkingDate();

// The seven values, in the order of the labels. A missing city name leaves the
// location empty; missing angles count as 0.0 degrees.
TimeInfoValues LoadTimeInfo();

}  // namespace quorlith
