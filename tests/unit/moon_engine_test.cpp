/*
 * Checks the moon calculation from a calendar date to the text shown. A date becomes a Julian day,
 * from which the age, the lit fraction, the distance and the lunation number are worked out;
 * BuildMoonReport gathers them and FormatMoonValues turns them into strings. The parts are tested
 * singly and then together, against fixed figures, equations that must hold, or ranges. Mind the
 * months: JulianDayFromDate counts them from 0, while BuildMoonReport takes 1 to 12.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cmath>

#include "astro/moon_engine.h"
#include "astro/moon_format.h"
#include "unit/test_support.h"

namespace quorlith {
namespace {

struct JulianDayCase {
  const char* what;
  int year, month, day, hour, minute, second;
  double jd;
};

class JulianDayTest : public testing::TestWithParam<JulianDayCase> {};

TEST_P(JulianDayTest, SwitchesToGregorianOnTheFifthOfOctober1582) {
  const JulianDayCase& c = GetParam();
  // The comparison can be exact because the expected days end in .0, .25 or .5, which a double
  // holds without rounding.
  EXPECT_EQ(JulianDayFromDate(c.year, c.month - 1, c.day, c.hour, c.minute, c.second), c.jd);
}

// The skipped 5 October is already reckoned as Gregorian, so it comes out ten days before 15
// October and nine days before 4 October, the date that precedes it in the table.
INSTANTIATE_TEST_SUITE_P(
    Dates, JulianDayTest,
    testing::Values(JulianDayCase{"2000-01-01", 2000, 1, 1, 0, 0, 0, 2451544.5},
                    // The last Julian date, then the ten days the reform skipped.
                    JulianDayCase{"1582-10-04 last Julian date", 1582, 10, 4, 0, 0, 0, 2299159.5},
                    JulianDayCase{"1582-10-05 skipped", 1582, 10, 5, 0, 0, 0, 2299150.5},
                    JulianDayCase{"1582-10-15 first Gregorian date", 1582, 10, 15, 0, 0, 0,
                                  2299160.5},
                    // January and February count as months 13 and 14 of the year before.
                    JulianDayCase{"2000-02-29", 2000, 2, 29, 0, 0, 0, 2451603.5},
                    JulianDayCase{"2000-03-01", 2000, 3, 1, 0, 0, 0, 2451604.5},
                    JulianDayCase{"1900-03-01", 1900, 3, 1, 0, 0, 0, 2415079.5},
                    // Noon and the time factor 1/86400.
                    JulianDayCase{"2000-01-01 noon", 2000, 1, 1, 12, 0, 0, 2451545.0},
                    JulianDayCase{"2000-01-01 18h", 2000, 1, 1, 18, 0, 0, 2451545.25}),
    test::NameFromWhat());

// A Julian day starts at noon, so a calendar day runs from one .5 to the next. The last case,
// 2451545.4, is 21:36 on 1 January and must not slip to the 2nd. Days 2299159.5 and 2299160.5 are
// neighbours although their dates are eleven apart.
TEST(CalendarFromJulianDayTest, InvertsAcrossTheReform) {
  struct Case {
    double jd;
    int year, month, day;
  } const cases[] = {
      {2451544.5, 2000, 1, 1},   {2451603.5, 2000, 2, 29},  {2299159.5, 1582, 10, 4},
      {2299160.5, 1582, 10, 15}, {2444238.5, 1979, 12, 31}, {2451545.4, 2000, 1, 1},
  };
  for (const Case& c : cases) {
    int y = 0, m = 0, d = 0;
    CalendarFromJulianDay(c.jd, y, m, d);
    EXPECT_EQ(y, c.year) << c.jd;
    EXPECT_EQ(m, c.month) << c.jd;
    EXPECT_EQ(d, c.day) << c.jd;
  }
}

// Reference values from a separate transcription of the formulas in Python, in the
// same double arithmetic; four ulps catch a rounded pi or angles reduced before a sine.
TEST(TrueNewMoonTest, MatchesAnIndependentTranscription) {
  // The argument counts lunations and the result is a Julian day: the two cases lie 6236 apart and
  // their results about 184153.2 days, which is 29.53 days for one step.
  EXPECT_DOUBLE_EQ(TrueNewMoon(1236.0), 2451520.439625257);
  EXPECT_DOUBLE_EQ(TrueNewMoon(-5000.0), 2267367.2437607963);
}

TEST(MoonStateTest, MatchesAnIndependentTranscription) {
  // The report test below uses the same instant, so these figures can be followed into its text:
  // 0.0578 of a day is 1.387 hours, shown as 1 Hr 23 Mn.
  const MoonState s = ComputeMoonState(2451911.0);  // 1 January 2001, 12:00
  EXPECT_DOUBLE_EQ(s.illuminated, 0.36091778811712305);
  EXPECT_DOUBLE_EQ(s.ageDays, 6.057816182539215);
  EXPECT_DOUBLE_EQ(s.distanceKm, 397160.1400621338);
}

TEST(SolveKeplerTest, SatisfiesKeplersEquation) {
  for (double m : {0.0, 1.0, 90.0, 179.0, 250.0, 359.5}) {
    for (double e : {0.016718, 0.0549, 0.5}) {
      const double ecc = SolveKepler(m, e);
      // Puts the result back into E - e * sin(E) = M, so no table of solutions is needed. The mean
      // anomaly goes in as degrees and the eccentric anomaly comes back in radians, hence the
      // factor on the right.
      EXPECT_NEAR(ecc - e * std::sin(ecc), m * 0.017453292519943295, 1e-9) << m << " " << e;
    }
  }
}

TEST(SolveKeplerTest, ReturnsOnInputThatNeverConverges) {
  // A NaN step never passes the tolerance test; the pass cap must end the loop.
  EXPECT_TRUE(std::isnan(SolveKepler(std::nan(""), 0.016718)));
}

struct PhaseCase {
  const char* what;
  double age;
  int index;
  const char* name;
};

class MoonPhaseIndexTest : public testing::TestWithParam<PhaseCase> {};

// A bucket includes its lower edge and excludes its upper one. The edges listed fit 1.6875 +
// 3.6875 * (index - 1): index 4 starts at 12.75 and index 8 at 27.5. These edges are exact in
// binary, so testing right on them is reliable.
TEST_P(MoonPhaseIndexTest, BucketsStartAtTheirLowerEdge) {
  const PhaseCase& c = GetParam();
  EXPECT_EQ(MoonPhaseIndex(c.age), c.index) << c.age;
  EXPECT_STREQ(MoonPhaseNames[MoonPhaseIndex(c.age)], c.name) << c.age;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, MoonPhaseIndexTest,
    testing::Values(PhaseCase{"age 0", 0.0, 0, "New Moon"},
                    PhaseCase{"age 1.6874", 1.6874, 0, "New Moon"},
                    PhaseCase{"age 1.6875", 1.6875, 1, "Waxing Crescent Moon"},
                    PhaseCase{"age 5.375", 5.375, 2, "Moon in its first quarter"},
                    PhaseCase{"age 12.75", 12.75, 4, "Full Moon"},
                    PhaseCase{"age 23.8125", 23.8125, 7, "Waning Crescent Moon"},
                    PhaseCase{"age 27.4999", 27.4999, 7, "Waning Crescent Moon"},
                    // The ninth bucket repeats the name instead of wrapping to new.
                    PhaseCase{"age 27.5", 27.5, 8, "Waning Crescent Moon"},
                    PhaseCase{"age 29.53", 29.53, 8, "Waning Crescent Moon"}),
    test::NameFromWhat());

// The fraction .999 is 1438.56 minutes. Taking off 23 full hours, 1380 minutes, leaves 58.56,
// which is cut to 58 and not rounded to 59.
TEST(SplitMoonAgeTest, MinutesComeFromTheWholeFraction) {
  const MoonAge age = SplitMoonAge(3.999);
  EXPECT_EQ(age.days, 3);
  EXPECT_EQ(age.hours, 23);
  EXPECT_EQ(age.minutes, 58);
}

// The expected strings are the finished rows, while the lunation is also compared as a number
// before it is formatted.
struct ReportCase {
  const char* what;
  int year, month, day, hour, minute, second;
  const char* age;
  const char* phase;
  const char* percent;
  int lunation;
  const char* distance;  // nullptr where no figure is known
};

class MoonReportTest : public testing::TestWithParam<ReportCase> {};

TEST_P(MoonReportTest, MatchesTheFiguresShown) {
  const ReportCase& c = GetParam();
  const MoonReport r = BuildMoonReport(c.year, c.month, c.day, c.hour, c.minute, c.second);
  const auto values = FormatMoonValues(r);
  EXPECT_EQ(values[0], QString::fromLatin1(c.age));
  EXPECT_EQ(values[1], QString::fromLatin1(c.phase));
  EXPECT_EQ(values[2], QString::fromLatin1(c.percent));
  EXPECT_EQ(r.lunation, c.lunation);
  EXPECT_EQ(values[3], QString::number(c.lunation));
  if (c.distance) {
    EXPECT_EQ(values[4], QString::fromLatin1(c.distance));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dates, MoonReportTest,
    testing::Values(
        // The lunation search looks half a day ahead, so the count has already
        // moved on while the age still reads nearly a full month.
        ReportCase{"2000-01-06 lunation already counted", 2000, 1, 6, 18, 14, 0,
                   "29 Days 12 Hr 30 Mn", "Waning Crescent Moon", "0.00 %", 953, nullptr},
        ReportCase{"2001-01-01 noon", 2001, 1, 1, 12, 0, 0, "6 Days 1 Hr 23 Mn",
                   "Moon in its first quarter", "36.09 %", 965, "397160.14 Km"}),
    test::NameFromWhat());

TEST(BuildMoonReportTest, LateAgeUsesTheNinthBucket) {
  const MoonReport r = BuildMoonReport(2000, 1, 6, 18, 14, 0);
  EXPECT_EQ(r.phaseIndex, 8);
  // At an age of almost a full cycle the lit part is close to zero again, so the tolerance is kept
  // small enough to tell it from a thin crescent.
  EXPECT_NEAR(r.illuminated, 0.000001, 0.000002);
}

TEST(BuildMoonReportTest, LunationStartOfJanuary2000IsAtAQuarterPastSix) {
  // The added 0.5 is the half day by which the lunation search looks ahead. From 18:14 it reaches
  // 06:14 the next day, which is past the new moon at 18:15, so that new moon is found and not the
  // one a month before.
  const double start = FindLunationStart(JulianDayFromDate(2000, 0, 6, 18, 14, 0) + 0.5);
  const double expected = JulianDayFromDate(2000, 0, 6, 18, 15, 0);
  EXPECT_NEAR(start, expected, 1.0 / 1440);
}

TEST(BuildMoonReportTest, LunationsBefore1923AreNegative) {
  // Lunation 953 belongs to January 2000. Going back 5161 lunations of 29.53 days reaches the
  // autumn of 1582, and 953 - 5161 = -4208.
  EXPECT_EQ(BuildMoonReport(1582, 10, 15, 0, 0, 0).lunation, -4208);
}

// The loop covers 60 days, about two cycles, so the age passes its wrap back to zero. Steps of 7
// hours do not divide a day evenly and therefore sample different hours. The age must stay
// strictly below the length of the cycle.
TEST(MoonStateTest, StaysInsideItsRangesOverACycle) {
  const double start = JulianDayFromDate(2024, 0, 1, 0, 0, 0);
  for (int hour = 0; hour < 24 * 60; hour += 7) {
    const MoonState s = ComputeMoonState(start + hour / 24.0);
    EXPECT_GE(s.ageDays, 0.0);
    EXPECT_LT(s.ageDays, 29.53058868);
    EXPECT_GE(s.illuminated, 0.0);
    EXPECT_LE(s.illuminated, 1.0);
    EXPECT_GT(s.distanceKm, 356000.0);
    EXPECT_LT(s.distanceKm, 407000.0);
  }
}

TEST(MoonFormatTest, PrintsWithTheDialogsFormats) {
  EXPECT_EQ(FormatMoonAge(3, 23, 58), u"3 Days 23 Hr 58 Mn");
  // The lit part is passed as a fraction of 1 and multiplied by 100 for the text.
  EXPECT_EQ(FormatIlluminatedPercent(0.3609), u"36.09 %");
  EXPECT_EQ(FormatIlluminatedPercent(1.0), u"100.00 %");
  EXPECT_EQ(FormatLunation(-4208), u"-4208");
  EXPECT_EQ(FormatMoonDistance(397160.14), u"397160.14 Km");
}

TEST(MoonFormatTest, MapsEveryPhaseNameToItsPicture) {
  // Picture 187 stands twice because indexes 7 and 8 share one name, and the lookup goes by name.
  const int expected[9] = {186, 189, 183, 190, 184, 188, 185, 187, 187};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(MoonPhaseBitmapId(QString::fromLatin1(MoonPhaseNames[i])), expected[i]) << i;
  }
  // The match is case sensitive, and a name that is not known gives 0.
  EXPECT_EQ(MoonPhaseBitmapId(u"new moon"), 0);
  EXPECT_EQ(MoonPhaseBitmapId(u""), 0);
}

}  // namespace
}  // namespace quorlith
