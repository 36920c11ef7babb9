/*
 * Formats a date and the sun's computed events as row texts, keeping no state and reading no
 * store. FormatSunEvents calls FormatSunEvent for each of the four events and FormatDayLength for
 * the fifth row. FormatSunEvent either explains why an event has no time or joins a clock time and
 * a day mark.
 */
#include "astro/time_info_format.h"

namespace quorlith {

const char* const MonthNames[12] = {"January",   "February", "March",    "April",
                                    "May",       "June",     "July",     "August",
                                    "September", "October",  "November", "December"};

QString FormatEventDate(const SystemTime& date) {
  const int month = date.wMonth;
  // A month of 0, which ReadWorkingDate gives for a missing value, would index MonthNames at -1.
  // An all-zero date prints as "0 0 0".
  if (month < 1 || month > 12) return QString::asprintf("%d %d %d", date.wDay, month, date.wYear);
  return QString::asprintf("%d %s %d", date.wDay, MonthNames[month - 1], date.wYear);
}

QString FormatEventTime(int hour, int minute, int pm) {
  const char* half = pm ? "PM" : "AM";
  if (minute < 10) return QString::asprintf("%d:0%d %s", hour, minute, half);
  return QString::asprintf("%d:%d %s", hour, minute, half);
}

QString FormatDayLength(int hours, int minutes) {
  return QString::asprintf("%d Hours and %d minutes", hours, minutes);
}

QString SunEventStateText(SunEventState state) {
  switch (state) {
    case SunEventState::Occurs:
      return QString();
    case SunEventState::SunNeverSets:
      return QStringLiteral("Sun does not set");
    case SunEventState::SunNeverRises:
      return QStringLiteral("Sun does not rise");
    case SunEventState::TwilightAllNight:
      return QStringLiteral("No darkness all night");
    case SunEventState::NoTwilight:
      return QStringLiteral("Dark all day");
  }
  return QString();
}

QString DayOffsetMark(int dayOffset) {
  if (dayOffset == 0) return QString();
  if (dayOffset == 1) return QStringLiteral(" (next day)");
  if (dayOffset == -1) return QStringLiteral(" (previous day)");
  // The plus flag prints the sign, so -2 gives " (-2 days)".
  return QString::asprintf(" (%+d days)", dayOffset);
}

QString FormatSunEvent(SunEventState state, int hour, int minute, int pm, int dayOffset) {
  // The clock fields and the day offset are ignored here, so they need no meaningful values when
  // the event does not occur.
  if (state != SunEventState::Occurs) return SunEventStateText(state);
  return FormatEventTime(hour, minute, pm) + DayOffsetMark(dayOffset);
}

SunEventTexts FormatSunEvents(const SunEvents& e) {
  // The order must match the fields of SunEventTexts: all five are QString, so a swapped pair
  // would compile and mislabel the rows.
  return {
      FormatSunEvent(e.dawnState, e.dawnHour, e.dawnMinute, e.dawnPm, e.dawnDay),
      FormatSunEvent(e.sunriseState, e.sunriseHour, e.sunriseMinute, e.sunrisePm, e.sunriseDay),
      FormatSunEvent(e.sunsetState, e.sunsetHour, e.sunsetMinute, e.sunsetPm, e.sunsetDay),
      FormatSunEvent(e.duskState, e.duskHour, e.duskMinute, e.duskPm, e.duskDay),
      FormatDayLength(e.dayLengthHours, e.dayLengthMinutes),
  };
}

}  // namespace quorlith
