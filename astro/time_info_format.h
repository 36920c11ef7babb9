#pragma once
// The texts of the Time Information rows built from a date and the sun's events. Every
// text fits the 140-pixel value box in the system font.

#include <QString>

#include "astro/sun_engine.h"
#include "platform/clock.h"

namespace quorlith {

extern const char* const MonthNames[12];

// "21 December 2001". A month outside 1..12 is shown as its number.
QString FormatEventDate(const SystemTime& date);

// "7:05 AM", "4:20 PM": hour 1..12 without a leading zero, minute with one below 10.
QString FormatEventTime(int hour, int minute, int pm);

// "8 Hours and 25 minutes"; the words stay plural for a count of 1.
QString FormatDayLength(int hours, int minutes);

// What an event's row says when the event does not happen on the date; empty for
// SunEventState::Occurs.
QString SunEventStateText(SunEventState state);

// " (next day)", " (previous day)", " (+2 days)"; empty for 0.
QString DayOffsetMark(int dayOffset);

// The whole row of one event: its clock time with any day mark, or why it has none.
QString FormatSunEvent(SunEventState state, int hour, int minute, int pm, int dayOffset);

// The Dawn, Sunrise, Sunset, Dusk and Day Length rows, in that order.
struct SunEventTexts {
  QString dawn;
  QString sunrise;
  QString sunset;
  QString dusk;
  QString dayLength;
};
SunEventTexts FormatSunEvents(const SunEvents& events);

}  // namespace quorlith
