/*
 * Checks how a zone's stored rules decide whether daylight time holds and what its offset from UTC
 * is. The tests climb in layers: first the day of the month a yearly rule falls on, then the
 * daylight decision for a given date, then the flag and offset read from zone records under a set
 * clock. WriteZone fills the store for the last layer, and a test sets the clock before it asks
 * for a flag or offset. Two tests give UTC and local time different dates to show which of them
 * each step uses. Rules out of range must give no daylight time, not an error.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "store/settings_store.h"
#include "store/zone_clock.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Weekdays count from 0 for Sunday to 6 for Saturday. Occurrences run from 1 to 5, where 5 means
// the last such weekday even in a month that has four. An expected day of 0 means the arguments
// name no day.
struct TransitionCase {
  const char* what;
  int year, month, occurrence, weekday;
  int day;  // from a calendar
};

class TransitionDayTest : public testing::TestWithParam<TransitionCase> {};

TEST_P(TransitionDayTest, NamesTheDayOfTheRule) {
  const TransitionCase& c = GetParam();
  // 1 April 2026 is a Wednesday, so the first Sunday is four days on, the 5th. For occurrence 5 in
  // October 2026, the Sundays are 4, 11, 18 and 25; a fifth would be the 32nd, so the answer stays
  // at 25.
  EXPECT_EQ(FindTransitionDayInYear(c.year, c.month, c.occurrence, c.weekday), c.day) << c.what;
}

// The month's length decides whether a fifth weekday exists, so the rows include months of 28, 29,
// 30 and 31 days. The closing rows put one argument at a time just outside its range.
INSTANTIATE_TEST_SUITE_P(
    Calendar, TransitionDayTest,
    testing::Values(
        TransitionCase{"first Sunday of April 2026", 2026, 4, 1, 0, 5},
        TransitionCase{"first Sunday of April 2027 (the 1st is a Thursday)", 2027, 4, 1, 0, 4},
        TransitionCase{"October 2026 has four Sundays: the fourth", 2026, 10, 5, 0, 25},
        TransitionCase{"October 2027 has five Sundays: the fifth", 2027, 10, 5, 0, 31},
        TransitionCase{"fourth Sunday of October 2027", 2027, 10, 4, 0, 24},
        TransitionCase{"US start 2026: second Sunday of March", 2026, 3, 2, 0, 8},
        TransitionCase{"US end 2026: first Sunday of November", 2026, 11, 1, 0, 1},
        TransitionCase{"US start 2027", 2027, 3, 2, 0, 14},
        TransitionCase{"US end 2027", 2027, 11, 1, 0, 7},
        TransitionCase{"EU start 2026: last Sunday of March", 2026, 3, 5, 0, 29},
        TransitionCase{"EU start 2027", 2027, 3, 5, 0, 28},
        TransitionCase{"29 February 2024 is the fifth Thursday", 2024, 2, 5, 4, 29},
        TransitionCase{"fourth Thursday of February 2024", 2024, 2, 4, 4, 22},
        TransitionCase{"February 2024 has four Fridays", 2024, 2, 5, 5, 23},
        TransitionCase{"no 29 February in 2026: last Sunday is the 22nd", 2026, 2, 5, 0, 22},
        TransitionCase{"30 April 2026 is the fifth Thursday", 2026, 4, 5, 4, 30},
        TransitionCase{"31 April would be a Friday; the last Friday is the 24th", 2026, 4, 5, 5,
                       24},
        TransitionCase{"last Saturday of December 2026", 2026, 12, 5, 6, 26},
        TransitionCase{"first Monday of January 2000", 2000, 1, 1, 1, 3},
        TransitionCase{"month 0", 2026, 0, 1, 0, 0}, TransitionCase{"month 13", 2026, 13, 1, 0, 0},
        TransitionCase{"occurrence 0", 2026, 4, 0, 0, 0},
        TransitionCase{"occurrence 6", 2026, 4, 6, 0, 0},
        TransitionCase{"weekday 7", 2026, 4, 1, 7, 0},
        TransitionCase{"weekday -1", 2026, 4, 1, -1, 0}),
    test::NameFromWhat());

// Both rules have the same type and the one that ends daylight time comes first, so swapping them
// still compiles and turns a northern zone into a southern one.
struct DaylightCase {
  const char* what;
  ZoneRule standardBegins, daylightBegins;
  int month, day;
  bool daylight;
};

// The fields are month, occurrence and weekday, in that order. The names tell the northern use:
// the southern rows pass this same October rule as the start of daylight time and the March rule
// as its end.
constexpr ZoneRule kEndLastSundayOctober{10, 5, 0};
constexpr ZoneRule kStartFirstSundayApril{4, 1, 0};
constexpr ZoneRule kEndLastSundayMarch{3, 5, 0};
constexpr ZoneRule kEndThirdSundayApril{4, 3, 0};

class DaylightTimeTest : public testing::TestWithParam<DaylightCase> {};

TEST_P(DaylightTimeTest, DecidesByMonthThenDay) {
  const DaylightCase& c = GetParam();
  // Both transition days count as standard time: with a start on 5 April and an end on 25 October,
  // daylight time runs from 6 April to 24 October. A start month later than the end month wraps
  // over the new year. Within a single month there is no wrap: with the end on 5 April and the
  // start on 19 April, the 2nd, 10th and 25th are all standard time.
  EXPECT_EQ(IsDaylightTime(c.standardBegins, c.daylightBegins, 2026, c.month, c.day), c.daylight)
      << c.what;
}

// In 2026: first Sunday of April the 5th, third the 19th, last Sunday of March the 29th,
// of October the 25th.
INSTANTIATE_TEST_SUITE_P(
    Rules, DaylightTimeTest,
    testing::Values(
        DaylightCase{"north, start day", kEndLastSundayOctober, kStartFirstSundayApril, 4, 5,
                     false},
        DaylightCase{"north, day after start", kEndLastSundayOctober, kStartFirstSundayApril, 4, 6,
                     true},
        DaylightCase{"north, end day", kEndLastSundayOctober, kStartFirstSundayApril, 10, 25,
                     false},
        DaylightCase{"north, day before end", kEndLastSundayOctober, kStartFirstSundayApril, 10, 24,
                     true},
        DaylightCase{"north, 1 January", kEndLastSundayOctober, kStartFirstSundayApril, 1, 1,
                     false},
        DaylightCase{"south, day after start", kEndLastSundayMarch, kEndLastSundayOctober, 10, 26,
                     true},
        DaylightCase{"south, start day", kEndLastSundayMarch, kEndLastSundayOctober, 10, 25, false},
        DaylightCase{"south, 31 December", kEndLastSundayMarch, kEndLastSundayOctober, 12, 31,
                     true},
        DaylightCase{"south, day before end", kEndLastSundayMarch, kEndLastSundayOctober, 3, 28,
                     true},
        DaylightCase{"south, end day", kEndLastSundayMarch, kEndLastSundayOctober, 3, 29, false},
        DaylightCase{"south, 15 June", kEndLastSundayMarch, kEndLastSundayOctober, 6, 15, false},
        DaylightCase{"same month, between", kEndThirdSundayApril, kStartFirstSundayApril, 4, 10,
                     true},
        DaylightCase{"same month, start day", kEndThirdSundayApril, kStartFirstSundayApril, 4, 5,
                     false},
        DaylightCase{"same month, end day", kEndThirdSundayApril, kStartFirstSundayApril, 4, 19,
                     false},
        DaylightCase{"same month, other month", kEndThirdSundayApril, kStartFirstSundayApril, 5, 10,
                     false},
        DaylightCase{"same month, start after end, after start", kStartFirstSundayApril,
                     kEndThirdSundayApril, 4, 25, false},
        DaylightCase{"same month, start after end, before end", kStartFirstSundayApril,
                     kEndThirdSundayApril, 4, 2, false},
        DaylightCase{"same month, start after end, between", kStartFirstSundayApril,
                     kEndThirdSundayApril, 4, 10, false},
        DaylightCase{"standard month 0", ZoneRule{0, 5, 0}, kStartFirstSundayApril, 7, 15, false},
        DaylightCase{"daylight rule without a month", kEndLastSundayOctober, ZoneRule{0, 1, 0}, 7,
                     15, false},
        DaylightCase{"daylight month 13", kEndLastSundayOctober, ZoneRule{13, 1, 0}, 7, 15, false},
        DaylightCase{"standard occurrence 6", ZoneRule{10, 6, 0}, kStartFirstSundayApril, 7, 15,
                     false},
        DaylightCase{"daylight occurrence 0", kEndLastSundayOctober, ZoneRule{4, 0, 0}, 7, 15,
                     false},
        DaylightCase{"standard weekday 7", ZoneRule{10, 5, 7}, kStartFirstSundayApril, 7, 15,
                     false}),
    test::NameFromWhat());

// A zone record as the seed import writes it.
void WriteZone(int number, const char16_t* bias, ZoneRule standardBegins, ZoneRule daylightBegins) {
  const QString key = ZoneKey(number);
  // The bias is stored as text while the six rule values are numbers. It counts minutes to add to
  // local time to get UTC, so its sign is opposite to the offset's: 480 is UTC-8 and -330 is
  // UTC+5.5.
  WriteString(key, u"Bias", QStringView(bias));
  WriteNumber(key, u"stdMonth", uint32_t(standardBegins.month));
  // Despite its name, stdDay holds the occurrence from 1 to 5, not a day of the month. The std
  // values say when standard time begins, which is when daylight time ends.
  WriteNumber(key, u"stdDay", uint32_t(standardBegins.occurrence));
  WriteNumber(key, u"stdDayofweek", uint32_t(standardBegins.weekday));
  WriteNumber(key, u"dayMonth", uint32_t(daylightBegins.month));
  WriteNumber(key, u"dayDay", uint32_t(daylightBegins.occurrence));
  WriteNumber(key, u"dayDayofweek", uint32_t(daylightBegins.weekday));
}

// These values are the zone numbers from which ZoneKey makes the store keys, so they must differ
// from each other. The row for a missing zone relies on 12345 not being among them.
enum Zone { kPacific = 4, kSydney = 255, kEurope = 110, kEastern = 35, kNoDaylight = 7, kOdd = 9 };

struct OffsetCase {
  const char* what;
  int zone;
  int year, month, day;
  int dstFlag;
  // In hours, with the daylight hour already added when dstFlag is 1.
  double offset;
};

// Gives each test its own set of zone records, so a test need only set the clock.
class ZoneOffsetTest : public test::StoreTest, public testing::WithParamInterface<OffsetCase> {
 protected:
  void SetUp() override {
    // The base set-up comes first, so that the records are written after whatever it prepares.
    test::StoreTest::SetUp();
    WriteZone(kPacific, u"480", kEndLastSundayOctober, kStartFirstSundayApril);
    WriteZone(kSydney, u"-600", kEndLastSundayMarch, kEndLastSundayOctober);
    WriteZone(kEurope, u"-60", ZoneRule{10, 5, 0}, ZoneRule{3, 5, 0});
    WriteZone(kEastern, u"300", ZoneRule{11, 1, 0}, ZoneRule{3, 2, 0});
    // Half of this rule is valid: daylight time would start in April, but standard time has month
    // 0. The row for 15 July expects 5.5, so one bad half is enough to rule out daylight time.
    WriteZone(kNoDaylight, u"-330", ZoneRule{0, 5, 0}, kStartFirstSundayApril);
    // An odd bias whose offset shows that minutes become hours by the double nearest 1/60.
    WriteZone(kOdd, u"-888", kEndLastSundayOctober, kStartFirstSundayApril);
  }
};

TEST_P(ZoneOffsetTest, FollowsTheRulesOfToday) {
  const OffsetCase& c = GetParam();
  SetClock(test::Moment(c.year, c.month, c.day));
  EXPECT_EQ(GetZoneDstFlag(c.zone), c.dstFlag) << c.what;
  // The comparison is exact on purpose: the odd zone expects 14.799999999999999, and a calculation
  // that gave 14.8 would fail. The offset is the negated bias in hours plus the flag, so the
  // Pacific zone in July is -8 + 1 = -7.
  EXPECT_EQ(GetZoneOffset(c.zone), c.offset) << c.what;
}

// Rows cluster around the transition days, where an error of one day shows. The Pacific zone in
// October 2027 tells the fourth Sunday from the last: the 24th is still daylight time and the 31st
// is not. A zone without a record gives flag 0 and offset 0.
INSTANTIATE_TEST_SUITE_P(
    Zones, ZoneOffsetTest,
    testing::Values(
        OffsetCase{"first Sunday of April", kPacific, 2026, 4, 5, 0, -8.0},
        OffsetCase{"the Monday after the April start", kPacific, 2026, 4, 6, 1, -7.0},
        OffsetCase{"the Saturday before the April start", kPacific, 2026, 4, 4, 0, -8.0},
        OffsetCase{"last Sunday of October (four Sundays)", kPacific, 2026, 10, 25, 0, -8.0},
        OffsetCase{"the Saturday before the October end", kPacific, 2026, 10, 24, 1, -7.0},
        OffsetCase{"the Monday after the October end", kPacific, 2026, 10, 26, 0, -8.0},
        OffsetCase{"15 July", kPacific, 2026, 7, 15, 1, -7.0},
        OffsetCase{"15 December", kPacific, 2026, 12, 15, 0, -8.0},
        OffsetCase{"fourth of five Sundays in October 2027", kPacific, 2027, 10, 24, 1, -7.0},
        OffsetCase{"fifth Sunday of October 2027", kPacific, 2027, 10, 31, 0, -8.0},
        OffsetCase{"south, 15 January", kSydney, 2026, 1, 15, 1, 11.0},
        OffsetCase{"south, 15 June", kSydney, 2026, 6, 15, 0, 10.0},
        OffsetCase{"EU start day 2026", kEurope, 2026, 3, 29, 0, 1.0},
        OffsetCase{"EU day after start 2026", kEurope, 2026, 3, 30, 1, 2.0},
        OffsetCase{"EU end day 2026", kEurope, 2026, 10, 25, 0, 1.0},
        OffsetCase{"EU start day 2027", kEurope, 2027, 3, 28, 0, 1.0},
        OffsetCase{"EU day after start 2027", kEurope, 2027, 3, 29, 1, 2.0},
        OffsetCase{"EU end day 2027", kEurope, 2027, 10, 31, 0, 1.0},
        OffsetCase{"EU day before end 2027", kEurope, 2027, 10, 30, 1, 2.0},
        OffsetCase{"US start day 2026", kEastern, 2026, 3, 8, 0, -5.0},
        OffsetCase{"US day after start 2026", kEastern, 2026, 3, 9, 1, -4.0},
        OffsetCase{"US end day 2026", kEastern, 2026, 11, 1, 0, -5.0},
        OffsetCase{"US day before end 2026", kEastern, 2026, 10, 31, 1, -4.0},
        OffsetCase{"US start day 2027", kEastern, 2027, 3, 14, 0, -5.0},
        OffsetCase{"US day after start 2027", kEastern, 2027, 3, 15, 1, -4.0},
        OffsetCase{"US end day 2027", kEastern, 2027, 11, 7, 0, -5.0},
        OffsetCase{"US day after end 2027", kEastern, 2027, 11, 8, 0, -5.0},
        OffsetCase{"stdMonth 0 in July", kNoDaylight, 2026, 7, 15, 0, 5.5},
        OffsetCase{"odd bias, standard", kOdd, 2026, 1, 15, 0, 14.799999999999999},
        OffsetCase{"odd bias, daylight", kOdd, 2026, 7, 15, 1, 15.799999999999999},
        OffsetCase{"no such zone", 12345, 2026, 7, 15, 0, 0.0}),
    test::NameFromWhat());

TEST(TransitionYearTest, IsTheYearOfTheUtcDate) {
  // Local New Year's Day while UTC is still in the old year: the old year's days count.
  FixedClock clock(test::Moment(2027, 1, 1, 3), test::Moment(2026, 12, 31, 20));
  // Declared after the clock it points to, so it is destroyed first and its pointer stays valid
  // throughout its life.
  const ScopedClock installed(&clock);
  // Takes no year: the year comes from the installed clock, which is what this test examines.
  const int day = FindTransitionDay(10, 5, 0);
  EXPECT_EQ(day, 25) << "last Sunday of October 2026, not 31 (2027)";
}

// A plain test on the parameterized fixture: it uses the zone records but has no row, so it must
// not call GetParam.
TEST_F(ZoneOffsetTest, ComparesWithTheLocalDate) {
  // Local 6 April (daylight) while UTC still says 5 April (the transition day).
  SetClock(test::Moment(2026, 4, 6, 1), test::Moment(2026, 4, 5, 17));
  // The UTC year finds the transition day, 5 April, and the local date is compared with it.
  // Comparing the UTC date would find the transition day itself and give 0.
  EXPECT_EQ(GetZoneDstFlag(kPacific), 1);
}

struct BadRuleCase {
  const char* what;
  // The name of the one stored value that the test overwrites; the other values keep a valid rule.
  const char* valueName;
  uint32_t value;
};

class BadRuleTest : public test::StoreTest, public testing::WithParamInterface<BadRuleCase> {};

TEST_P(BadRuleTest, MeansNoDaylightTime) {
  WriteZone(kPacific, u"480", kEndLastSundayOctober, kStartFirstSundayApril);
  // Must follow WriteZone, which would otherwise put the good value back.
  WriteNumber(ZoneKey(kPacific), QString::fromUtf8(GetParam().valueName), GetParam().value);
  // In mid-July the undamaged record gives flag 1 and -7.0, so 0 and -8.0 can only come from the
  // rule being rejected. The bias still counts.
  SetClock(test::Moment(2026, 7, 15));
  EXPECT_EQ(GetZoneDstFlag(kPacific), 0) << GetParam().valueName;
  EXPECT_EQ(GetZoneOffset(kPacific), -8.0) << GetParam().valueName;
}

// The two large values have the top bit set. As 32-bit signed integers they are -1 and the lowest
// possible value, so a check against the upper limit alone would let them through after such a
// conversion.
INSTANTIATE_TEST_SUITE_P(
    Values, BadRuleTest,
    testing::Values(BadRuleCase{"stdMonth 0", "stdMonth", 0},
                    BadRuleCase{"stdMonth 13", "stdMonth", 13},
                    BadRuleCase{"stdDay 0", "stdDay", 0}, BadRuleCase{"stdDay 6", "stdDay", 6},
                    BadRuleCase{"stdDayofweek 7", "stdDayofweek", 7},
                    BadRuleCase{"dayMonth 0", "dayMonth", 0},
                    BadRuleCase{"dayMonth all bits", "dayMonth", 0xFFFFFFFFu},
                    BadRuleCase{"dayDay 9", "dayDay", 9},
                    BadRuleCase{"dayDayofweek top bit", "dayDayofweek", 0x80000000u}),
    test::NameFromWhat());

}  // namespace
}  // namespace quorlith
