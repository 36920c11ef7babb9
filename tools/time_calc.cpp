/*
 * Converts a copy of the source through UTC: 10:00 at +5.5 is 4:30 UTC, and 23:30 the day before
 * at -5.
 */
#include "tools/time_calc.h"

#include "tools/world_clock.h"

namespace quorlith {

QString TimeCalcResultText(const SystemTime& source, double sourceOffset, double targetOffset) {
  SystemTime moment = source;
  if (!ApplyZoneOffset(moment, -sourceOffset) || !ApplyZoneOffset(moment, targetOffset))
    return QStringLiteral("Date out of range");
  return FormatClockText(moment);
}

}  // namespace quorlith
