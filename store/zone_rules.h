#pragma once
// Choosing a zone record's yearly rule from a zone's real clock. The zone clock decides
// daylight time by whole days from one yearly rule; a real zone's clock changes when its
// government says. The best rule is the one of the zone clock's form that shows the real
// offset at local noon on the most days of the coming twelve months. The seed build
// (data/build/tzrules.py) makes the same choice for the twelve months from 1 January 2027.

#include <QDate>
#include <QtGlobal>
#include <compare>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "store/zone_clock.h"

namespace quorlith {

// One zone record's rule: bias in minutes (UTC = standard time + bias) and the days
// daylight and standard time begin. A standard month of 0 means no daylight time.
struct YearlyRule {
  int bias = 0;
  ZoneRule daylightBegins;
  ZoneRule standardBegins;

  bool HasDaylightTime() const { return standardBegins.month != 0; }
  friend bool operator==(const YearlyRule&, const YearlyRule&) = default;
};

// The rule as the zone clock reads it, with the transition values of a rule without
// daylight time all 0; std::nullopt when the zone clock would not read it as written
// (a month, occurrence or weekday out of range) or its bias is more than a day.
std::optional<YearlyRule> CanonicalRule(const YearlyRule& rule);

// A zone's offset east of UTC in seconds at an instant (UTC seconds since 1970).
using OffsetAtUtc = std::function<int(qint64 utcSeconds)>;

// The zone's offset in minutes at noon of the local date, as the tz database reads a
// local time: a noon that occurs twice has the earlier offset, a noon that is skipped
// the offset before the change.
int NoonOffsetMinutes(const OffsetAtUtc& zone, QDate localDate);

// The offset in minutes east of UTC that the zone clock shows on the local date at noon
// (the rule's year taken from the UTC date of that moment, as the device clock gives it).
int ShownOffsetMinutes(const YearlyRule& rule, QDate localDate);

struct DayOffset {
  QDate date;
  int minutes = 0;
};
// The real noon offset of every day from first to last, both included.
std::vector<DayOffset> NoonOffsets(const OffsetAtUtc& zone, QDate first, QDate last);

// How far a rule is off: the days on which it shows another offset than the real one,
// and the minutes it is off summed over them. The day daylight time begins does not
// count when the real clock is then an hour ahead: the zone clock keeps that day on
// standard time by design.
struct RuleScore {
  int wrongDays = 0;
  int wrongMinutes = 0;

  friend auto operator<=>(const RuleScore&, const RuleScore&) = default;
};
RuleScore ScoreRule(const YearlyRule& rule, std::span<const DayOffset> days);

struct RuleChoice {
  YearlyRule rule;
  RuleScore coming;                        // of the rule over the coming twelve months
  std::optional<RuleScore> currentComing;  // of the current rule, when it is in canonical form
  QDate first, last;                       // the coming twelve months
};

// The best rule for the twelve months from start. Candidates: every offset the zone
// keeps in the year before start and the year from it, without daylight time or with
// transitions on the days its clock changed then (named as the zone clock names days).
// Ranked by their score over the coming twelve months, then over the twelve before
// start, then over the eight years after; the current rule, when in canonical form,
// takes part and wins a tie, so a rule as good as the stored one leaves it alone.
RuleChoice ChooseYearlyRule(const OffsetAtUtc& zone, QDate start,
                            const std::optional<YearlyRule>& current = std::nullopt);

}  // namespace quorlith
