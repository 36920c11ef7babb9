/*
 * Carries the stored time zone records from reading to rewriting: records are read into plain
 * structs, each is matched by number to a tz zone, and the yearly rule chosen from that zone's
 * clock is set beside the old one in a plan. Planning writes nothing, so the same plan can be
 * turned into report lines and searched for the first day the shown time changes before it is
 * applied. Applying depends on the "before" copies in the plan, because a record is overwritten
 * only while the store still equals its copy. Records whose rule cannot be read are still carried
 * along, described by their raw values and replaced when their tz zone is known.
 */
#include "store/zone_rules_update.h"

#include <QList>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "store/key_writer.h"
#include "store/settings_store.h"
#include "store/store_action.h"
#include "store/zone_clock.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

constexpr QStringView kTimeZones = u"TimeZones";
constexpr QStringView kVersionValue = u"TzVersion";
constexpr qint64 kSecondsPerDay = 86400;

const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonthNames[12] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};
const char* const kWeekdays[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
const char* const kOccurrences[5] = {"1st", "2nd", "3rd", "4th", "last"};

qint64 StartOfDayUtc(QDate date) {
  return QDate(1970, 1, 1).daysTo(date) * kSecondsPerDay;
}

// The sign is taken from the whole value and the digits from its magnitude, so -30 gives
// "UTC-00:30", where the hour alone would lose the sign. -210 gives "UTC-03:30".
QString OffsetText(int minutesEast) {
  const int m = std::abs(minutesEast);
  return CFormat("UTC%c%02d:%02d", minutesEast < 0 ? '-' : '+', m / 60, m % 60);
}

// The transition's first date on or after from.
QDate NextDate(const ZoneRule& rule, QDate from) {
  // Two years are enough: when this year's day has passed, next year's lies ahead. From 1 June
  // 2027 the 2nd Sunday of March 2027 (the 14th) is over, so 12 March 2028 is returned.
  for (int year : {from.year(), from.year() + 1}) {
    const int day = FindTransitionDayInYear(year, rule.month, rule.occurrence, rule.weekday);
    const QDate date(year, rule.month, day);
    if (date >= from) return date;
  }
  return {};
}

// The rule must be in the ranges CanonicalRule checks, since its values index the name tables
// directly; occurrence and month count from 1, weekday from 0.
QString DayText(const ZoneRule& rule, QDate from) {
  return CFormat("the %s %s of %s (", kOccurrences[rule.occurrence - 1], kWeekdays[rule.weekday],
                 kMonthNames[rule.month - 1]) +
         ZoneDateText(NextDate(rule, from)) + u')';
}

QString StoredValuesText(const StoredZone& z) {
  // Sections count from 0, so this drops the number and the two names and keeps the bias and the
  // six transition values as stored.
  return u"the unreadable rule "_s + ZoneSeedLine(z).section(u',', 3);
}

QString RuleText(const StoredZone& zone, QDate from) {
  const std::optional<YearlyRule> rule = StoredRule(zone);
  return rule ? DescribeRule(*rule, from) : StoredValuesText(zone);
}

}  // namespace

std::vector<StoredZone> ReadStoredZones() {
  // Lives until the function returns, so it spans the enumeration and every value read.
  const StoreSnapshot snapshot;
  std::vector<StoredZone> zones;
  for (int i = 0;; ++i) {
    // Made afresh each round, so no value of the previous record can carry over, and a number
    // still empty after EnumKey marks the end of the records.
    StoredZone z;
    EnumKey(kTimeZones, i, z.number);
    if (z.number.isEmpty()) break;
    const QString key = kTimeZones.toString() + u'\\' + z.number;
    ReadString(key, u"StdName", z.stdName);
    ReadString(key, u"DayName", z.dayName);
    ReadString(key, u"Bias", z.bias);
    ReadNumber(key, u"dayDay", z.dayDay);
    ReadNumber(key, u"dayDayofweek", z.dayDayofweek);
    ReadNumber(key, u"dayMonth", z.dayMonth);
    ReadNumber(key, u"stdDay", z.stdDay);
    ReadNumber(key, u"stdDayofweek", z.stdDayofweek);
    ReadNumber(key, u"stdMonth", z.stdMonth);
    zones.push_back(std::move(z));
  }
  return zones;
}

std::optional<YearlyRule> StoredRule(const StoredZone& zone) {
  // The zone clock reads the bias as a decimal number; only whole minutes are a rule.
  const double bias = TextToDouble(zone.bias);
  // Written as a negated <= so that NaN is refused too, and tested before the conversion to int,
  // which is undefined for values out of range. "300" passes; "300.5" does not.
  if (!(std::fabs(bias) <= 1440.0) || std::floor(bias) != bias) return std::nullopt;
  // ZoneRule takes month, occurrence, weekday, while the record's "dayDay" and "stdDay" hold the
  // occurrence (1 to 5), not a day of the month.
  return CanonicalRule(YearlyRule{int(bias),
                                  {zone.dayMonth, zone.dayDay, zone.dayDayofweek},
                                  {zone.stdMonth, zone.stdDay, zone.stdDayofweek}});
}

