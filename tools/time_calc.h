#pragma once
// The Time Calculator's arithmetic: a date and time on one city's clock as another
// city's clock shows the same moment.

#include <QString>

#include "platform/clock.h"

namespace quorlith {

// The source moment (date, hour and minute) taken back to UTC by the source zone's
// offset and forward by the target's, both in hours east of UTC, as FormatClockText
// shows it ("2/28 10:45 AM"); "Date out of range" where no calendar date is (an offset
// of a damaged store far beyond any zone's), rather than a wrong date.
QString TimeCalcResultText(const SystemTime& source, double sourceOffset, double targetOffset);

}  // namespace quorlith
