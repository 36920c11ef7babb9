#include "store/zone_clock.h"

#include "store/record_values.h"
#include "store/settings_store.h"

namespace quorlith {
namespace {

using namespace Qt::StringLiterals;

bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// 0 = Sunday. The Gregorian calendar repeats every 400 years (146097 days, a whole
// number of weeks), so shifting the year keeps the divisions below non-negative.
int Weekday(int year, int month, int day) {
  static const int kMonthShift[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  int y = year % 400 + 400;
  if (month < 3) --y;
  return (y + y / 4 - y / 100 + y / 400 + kMonthShift[month - 1] + day) % 7;
}

// Orders (month, day) pairs by month, then day.
int CompareDates(int monthA, int dayA, int monthB, int dayB) {
  if (monthA != monthB) return monthA < monthB ? -1 : 1;
  if (dayA != dayB) return dayA < dayB ? -1 : 1;
  return 0;
}

}  // namespace

int FindTransitionDayInYear(int year, int month, int occurrence, int weekday) {
  if (month < 1 || month > 12 || occurrence < 1 || occurrence > 5 || weekday < 0 || weekday > 6) {
    return 0;
  }
  const int days = DaysInMonth(year, month);
  int count = 0;
  int fourth = 0;
  for (int day = 1; day <= days; ++day) {
    if (Weekday(year, month, day) != weekday) continue;
    ++count;
    if (count == 4) fourth = day;
    if (count == occurrence) return day;
  }
  // Only a fifth occurrence can be missing: it then means the last one, the fourth.
  return occurrence == 5 ? fourth : 0;
}

int FindTransitionDay(int month, int occurrence, int weekday) {
  return FindTransitionDayInYear(ActiveClock().UtcTime().wYear, month, occurrence, weekday);
}

bool IsDaylightTime(const ZoneRule& standardBegins, const ZoneRule& daylightBegins,
                    int transitionYear, int month, int day) {
  if (standardBegins.month == 0) return false;
  const int sDay = FindTransitionDayInYear(transitionYear, standardBegins.month,
                                           standardBegins.occurrence, standardBegins.weekday);
  const int dDay = FindTransitionDayInYear(transitionYear, daylightBegins.month,
                                           daylightBegins.occurrence, daylightBegins.weekday);
  return IsDaylightBetween(standardBegins.month, sDay, daylightBegins.month, dDay, month, day);
}

bool IsDaylightBetween(int sMonth, int sDay, int dMonth, int dDay, int month, int day) {
  if (sMonth == 0 || sDay == 0 || dDay == 0) return false;
  const bool afterD = CompareDates(month, day, dMonth, dDay) > 0;
  const bool beforeS = CompareDates(month, day, sMonth, sDay) < 0;
  if (dMonth < sMonth) return afterD && beforeS;
  if (dMonth > sMonth) return afterD || beforeS;
  // One month holds the whole daylight period, strictly between the two days.
  return month == dMonth && day > dDay && day < sDay;
}

QString ZoneKey(int zoneNumber) {
  return u"TimeZones\\"_s + QString::number(zoneNumber);
}

namespace {

int DstFlag(const KeyValues& zone) {
  ZoneRule standardBegins;
  zone.ReadNumber(u"stdMonth", standardBegins.month);
  if (standardBegins.month == 0) return 0;
  ZoneRule daylightBegins;
  zone.ReadNumber(u"stdDay", standardBegins.occurrence);
  zone.ReadNumber(u"stdDayofweek", standardBegins.weekday);
  zone.ReadNumber(u"dayDay", daylightBegins.occurrence);
  zone.ReadNumber(u"dayMonth", daylightBegins.month);
  zone.ReadNumber(u"dayDayofweek", daylightBegins.weekday);

  const DeviceClock& clock = ActiveClock();
  const SystemTime local = clock.LocalTime();
  return IsDaylightTime(standardBegins, daylightBegins, clock.UtcTime().wYear, local.wMonth,
                        local.wDay)
             ? 1
             : 0;
}

}  // namespace

int GetZoneDstFlag(int zoneNumber) {
  return DstFlag(KeyValues(ZoneKey(zoneNumber)));
}

double GetZoneOffset(int zoneNumber) {
  // The bias and the rule from one look at the zone's key.
  const KeyValues zone(ZoneKey(zoneNumber));
  QString biasText;
  zone.ReadString(u"Bias", biasText);
  // A bias no clock can have is as good as none: it must not reach the offset.
  const double bias = BiasFromText(biasText).value_or(0.0);
  if (DstFlag(zone) == 1) return (bias - 60.0) * kHoursPerMinute * -1.0;
  return bias * kHoursPerMinute * -1.0;
}

}  // namespace quorlith
