#pragma once
// Locale-independent reading of the leading number of a text, as the C library's
// strtod, scanf("%f") and strtol would read it in the "C" locale: leading blanks
// skipped, optional sign, digits, optional fraction and exponent; parsing stops at
// the first character that cannot continue the number. No hex, "inf" or "nan".

#include <QStringView>
#include <optional>

namespace quorlith {

// std::nullopt when the text holds no number at its start.
std::optional<double> LeadingDouble(QStringView text);
std::optional<float> LeadingFloat(QStringView text);
// Base 10; values beyond the range of long are clamped as strtol does.
std::optional<long> LeadingLong(QStringView text);

// The C library's plain conversions: 0 when there is no number.
inline double TextToDouble(QStringView text) {
  return LeadingDouble(text).value_or(0.0);
}
inline long TextToLong(QStringView text) {
  return LeadingLong(text).value_or(0);
}

}  // namespace quorlith
