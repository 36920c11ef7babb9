/*
 * Runs the solar engine against tables of known answers and against itself. A place, a UTC offset,
 * a date and two twilight angles go into ComputeSunEvents, and the tests read back decimal hours,
 * twelve-hour clock fields, a day offset, a state per event and a day length. Smaller tests pin
 * the steps beneath it: counting days, splitting decimal hours and turning hours into a
 * twelve-hour clock. The last test holds the two-step path, ComputeSunTransit followed by
 * ComputeSunriseSunset, to the results of the full computation. No state passes from one test to
 * another, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <tuple>

#include "astro/sun_engine.h"
#include "unit/test_support.h"

namespace quorlith {
namespace {

// Shortens the tables and calls below. The events tested here depend on the calendar date, the
// place and the zone, so no time of day is passed.
SystemTime Date(int year, int month, int day) {
  return test::CalendarDate(year, month, day);
}

// A time as the twelve-hour display gives it: hour runs from 1 to 12, and pm is 0 or 1 so that it
// compares directly with the engine's field. Midnight is 12 with pm 0, noon is 12 with pm 1.
struct Clock {
  int hour, minute, pm;
};

// One place and date with the clock times expected for it. There is no field for a day offset, so
// a row fits only when its four events fall on the date itself.
struct WorkedRow {
  const char* what;
  // Degrees with east and north positive, and hours ahead of UTC. Seattle is therefore -122.33,
  // 47.61 and -8; a wrong sign moves the events by hours.
  double longitude, latitude, zone;
  int year, month, day;
  // Degrees of the sun below the horizon, given as positive numbers and separately for morning and
  // evening.
  double dawnAngle, duskAngle;
  Clock dawn, sunrise, sunset, dusk;
  // Truncated from the exact length, not taken from the displayed times. Seattle's 7:54 AM to 4:20
  // PM looks like 8 h 26 min, yet the row expects 8 h 25 min, because each value drops its own
  // seconds.
  int lengthHours, lengthMinutes;
};

// Turns each table row into a test of its own, so one failing place does not hide the others.
class SunEventsWorkedTest : public testing::TestWithParam<WorkedRow> {};

// The published worked values, to the minute.
TEST_P(SunEventsWorkedTest, GivesThePublishedClockTimes) {
  const WorkedRow& r = GetParam();
  const SunEvents e = ComputeSunEvents(r.longitude, r.latitude, r.zone,
                                       Date(r.year, r.month, r.day), r.dawnAngle, r.duskAngle);
  // Adds the row's label to the failures reported below it, which otherwise show just the two
  // differing numbers.
  SCOPED_TRACE(r.what);
  // The states come first because clock fields mean little for an event that does not take place.
  // EXPECT, unlike ASSERT, carries on after a failure, so one run lists the fields that differ.
  EXPECT_EQ(e.dawnState, SunEventState::Occurs);
  EXPECT_EQ(e.sunriseState, SunEventState::Occurs);
  EXPECT_EQ(e.sunsetState, SunEventState::Occurs);
  EXPECT_EQ(e.duskState, SunEventState::Occurs);
  EXPECT_EQ(e.dawnHour, r.dawn.hour);
  EXPECT_EQ(e.dawnMinute, r.dawn.minute);
  EXPECT_EQ(e.dawnPm, r.dawn.pm);
  EXPECT_EQ(e.sunriseHour, r.sunrise.hour);
  EXPECT_EQ(e.sunriseMinute, r.sunrise.minute);
  EXPECT_EQ(e.sunrisePm, r.sunrise.pm);
  EXPECT_EQ(e.sunsetHour, r.sunset.hour);
  EXPECT_EQ(e.sunsetMinute, r.sunset.minute);
  EXPECT_EQ(e.sunsetPm, r.sunset.pm);
  EXPECT_EQ(e.duskHour, r.dusk.hour);
  EXPECT_EQ(e.duskMinute, r.dusk.minute);
  EXPECT_EQ(e.duskPm, r.dusk.pm);
  EXPECT_EQ(e.dayLengthHours, r.lengthHours);
  EXPECT_EQ(e.dayLengthMinutes, r.lengthMinutes);
  // A sum other than 0 means that at least one event slid to a neighbouring date, which the clock
  // fields alone would not show.
  EXPECT_EQ(e.dawnDay + e.sunriseDay + e.sunsetDay + e.duskDay, 0);
}

// The Greenwich row gives dawn and dusk different angles, so swapping them would show. Its dusk
// angle of 9.0 takes the fixed rule: sunset 6:12 PM plus 1.5 hours is 7:42 PM.
INSTANTIATE_TEST_SUITE_P(Published, SunEventsWorkedTest,
                         testing::Values(WorkedRow{.what = "Seattle, winter solstice, civil",
                                                   .longitude = -122.33,
                                                   .latitude = 47.61,
                                                   .zone = -8,
                                                   .year = 2001,
                                                   .month = 12,
                                                   .day = 21,
                                                   .dawnAngle = 6.0,
                                                   .duskAngle = 6.0,
                                                   .dawn = {.hour = 7, .minute = 18, .pm = 0},
                                                   .sunrise = {.hour = 7, .minute = 54, .pm = 0},
                                                   .sunset = {.hour = 4, .minute = 20, .pm = 1},
                                                   .dusk = {.hour = 4, .minute = 56, .pm = 1},
                                                   .lengthHours = 8,
                                                   .lengthMinutes = 25},
                                         WorkedRow{.what = "Greenwich, equinox, fixed dusk",
                                                   .longitude = 0,
                                                   .latitude = 51.48,
                                                   .zone = 0,
                                                   .year = 2001,
                                                   .month = 3,
                                                   .day = 20,
                                                   .dawnAngle = 12.0,
                                                   .duskAngle = 9.0,
                                                   .dawn = {.hour = 4, .minute = 49, .pm = 0},
                                                   .sunrise = {.hour = 6, .minute = 2, .pm = 0},
                                                   .sunset = {.hour = 6, .minute = 12, .pm = 1},
                                                   .dusk = {.hour = 7, .minute = 42, .pm = 1},
                                                   .lengthHours = 12,
                                                   .lengthMinutes = 10}),
                         test::NameFromWhat());

// A calendar date and its distance in days from 1 January 2000, negative for earlier dates.
struct DayCountRow {
  int year, month, day;
  double n;
};

// January and February count in the year before; out-of-calendar dates go through.
TEST(SunDayCountTest, CountsWholeDaysSince2000) {
  // March 1 is 31 + 29 = 60 because 2000 is a leap year. Day 0 of March gives 59, the same as
  // February 29, and month 13 of 2000 gives 366, the same as January 2001. For 21 December 2001
  // the count is 366 + 354 = 720.
  const DayCountRow rows[] = {{.year = 2000, .month = 1, .day = 1, .n = 0},
                              {.year = 2000, .month = 2, .day = 1, .n = 31},
                              {.year = 2000, .month = 2, .day = 29, .n = 59},
                              {.year = 2000, .month = 3, .day = 1, .n = 60},
                              {.year = 2001, .month = 1, .day = 1, .n = 366},
                              {.year = 1999, .month = 12, .day = 31, .n = -1},
                              {.year = 2000, .month = 3, .day = 0, .n = 59},
                              {.year = 2000, .month = 13, .day = 1, .n = 366},
                              {.year = 2001, .month = 12, .day = 21, .n = 720}};
  for (const DayCountRow& r : rows) {
    // Exact comparison of doubles is right here, since whole numbers of this size have an exact
    // double form.
    EXPECT_EQ(SunDayCount(r.year, r.month, r.day), r.n) << r.year << "-" << r.month << "-" << r.day;
  }
}

// Decimal hours counted from midnight of the date, with the reading they must split into. The
// hours may be negative or pass 24; day then says how many dates away the moment lies.
struct SplitRow {
  double hours;
  ClockReading expected;
};

TEST(SplitEventTimeTest, TruncatesAndWrapsToTheTwelveHourClock) {
  // The expected values follow from rounding the day down, not towards zero. For -24.25 the day is
  // floor(-24.25 / 24) = -2, which leaves 23.75 hours, so 11:45 PM. Rounding towards zero would
  // give day -1 and a negative time of day. Exactly -24.0 is a midnight and belongs to day -1.
  const SplitRow rows[] = {
      // truncated, never rounded up to 7:00
      {.hours = 6.999, .expected = {.hour = 6, .minute = 59, .pm = 0, .day = 0}},
      // first hour after midnight
      {.hours = 0.75, .expected = {.hour = 12, .minute = 45, .pm = 0, .day = 0}},
      // noon is PM
      {.hours = 12.0, .expected = {.hour = 12, .minute = 0, .pm = 1, .day = 0}},
      {.hours = 13.5, .expected = {.hour = 1, .minute = 30, .pm = 1, .day = 0}},
      {.hours = 23.99, .expected = {.hour = 11, .minute = 59, .pm = 1, .day = 0}},
      // after the next midnight
      {.hours = 24.3, .expected = {.hour = 12, .minute = 18, .pm = 0, .day = 1}},
      {.hours = 24.0, .expected = {.hour = 12, .minute = 0, .pm = 0, .day = 1}},
      // before midnight
      {.hours = -0.5, .expected = {.hour = 11, .minute = 30, .pm = 1, .day = -1}},
      {.hours = -24.0, .expected = {.hour = 12, .minute = 0, .pm = 0, .day = -1}},
      {.hours = -24.25, .expected = {.hour = 11, .minute = 45, .pm = 1, .day = -2}},
      {.hours = 49.0, .expected = {.hour = 1, .minute = 0, .pm = 0, .day = 2}},
  };
  for (const SplitRow& r : rows) {
    const ClockReading c = SplitEventTime(r.hours);
    // The fields are compared one at a time, with the input hours in the message to tell which row
    // failed.
    EXPECT_EQ(c.hour, r.expected.hour) << r.hours;
    EXPECT_EQ(c.minute, r.expected.minute) << r.hours;
    EXPECT_EQ(c.pm, r.expected.pm) << r.hours;
    EXPECT_EQ(c.day, r.expected.day) << r.hours;
  }
}

// Converting a double to an int is undefined in C++ when the value is not a number or does not
// fit, so such input has to be caught before the conversion. The test asks for a displayable clock
// even then.
TEST(SplitEventTimeTest, TimesFarOffOrNoNumberStayOnTheClock) {
  // The finite values exceed what an int can count in days: 5.2e10 / 24 is about 2.167e9, just
  // above INT_MAX at about 2.147e9, while 1e12 is far beyond it.
  for (const double hours : {1e12, -1e12, HUGE_VAL, -HUGE_VAL, std::nan(""), 5.2e10, -5.2e10}) {
    const ClockReading c = SplitEventTime(hours);
    // Only the ranges are checked, because infinity and NaN have no true time of day to expect.
    EXPECT_GE(c.hour, 1) << hours;
    EXPECT_LE(c.hour, 12) << hours;
    EXPECT_GE(c.minute, 0) << hours;
    EXPECT_LE(c.minute, 59) << hours;
  }
  // The day keeps its sign when it is clamped: a time far in the past must not come out as a day
  // in the future.
  EXPECT_EQ(SplitEventTime(-1e12).day, INT_MIN) << "saturated, not wrapped";
  EXPECT_EQ(SplitEventTime(1e12).day, INT_MAX);
  // NaN lies in neither direction, so it gets no day offset instead of one of the limits.
  EXPECT_EQ(SplitEventTime(std::nan("")).day, 0);
}

// Input is the hour of a 24-hour clock, 0 to 23. The rows stand on both sides of the places where
// a plain remainder by 12 goes wrong: 0 and 12 would give 0, but must read 12.
TEST(To12HourClockTest, MapsMidnightAndNoonToTwelve) {
  const struct {
    int hour, twelveHour;
  } rows[] = {{.hour = 0, .twelveHour = 12},  {.hour = 1, .twelveHour = 1},
              {.hour = 11, .twelveHour = 11}, {.hour = 12, .twelveHour = 12},
              {.hour = 13, .twelveHour = 1},  {.hour = 23, .twelveHour = 11}};
  for (const auto& r : rows) EXPECT_EQ(To12HourClock(r.hour), r.twelveHour) << r.hour;
}

// Dusk angle 9.0 is a fixed 1.5 hours after sunset at any latitude; 9.1 is solved.
TEST(SunEventsDuskTest, NineDegreesIsSunsetPlusOneAndAHalfHours) {
  // The latitudes take in both hemispheres and the equator. On the equinox date the sun sets at
  // each of them, so there is a sunset to measure from.
  for (double latitude : {-33.9, 0.0, 30.0, 51.48, 64.0}) {
    const SunEvents fixed = ComputeSunEvents(0, latitude, 0, Date(2001, 3, 20), 12.0, 9.0);
    // Equality is exact because the rule is a plain addition to the unrounded sunset. Solving for
    // the angle and landing close to it would fail.
    EXPECT_EQ(fixed.duskTime, fixed.sunsetTime + 1.5) << latitude;
    const SunEvents solved = ComputeSunEvents(0, latitude, 0, Date(2001, 3, 20), 12.0, 9.1);
    // An angle only 0.1 degree deeper must leave the fixed rule, so 9.0 is matched as a special
    // value and not as part of a range.
    EXPECT_NE(solved.duskTime, solved.sunsetTime + 1.5) << latitude;
    EXPECT_GT(solved.duskTime, solved.sunsetTime) << latitude;
  }
  // Shows how far the two rules lie apart: with sunset at 6:12 PM, the solved 9.1 degree dusk
  // comes at 7:06 PM, while the fixed rule for 9.0 gives 7:42 PM.
  const SunEvents greenwich = ComputeSunEvents(0, 51.48, 0, Date(2001, 3, 20), 12.0, 9.1);
  EXPECT_EQ(greenwich.duskHour, 7);
  EXPECT_EQ(greenwich.duskMinute, 6);
}

TEST(SunEventsDuskTest, DawnAndDuskAnglesAreIndependent) {
  // Equal angles make the day symmetrical, which gives a check that needs no published value.
  const SunEvents equal = ComputeSunEvents(-122.33, 47.61, -8, Date(2001, 12, 21), 12.0, 12.0);
  // Solar noon is taken as the midpoint of sunrise and sunset; dawn and dusk at the same angle
  // must share that midpoint. The small tolerance below allows for rounding in the sums.
  const double noon = (equal.sunriseTime + equal.sunsetTime) / 2;
  EXPECT_NEAR((equal.dawnTime + equal.duskTime) / 2, noon, 1e-12);

  // Changes the dawn angle alone. A deeper sun means an earlier dawn, and dusk must stay equal to
  // the last bit, which fails if the dawn angle reaches the evening's calculation.
  const SunEvents deeper = ComputeSunEvents(-122.33, 47.61, -8, Date(2001, 12, 21), 18.0, 12.0);
  EXPECT_LT(deeper.dawnTime, equal.dawnTime);
  EXPECT_EQ(deeper.duskTime, equal.duskTime);
}

// Without a twilight method both angles are 0: the sun's centre on the horizon comes
// after the refracted sunrise and before the refracted sunset.
TEST(SunEventsDuskTest, ZeroAnglesFallInsideTheDay) {
  const SunEvents e = ComputeSunEvents(-122.33, 47.61, -8, Date(2001, 12, 21), 0.0, 0.0);
  EXPECT_GT(e.dawnTime, e.sunriseTime);
  // Bounds the gap to a quarter of an hour, so that a dawn in the right order but far into the day
  // still fails. Here the gap is about six minutes.
  EXPECT_LT(e.dawnTime - e.sunriseTime, 0.25);
  EXPECT_LT(e.duskTime, e.sunsetTime);
  EXPECT_LT(e.sunsetTime - e.duskTime, 0.25);
}

// A place and date where some events may be missing, with the state expected for each. No clock
// times are listed, since an event that does not occur has none to compare.
struct StateRow {
  const char* what;
  double longitude, latitude, zone;
  int year, month, day;
  double dawnAngle, duskAngle;
  // One field, horizon, serves both sunrise and sunset: in these rows the two either both occur or
  // are both missing for the same reason.
  SunEventState dawn, horizon, dusk;
  // Day length stays defined when the sun does not cross the horizon: 24 hours when it never sets,
  // 0 when it never rises.
  int lengthHours, lengthMinutes;
};

class SunEventsStateTest : public testing::TestWithParam<StateRow> {};

// The twilight states are checked apart from the horizon state because they vary independently:
// civil twilight can occur on a day without a sunrise, and twilight can last all night between an
// ordinary sunset and sunrise.
TEST_P(SunEventsStateTest, MarksEventsThatDoNotOccur) {
  const StateRow& r = GetParam();
  const SunEvents e = ComputeSunEvents(r.longitude, r.latitude, r.zone,
                                       Date(r.year, r.month, r.day), r.dawnAngle, r.duskAngle);
  SCOPED_TRACE(r.what);
  EXPECT_EQ(e.dawnState, r.dawn);
  EXPECT_EQ(e.sunriseState, r.horizon);
  EXPECT_EQ(e.sunsetState, r.horizon);
  EXPECT_EQ(e.duskState, r.dusk);
  EXPECT_EQ(e.dayLengthHours, r.lengthHours);
  EXPECT_EQ(e.dayLengthMinutes, r.lengthMinutes);
  // When the sun never crosses the horizon, the cosine of its hour angle lies outside -1 to 1 and
  // an arc cosine of it is NaN. The times must still be finite, so that later arithmetic and clock
  // splitting have a number to work on.
  EXPECT_TRUE(std::isfinite(e.sunriseTime) && std::isfinite(e.sunsetTime));
}

using S = SunEventState;
// In Tromso's midwinter the noon sun stands at about 90 - 69.65 - 23.44 = -3.1 degrees. That is
// above -6, so civil twilight occurs, but below -2, so a 2 degree twilight does not. The 9.0 dusk
// of that row has no sunset to count from and reports NoTwilight too. In Helsinki's midsummer the
// sun sinks only about 6.4 degrees at midnight and never reaches 18, so twilight lasts all night
// although the sun does set.
INSTANTIATE_TEST_SUITE_P(
    HighLatitudes, SunEventsStateTest,
    testing::Values(StateRow{.what = "Tromso midsummer: polar day",
                             .longitude = 18.96,
                             .latitude = 69.65,
                             .zone = 2,
                             .year = 2026,
                             .month = 6,
                             .day = 21,
                             .dawnAngle = 6.0,
                             .duskAngle = 6.0,
                             .dawn = S::TwilightAllNight,
                             .horizon = S::SunNeverSets,
                             .dusk = S::TwilightAllNight,
                             .lengthHours = 24,
                             .lengthMinutes = 0},
                    StateRow{.what = "Tromso midsummer, fixed dusk has no sunset to follow",
                             .longitude = 18.96,
                             .latitude = 69.65,
                             .zone = 2,
                             .year = 2026,
                             .month = 6,
                             .day = 21,
                             .dawnAngle = 6.0,
                             .duskAngle = 9.0,
                             .dawn = S::TwilightAllNight,
                             .horizon = S::SunNeverSets,
                             .dusk = S::TwilightAllNight,
                             .lengthHours = 24,
                             .lengthMinutes = 0},
                    StateRow{.what = "Tromso midwinter: polar night, civil twilight at noon",
                             .longitude = 18.96,
                             .latitude = 69.65,
                             .zone = 1,
                             .year = 2026,
                             .month = 12,
                             .day = 21,
                             .dawnAngle = 6.0,
                             .duskAngle = 6.0,
                             .dawn = S::Occurs,
                             .horizon = S::SunNeverRises,
                             .dusk = S::Occurs,
                             .lengthHours = 0,
                             .lengthMinutes = 0},
                    StateRow{.what = "Tromso midwinter: too dark for a shallow twilight",
                             .longitude = 18.96,
                             .latitude = 69.65,
                             .zone = 1,
                             .year = 2026,
                             .month = 12,
                             .day = 21,
                             .dawnAngle = 2.0,
                             .duskAngle = 9.0,
                             .dawn = S::NoTwilight,
                             .horizon = S::SunNeverRises,
                             .dusk = S::NoTwilight,
                             .lengthHours = 0,
                             .lengthMinutes = 0},
                    StateRow{.what = "Helsinki midsummer: white night",
                             .longitude = 24.94,
                             .latitude = 60.17,
                             .zone = 3,
                             .year = 2026,
                             .month = 6,
                             .day = 21,
                             .dawnAngle = 18.0,
                             .duskAngle = 18.0,
                             .dawn = S::TwilightAllNight,
                             .horizon = S::Occurs,
                             .dusk = S::TwilightAllNight,
                             .lengthHours = 18,
                             .lengthMinutes = 55},
                    StateRow{.what = "Seattle midsummer: 15 h 59 min, truncated",
                             .longitude = -122.33,
                             .latitude = 47.61,
                             .zone = -7,
                             .year = 2001,
                             .month = 6,
                             .day = 21,
                             .dawnAngle = 18.0,
                             .duskAngle = 18.0,
                             .dawn = S::Occurs,
                             .horizon = S::Occurs,
                             .dusk = S::Occurs,
                             .lengthHours = 15,
                             .lengthMinutes = 59}),
    test::NameFromWhat());

// The first and last dates of polar day and polar night in 2026. Each boundary is the
// engine's own: the hour-angle quotient q = (sin h0 - sin(lat) sin(decl)) /
// (cos(lat) cos(decl)) of its declination on that date, against the neighbouring date
// just outside, whose day length the engine gives as listed.
struct PolarBoundaryRow {
  const char* what;
  double longitude, latitude, zone;
  int year, month, day;          // inside the polar day or night
  int outsideMonth, outsideDay;  // the day before a first date, the day after a last
  // Expected for sunrise and sunset alike; it also decides whether the inside date's length must
  // be 24 hours or 0.
  SunEventState inside;
  // The length is 2 * acos(q) / 15 hours, truncated to the minute. For Tromso on 17 May,
  // acos(-0.99349) is about 173.46 degrees, which gives 23.128 hours, so 23 h 7 min.
  int outsideHours, outsideMinutes;
};

// Uses pairs of adjacent dates, so a shift of the boundary by a single day in either direction
// fails one half of the pair.
class SunPolarBoundaryTest : public testing::TestWithParam<PolarBoundaryRow> {};

TEST_P(SunPolarBoundaryTest, BeginsAndEndsOnTheEnginesOwnDates) {
  const PolarBoundaryRow& r = GetParam();
  // The 6.0 degree angles only fill the parameters; dawn and dusk are not looked at in this test.
  const SunEvents in =
      ComputeSunEvents(r.longitude, r.latitude, r.zone, Date(r.year, r.month, r.day), 6.0, 6.0);
  EXPECT_EQ(in.sunriseState, r.inside);
  EXPECT_EQ(in.sunsetState, r.inside);
  // Works for both kinds of row: SunNeverSets expects 24 hours, and the other state used in the
  // table, SunNeverRises, expects 0.
  EXPECT_EQ(in.dayLengthHours, r.inside == SunEventState::SunNeverSets ? 24 : 0);
  EXPECT_EQ(in.dayLengthMinutes, 0);

  // Takes its year from the same field as the inside date, so a row cannot describe a boundary
  // that falls across New Year.
  const SunEvents out = ComputeSunEvents(r.longitude, r.latitude, r.zone,
                                         Date(r.year, r.outsideMonth, r.outsideDay), 6.0, 6.0);
  EXPECT_EQ(out.sunriseState, SunEventState::Occurs);
  EXPECT_EQ(out.sunsetState, SunEventState::Occurs);
  // Checking the length as well as the state ties the row to the engine's declination: near the
  // boundary a tiny change in q moves the length by many minutes.
  EXPECT_EQ(out.dayLengthHours, r.outsideHours);
  EXPECT_EQ(out.dayLengthMinutes, r.outsideMinutes);
}

// A q below -1 means the sun never sets, above 1 that it never rises; between them it does both.
// The rows for a place cover the four turning points of its year, so sunrise and sunset are tested
// while they are appearing and while they are vanishing.
INSTANTIATE_TEST_SUITE_P(Tromso2026AndLongyearbyen2026, SunPolarBoundaryTest,
                         testing::Values(
                             // q = -1.00525 on 18 May (decl 19.615), -0.99349 on the 17th.
                             PolarBoundaryRow{.what = "Tromso polar day first",
                                              .longitude = 18.96,
                                              .latitude = 69.65,
                                              .zone = 2,
                                              .year = 2026,
                                              .month = 5,
                                              .day = 18,
                                              .outsideMonth = 5,
                                              .outsideDay = 17,
                                              .inside = S::SunNeverSets,
                                              .outsideHours = 23,
                                              .outsideMinutes = 7},
                             // q = -1.00348 on 25 July, -0.99178 on the 26th (decl 19.362).
                             PolarBoundaryRow{.what = "Tromso polar day last",
                                              .longitude = 18.96,
                                              .latitude = 69.65,
                                              .zone = 2,
                                              .year = 2026,
                                              .month = 7,
                                              .day = 25,
                                              .outsideMonth = 7,
                                              .outsideDay = 26,
                                              .inside = S::SunNeverSets,
                                              .outsideHours = 23,
                                              .outsideMinutes = 1},
                             // q = 1.00899 on 28 November (decl -21.350), 0.99943 on the 27th.
                             PolarBoundaryRow{.what = "Tromso polar night first",
                                              .longitude = 18.96,
                                              .latitude = 69.65,
                                              .zone = 1,
                                              .year = 2026,
                                              .month = 11,
                                              .day = 28,
                                              .outsideMonth = 11,
                                              .outsideDay = 27,
                                              .inside = S::SunNeverRises,
                                              .outsideHours = 0,
                                              .outsideMinutes = 15},
                             // q = 1.00352 on 14 January, 0.99370 on the 15th (decl -21.066).
                             PolarBoundaryRow{.what = "Tromso polar night last",
                                              .longitude = 18.96,
                                              .latitude = 69.65,
                                              .zone = 1,
                                              .year = 2026,
                                              .month = 1,
                                              .day = 14,
                                              .outsideMonth = 1,
                                              .outsideDay = 15,
                                              .inside = S::SunNeverRises,
                                              .outsideHours = 0,
                                              .outsideMinutes = 51},
                             // q = -1.02875 on 19 April (decl 11.276), -0.99854 on the 18th.
                             PolarBoundaryRow{.what = "Longyearbyen polar day first",
                                              .longitude = 15.63,
                                              .latitude = 78.22,
                                              .zone = 2,
                                              .year = 2026,
                                              .month = 4,
                                              .day = 19,
                                              .outsideMonth = 4,
                                              .outsideDay = 18,
                                              .inside = S::SunNeverSets,
                                              .outsideHours = 23,
                                              .outsideMinutes = 35},
                             // q = -1.00415 on 24 August, -0.97421 on the 25th (decl 10.650).
                             PolarBoundaryRow{.what = "Longyearbyen polar day last",
                                              .longitude = 15.63,
                                              .latitude = 78.22,
                                              .zone = 2,
                                              .year = 2026,
                                              .month = 8,
                                              .day = 24,
                                              .outsideMonth = 8,
                                              .outsideDay = 25,
                                              .inside = S::SunNeverSets,
                                              .outsideHours = 22,
                                              .outsideMinutes = 15},
                             // q = 1.02307 on 27 October (decl -12.876), 0.99337 on the 26th.
                             PolarBoundaryRow{.what = "Longyearbyen polar night first",
                                              .longitude = 15.63,
                                              .latitude = 78.22,
                                              .zone = 1,
                                              .year = 2026,
                                              .month = 10,
                                              .day = 27,
                                              .outsideMonth = 10,
                                              .outsideDay = 26,
                                              .inside = S::SunNeverRises,
                                              .outsideHours = 0,
                                              .outsideMinutes = 52},
                             // q = 1.02662 on 14 February, 0.99657 on the 15th (decl -12.574).
                             PolarBoundaryRow{.what = "Longyearbyen polar night last",
                                              .longitude = 15.63,
                                              .latitude = 78.22,
                                              .zone = 1,
                                              .year = 2026,
                                              .month = 2,
                                              .day = 14,
                                              .outsideMonth = 2,
                                              .outsideDay = 15,
                                              .inside = S::SunNeverRises,
                                              .outsideHours = 0,
                                              .outsideMinutes = 37}),
                         test::NameFromWhat());

// Astronomical dusk in a Seattle June falls after midnight: the clock of that moment,
// marked as the next day.
TEST(SunEventsDayTest, DuskAfterMidnightIsMarkedNextDay) {
  const SunEvents e = ComputeSunEvents(-122.33, 47.61, -7, Date(2001, 6, 21), 18.0, 18.0);
  // The decimal time keeps counting past 24 instead of starting again at 0, so dusk still sorts
  // after sunset. About 24.32 hours leaves 0.32 * 60 = 19 whole minutes, hence 12:19 AM with day
  // 1.
  EXPECT_NEAR(e.duskTime, 24.3, 0.05);
  EXPECT_EQ(e.duskDay, 1);
  EXPECT_EQ(e.duskHour, 12);
  EXPECT_EQ(e.duskMinute, 19);
  EXPECT_EQ(e.duskPm, 0);
  // The offset belongs to each event alone: a dusk on the next day must not carry dawn or sunset
  // with it.
  EXPECT_EQ(e.dawnDay, 0);
  EXPECT_EQ(e.sunsetDay, 0);
}

TEST(SunEventsDayTest, SunriseBeforeMidnightIsMarkedPreviousDay) {
  // A zone far behind the sun's longitude pulls the whole day back.
  const SunEvents e = ComputeSunEvents(67.5, 0.0, -2, Date(2026, 3, 20), 6.0, 6.0);
  // Longitude 67.5 puts the sun 4.5 hours ahead of UTC and the clock runs 2 hours behind it, 6.5
  // hours apart in all. A sunrise near 6:00 by the sun thus reads about -0.5 hours, which is
  // around 11:30 PM on the day before; sunset, near 11:30 AM, stays on the date.
  EXPECT_LT(e.sunriseTime, 0.0);
  EXPECT_EQ(e.sunriseDay, -1);
  EXPECT_EQ(e.sunrisePm, 1);
  EXPECT_EQ(e.sunriseHour, 11);
  EXPECT_EQ(e.sunsetDay, 0);
}

// World Time's line asks only for sunrise and sunset, with the sun's position taken once
// per column: the fields must be those of the full computation, polar days included.
TEST(SunriseSunsetTest, MatchesTheFullComputation) {
  // Both solstices, so polar day and polar night turn up at either end of the latitude range, and
  // a leap day.
  const SystemTime dates[] = {Date(2001, 6, 21), Date(2001, 12, 21), Date(2004, 2, 29)};
  for (const SystemTime& date : dates) {
    for (double longitude = -178.0; longitude <= 180.0; longitude += 22.5) {
      // Gives the whole-hour zone whose 15 degree band holds the longitude; the factor is 1/15.
      // For -178 it is floor(-185.5 / 15) + 1 = -12.
      const double zone = std::floor((longitude - 7.5) * 0.06666666666666667) + 1;
      // Computed outside the latitude loop on purpose: one transit must serve the whole column, so
      // nothing in it may depend on latitude or be altered by the calls that use it.
      const SunTransit transit = ComputeSunTransit(longitude, zone, date);
      for (double latitude = -89.0; latitude <= 89.0; latitude += 4.25) {
        // The two 15.0 angles affect only dawn and dusk, which the shorter path is not asked for
        // and which are not compared.
        const SunEvents full = ComputeSunEvents(longitude, latitude, zone, date, 15.0, 15.0);
        const SunEvents part = ComputeSunriseSunset(transit, latitude);
        SCOPED_TRACE(testing::Message() << date.wMonth << " " << longitude << " " << latitude);
        // Compared without a tolerance: the two paths must agree to the last bit, or a time close
        // to a full minute could display differently in the two places.
        EXPECT_EQ(part.sunriseTime, full.sunriseTime);
        EXPECT_EQ(part.sunsetTime, full.sunsetTime);
        EXPECT_EQ(part.sunriseState, full.sunriseState);
        // std::tie compares the four fields as one tuple of references, so a difference in any of
        // them fails the line.
        EXPECT_EQ(std::tie(part.sunriseHour, part.sunriseMinute, part.sunrisePm, part.sunriseDay),
                  std::tie(full.sunriseHour, full.sunriseMinute, full.sunrisePm, full.sunriseDay));
        EXPECT_EQ(std::tie(part.sunsetHour, part.sunsetMinute, part.sunsetPm, part.sunsetDay),
                  std::tie(full.sunsetHour, full.sunsetMinute, full.sunsetPm, full.sunsetDay));
        EXPECT_EQ(std::tie(part.dayLengthHours, part.dayLengthMinutes),
                  std::tie(full.dayLengthHours, full.dayLengthMinutes));
      }
    }
  }
}

}  // namespace
}  // namespace quorlith
