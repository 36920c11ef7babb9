#pragma once
// What the Time Information dialog shows: the current city, the working date and the
// sun's events there, computed with the active twilight method's angles. Everything is
// read from the store afresh on every call.

#include <QString>
#include <QStringView>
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

// The angles of the active twilight method in degrees, from the copies "DawnAngle" and
// "DuskAngle" (tenths of a degree); a missing one counts as 0.0.
struct TwilightAngles {
  double dawn = 0.0;
  double dusk = 0.0;
};
TwilightAngles ReadActiveTwilightAngles();
// A stored angle text in tenths of a degree, in degrees: its leading digits times 0.1.
double AngleDegrees(QStringView tenths);

// The seven values for a city (its key name), a date and a pair of angles.
TimeInfoValues ComputeTimeInfo(const QString& cityKeyName, const SystemTime& date,
                               TwilightAngles angles);

// The seven values, in the order of the labels, for the current city, the working date
// and the active method. A missing city name leaves the location empty.
TimeInfoValues LoadTimeInfo();

}  // namespace quorlith