StoredZone WithRule(StoredZone zone, const YearlyRule& rule) {
  zone.bias = QString::number(rule.bias);
  zone.dayDay = rule.daylightBegins.occurrence;
  zone.dayDayofweek = rule.daylightBegins.weekday;
  zone.dayMonth = rule.daylightBegins.month;
  zone.stdDay = rule.standardBegins.occurrence;
  zone.stdDayofweek = rule.standardBegins.weekday;
  zone.stdMonth = rule.standardBegins.month;
  return zone;
}

// The order matters to StoredValuesText, which relies on the bias being the fourth field.
QString ZoneSeedLine(const StoredZone& z) {
  QStringList fields{z.number, z.stdName, z.dayName, z.bias};
  for (int n : {z.dayDay, z.dayDayofweek, z.dayMonth, z.stdDay, z.stdDayofweek, z.stdMonth})
    fields << QString::number(n);
  return fields.join(u',');
}

std::optional<ZoneIds> ParseZoneIds(const QByteArray& text, QString* error) {
  // No leading zeros: the number is looked up as text against the key name, so "07" would never
  // match a key named "7".
  static const QRegularExpression number(u"^(0|[1-9][0-9]*)$"_s);
  static const QRegularExpression tz(u"^[A-Za-z0-9_+./-]+$"_s);
  ZoneIds ids;
  const QList<QByteArray> lines = text.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QByteArray line = lines[i];
    if (line.endsWith('\r')) line.chop(1);
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QList<QByteArray> fields = line.split('\t');
    const QString n = QString::fromUtf8(fields.value(0));
    const QString id = QString::fromUtf8(fields.value(1));
    if (fields.size() < 2 || !number.match(n).hasMatch() || !tz.match(id).hasMatch()) {
      if (error) *error = u"line %1 is not a zone number, a tab and a tz zone"_s.arg(i + 1);
      return std::nullopt;
    }
    // Checked before the insert, which would silently replace the earlier entry.
    if (ids.contains(n)) {
      if (error) *error = u"line %1 names zone %2 a second time"_s.arg(i + 1).arg(n);
      return std::nullopt;
    }
    ids.insert(n, id.toLatin1());
  }
  return ids;
}

int ZoneUpdatePlan::Count(ZoneUpdate::Outcome outcome) const {
  return int(std::count_if(zones.begin(), zones.end(),
                           [&](const ZoneUpdate& z) { return z.outcome == outcome; }));
}

ZoneUpdatePlan PlanZoneUpdate(const std::vector<StoredZone>& zones, const ZoneIds& ids,
                              const ZoneSource& source, QDate start) {
  ZoneUpdatePlan plan;
  plan.first = start;
  plan.last = start.addYears(1).addDays(-1);
  // The choice looks a year back and eight years on past the coming twelve months.
  const qint64 fromUtc = StartOfDayUtc(start.addYears(-1)) - kSecondsPerDay;
  // The extra day at each end is needed because NoonOffsetMinutes also asks for the offset a day
  // before and a day after each noon.
  const qint64 toUtc = StartOfDayUtc(start.addYears(9)) + kSecondsPerDay;
  for (const StoredZone& zone : zones) {
    ZoneUpdate update;
    // Both start as the stored record, so "after" differs only when a new rule is chosen.
    update.before = update.after = zone;
    update.tzId = ids.value(zone.number);
    const OffsetAtUtc clock =
        update.tzId.isEmpty() ? OffsetAtUtc() : source.Zone(update.tzId, fromUtc, toUtc);
    // Tested before the clock, which is empty in this case as well.
    if (update.tzId.isEmpty()) {
      update.outcome = ZoneUpdate::Outcome::NoTzZone;
    } else if (!clock) {
      update.outcome = ZoneUpdate::Outcome::UnknownToSystem;
    } else {
      const std::optional<YearlyRule> current = StoredRule(zone);
      const RuleChoice choice = ChooseYearlyRule(clock, start, current);
      update.wrongBefore = choice.currentComing;
      update.wrongAfter = choice.coming;
      // ChooseYearlyRule prefers the current rule on a tie, so equality means nothing scored
      // better. A record with an unreadable rule has no current one and always counts as changed.
      if (current && choice.rule == *current) {
        update.outcome = ZoneUpdate::Outcome::Unchanged;
      } else {
        update.outcome = ZoneUpdate::Outcome::Changed;
        update.after = WithRule(zone, choice.rule);
      }
    }
    plan.zones.push_back(std::move(update));
  }
  return plan;
}

// The date must be valid: an invalid QDate has month 0, which is outside the table.
QString ZoneDateText(QDate date) {
  return CFormat("%d %s %d", date.day(), kMonths[date.month() - 1], date.year());
}

