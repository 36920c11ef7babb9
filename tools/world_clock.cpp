#include "tools/world_clock.h"

#include <QDate>
#include <cmath>

#include "platform/numbers.h"
#include "platform/variant_time.h"

namespace quorlith {
namespace {

// The doubles nearest 28/45, 26/45, 45/28 and 45/26.
constexpr double kPixelsPerDegreeX = 0.6222222222222222;
constexpr double kPixelsPerDegreeY = 0.5777777777777777;
constexpr double kDegreesPerPixelX = 1.6071428571428572;
constexpr double kDegreesPerPixelY = 1.7307692307692308;
constexpr int kMapOriginX = 117;
constexpr int kMapOriginY = 57;

// Moves the date by whole days; false (the date kept) when no calendar date is there.
// The step is taken from midnight, where adding and subtracting whole automation days is
// exact on both sides of the 1899 epoch. Beyond the automation range (a UTC moment in
// year 10000 for 31 December 9999 west of Greenwich) the same Gregorian calendar goes on.
bool StepDays(SystemTime& time, double days) {
  SystemTime midnight = time;
  midnight.wHour = midnight.wMinute = midnight.wSecond = midnight.wMilliseconds = 0;
  double variant = 0.0;
  SystemTime moved;
  if (SystemTimeToVariantTime(midnight, &variant) &&
      VariantTimeToSystemTime(variant + days, &moved)) {
    time.wYear = moved.wYear;
    time.wMonth = moved.wMonth;
    time.wDay = moved.wDay;
    time.wDayOfWeek = moved.wDayOfWeek;
    return true;
  }
  constexpr double kMostDays = 366.0 * 70000;  // beyond any year a SystemTime holds
  if (std::fabs(days) > kMostDays) return false;
  const QDate date = QDate(time.wYear, time.wMonth, time.wDay).addDays(qint64(days));
  if (!date.isValid() || date.year() < 1 || date.year() > 0xFFFF) return false;
  time.wYear = uint16_t(date.year());
  time.wMonth = uint16_t(date.month());
  time.wDay = uint16_t(date.day());
  time.wDayOfWeek = uint16_t(date.dayOfWeek() % 7);
  return true;
}

}  // namespace

bool ApplyZoneOffset(SystemTime& time, double offset) {
  if (!std::isfinite(offset)) offset = 0.0;
  const double wholeHours = std::trunc(offset);
  const int minutes = int(std::trunc((offset - wholeHours) * 60));

  int minute = time.wMinute + minutes;
  int carry = 0;
  if (minute < 0) {
    minute += 60;
    carry = -1;
  } else if (minute > 59) {
    minute -= 60;
    carry = 1;
  }
  // Whole hours as a double: an offset read from a damaged store may be far beyond
  // what an int holds, and may cross more than one day.
  const double hours = time.wHour + wholeHours + carry;
  double hour = std::fmod(hours, 24.0);
  if (hour < 0) hour += 24.0;
  const double days = (hours - hour) / 24.0;
  if (days != 0.0 && !StepDays(time, days)) return false;
  time.wMinute = uint16_t(minute);
  time.wHour = uint16_t(hour);
  return true;
}

QString FormatClockText(const SystemTime& time) {
  const int hour = time.wHour % 12 == 0 ? 12 : time.wHour % 12;
  const char* suffix = time.wHour < 12 ? "AM" : "PM";
  if (time.wMinute >= 10)
    return CFormat("%d/%d %d:%d %s", time.wMonth, time.wDay, hour, time.wMinute, suffix);
  return CFormat("%d/%d %d:0%d %s", time.wMonth, time.wDay, hour, time.wMinute, suffix);
}

int MapXFromLongitude(int longitudeHundredths) {
  return int(longitudeHundredths * 0.01 * kPixelsPerDegreeX + kMapOriginX);
}

int MapYFromLatitude(int latitudeHundredths) {
  return int(kMapOriginY - latitudeHundredths * 0.01 * kPixelsPerDegreeY);
}

double LongitudeFromMapX(int x) {
  return (x - kMapOriginX) * kDegreesPerPixelX;
}

double LatitudeFromMapY(int y) {
  return (kMapOriginY - y) * kDegreesPerPixelY;
}

}  // namespace quorlith
