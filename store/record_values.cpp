/*
 * Converts stored text first and checks the range afterwards, giving nullopt for a value outside
 * it; the limits themselves pass.
 */
#include "store/record_values.h"

#include <cmath>

#include "platform/numbers.h"

namespace quorlith {
namespace {

std::optional<int> HundredthsWithin(QStringView text, int limit) {
  const long value = TextToLong(text);
  // Compared as long, before narrowing to int could change the value: longitude 18000 passes,
  // 18001 does not.
  if (value < -limit || value > limit) return std::nullopt;
  return int(value);
}

}  // namespace

std::optional<int> LongitudeFromText(QStringView text) {
  return HundredthsWithin(text, kMaxLongitudeHundredths);
}

std::optional<int> LatitudeFromText(QStringView text) {
  return HundredthsWithin(text, kMaxLatitudeHundredths);
}

std::optional<double> BiasFromText(QStringView text) {
  const double minutes = TextToDouble(text);
  // NaN compares false with the limit, so only isfinite stops it.
  if (!std::isfinite(minutes) || std::fabs(minutes) > kMaxBiasMinutes) return std::nullopt;
  return minutes;
}

std::optional<float> RateFromText(QStringView text) {
  const float rate = LeadingFloat(text).value_or(0.0f);
  if (!std::isfinite(rate) || rate < 0.0f) return std::nullopt;
  return rate;
}

}  // namespace quorlith
