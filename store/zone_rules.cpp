#include "store/zone_rules.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>

namespace quorlith {
namespace {

constexpr qint64 kSecondsPerDay = 86400;
constexpr int kMinutesPerDay = 1440;
constexpr int kNoonMinutes = 720;
const QDate kEpoch(1970, 1, 1);

// Python-style floor division: offsets west of UTC with odd seconds round down.
qint64 FloorDiv(qint64 a, qint64 b) {
  const qint64 q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int WeekdaySunday0(QDate date) {
  return date.dayOfWeek() % 7;
}

// The transition days of a rule in each year that a run over a few years needs; the
// search of FindTransitionDayInYear is done once per year instead of once per day.
class RuleCalendar {
 public:
  explicit RuleCalendar(const YearlyRule& rule) : rule_(rule) {}

  int DaylightDay(int year) { return Days(year).first; }
  int StandardDay(int year) { return Days(year).second; }

 private:
  std::pair<int, int> Days(int year) {
    if (year != year_) {
      year_ = year;
      const ZoneRule& d = rule_.daylightBegins;
      const ZoneRule& s = rule_.standardBegins;
      days_ = {FindTransitionDayInYear(year, d.month, d.occurrence, d.weekday),
               FindTransitionDayInYear(year, s.month, s.occurrence, s.weekday)};
    }
    return days_;
  }

  const YearlyRule& rule_;
  int year_ = -1;
  std::pair<int, int> days_;
};

int ShownOffset(const YearlyRule& rule, RuleCalendar& calendar, QDate date) {
  const int standard = -rule.bias;
  if (!rule.HasDaylightTime()) return standard;
  const int utcYear = date.addDays(FloorDiv(kNoonMinutes - standard, kMinutesPerDay)).year();
  const bool daylight = IsDaylightBetween(rule.standardBegins.month, calendar.StandardDay(utcYear),
                                          rule.daylightBegins.month, calendar.DaylightDay(utcYear),
                                          date.month(), date.day());
  return standard + (daylight ? 60 : 0);
}

RuleScore Score(const YearlyRule& rule, std::span<const DayOffset> days) {
  RuleCalendar calendar(rule);
  RuleScore score;
  for (const DayOffset& day : days) {
    const int shown = ShownOffset(rule, calendar, day.date);
    if (shown == day.minutes) continue;
    // The day daylight time begins is looked up in the local year, as the build does.
    const bool daylightStartDay = rule.HasDaylightTime() && day.minutes - shown == 60 &&
                                  day.date.month() == rule.daylightBegins.month &&
                                  day.date.day() == calendar.DaylightDay(day.date.year());
    if (daylightStartDay) continue;
    ++score.wrongDays;
    score.wrongMinutes += std::abs(shown - day.minutes);
  }
  return score;
}

// The rule's own order, as the build compares its (bias, daylight, standard) tuples:
// occurrence, weekday, month for each transition.
auto OrderKey(const YearlyRule& r) {
  const ZoneRule& d = r.daylightBegins;
  const ZoneRule& s = r.standardBegins;
  return std::tuple(r.bias, d.occurrence, d.weekday, d.month, s.occurrence, s.weekday, s.month);
}

// Every (occurrence, weekday, month) that names the day: its week of the month, and
// "last" when no later such weekday is in the month.
void AddFormsOfDay(QDate date, std::set<std::tuple<int, int, int>>& forms) {
  const int weekday = WeekdaySunday0(date);
  forms.insert({(date.day() - 1) / 7 + 1, weekday, date.month()});
  if (date.day() + 7 > date.daysInMonth()) forms.insert({5, weekday, date.month()});
}

ZoneRule ToZoneRule(const std::tuple<int, int, int>& form) {
  return ZoneRule{std::get<2>(form), std::get<0>(form), std::get<1>(form)};
}

}  // namespace

std::optional<YearlyRule> CanonicalRule(const YearlyRule& rule) {
  if (std::abs(rule.bias) > kMinutesPerDay) return std::nullopt;
  if (!rule.HasDaylightTime()) return YearlyRule{rule.bias, {}, {}};
  for (const ZoneRule& r : {rule.daylightBegins, rule.standardBegins}) {
    if (r.month < 1 || r.month > 12 || r.occurrence < 1 || r.occurrence > 5 || r.weekday < 0 ||
        r.weekday > 6)
      return std::nullopt;
  }
  return rule;
}

int NoonOffsetMinutes(const OffsetAtUtc& zone, QDate localDate) {
  const qint64 noon = kEpoch.daysTo(localDate) * kSecondsPerDay + kNoonMinutes * 60;
  // The offsets in force a day either side; a noon is valid for an offset when that
  // offset is in force at the instant it names.
  const int before = zone(noon - kSecondsPerDay);
  const int after = zone(noon + kSecondsPerDay);
  int seconds = before;
  if (zone(noon - before) != before && zone(noon - after) == after) seconds = after;
  return int(FloorDiv(seconds, 60));
}

int ShownOffsetMinutes(const YearlyRule& rule, QDate localDate) {
  RuleCalendar calendar(rule);
  return ShownOffset(rule, calendar, localDate);
}

std::vector<DayOffset> NoonOffsets(const OffsetAtUtc& zone, QDate first, QDate last) {
  std::vector<DayOffset> days;
  days.reserve(size_t(std::max<qint64>(0, first.daysTo(last) + 1)));
  for (QDate d = first; d <= last; d = d.addDays(1))
    days.push_back({d, NoonOffsetMinutes(zone, d)});
  return days;
}

RuleScore ScoreRule(const YearlyRule& rule, std::span<const DayOffset> days) {
  return Score(rule, days);
}

RuleChoice ChooseYearlyRule(const OffsetAtUtc& zone, QDate start,
                            const std::optional<YearlyRule>& current) {
  const QDate past = start.addYears(-1);
  const QDate end = start.addYears(1);
  const std::vector<DayOffset> twoYears = NoonOffsets(zone, past, end.addDays(-1));
  const std::vector<DayOffset> later = NoonOffsets(zone, end, start.addYears(9).addDays(-1));
  const auto split = std::find_if(twoYears.begin(), twoYears.end(),
                                  [&](const DayOffset& d) { return d.date >= start; });
  const std::span<const DayOffset> before(twoYears.begin(), split);
  const std::span<const DayOffset> coming(split, twoYears.end());

  std::set<int> values;
  std::set<std::tuple<int, int, int>> ups, downs;
  for (size_t i = 0; i < twoYears.size(); ++i) {
    values.insert(twoYears[i].minutes);
    if (i == 0) continue;
    if (twoYears[i].minutes > twoYears[i - 1].minutes) AddFormsOfDay(twoYears[i].date, ups);
    if (twoYears[i].minutes < twoYears[i - 1].minutes) AddFormsOfDay(twoYears[i].date, downs);
  }
  std::vector<YearlyRule> candidates;
  for (int v : values) candidates.push_back(YearlyRule{-v, {}, {}});
  for (int v : values)
    for (const auto& up : ups)
      for (const auto& down : downs)
        if (std::get<2>(up) != std::get<2>(down))
          candidates.push_back(YearlyRule{-v, ToZoneRule(up), ToZoneRule(down)});
  const std::optional<YearlyRule> kept = current ? CanonicalRule(*current) : std::nullopt;
  if (kept) candidates.push_back(*kept);

  auto rank = [&](const YearlyRule& r) {
    return std::tuple(Score(r, coming), Score(r, before), Score(r, later), !(kept && r == *kept),
                      OrderKey(r));
  };
  YearlyRule best = candidates.front();
  auto bestRank = rank(best);
  for (size_t i = 1; i < candidates.size(); ++i) {
    auto r = rank(candidates[i]);
    if (r < bestRank) {
      best = candidates[i];
      bestRank = std::move(r);
    }
  }
  RuleChoice choice;
  choice.rule = best;
  choice.coming = std::get<0>(bestRank);
  if (kept) choice.currentComing = Score(*kept, coming);
  choice.first = start;
  choice.last = end.addDays(-1);
  return choice;
}

}  // namespace quorlith
