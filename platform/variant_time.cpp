/*
 * Converts between calendar fields and a signed day count by way of Julian day numbers, refusing
 * out-of-range input before it computes anything.
 */
#include "platform/variant_time.h"

#include <QDate>
#include <cmath>

namespace quorlith {
namespace {

constexpr qint64 kEpochJulianDay = 2415019;    // 30 December 1899
constexpr double kMinVariant = -657434.0;      // 1 January 100
constexpr double kMaxVariant = 2958465.99999;  // 31 December 9999, 23:59:59

}  // namespace

bool SystemTimeToVariantTime(const SystemTime& t, double* out) {
  if (t.wYear < 100 || t.wYear > 9999 || t.wHour > 23 || t.wMinute > 59 || t.wSecond > 59)
    return false;
  const QDate d(t.wYear, t.wMonth, t.wDay);
  // QDate rejects days that do not exist, such as 30 February.
  if (!d.isValid()) return false;
  const double days = double(d.toJulianDay() - kEpochJulianDay);
  // The time is taken away from a negative day count: 28 December 1899, 18:00 is -2 and 0.75,
  // giving -2.75.
  const double fraction = (t.wHour * 3600.0 + t.wMinute * 60.0 + t.wSecond) / 86400.0;
  *out = days >= 0 ? days + fraction : days - fraction;
  return true;
}

bool VariantTimeToSystemTime(double variant, SystemTime* out) {
  // NaN would pass both range comparisons, so isfinite has to reject it.
  if (!std::isfinite(variant) || variant < kMinVariant || variant > kMaxVariant) return false;
  double days = std::trunc(variant);
  double seconds = std::round(std::fabs(variant - days) * 86400.0);
  if (seconds >= 86400.0) {
    seconds -= 86400.0;
    days += variant >= 0 ? 1 : -1;
  }
  const QDate d = QDate::fromJulianDay(kEpochJulianDay + qint64(days));
  if (!d.isValid()) return false;
  const int s = int(seconds);
  return MakeSystemTime(d.year(), d.month(), d.day(), s / 3600, s / 60 % 60, s % 60, out);
}

}  // namespace quorlith
