#include <gtest/gtest.h>

#include <QDateTime>
#include <algorithm>
#include <utility>
#include <vector>

#include "store/zone_rules.h"
#include "unit/test_support.h"

namespace quorlith {
namespace {

qint64 Utc(int year, int month, int day, int hour = 0, int minute = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC).toSecsSinceEpoch();
}

// A clock from its offset before the first change and its changes (UTC instant, offset).
OffsetAtUtc Changes(int initial, std::vector<std::pair<qint64, int>> changes) {
  std::sort(changes.begin(), changes.end());
  return [initial, changes](qint64 t) {
    int offset = initial;
    for (const auto& [at, to] : changes)
      if (at <= t) offset = to;
    return offset;
  };
}

// The changes of a zone that keeps a yearly rule, at 02:00 local time, over those years.
std::vector<std::pair<qint64, int>> RuleChanges(const YearlyRule& r, int firstYear, int lastYear) {
  const int standard = -r.bias * 60;
  std::vector<std::pair<qint64, int>> changes;
  for (int y = firstYear; y <= lastYear; ++y) {
    const ZoneRule& d = r.daylightBegins;
    const ZoneRule& s = r.standardBegins;
    const int dDay = FindTransitionDayInYear(y, d.month, d.occurrence, d.weekday);
    const int sDay = FindTransitionDayInYear(y, s.month, s.occurrence, s.weekday);
    changes.push_back({Utc(y, d.month, dDay, 2) - standard, standard + 3600});
    changes.push_back({Utc(y, s.month, sDay, 2) - standard - 3600, standard});
  }
  return changes;
}

const YearlyRule kUsPacific{480, {3, 2, 0}, {11, 1, 0}};
const YearlyRule kSydney{-600, {10, 1, 0}, {4, 1, 0}};

// US Pacific rules until daylight time began on 8 March 2026, then UTC-7 for good, as
// British Columbia did.
OffsetAtUtc LeavesDaylightSaving() {
  auto changes = RuleChanges(kUsPacific, 2015, 2025);
  changes.push_back({Utc(2026, 3, 8, 10), -7 * 3600});
  return Changes(-8 * 3600, changes);
}

struct NoonCase {
  const char* what;
  int before, after;  // offsets in seconds around a change
  qint64 changeAt;
  int expected;  // minutes at noon of 15 May 2026
};

class NoonOffsetTest : public testing::TestWithParam<NoonCase> {};

TEST_P(NoonOffsetTest, ReadsLocalNoonAsTheTzDatabaseDoes) {
  const NoonCase& c = GetParam();
  EXPECT_EQ(NoonOffsetMinutes(Changes(c.before, {{c.changeAt, c.after}}), QDate(2026, 5, 15)),
            c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, NoonOffsetTest,
    testing::Values(
        // 12:00 UTC-5 is 17:00 UTC; going to UTC-4 then skips 12:00 to 13:00.
        NoonCase{"a noon that is skipped has the offset before", -18000, -14400,
                 Utc(2026, 5, 15, 17), -300},
        // 13:00 UTC-4 (17:00 UTC) back to 12:00 UTC-5: noon comes twice.
        NoonCase{"a noon that comes twice has the earlier offset", -14400, -18000,
                 Utc(2026, 5, 15, 17), -240},
        NoonCase{"a change in the night before counts", -18000, -14400, Utc(2026, 5, 15, 6), -240},
        NoonCase{"a change in the evening after does not", -18000, -14400, Utc(2026, 5, 16, 1),
                 -300},
        NoonCase{"offsets with seconds round down", -28378, -28378, 0, -473},
        NoonCase{"far east of UTC", 13 * 3600, 14 * 3600, Utc(2026, 5, 14, 13), 840}),
    test::NameFromWhat());

TEST(ShownOffsetTest, TakesTheRuleYearFromTheUtcDate) {
  // Noon of 1 January 2024 at UTC+13 is still 2023 in UTC, whose first Sunday of January
  // was the 1st: standard time begins that day. 2024's would be the 7th.
  const YearlyRule tongaLike{-780, {11, 1, 0}, {1, 1, 0}};
  EXPECT_EQ(ShownOffsetMinutes(tongaLike, QDate(2024, 1, 1)), 780);
  EXPECT_EQ(ShownOffsetMinutes(tongaLike, QDate(2024, 1, 2)), 840);
}

struct ChoiceCase {
  const char* what;
  OffsetAtUtc (*clock)();
  QDate start;
  std::optional<YearlyRule> current;
  YearlyRule expected;
  int wrongDays;  // of the rule chosen, over the coming twelve months
};

class ChooseRuleTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseRuleTest, PicksTheRuleRightOnMostDays) {
  const ChoiceCase& c = GetParam();
  const RuleChoice choice = ChooseYearlyRule(c.clock(), c.start, c.current);
  EXPECT_EQ(choice.rule, c.expected)
      << "bias " << choice.rule.bias << " daylight " << choice.rule.daylightBegins.occurrence << "/"
      << choice.rule.daylightBegins.weekday << "/" << choice.rule.daylightBegins.month
      << " standard " << choice.rule.standardBegins.occurrence << "/"
      << choice.rule.standardBegins.weekday << "/" << choice.rule.standardBegins.month;
  EXPECT_EQ(choice.coming.wrongDays, c.wrongDays);
  EXPECT_EQ(choice.first, c.start);
  EXPECT_EQ(choice.last, c.start.addYears(1).addDays(-1));
}

INSTANTIATE_TEST_SUITE_P(
    Zones, ChooseRuleTest,
    testing::Values(
        ChoiceCase{"US rules are found again",
                   [] { return Changes(-8 * 3600, RuleChanges(kUsPacific, 2015, 2040)); },
                   QDate(2027, 1, 1), std::nullopt, kUsPacific, 0},
        ChoiceCase{"a southern rule spans the new year",
                   [] { return Changes(11 * 3600, RuleChanges(kSydney, 2015, 2040)); },
                   QDate(2026, 6, 10), std::nullopt, kSydney, 0},
        ChoiceCase{"no daylight time", [] { return Changes(19800, {}); }, QDate(2026, 3, 1),
                   std::nullopt, YearlyRule{-330, {}, {}}, 0},
        // The last day of the old clock: daylight time still ends in November 2026 by the
        // old rule's reckoning, wrong from 1 November to 31 December (61 days) rather than
        // the 66 days to 7 March of the new offset.
        ChoiceCase{"a year that leaves daylight saving keeps the old rule", LeavesDaylightSaving,
                   QDate(2026, 1, 1), std::nullopt, kUsPacific, 61},
        ChoiceCase{"the year after it has the new offset all year", LeavesDaylightSaving,
                   QDate(2027, 1, 1), kUsPacific, YearlyRule{420, {}, {}}, 0},
        ChoiceCase{"twelve months across the change have the new offset", LeavesDaylightSaving,
                   QDate(2026, 7, 1), std::nullopt, YearlyRule{420, {}, {}}, 0},
        // Daylight time that begins and ends on the same day is never kept: as good as no
        // daylight time, and the stored form stays.
        ChoiceCase{"a stored rule as good as the best stays as written",
                   [] { return Changes(-18000, {}); }, QDate(2026, 3, 1),
                   YearlyRule{300, {4, 1, 0}, {4, 1, 0}}, YearlyRule{300, {4, 1, 0}, {4, 1, 0}}, 0},
        ChoiceCase{"a stored rule out of range does not compete",
                   [] { return Changes(-18000, {}); }, QDate(2026, 3, 1),
                   YearlyRule{300, {4, 0, 0}, {10, 5, 0}}, YearlyRule{300, {}, {}}, 0}),
    test::NameFromWhat());

TEST(ChooseRuleTest, ScoresTheStoredRuleOverTheComingYear) {
  const RuleChoice choice = ChooseYearlyRule(LeavesDaylightSaving(), QDate(2027, 1, 1), kUsPacific);
  ASSERT_TRUE(choice.currentComing.has_value());
  // US rules show standard time on 1 January to 13 March 2027 (72 days) and 7 November
  // to 31 December (55 days); 14 March, the day daylight time begins, does not count.
  EXPECT_EQ(choice.currentComing->wrongDays, 127);
  EXPECT_EQ(choice.currentComing->wrongMinutes, 127 * 60);
}

}  // namespace
}  // namespace quorlith