QString DescribeRule(const YearlyRule& rule, QDate from) {
  // Bias counts minutes from local time to UTC, so its sign is turned for display: 300 gives
  // "UTC-05:00", and with daylight time 60 - 300 = -240 gives "UTC-04:00".
  const QString standard = OffsetText(-rule.bias);
  if (!rule.HasDaylightTime()) return standard + u" all year"_s;
  return standard + u", "_s + OffsetText(60 - rule.bias) + u" from "_s +
         DayText(rule.daylightBegins, from) + u" to "_s + DayText(rule.standardBegins, from);
}

QString ReportLine(const ZoneUpdate& zone, QDate from) {
  const QString name = u"Zone %1 %2"_s.arg(zone.before.number, zone.before.stdName);
  switch (zone.outcome) {
    case ZoneUpdate::Outcome::Unchanged:
      return {};
    case ZoneUpdate::Outcome::NoTzZone:
      return name + u": no tz zone is known for this number; kept as it was."_s;
    case ZoneUpdate::Outcome::UnknownToSystem:
      return name + u": the system's tz database has no zone %1; kept as it was."_s.arg(
                        QString::fromLatin1(zone.tzId));
    case ZoneUpdate::Outcome::Changed:
      break;
  }
  QString line = name + u" ("_s + QString::fromLatin1(zone.tzId) + u"): was "_s +
                 RuleText(zone.before, from) + u"; now "_s + RuleText(zone.after, from);
  // The score before is absent when the stored rule could not be read, and the comparison is then
  // left out.
  if (zone.wrongBefore && zone.wrongAfter)
    line +=
        u"; wrong on %1 days of the coming year before, %2 now"_s.arg(zone.wrongBefore->wrongDays)
            .arg(zone.wrongAfter->wrongDays);
  return line + u'.';
}

QString StoredZoneRulesVersion() {
  QString version;
  ReadString(kTimeZones, kVersionValue, version);
  return version;
}

std::optional<QStringList> ApplyZoneUpdate(const ZoneUpdatePlan& plan, QStringView version) {
  // All or nothing, and a lock held by another program is waited for briefly: this
  // runs on the window's thread.
  StoreAction action;
  if (!action.IsActive()) return std::nullopt;
  // Read again inside the transaction: another program may have changed a record
  // since the plan was made, and its record then stands.
  QHash<QString, StoredZone> now;
  for (StoredZone& zone : ReadStoredZones()) now.insert(zone.number, std::move(zone));
  QStringList written;
  for (const ZoneUpdate& zone : plan.zones) {
    if (zone.outcome != ZoneUpdate::Outcome::Changed) continue;
    const auto stored = now.constFind(zone.before.number);
    // Skips a record that is gone or differs in any field, names included. The bias is compared as
    // text, so "300" and "300.0" count as different.
    if (stored == now.cend() || *stored != zone.before) continue;
    KeyWriter key(kTimeZones.toString() + u'\\' + zone.after.number);
    if (key.WriteString(u"Bias", zone.after.bias) == 0) return std::nullopt;
    key.WriteNumber(u"dayDay", uint32_t(zone.after.dayDay));
    key.WriteNumber(u"dayDayofweek", uint32_t(zone.after.dayDayofweek));
    key.WriteNumber(u"dayMonth", uint32_t(zone.after.dayMonth));
    key.WriteNumber(u"stdDay", uint32_t(zone.after.stdDay));
    key.WriteNumber(u"stdDayofweek", uint32_t(zone.after.stdDayofweek));
    key.WriteNumber(u"stdMonth", uint32_t(zone.after.stdMonth));
    if (!key.Commit()) return std::nullopt;
    // Collected before the final commit, but handed back only once that has succeeded.
    written << zone.after.number;
  }
  // The version is recorded even when no record was written, and a failed version write skips the
  // commit.
  if (WriteString(kTimeZones, kVersionValue, version) == 0 || !action.Commit()) return std::nullopt;
  return written;
}

namespace {

// Minutes east of UTC the record's clock shows on the day, as the zone clock decides it.
std::optional<int> OffsetOnDay(const StoredZone& zone, QDate day) {
  const std::optional<YearlyRule> rule = StoredRule(zone);
  if (!rule) return std::nullopt;
  const bool daylight =
      rule->HasDaylightTime() && IsDaylightTime(rule->standardBegins, rule->daylightBegins,
                                                day.year(), day.month(), day.day());
  return -rule->bias + (daylight ? 60 : 0);
}

}  // namespace

QDate FirstChangedDay(const ZoneUpdate& zone, QDate from) {
  for (QDate day = from; day < from.addYears(1); day = day.addDays(1)) {
    const std::optional<int> before = OffsetOnDay(zone.before, day);
    // An unreadable old rule ends the search on the first round, giving from itself. An unreadable
    // new rule is an empty optional, which differs from any offset.
    if (!before || before != OffsetOnDay(zone.after, day)) return day;
  }
  return {};
}

}  // namespace quorlith
