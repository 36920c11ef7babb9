/*
 * Compares the text formatters' results with whole expected strings. The early tests pass
 * hand-picked numbers straight to one formatter, while the last test sends the output of
 * ComputeSunEvents through FormatSunEvents, so it also fails when the engine's times shift by a
 * minute.
 */
#include <gtest/gtest.h>

#include <QString>

#include "astro/sun_engine.h"
#include "astro/time_info_format.h"
#include "unit/test_support.h"

namespace quorlith {
namespace {

SystemTime Date(int year, int month, int day) {
  return test::CalendarDate(year, month, day);
}

TEST(FormatEventDateTest, NamesTheMonth) {
  EXPECT_EQ(FormatEventDate(Date(2001, 12, 21)), u"21 December 2001");
  EXPECT_EQ(FormatEventDate(Date(2026, 1, 5)), u"5 January 2026");
  // A month outside 1 to 12 has no name, so its number is printed instead: month 13 gives "5 13
  // 2026".
  EXPECT_EQ(FormatEventDate(Date(2026, 13, 5)), u"5 13 2026");
  EXPECT_EQ(FormatEventDate(Date(2026, 0, 5)), u"5 0 2026");
}

struct TimeRow {
  int hour, minute, pm;
  const char16_t* text;
};

TEST(FormatEventTimeTest, PadsOnlyTheMinute) {
  // Hours are already on the 12-hour clock and pm picks the suffix, so hour 12 with pm 0 is the
  // time just after midnight.
  const TimeRow rows[] = {{7, 5, 0, u"7:05 AM"},   {7, 10, 0, u"7:10 AM"},
                          {4, 20, 1, u"4:20 PM"},  {12, 45, 0, u"12:45 AM"},
                          {12, 0, 1, u"12:00 PM"}, {11, 59, 1, u"11:59 PM"}};
  for (const TimeRow& r : rows) EXPECT_EQ(FormatEventTime(r.hour, r.minute, r.pm), r.text);
}

TEST(FormatDayLengthTest, KeepsThePlural) {
  EXPECT_EQ(FormatDayLength(8, 25), u"8 Hours and 25 minutes");
  EXPECT_EQ(FormatDayLength(1, 1), u"1 Hours and 1 minutes");
  EXPECT_EQ(FormatDayLength(24, 0), u"24 Hours and 0 minutes");
}

TEST(FormatSunEventTest, SaysWhyAnEventIsMissingOrOnAnotherDay) {
  // The last argument counts days from the working date. 1 and -1 have words of their own, while 2
  // falls back to a signed count.
  EXPECT_EQ(FormatSunEvent(SunEventState::Occurs, 12, 18, 0, 1), u"12:18 AM (next day)");
  EXPECT_EQ(FormatSunEvent(SunEventState::Occurs, 11, 30, 1, -1), u"11:30 PM (previous day)");
  EXPECT_EQ(FormatSunEvent(SunEventState::Occurs, 1, 0, 0, 2), u"1:00 AM (+2 days)");
  // The state outranks the time: 12:45 and the day offset 1 are passed but leave no trace in the
  // text.
  EXPECT_EQ(FormatSunEvent(SunEventState::SunNeverSets, 12, 45, 0, 1), u"Sun does not set");
  EXPECT_EQ(FormatSunEvent(SunEventState::SunNeverRises, 11, 42, 0, 0), u"Sun does not rise");
  EXPECT_EQ(FormatSunEvent(SunEventState::TwilightAllNight, 1, 22, 0, 0), u"No darkness all night");
  EXPECT_EQ(FormatSunEvent(SunEventState::NoTwilight, 1, 12, 1, 0), u"Dark all day");
}

TEST(FormatSunEventsTest, BuildsTheFiveRows) {
  const SunEventTexts seattle =
      FormatSunEvents(ComputeSunEvents(-122.33, 47.61, -7, Date(2001, 6, 21), 18.0, 18.0));
  EXPECT_EQ(seattle.dawn, u"2:02 AM");
  EXPECT_EQ(seattle.sunrise, u"5:11 AM");
  EXPECT_EQ(seattle.sunset, u"9:10 PM");
  EXPECT_EQ(seattle.dusk, u"12:19 AM (next day)");
  EXPECT_EQ(seattle.dayLength, u"15 Hours and 59 minutes");

  const SunEventTexts tromso =
      FormatSunEvents(ComputeSunEvents(18.96, 69.65, 2, Date(2026, 6, 21), 6.0, 6.0));
  EXPECT_EQ(tromso.dawn, u"No darkness all night");
  EXPECT_EQ(tromso.sunrise, u"Sun does not set");
  EXPECT_EQ(tromso.sunset, u"Sun does not set");
  EXPECT_EQ(tromso.dusk, u"No darkness all night");
  EXPECT_EQ(tromso.dayLength, u"24 Hours and 0 minutes");
}

}  // namespace
}  // namespace quorlith
