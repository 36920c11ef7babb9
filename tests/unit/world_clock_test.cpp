/*
 * Checks the arithmetic that moves a calendar moment by a zone offset in hours, the text such a
 * moment is shown as, and the scale between coordinates and map pixels. Two tables drive the
 * parameterised tests: one shifts a UTC moment in place and compares both its fields and its text,
 * the other goes from a source clock to a target clock in a single call and compares the text
 * alone. The remaining tests keep their cases inline. The moments are fixed and no state is
 * shared, so neither the day of the run nor the order of the tests matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tools/time_calc.h"
#include "tools/world_clock.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

struct OffsetRow {
  const char* what;
  SystemTime utc;
  // Hours to add to utc, positive to the east. Fractions count: -3.5 takes three hours and thirty
  // minutes off.
  double offset;
  SystemTime local;  // weekday included
  const char16_t* text;
};

class ApplyZoneOffsetTest : public testing::TestWithParam<OffsetRow> {};

TEST_P(ApplyZoneOffsetTest, GivesTheLocalDateTimeAndItsClockText) {
  const OffsetRow& r = GetParam();
  // ApplyZoneOffset changes its argument, so the const row is copied first.
  SystemTime t = r.utc;
  ApplyZoneOffset(t, r.offset);
  EXPECT_EQ(t, r.local);
  // Formats the shifted value rather than r.local, so the text check follows the result of the
  // call above.
  EXPECT_EQ(FormatClockText(t), QString::fromUtf16(r.text));
}

using test::Moment;

INSTANTIATE_TEST_SUITE_P(
    Rows, ApplyZoneOffsetTest,
    testing::Values(
        OffsetRow{"23:45 plus 5.5 is 5:15 AM the next day", Moment(2001, 6, 15, 23, 45, 0), 5.5,
                  Moment(2001, 6, 16, 5, 15, 0), u"6/16 5:15 AM"},
        OffsetRow{"0:10 minus 3.5 is 8:40 PM the day before, in the month before",
                  Moment(2001, 3, 1, 0, 10, 0), -3.5, Moment(2001, 2, 28, 20, 40, 0),
                  u"2/28 8:40 PM"},
        OffsetRow{"31 December 23:30 plus 1 is New Year 12:30 AM", Moment(2001, 12, 31, 23, 30, 0),
                  1.0, Moment(2002, 1, 1, 0, 30, 0), u"1/1 12:30 AM"},
        OffsetRow{"1 January 0:30 minus 1 is New Year's Eve", Moment(2002, 1, 1, 0, 30, 0), -1.0,
                  Moment(2001, 12, 31, 23, 30, 0), u"12/31 11:30 PM"},
        OffsetRow{"a leap year's 28 February runs into the 29th", Moment(2004, 2, 28, 23, 0, 0),
                  2.0, Moment(2004, 2, 29, 1, 0, 0), u"2/29 1:00 AM"},
        OffsetRow{"back from 1 March of a leap year is the 29th", Moment(2004, 3, 1, 0, 30, 0),
                  -1.0, Moment(2004, 2, 29, 23, 30, 0), u"2/29 11:30 PM"},
        OffsetRow{"back from 1 March of a common year is the 28th", Moment(2001, 3, 1, 0, 30, 0),
                  -1.0, Moment(2001, 2, 28, 23, 30, 0), u"2/28 11:30 PM"},
        OffsetRow{"the minutes of a negative offset borrow an hour", Moment(2001, 6, 15, 0, 10, 0),
                  -9.5, Moment(2001, 6, 14, 14, 40, 0), u"6/14 2:40 PM"},
        OffsetRow{"three quarters of an hour carry into the hour", Moment(2001, 6, 15, 12, 20, 0),
                  5.75, Moment(2001, 6, 15, 18, 5, 0), u"6/15 6:05 PM"},
        OffsetRow{"no change of day keeps the seconds", Moment(2001, 6, 15, 9, 5, 42), 0.0,
                  Moment(2001, 6, 15, 9, 5, 42), u"6/15 9:05 AM"},
        // A damaged store's bias: every day crossed is stepped.
        OffsetRow{"an offset of 50 hours crosses two days", Moment(2001, 2, 27, 23, 0, 0), 50.0,
                  Moment(2001, 3, 2, 1, 0, 0), u"3/2 1:00 AM"},
        OffsetRow{"an offset that is no number changes nothing", Moment(2001, 6, 15, 9, 5, 0),
                  std::numeric_limits<double>::quiet_NaN(), Moment(2001, 6, 15, 9, 5, 0),
                  u"6/15 9:05 AM"},
        OffsetRow{"past the last day the automation date holds the calendar goes on",
                  Moment(9999, 12, 31, 23, 0, 0), 2.0, Moment(10000, 1, 1, 1, 0, 0),
                  u"1/1 1:00 AM"},
        OffsetRow{"and comes back", Moment(10000, 1, 1, 1, 0, 0), -8.0,
                  Moment(9999, 12, 31, 17, 0, 0), u"12/31 5:00 PM"}),
    test::NameFromWhat());

// 1e12 hours is more than a hundred million years, so the shift is refused: the call returns false
// and the moment keeps its old value. The last call reuses the same variable to show that an
// ordinary offset is still accepted after a refusal.
TEST(ApplyZoneOffsetTest, AnOffsetBeyondEveryCalendarChangesNothing) {
  SystemTime t = Moment(2001, 6, 15, 9, 5, 0);
  EXPECT_FALSE(ApplyZoneOffset(t, 1e12));
  EXPECT_EQ(t, Moment(2001, 6, 15, 9, 5, 0));
  EXPECT_TRUE(ApplyZoneOffset(t, 1.0));
}

// Hours 0 and 12 both print as 12 and differ only in AM or PM; 13 prints as 1 PM. The hour is not
// padded but the minutes take two digits, so 9 and 5 give 9:05.
TEST(FormatClockTextTest, TwelveHourClockWithLeadingZeroMinutes) {
  const struct {
    int hour, minute;
    const char16_t* text;
  } cases[] = {
      {9, 5, u"6/15 9:05 AM"},   {9, 10, u"6/15 9:10 AM"},  {0, 30, u"6/15 12:30 AM"},
      {0, 0, u"6/15 12:00 AM"},  {12, 0, u"6/15 12:00 PM"}, {12, 9, u"6/15 12:09 PM"},
      {13, 59, u"6/15 1:59 PM"}, {23, 0, u"6/15 11:00 PM"}, {11, 59, u"6/15 11:59 AM"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatClockText(Moment(2001, 6, 15, c.hour, c.minute, 0)), QString::fromUtf16(c.text))
        << c.hour << ":" << c.minute;
}

TEST(MapGeometryTest, PlacesAndColumnsOnTheWorldMap) {
  const struct {
    int longitude, latitude;  // hundredths of a degree
    int x, y;
  } places[] = {
      {-12230, 4760, 40, 29},  // Seattle's marker corner
      {0, 0, 117, 57},          {-18000, 9000, 5, 5},
      {18000, -9000, 229, 109}, {-1, 1, 116, 56},  // truncated toward zero, not down
  };
  // The map runs from pixel 5 to 229 across and 5 to 109 down, which is 224 columns for 360
  // degrees and 104 rows for 180. Seattle's -12230 lies 5770 hundredths from the left edge: 5770 *
  // 224 / 36000 is 35.9, plus 5 is 40.9, and the fraction is dropped to give 40.
  for (const auto& p : places) {
    EXPECT_EQ(MapXFromLongitude(p.longitude), p.x) << p.longitude;
    EXPECT_EQ(MapYFromLatitude(p.latitude), p.y) << p.latitude;
  }
  // The inverse functions answer in degrees, not in the hundredths that the forward ones take.
  EXPECT_DOUBLE_EQ(LongitudeFromMapX(5), -180.0);
  EXPECT_DOUBLE_EQ(LongitudeFromMapX(229), 180.0);
  EXPECT_DOUBLE_EQ(LatitudeFromMapY(5), 90.0);
  EXPECT_DOUBLE_EQ(LatitudeFromMapY(109), -90.0);
  // The first and last sampled rows of the day and night line.
  EXPECT_NEAR(LatitudeFromMapY(20), 64.04, 0.01);
  // One row is 180 / 104, about 1.73 degrees. Row 19 is 14 rows below the top edge, so 90 - 24.23
  // gives 65.77; the tolerance of 0.01 is far too small to hide an error of one row.
  EXPECT_NEAR(LatitudeFromMapY(19), 65.77, 0.01);
  EXPECT_NEAR(LatitudeFromMapY(89), -55.38, 0.01);
}

struct TimeCalcRow {
  const char* what;
  SystemTime source;
  // Subtracting the first from source gives UTC, and adding the second gives the target's clock.
  // For 0:15 on 1 March with 5.5 and -8 that is 18:45 UTC, then 10:45 AM on 28 February.
  double sourceOffset, targetOffset;
  const char16_t* text;
};

class TimeCalcResultTest : public testing::TestWithParam<TimeCalcRow> {};

TEST_P(TimeCalcResultTest, ShowsTheSameMomentOnTheTargetsClock) {
  const TimeCalcRow& r = GetParam();
  EXPECT_EQ(TimeCalcResultText(r.source, r.sourceOffset, r.targetOffset),
            QString::fromUtf16(r.text));
}

// Going through UTC may leave the years that the chosen time lies in, as the rows at the
// calendar's ends show. An offset too large to apply yields a message in place of a clock text.
INSTANTIATE_TEST_SUITE_P(
    Rows, TimeCalcResultTest,
    testing::Values(
        // UTC 18:45 on 28 February.
        TimeCalcRow{"from plus 5.5 at 0:15 on 1 March to minus 8", Moment(2001, 3, 1, 0, 15, 0),
                    5.5, -8.0, u"2/28 10:45 AM"},
        // UTC 2:20 on the next day.
        TimeCalcRow{"from minus 3.5 at 22:50 to plus 9.5 the next day",
                    Moment(2001, 1, 15, 22, 50, 0), -3.5, 9.5, u"1/16 11:50 AM"},
        TimeCalcRow{"the same city shows the chosen time", Moment(2001, 7, 4, 0, 5, 0), -7.0, -7.0,
                    u"7/4 12:05 AM"},
        TimeCalcRow{"India to India keeps the half hour", Moment(2004, 2, 29, 23, 40, 0), 5.5, 5.5,
                    u"2/29 11:40 PM"},
        // The calendar's ends: a UTC moment in year 10000, and 1601 west of Greenwich.
        TimeCalcRow{"Seattle at 5 PM on the last day to Seattle", Moment(9999, 12, 31, 17, 0, 0),
                    -8.0, -8.0, u"12/31 5:00 PM"},
        TimeCalcRow{"Seattle at 5 PM on the last day to Tokyo", Moment(9999, 12, 31, 17, 0, 0),
                    -8.0, 9.0, u"1/1 10:00 AM"},
        TimeCalcRow{"Seattle at 3:59 PM on the last day to Tokyo", Moment(9999, 12, 31, 15, 59, 0),
                    -8.0, 9.0, u"1/1 8:59 AM"},
        TimeCalcRow{"the first day at midnight in Tokyo to Seattle", Moment(1601, 1, 1, 0, 0, 0),
                    9.0, -8.0, u"12/31 7:00 AM"},
        TimeCalcRow{"a damaged offset beyond every calendar", Moment(2001, 6, 15, 9, 5, 0), 1e12,
                    0.0, u"Date out of range"}),
    test::NameFromWhat());

}  // namespace
}  // namespace quorlith
