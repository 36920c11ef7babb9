#pragma once
// Locale-independent reading of the leading number of a text, as the C library's
// strtod, scanf("%f") and strtol would read it in the "C" locale: leading blanks
// skipped, optional sign, digits, optional fraction and exponent; parsing stops at
// the first character that cannot continue the number. No hex, "inf" or "nan".

#include <QString>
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

// Truncation toward zero, as a cast to int does, made safe for every double: NaN gives
// 0 and a value beyond the range of int gives the nearer end of it. In range the result
// is exactly the cast's.
int TruncToInt(double value);

// printf-style formatting in the "C" locale, whatever locale the user runs: the same
// digits and the same rounding of halves as the C library's printf ("%.1f" of 0.25 is
// "0.2"), which QString::asprintf does not give.
QString CFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace quorlith
