/*
 * Checks day/night handling in three stages: telling day from night at a given moment, sampling
 * where the terminator crosses the map's columns, and filling the columns where no crossing was
 * found. In a DayNightLine, y 0 marks a point without a crossing; sampling leaves such zeros, and
 * gap filling replaces them from neighbouring points. The table-driven suites pair a row struct
 * with one parameterised test. Gap-filling rows are built by hand through Line, so they depend on
 * no sun calculation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "tools/day_night_line.h"
#include "unit/test_support.h"

namespace quorlith {
namespace {

using test::Moment;

// Hours are on the 12-hour clock with a PM flag, so 12:30 AM is (12, 30, 0). The day offsets count
// from the day being classified: riseDay -1 puts the sunrise on the evening before, setDay 1 puts
// the sunset after the following midnight.
SunEvents Events(int riseHour, int riseMinute, int risePm, int setHour, int setMinute, int setPm,
                 int riseDay = 0, int setDay = 0) {
  // The two event states are not set here; they stay as SunEvents initialises them, and Polar
  // overrides them.
  SunEvents e;
  e.sunriseHour = riseHour;
  e.sunriseMinute = riseMinute;
  e.sunrisePm = risePm;
  e.sunsetHour = setHour;
  e.sunsetMinute = setMinute;
  e.sunsetPm = setPm;
  e.sunriseDay = riseDay;
  e.sunsetDay = setDay;
  return e;
}

// The clock times remain 6 AM and 6 PM on purpose of the check: at midnight they alone would give
// night, yet SunNeverSets must give day, so the state has to win over the times.
SunEvents Polar(SunEventState state) {
  SunEvents e = Events(6, 0, 0, 6, 0, 1);
  e.sunriseState = e.sunsetState = state;
  return e;
}

struct DaylightRow {
  // Passed to the name generator. GoogleTest needs unique names within one instantiation, so keep
  // this text distinct from row to row.
  const char* what;
  int hour, minute;  // local, 24-hour
  SunEvents events;
  Daylight expected;
};

class ClassifyDaylightTest : public testing::TestWithParam<DaylightRow> {};

// The daylight interval is half-open: with kSixToSix, 6:00 is already day and 17:59 still is, but
// 18:00 is night.
TEST_P(ClassifyDaylightTest, DayFromSunriseUntilSunset) {
  const DaylightRow& r = GetParam();
  EXPECT_EQ(ClassifyDaylight(Moment(2001, 6, 21, r.hour, r.minute, 0), r.events), r.expected);
}

const SunEvents kSixToSix = Events(6, 0, 0, 6, 0, 1);

// Rows with day offsets treat the events as repeating every 24 hours. Sunrise at 11:42 PM and
// sunset at 11:20 PM leave a night of 22 minutes, so 23:30 is night and 23:50 is day again. Sunset
// at 12:30 AM and sunrise at 1:10 AM leave 40 minutes, so 0:20 is lit by the previous day's sun
// and 0:45 is dark.
INSTANTIATE_TEST_SUITE_P(
    Rows, ClassifyDaylightTest,
    testing::Values(
        DaylightRow{"12:30 AM is before a 6:00 AM sunrise", 0, 30, kSixToSix, Daylight::Night},
        DaylightRow{"12:30 PM is before a 6:00 PM sunset", 12, 30, kSixToSix, Daylight::Day},
        DaylightRow{"sunrise itself is day", 6, 0, kSixToSix, Daylight::Day},
        DaylightRow{"the minute before sunrise is night", 5, 59, kSixToSix, Daylight::Night},
        DaylightRow{"the minute before sunset is day", 17, 59, kSixToSix, Daylight::Day},
        DaylightRow{"sunset itself is night", 18, 0, kSixToSix, Daylight::Night},
        DaylightRow{"where the sun never sets it is day at midnight", 0, 0,
                    Polar(SunEventState::SunNeverSets), Daylight::Day},
        DaylightRow{"where the sun never rises it is night at noon", 12, 0,
                    Polar(SunEventState::SunNeverRises), Daylight::Night},
        // Sunrise at 11:42 PM of the day before, sunset at 11:20 PM: night only between.
        DaylightRow{"a sunrise the evening before makes the small hours day", 0, 5,
                    Events(11, 42, 1, 11, 20, 1, -1, 0), Daylight::Day},
        DaylightRow{"between that sunset and the next sunrise it is night", 23, 30,
                    Events(11, 42, 1, 11, 20, 1, -1, 0), Daylight::Night},
        DaylightRow{"after the next sunrise it is day again", 23, 50,
                    Events(11, 42, 1, 11, 20, 1, -1, 0), Daylight::Day},
        // Sunrise at 1:10 AM, sunset at 12:30 AM of the next day.
        DaylightRow{"the sunset after midnight lights the small hours", 0, 20,
                    Events(1, 10, 0, 12, 30, 0, 0, 1), Daylight::Day},
        DaylightRow{"the short night after that sunset", 0, 45, Events(1, 10, 0, 12, 30, 0, 0, 1),
                    Daylight::Night}),
    test::NameFromWhat());

// The expected rows are where an independent ephemeris (bench/terminator_check.py)
// puts the terminator: the sun's centre at -0.8333 degrees.
struct CrossingRow {
  const char* what;
  SystemTime utc;
  // Must be a positive multiple of 4, as only those columns have a point.
  int x;
  // The map row of the crossing, or 0 when sampling finds none.
  int crossing;
};

class DayNightCrossingTest : public testing::TestWithParam<CrossingRow> {};

TEST_P(DayNightCrossingTest, SamplesTheColumnsRows) {
  const CrossingRow& r = GetParam();
  const DayNightLine line = FindDayNightCrossings(r.utc);
  // Points lie 4 pixels apart starting at x 4, so x 116 is index 28 and x 120 is index 29. The
  // check on point.x also catches a row whose x is no multiple of 4, which the integer division
  // would round down.
  const MapPoint& point = line[r.x / 4 - 1];
  EXPECT_EQ(point.x, r.x);
  EXPECT_EQ(point.y, r.crossing);
}

// A crossing is recorded on the lower of the two neighbouring rows it lies between: 22.30 gives
// 23. It therefore needs a sample on both sides. At 19.03, sampling from row 20 starts too late
// and gives 0, while at 19.06 a start on row 19 gives 20. At 90.22 the row below the terminator
// lies past the last sample, so the result is 0 again.
INSTANTIATE_TEST_SUITE_P(
    Rows, DayNightCrossingTest,
    testing::Values(
        // Terminator at 65.72 N (row 19.03): between rows 19 and 20.
        CrossingRow{"west of x 120 sampling starts on row 20", Moment(2001, 6, 21, 0, 0, 0), 116,
                    0},
        // Terminator at 65.67 N (row 19.06).
        CrossingRow{"from x 120 on sampling starts on row 19", Moment(2001, 6, 21, 0, 0, 0), 120,
                    20},
        // Terminator at 55.16 S (row 88.87).
        CrossingRow{"a terminator above row 89 is found on it", Moment(2001, 6, 21, 12, 0, 0), 84,
                    89},
        // Terminator at 57.50 S (row 90.22).
        CrossingRow{"row 90 is not sampled", Moment(2001, 6, 21, 12, 0, 0), 148, 0},
        // Terminator at 60.06 N (row 22.30).
        CrossingRow{"a December evening column", Moment(2001, 12, 21, 12, 0, 0), 144, 23}),
    test::NameFromWhat());

TEST(DayNightLineTest, PointsRunAcrossTheMapAndTheLastThreeAreNeverSampled) {
  const DayNightLine line = FindDayNightCrossings(Moment(2001, 12, 21, 12, 0, 0));
  for (int i = 0; i < kDayNightPoints; ++i) EXPECT_EQ(line[i].x, 4 * (i + 1));
  // These points keep y 0 after sampling; FillDayNightGaps has to supply them.
  for (int i = kDayNightSampledPoints; i < kDayNightPoints; ++i) EXPECT_EQ(line[i].y, 0);
  for (const MapPoint& p : line) {
    if (p.y) {
      // The first sampled row has no earlier sample to differ from, so the smallest possible
      // crossing is one row further down.
      EXPECT_TRUE(p.y >= FirstSampleRow(p.x) + 1 && p.y <= kLastSampleRow) << p.x;
    }
  }
}

TEST(DayNightLineTest, AtTheEquinoxNoColumnCrossesAndTheLineStaysOnTheTopEdge) {
  // The terminator runs along two meridians that no sampled column meets.
  const DayNightLine line = ComputeDayNightLine(Moment(2001, 3, 20, 12, 0, 0));
  // This agrees with the gap-filling row where a line of zeros stays zero: without one crossing
  // there is no neighbour to fill from.
  EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](const MapPoint& p) { return p.y == 0; }));
}

// A line given by its points' y: every point `rest` except those listed.
DayNightLine Line(int rest, std::initializer_list<std::pair<int, int>> at) {
  DayNightLine line;
  // Uses the same x values as the sampled line. FillDayNightGapsTest compares whole lines, so x
  // has to match as well as y.
  for (int i = 0; i < kDayNightPoints; ++i) line[i] = {4 * (i + 1), rest};
  // Pairs may come in any order, and a repeated index takes its last y. The index is not checked,
  // so it must be below kDayNightPoints.
  for (const auto& [index, y] : at) line[index].y = y;
  return line;
}

struct FillRow {
  const char* what;
  // A y of 0 marks a point to fill; other values are crossings that must come through unchanged.
  DayNightLine given;
  DayNightLine filled;
};

// Smaller y is further up the map. An inner run continues the direction of the two points before
// it, one row per point, for half its length rounded down, then steps back for the rest. With only
// one point before it there is no direction to continue, so the position decides: y 25 sets off
// upwards, y 80 downwards.
class FillDayNightGapsTest : public testing::TestWithParam<FillRow> {};

TEST_P(FillDayNightGapsTest, FillsEveryRunFromItsNeighbours) {
  // The fill works in place and the parameter is const, so it needs a copy.
  DayNightLine line = GetParam().given;
  FillDayNightGaps(line);
  EXPECT_EQ(line, GetParam().filled);
}

// After 40, 35 a run of four climbs two rows and returns: 34, 33, 34, 35. After 35, 40 a run of
// three takes one step down and two back: 41, 40, 39. The last three points never turn back: 30,
// 28 leads to 27, 26, 25. Limiting to rows 1 to 118 happens at each step, so after 4, 2 the run of
// six is 1, 1, 1, 2, 3, 4, with the return starting from the limited value.
INSTANTIATE_TEST_SUITE_P(
    Rows, FillDayNightGapsTest,
    testing::Values(FillRow{"without any crossing nothing is filled", Line(0, {}), Line(0, {})},
                    FillRow{"a leading run takes the first crossing",
                            Line(50, {{0, 0}, {1, 0}, {2, 0}, {3, 33}}),
                            Line(50, {{0, 33}, {1, 33}, {2, 33}, {3, 33}})},
                    FillRow{"a run after a rise goes on up and turns back at its middle",
                            Line(50, {{10, 40}, {11, 35}, {12, 0}, {13, 0}, {14, 0}, {15, 0}}),
                            Line(50, {{10, 40}, {11, 35}, {12, 34}, {13, 33}, {14, 34}, {15, 35}})},
                    FillRow{"a run after a fall goes on down and turns back",
                            Line(50, {{10, 35}, {11, 40}, {12, 0}, {13, 0}, {14, 0}}),
                            Line(50, {{10, 35}, {11, 40}, {12, 41}, {13, 40}, {14, 39}})},
                    FillRow{"a run after a level stretch goes down first",
                            Line(50, {{12, 0}, {13, 0}}), Line(50, {{12, 51}, {13, 50}})},
                    FillRow{"a run from point 1 near the top sets off upwards",
                            Line(50, {{0, 25}, {1, 0}, {2, 0}}),
                            Line(50, {{0, 25}, {1, 24}, {2, 25}})},
                    FillRow{"a run from point 1 near the bottom sets off downwards",
                            Line(50, {{0, 80}, {1, 0}, {2, 0}}),
                            Line(50, {{0, 80}, {1, 81}, {2, 80}})},
                    FillRow{"the unsampled end carries on a rise",
                            Line(50, {{55, 30}, {56, 28}, {57, 0}, {58, 0}, {59, 0}}),
                            Line(50, {{55, 30}, {56, 28}, {57, 27}, {58, 26}, {59, 25}})},
                    FillRow{"the unsampled end carries on a fall",
                            Line(50, {{55, 86}, {56, 88}, {57, 0}, {58, 0}, {59, 0}}),
                            Line(50, {{55, 86}, {56, 88}, {57, 89}, {58, 90}, {59, 91}})},
                    FillRow{"the unsampled end stays level after a level stretch",
                            Line(20, {{57, 0}, {58, 0}, {59, 0}}), Line(20, {})},
                    FillRow{"filled points stay inside the map's frame",
                            Line(50, {{8, 4},
                                      {9, 2},
                                      {10, 0},
                                      {11, 0},
                                      {12, 0},
                                      {13, 0},
                                      {14, 0},
                                      {15, 0},
                                      {57, 0},
                                      {58, 0},
                                      {59, 0},
                                      {56, 118},
                                      {55, 116}}),
                            Line(50, {{8, 4},
                                      {9, 2},
                                      {10, 1},
                                      {11, 1},
                                      {12, 1},
                                      {13, 2},
                                      {14, 3},
                                      {15, 4},
                                      {56, 118},
                                      {55, 116},
                                      {57, 118},
                                      {58, 118},
                                      {59, 118}})}),
    test::NameFromWhat());

}  // namespace
}  // namespace quorlith
