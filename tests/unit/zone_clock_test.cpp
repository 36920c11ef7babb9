/*
 * Checks how a zone's stored bias and its two yearly rules become a daylight flag and an offset in
 * hours. The tests climb in layers: first the day of the month that a rule names, then the
 * daylight decision for a given date, both with plain arguments, and then the zone functions,
 * which read their rules from the settings store and the date from an installed clock. For those,
 * the records must be written and the clock set before the call. The year of a rule comes from the
 * UTC date, while the comparison uses the local date, and two tests hold these apart.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "store/settings_store.h"
#include "store/zone_clock.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// One question to the calendar: on which day of the month does a given weekday fall for the nth
// time. The expected day was taken from a calendar and not computed, so the table does not repeat
// the arithmetic it checks.
struct TransitionCase {
  const char* what;
  // Month runs from 1 to 12, occurrence from 1 to 5 with 5 standing for the last one, and weekday
  // from 0 for Sunday to 6 for Saturday. Values outside these ranges appear in the table on
  // purpose, so the fields are plain ints that can hold 13 or -1.
  int year, month, occurrence, weekday;
  int day;  // from a calendar
};

class TransitionDayTest : public testing::TestWithParam<TransitionCase> {};

// Needs neither store nor clock because the year is passed in. The four arguments are ints, so
// exchanging occurrence and weekday would compile without complaint; the rows where the two differ
// are what would expose it. A result of 0 means that the rule names no day, which cannot be
// confused with a real day of the month.
TEST_P(TransitionDayTest, NamesTheDayOfTheRule) {
  const TransitionCase& c = GetParam();
  EXPECT_EQ(FindTransitionDayInYear(c.year, c.month, c.occurrence, c.weekday), c.day) << c.what;
}

// Occurrence 5 falls back to the fourth when the month has only four. October 2026 has Sundays on
// 4, 11, 18 and 25; a fifth would be the 32nd, so the answer is 25. October 2027 has them on 3,
// 10, 17, 24 and 31, so the fifth exists, and occurrence 4 must still give 24. The February and
// April rows probe the month's length: 29 February 2024 is a real fifth Thursday, whereas a fifth
// Friday in April 2026 would be the 31st and so becomes the 24th. The closing rows put one
// argument out of range and expect 0.
INSTANTIATE_TEST_SUITE_P(
    Calendar, TransitionDayTest,
    testing::Values(
        TransitionCase{.what = "first Sunday of April 2026",
                       .year = 2026,
                       .month = 4,
                       .occurrence = 1,
                       .weekday = 0,
                       .day = 5},
        TransitionCase{.what = "first Sunday of April 2027 (the 1st is a Thursday)",
                       .year = 2027,
                       .month = 4,
                       .occurrence = 1,
                       .weekday = 0,
                       .day = 4},
        TransitionCase{.what = "October 2026 has four Sundays: the fourth",
                       .year = 2026,
                       .month = 10,
                       .occurrence = 5,
                       .weekday = 0,
                       .day = 25},
        TransitionCase{.what = "October 2027 has five Sundays: the fifth",
                       .year = 2027,
                       .month = 10,
                       .occurrence = 5,
                       .weekday = 0,
                       .day = 31},
        TransitionCase{.what = "fourth Sunday of October 2027",
                       .year = 2027,
                       .month = 10,
                       .occurrence = 4,
                       .weekday = 0,
                       .day = 24},
        TransitionCase{.what = "US start 2026: second Sunday of March",
                       .year = 2026,
                       .month = 3,
                       .occurrence = 2,
                       .weekday = 0,
                       .day = 8},
        TransitionCase{.what = "US end 2026: first Sunday of November",
                       .year = 2026,
                       .month = 11,
                       .occurrence = 1,
                       .weekday = 0,
                       .day = 1},
        TransitionCase{.what = "US start 2027",
                       .year = 2027,
                       .month = 3,
                       .occurrence = 2,
                       .weekday = 0,
                       .day = 14},
        TransitionCase{.what = "US end 2027",
                       .year = 2027,
                       .month = 11,
                       .occurrence = 1,
                       .weekday = 0,
                       .day = 7},
        TransitionCase{.what = "EU start 2026: last Sunday of March",
                       .year = 2026,
                       .month = 3,
                       .occurrence = 5,
                       .weekday = 0,
                       .day = 29},
        TransitionCase{.what = "EU start 2027",
                       .year = 2027,
                       .month = 3,
                       .occurrence = 5,
                       .weekday = 0,
                       .day = 28},
        TransitionCase{.what = "29 February 2024 is the fifth Thursday",
                       .year = 2024,
                       .month = 2,
                       .occurrence = 5,
                       .weekday = 4,
                       .day = 29},
        TransitionCase{.what = "fourth Thursday of February 2024",
                       .year = 2024,
                       .month = 2,
                       .occurrence = 4,
                       .weekday = 4,
                       .day = 22},
        TransitionCase{.what = "February 2024 has four Fridays",
                       .year = 2024,
                       .month = 2,
                       .occurrence = 5,
                       .weekday = 5,
                       .day = 23},
        TransitionCase{.what = "no 29 February in 2026: last Sunday is the 22nd",
                       .year = 2026,
                       .month = 2,
                       .occurrence = 5,
                       .weekday = 0,
                       .day = 22},
        TransitionCase{.what = "30 April 2026 is the fifth Thursday",
                       .year = 2026,
                       .month = 4,
                       .occurrence = 5,
                       .weekday = 4,
                       .day = 30},
        TransitionCase{.what = "31 April would be a Friday; the last Friday is the 24th",
                       .year = 2026,
                       .month = 4,
                       .occurrence = 5,
                       .weekday = 5,
                       .day = 24},
        TransitionCase{.what = "last Saturday of December 2026",
                       .year = 2026,
                       .month = 12,
                       .occurrence = 5,
                       .weekday = 6,
                       .day = 26},
        TransitionCase{.what = "first Monday of January 2000",
                       .year = 2000,
                       .month = 1,
                       .occurrence = 1,
                       .weekday = 1,
                       .day = 3},
        TransitionCase{
            .what = "month 0", .year = 2026, .month = 0, .occurrence = 1, .weekday = 0, .day = 0},
        TransitionCase{
            .what = "month 13", .year = 2026, .month = 13, .occurrence = 1, .weekday = 0, .day = 0},
        TransitionCase{.what = "occurrence 0",
                       .year = 2026,
                       .month = 4,
                       .occurrence = 0,
                       .weekday = 0,
                       .day = 0},
        TransitionCase{.what = "occurrence 6",
                       .year = 2026,
                       .month = 4,
                       .occurrence = 6,
                       .weekday = 0,
                       .day = 0},
        TransitionCase{
            .what = "weekday 7", .year = 2026, .month = 4, .occurrence = 1, .weekday = 7, .day = 0},
        TransitionCase{.what = "weekday -1",
                       .year = 2026,
                       .month = 4,
                       .occurrence = 1,
                       .weekday = -1,
                       .day = 0}),
    test::NameFromWhat());

// One date in 2026 judged against a pair of rules. The pair is given in full in each row, which
// lets the same date and rules be combined freely, including pairs that no real zone would have.
struct DaylightCase {
  const char* what;
  // The rule that ends daylight time comes first, the one that starts it second, in the same order
  // as the parameters of IsDaylightTime. Both have the same type, so a swap would compile and turn
  // a northern zone into a southern one.
  ZoneRule standardBegins, daylightBegins;
  int month, day;
  bool daylight;
};

// The words End and Start in these four names describe their part in the northern rows only. The
// southern rows use this one as the start of daylight time, so the field it is assigned to decides
// its meaning, not its name. Occurrence 5 makes it the last Sunday: 25 October in 2026 and 31
// October in 2027.
constexpr ZoneRule kEndLastSundayOctober{.month = 10, .occurrence = 5, .weekday = 0};
constexpr ZoneRule kStartFirstSundayApril{.month = 4, .occurrence = 1, .weekday = 0};
constexpr ZoneRule kEndLastSundayMarch{.month = 3, .occurrence = 5, .weekday = 0};
// Pairs with the first Sunday of April to put both changes into one month, 5 and 19 April in 2026.
// The rows use the pair in both directions, once with the start before the end and once with the
// start after it.
constexpr ZoneRule kEndThirdSundayApril{.month = 4, .occurrence = 3, .weekday = 0};

class DaylightTimeTest : public testing::TestWithParam<DaylightCase> {};

// Both transition days count as standard time. In the northern rows 5 April is false and 6 April
// true, then 24 October is true and 25 October false. When daylight time starts later in the year
// than it ends, it runs across New Year: the southern rows expect true on 31 December and on 28
// March, and false in June. That wrap does not apply inside one month: with the start on 19 April
// and the end on 5 April, the 2nd, 10th and 25th are expected to be false.
TEST_P(DaylightTimeTest, DecidesByMonthThenDay) {
  // In the rows with a broken rule the date is 15 July, and their other rule is the usual April
  // start or October end. With both rules intact that day would be daylight time, so the expected
  // false can come only from the broken one.
  const DaylightCase& c = GetParam();
  EXPECT_EQ(IsDaylightTime(c.standardBegins, c.daylightBegins, 2026, c.month, c.day), c.daylight)
      << c.what;
}

// In 2026: first Sunday of April the 5th, third the 19th, last Sunday of March the 29th,
// of October the 25th.
INSTANTIATE_TEST_SUITE_P(
    Rules, DaylightTimeTest,
    testing::Values(
        DaylightCase{.what = "north, start day",
                     .standardBegins = kEndLastSundayOctober,
                     .daylightBegins = kStartFirstSundayApril,
                     .month = 4,
                     .day = 5,
                     .daylight = false},
        DaylightCase{.what = "north, day after start",
                     .standardBegins = kEndLastSundayOctober,
                     .daylightBegins = kStartFirstSundayApril,
                     .month = 4,
                     .day = 6,
                     .daylight = true},
        DaylightCase{.what = "north, end day",
                     .standardBegins = kEndLastSundayOctober,
                     .daylightBegins = kStartFirstSundayApril,
                     .month = 10,
                     .day = 25,
                     .daylight = false},
        DaylightCase{.what = "north, day before end",
                     .standardBegins = kEndLastSundayOctober,
                     .daylightBegins = kStartFirstSundayApril,
                     .month = 10,
                     .day = 24,
                     .daylight = true},
        DaylightCase{.what = "north, 1 January",
                     .standardBegins = kEndLastSundayOctober,
                     .daylightBegins = kStartFirstSundayApril,
                     .month = 1,
                     .day = 1,
                     .daylight = false},
        DaylightCase{.what = "south, day after start",
                     .standardBegins = kEndLastSundayMarch,
                     .daylightBegins = kEndLastSundayOctober,
                     .month = 10,
                     .day = 26,
                     .daylight = true},
        DaylightCase{.what = "south, start day",
                     .standardBegins = kEndLastSundayMarch,
                     .daylightBegins = kEndLastSundayOctober,
                     .month = 10,
                     .day = 25,
                     .daylight = false},
        DaylightCase{.what = "south, 31 December",
                     .standardBegins = kEndLastSundayMarch,
                     .daylightBegins = kEndLastSundayOctober,
                     .month = 12,
                     .day = 31,
                     .daylight = true},
        DaylightCase{.what = "south, day before end",
                     .standardBegins = kEndLastSundayMarch,
                     .daylightBegins = kEndLastSundayOctober,
                     .month = 3,
                     .day = 28,
                     .daylight = true},
        DaylightCase{.what = "south, end day",
                     .standardBegins = kEndLastSundayMarch,
                     .daylightBegins = kEndLastSundayOctober,
                     .month = 3,
                     .day = 29,
                     .daylight = false},
        DaylightCase{.what = "south, 15 June",
                     .standardBegins = kEndLastSundayMarch,
                     .daylightBegins = kEndLastSundayOctober,
                     .month = 6,
                     .day = 15,
                     .daylight = false},
        DaylightCase{.what = "same month, between",
                     .standardBegins = kEndThirdSundayApril,
                     .daylightBegins = kStartFirstSundayApril,
                     .month = 4,
                     .day = 10,
                     .daylight = true},
        DaylightCase{.what = "same month, start day",
                     .standardBegins = kEndThirdSundayApril,
                     .daylightBegins = kStartFirstSundayApril,
                     .month = 4,
                     .day = 5,
                     .daylight = false},
        DaylightCase{.what = "same month, end day",
                     .standardBegins = kEndThirdSundayApril,
                     .daylightBegins = kStartFirstSundayApril,
                     .month = 4,
                     .day = 19,
                     .daylight = false},
        DaylightCase{.what = "same month, other month",
                     .standardBegins = kEndThirdSundayApril,
                     .daylightBegins = kStartFirstSundayApril,
                     .month = 5,
                     .day = 10,
                     .daylight = false},
        DaylightCase{.what = "same month, start after end, after start",
                     .standardBegins = kStartFirstSundayApril,
                     .daylightBegins = kEndThirdSundayApril,
                     .month = 4,
                     .day = 25,
                     .daylight = false},
        DaylightCase{.what = "same month, start after end, before end",
                     .standardBegins = kStartFirstSundayApril,
                     .daylightBegins = kEndThirdSundayApril,
                     .month = 4,
                     .day = 2,
                     .daylight = false},
        DaylightCase{.what = "same month, start after end, between",
                     .standardBegins = kStartFirstSundayApril,
                     .daylightBegins = kEndThirdSundayApril,
                     .month = 4,
                     .day = 10,
                     .daylight = false},
        DaylightCase{.what = "standard month 0",
                     .standardBegins = ZoneRule{.month = 0, .occurrence = 5, .weekday = 0},
                     .daylightBegins = kStartFirstSundayApril,
                     .month = 7,
                     .day = 15,
                     .daylight = false},
        DaylightCase{.what = "daylight rule without a month",
                     .standardBegins = kEndLastSundayOctober,
                     .daylightBegins = ZoneRule{.month = 0, .occurrence = 1, .weekday = 0},
                     .month = 7,
                     .day = 15,
                     .daylight = false},
        DaylightCase{.what = "daylight month 13",
                     .standardBegins = kEndLastSundayOctober,
                     .daylightBegins = ZoneRule{.month = 13, .occurrence = 1, .weekday = 0},
                     .month = 7,
                     .day = 15,
                     .daylight = false},
        DaylightCase{.what = "standard occurrence 6",
                     .standardBegins = ZoneRule{.month = 10, .occurrence = 6, .weekday = 0},
                     .daylightBegins = kStartFirstSundayApril,
                     .month = 7,
                     .day = 15,
                     .daylight = false},
        DaylightCase{.what = "daylight occurrence 0",
                     .standardBegins = kEndLastSundayOctober,
                     .daylightBegins = ZoneRule{.month = 4, .occurrence = 0, .weekday = 0},
                     .month = 7,
                     .day = 15,
                     .daylight = false},
        DaylightCase{.what = "standard weekday 7",
                     .standardBegins = ZoneRule{.month = 10, .occurrence = 5, .weekday = 7},
                     .daylightBegins = kStartFirstSundayApril,
                     .month = 7,
                     .day = 15,
                     .daylight = false}),
    test::NameFromWhat());

// A zone record as the seed import writes it.
void WriteZone(int number, const char16_t* bias, ZoneRule standardBegins, ZoneRule daylightBegins) {
  // Seven values make up a record: the bias as text and the six parts of the two rules as numbers.
  // Nothing is checked here, so a test can store a rule with month 0 just as easily as a good one.
  // Writing to a zone number again replaces these values.
  const QString key = ZoneKey(number);
  // The bias is in minutes and counts west as positive, the reverse of the offsets expected below:
  // 480 becomes -8.0 hours and -330 becomes 5.5. It is stored as a string, unlike the rule values,
  // so the sign is simply part of the text.
  WriteString(key, u"Bias", QStringView(bias));
  WriteNumber(key, u"stdMonth", uint32_t(standardBegins.month));
  // Despite its name this value holds the occurrence within the month, 1 to 5, and not a day of
  // the month. A 5 stored here means the last such weekday, which may be the 25th in one year and
  // the 31st in the next.
  WriteNumber(key, u"stdDay", uint32_t(standardBegins.occurrence));
  WriteNumber(key, u"stdDayofweek", uint32_t(standardBegins.weekday));
  // The prefix day stands for daylight in these three names. So dayDay is the occurrence at which
  // daylight time begins, and dayDayofweek the weekday it begins on. Mixing up the std and day
  // groups would exchange start and end.
  WriteNumber(key, u"dayMonth", uint32_t(daylightBegins.month));
  WriteNumber(key, u"dayDay", uint32_t(daylightBegins.occurrence));
  WriteNumber(key, u"dayDayofweek", uint32_t(daylightBegins.weekday));
}

// The numbers are the store's record numbers and serve as keys through ZoneKey. They only have to
// differ from one another within these tests, as a shared number would let a later WriteZone
// overwrite an earlier zone. The enum is unscoped so that its values pass as int, and the cases
// can also name 12345, which has no record.
enum Zone { kPacific = 4, kSydney = 255, kEurope = 110, kEastern = 35, kNoDaylight = 7, kOdd = 9 };

// One zone looked up on one date. The rules are not part of the case, because they come from the
// records that the fixture writes before the test body runs.
struct OffsetCase {
  const char* what;
  int zone;
  int year, month, day;
  // Expected as 0 or 1. The two expectations belong together: where the flag is 1, the offset is
  // one hour more than the zone's standard offset, so kPacific goes from -8.0 to -7.0.
  int dstFlag;
  double offset;
};

// Gives each test a store that holds the six zones below. It takes its parameter through
// WithParamInterface instead of TestWithParam, because StoreTest already brings in testing::Test
// and a second copy of that base would be ambiguous. The same class also serves a plain TEST_F
// further down, which has no parameter and therefore must not call GetParam.
class ZoneOffsetTest : public test::StoreTest, public testing::WithParamInterface<OffsetCase> {
 protected:
  void SetUp() override {
    // Overriding SetUp replaces the base version, so it runs only through this call. It comes
    // first so that the store fixture has done its own preparation before any zone is written.
    test::StoreTest::SetUp();
    // The record behind the northern rows: 480 minutes west, daylight time from the first Sunday
    // of April to the last Sunday of October. The first rule is the end and the second the start,
    // following the parameter order of WriteZone.
    WriteZone(kPacific, u"480", kEndLastSundayOctober, kStartFirstSundayApril);
    // The southern zone: daylight time begins in October and ends in March, so January has the
    // flag set and an offset of 11.0, while June has 10.0. The negative bias puts the zone east of
    // UTC.
    WriteZone(kSydney, u"-600", kEndLastSundayMarch, kEndLastSundayOctober);
    // Uses the same two Sundays as the southern zone but with the roles exchanged, which makes it
    // northern. A function that confused the two rules would give wrong answers for both zones.
    WriteZone(kEurope, u"-60", ZoneRule{.month = 10, .occurrence = 5, .weekday = 0},
              ZoneRule{.month = 3, .occurrence = 5, .weekday = 0});
    // The only zone here whose two rules use occurrences below 5, the second Sunday of March and
    // the first of November. Its last day of daylight time in 2026 is 31 October, the day before
    // the end, so the decision has to hold across a change of month.
    WriteZone(kEastern, u"300", ZoneRule{.month = 11, .occurrence = 1, .weekday = 0},
              ZoneRule{.month = 3, .occurrence = 2, .weekday = 0});
    // Standard month 0 marks a zone without daylight time. The daylight rule is nevertheless a
    // complete one, so the July row shows that a valid start alone is not enough to set the flag;
    // the offset stays at 5.5.
    WriteZone(kNoDaylight, u"-330", ZoneRule{.month = 0, .occurrence = 5, .weekday = 0},
              kStartFirstSundayApril);
    // An odd bias whose offset shows that minutes become hours by the double nearest 1/60.
    WriteZone(kOdd, u"-888", kEndLastSundayOctober, kStartFirstSundayApril);
  }
};

// The zone functions receive only the zone number. The date reaches them through the clock, so it
// has to be set before the first call, and the rules reach them through the records written in
// SetUp. The same call therefore gives different answers from row to row.
TEST_P(ZoneOffsetTest, FollowsTheRulesOfToday) {
  const OffsetCase& c = GetParam();
  SetClock(test::Moment(c.year, c.month, c.day));
  EXPECT_EQ(GetZoneDstFlag(c.zone), c.dstFlag) << c.what;
  // The doubles are compared exactly, with no tolerance. That matters for the bias of -888:
  // dividing 888 by 60 would give 14.8, which is a different double from the expected
  // 14.799999999999999, so replacing the multiplication by a division would fail the two rows for
  // kOdd. The other offsets used here are whole or half hours.
  EXPECT_EQ(GetZoneOffset(c.zone), c.offset) << c.what;
}

// The rows sit mostly on and beside the transition days, where a slip of one day shows. Years 2026
// and 2027 are both used because the same rule moves: the last Sunday of October is the 25th in
// one and the 31st in the other, so 24 October 2027 is still daylight time although it is the
// fourth Sunday. The European and US rows repeat this for other months and occurrences. The final
// row asks for a zone that was not written and expects flag 0 and offset 0.0 rather than a
// failure.
INSTANTIATE_TEST_SUITE_P(Zones, ZoneOffsetTest,
                         testing::Values(OffsetCase{.what = "first Sunday of April",
                                                    .zone = kPacific,
                                                    .year = 2026,
                                                    .month = 4,
                                                    .day = 5,
                                                    .dstFlag = 0,
                                                    .offset = -8.0},
                                         OffsetCase{.what = "the Monday after the April start",
                                                    .zone = kPacific,
                                                    .year = 2026,
                                                    .month = 4,
                                                    .day = 6,
                                                    .dstFlag = 1,
                                                    .offset = -7.0},
                                         OffsetCase{.what = "the Saturday before the April start",
                                                    .zone = kPacific,
                                                    .year = 2026,
                                                    .month = 4,
                                                    .day = 4,
                                                    .dstFlag = 0,
                                                    .offset = -8.0},
                                         OffsetCase{.what = "last Sunday of October (four Sundays)",
                                                    .zone = kPacific,
                                                    .year = 2026,
                                                    .month = 10,
                                                    .day = 25,
                                                    .dstFlag = 0,
                                                    .offset = -8.0},
                                         OffsetCase{.what = "the Saturday before the October end",
                                                    .zone = kPacific,
                                                    .year = 2026,
                                                    .month = 10,
                                                    .day = 24,
                                                    .dstFlag = 1,
                                                    .offset = -7.0},
                                         OffsetCase{.what = "the Monday after the October end",
                                                    .zone = kPacific,
                                                    .year = 2026,
                                                    .month = 10,
                                                    .day = 26,
                                                    .dstFlag = 0,
                                                    .offset = -8.0},
                                         OffsetCase{.what = "15 July",
                                                    .zone = kPacific,
                                                    .year = 2026,
                                                    .month = 7,
                                                    .day = 15,
                                                    .dstFlag = 1,
                                                    .offset = -7.0},
                                         OffsetCase{.what = "15 December",
                                                    .zone = kPacific,
                                                    .year = 2026,
                                                    .month = 12,
                                                    .day = 15,
                                                    .dstFlag = 0,
                                                    .offset = -8.0},
                                         OffsetCase{
                                             .what = "fourth of five Sundays in October 2027",
                                             .zone = kPacific,
                                             .year = 2027,
                                             .month = 10,
                                             .day = 24,
                                             .dstFlag = 1,
                                             .offset = -7.0},
                                         OffsetCase{.what = "fifth Sunday of October 2027",
                                                    .zone = kPacific,
                                                    .year = 2027,
                                                    .month = 10,
                                                    .day = 31,
                                                    .dstFlag = 0,
                                                    .offset = -8.0},
                                         OffsetCase{.what = "south, 15 January",
                                                    .zone = kSydney,
                                                    .year = 2026,
                                                    .month = 1,
                                                    .day = 15,
                                                    .dstFlag = 1,
                                                    .offset = 11.0},
                                         OffsetCase{.what = "south, 15 June",
                                                    .zone = kSydney,
                                                    .year = 2026,
                                                    .month = 6,
                                                    .day = 15,
                                                    .dstFlag = 0,
                                                    .offset = 10.0},
                                         OffsetCase{.what = "EU start day 2026",
                                                    .zone = kEurope,
                                                    .year = 2026,
                                                    .month = 3,
                                                    .day = 29,
                                                    .dstFlag = 0,
                                                    .offset = 1.0},
                                         OffsetCase{.what = "EU day after start 2026",
                                                    .zone = kEurope,
                                                    .year = 2026,
                                                    .month = 3,
                                                    .day = 30,
                                                    .dstFlag = 1,
                                                    .offset = 2.0},
                                         OffsetCase{.what = "EU end day 2026",
                                                    .zone = kEurope,
                                                    .year = 2026,
                                                    .month = 10,
                                                    .day = 25,
                                                    .dstFlag = 0,
                                                    .offset = 1.0},
                                         OffsetCase{.what = "EU start day 2027",
                                                    .zone = kEurope,
                                                    .year = 2027,
                                                    .month = 3,
                                                    .day = 28,
                                                    .dstFlag = 0,
                                                    .offset = 1.0},
                                         OffsetCase{.what = "EU day after start 2027",
                                                    .zone = kEurope,
                                                    .year = 2027,
                                                    .month = 3,
                                                    .day = 29,
                                                    .dstFlag = 1,
                                                    .offset = 2.0},
                                         OffsetCase{.what = "EU end day 2027",
                                                    .zone = kEurope,
                                                    .year = 2027,
                                                    .month = 10,
                                                    .day = 31,
                                                    .dstFlag = 0,
                                                    .offset = 1.0},
                                         OffsetCase{.what = "EU day before end 2027",
                                                    .zone = kEurope,
                                                    .year = 2027,
                                                    .month = 10,
                                                    .day = 30,
                                                    .dstFlag = 1,
                                                    .offset = 2.0},
                                         OffsetCase{.what = "US start day 2026",
                                                    .zone = kEastern,
                                                    .year = 2026,
                                                    .month = 3,
                                                    .day = 8,
                                                    .dstFlag = 0,
                                                    .offset = -5.0},
                                         OffsetCase{.what = "US day after start 2026",
                                                    .zone = kEastern,
                                                    .year = 2026,
                                                    .month = 3,
                                                    .day = 9,
                                                    .dstFlag = 1,
                                                    .offset = -4.0},
                                         OffsetCase{.what = "US end day 2026",
                                                    .zone = kEastern,
                                                    .year = 2026,
                                                    .month = 11,
                                                    .day = 1,
                                                    .dstFlag = 0,
                                                    .offset = -5.0},
                                         OffsetCase{.what = "US day before end 2026",
                                                    .zone = kEastern,
                                                    .year = 2026,
                                                    .month = 10,
                                                    .day = 31,
                                                    .dstFlag = 1,
                                                    .offset = -4.0},
                                         OffsetCase{.what = "US start day 2027",
                                                    .zone = kEastern,
                                                    .year = 2027,
                                                    .month = 3,
                                                    .day = 14,
                                                    .dstFlag = 0,
                                                    .offset = -5.0},
                                         OffsetCase{.what = "US day after start 2027",
                                                    .zone = kEastern,
                                                    .year = 2027,
                                                    .month = 3,
                                                    .day = 15,
                                                    .dstFlag = 1,
                                                    .offset = -4.0},
                                         OffsetCase{.what = "US end day 2027",
                                                    .zone = kEastern,
                                                    .year = 2027,
                                                    .month = 11,
                                                    .day = 7,
                                                    .dstFlag = 0,
                                                    .offset = -5.0},
                                         OffsetCase{.what = "US day after end 2027",
                                                    .zone = kEastern,
                                                    .year = 2027,
                                                    .month = 11,
                                                    .day = 8,
                                                    .dstFlag = 0,
                                                    .offset = -5.0},
                                         OffsetCase{.what = "stdMonth 0 in July",
                                                    .zone = kNoDaylight,
                                                    .year = 2026,
                                                    .month = 7,
                                                    .day = 15,
                                                    .dstFlag = 0,
                                                    .offset = 5.5},
                                         OffsetCase{.what = "odd bias, standard",
                                                    .zone = kOdd,
                                                    .year = 2026,
                                                    .month = 1,
                                                    .day = 15,
                                                    .dstFlag = 0,
                                                    .offset = 14.799999999999999},
                                         OffsetCase{.what = "odd bias, daylight",
                                                    .zone = kOdd,
                                                    .year = 2026,
                                                    .month = 7,
                                                    .day = 15,
                                                    .dstFlag = 1,
                                                    .offset = 15.799999999999999},
                                         OffsetCase{.what = "no such zone",
                                                    .zone = 12345,
                                                    .year = 2026,
                                                    .month = 7,
                                                    .day = 15,
                                                    .dstFlag = 0,
                                                    .offset = 0.0}),
                         test::NameFromWhat());

// FindTransitionDay takes month, occurrence and weekday but no year, so the year has to come from
// the clock. The two candidate years were chosen because they give different answers for the last
// Sunday of October; with years that agree, the test could not tell which date was used.
TEST(TransitionYearTest, IsTheYearOfTheUtcDate) {
  // Local New Year's Day while UTC is still in the old year: the old year's days count.
  FixedClock clock(test::Moment(2027, 1, 1, 3), test::Moment(2026, 12, 31, 20));
  // The clock stays installed for as long as this object lives, so it needs a name: a temporary
  // would be gone at the end of its own statement, before the call below. It is declared after the
  // clock it points to and is therefore destroyed first, which keeps the pointer valid throughout.
  const ScopedClock installed(&clock);
  const int day = FindTransitionDay(10, 5, 0);
  EXPECT_EQ(day, 25) << "last Sunday of October 2026, not 31 (2027)";
}

// Complements the test above: there the UTC date supplies the year, here the local date supplies
// the month and day to compare. The first argument of SetClock is the local moment and the second
// the UTC one. Daylight time begins on 5 April in 2026 and that day still counts as standard, so
// using the UTC date would give 0. The local date is one day later and gives 1. Reading both from
// the same clock value would break one of the two tests.
TEST_F(ZoneOffsetTest, ComparesWithTheLocalDate) {
  // Local 6 April (daylight) while UTC still says 5 April (the transition day).
  SetClock(test::Moment(2026, 4, 6, 1), test::Moment(2026, 4, 5, 17));
  EXPECT_EQ(GetZoneDstFlag(kPacific), 1);
}

// One damaged value in an otherwise good record.
struct BadRuleCase {
  const char* what;
  // Has to match a name used in WriteZone exactly. A misspelt one would add an unrelated value,
  // leave the good rule in place, and make the test fail with daylight time in July.
  const char* valueName;
  // Unsigned like the stored numbers, so patterns with the top bit set can be written as they are.
  // Converted to a 32-bit int, 0xFFFFFFFF is -1 and 0x80000000 is the lowest int, which lets the
  // table reach negative values too.
  uint32_t value;
};

// Builds directly on the store fixture and not on ZoneOffsetTest, since only one zone is needed
// and the test body writes it itself.
class BadRuleTest : public test::StoreTest, public testing::WithParamInterface<BadRuleCase> {};

// A single bad part in either rule switches daylight time off for the zone, and the bias goes on
// working. On 15 July 2026 the undamaged record would give flag 1 and -7.0, so the expected 0 and
// -8.0 show the effect of the one value replaced. The offset is checked as well as the flag
// because it must drop the extra hour in step with it.
TEST_P(BadRuleTest, MeansNoDaylightTime) {
  WriteZone(kPacific, u"480", kEndLastSundayOctober, kStartFirstSundayApril);
  // Must follow WriteZone, which writes all six rule values and would put the good one back. The
  // other values stay valid, so the result can be traced to this one.
  WriteNumber(ZoneKey(kPacific), QString::fromUtf8(GetParam().valueName), GetParam().value);
  SetClock(test::Moment(2026, 7, 15));
  EXPECT_EQ(GetZoneDstFlag(kPacific), 0) << GetParam().valueName;
  EXPECT_EQ(GetZoneOffset(kPacific), -8.0) << GetParam().valueName;
}

// Values lie on both sides of the permitted ranges: month 0 and 13, occurrence 0, 6 and 9, weekday
// 7. The two large patterns check that a number too big for a rule is rejected and not cut down to
// something that fits. Both the std and the day group are covered, because a fault in the end rule
// has to count as much as one in the start rule. This repeats at store level what the earlier
// tables check with plain arguments, and so also covers the way the numbers are read back.
INSTANTIATE_TEST_SUITE_P(
    Values, BadRuleTest,
    testing::Values(
        BadRuleCase{.what = "stdMonth 0", .valueName = "stdMonth", .value = 0},
        BadRuleCase{.what = "stdMonth 13", .valueName = "stdMonth", .value = 13},
        BadRuleCase{.what = "stdDay 0", .valueName = "stdDay", .value = 0},
        BadRuleCase{.what = "stdDay 6", .valueName = "stdDay", .value = 6},
        BadRuleCase{.what = "stdDayofweek 7", .valueName = "stdDayofweek", .value = 7},
        BadRuleCase{.what = "dayMonth 0", .valueName = "dayMonth", .value = 0},
        BadRuleCase{.what = "dayMonth all bits", .valueName = "dayMonth", .value = 0xFFFFFFFFu},
        BadRuleCase{.what = "dayDay 9", .valueName = "dayDay", .value = 9},
        BadRuleCase{
            .what = "dayDayofweek top bit", .valueName = "dayDayofweek", .value = 0x80000000u}),
    test::NameFromWhat());

}  // namespace
}  // namespace quorlith
