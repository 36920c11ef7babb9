#pragma once
// Bringing the zone records up to date with a tz database: each record of "TimeZones"
// whose number the zone id table names gets the best yearly rule for the coming twelve
// months (store/zone_rules.h), keeping its number and names; the changed records are
// written back in one transaction with the version of the database they came from.

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

#include "store/zone_rules.h"
#include "store/zone_source.h"

namespace quorlith {

// One record of "TimeZones" with its values as stored.
struct StoredZone {
  QString number;  // the key's name
  QString stdName;
  QString dayName;
  QString bias;
  int dayDay = 0;
  int dayDayofweek = 0;
  int dayMonth = 0;
  int stdDay = 0;
  int stdDayofweek = 0;
  int stdMonth = 0;

  friend bool operator==(const StoredZone&, const StoredZone&) = default;
};

// Every record below "TimeZones", in the store's enumeration order.
std::vector<StoredZone> ReadStoredZones();

// The record's rule as the zone clock reads it; std::nullopt when its bias is not a
// whole number of minutes or a value is out of range.
std::optional<YearlyRule> StoredRule(const StoredZone& zone);
// The record with another rule, its bias written as whole minutes.
StoredZone WithRule(StoredZone zone, const YearlyRule& rule);

// The record as one line of the zones seed file (no line feed).
QString ZoneSeedLine(const StoredZone& zone);

// Zone number as written in the key name -> tz zone that represents it.
using ZoneIds = QHash<QString, QByteArray>;
// Lines "number<TAB>tz zone"; "#" starts a comment line. std::nullopt and a sentence in
// *error for a line that is neither.
std::optional<ZoneIds> ParseZoneIds(const QByteArray& text, QString* error);

struct ZoneUpdate {
  enum class Outcome { Changed, Unchanged, NoTzZone, UnknownToSystem };
  Outcome outcome = Outcome::Unchanged;
  StoredZone before;
  StoredZone after;
  QByteArray tzId;                       // empty for NoTzZone
  std::optional<RuleScore> wrongBefore;  // the stored rule over the coming twelve months
  std::optional<RuleScore> wrongAfter;   // the rule written, for zones the system knows
};

struct ZoneUpdatePlan {
  QDate first, last;  // the coming twelve months
  std::vector<ZoneUpdate> zones;

  int Count(ZoneUpdate::Outcome outcome) const;
};

// The update of every record for the twelve months from start.
ZoneUpdatePlan PlanZoneUpdate(const std::vector<StoredZone>& zones, const ZoneIds& ids,
                              const ZoneSource& source, QDate start);

// "UTC-05:00 all year", or the standard offset with the daylight offset and the two
// transition days, each with its next date on or after from.
QString DescribeRule(const YearlyRule& rule, QDate from);
// "14 Mar 2027".
QString ZoneDateText(QDate date);
// One line for a zone the update changed or kept for want of a tz zone; empty for an
// unchanged one.
QString ReportLine(const ZoneUpdate& zone, QDate from);

// The version of the tz database the zone records were last derived from ("2026f"),
// kept on "TimeZones" beside them, so a zones seed import, which replaces the family,
// removes it too. Empty when none is recorded.
QString StoredZoneRulesVersion();

// Writes the plan's changed records, each only if the store still holds it as the plan
// found it, and records version, all in one transaction. The numbers of the records
// written; std::nullopt when the store refused the write, and then nothing is written.
std::optional<QStringList> ApplyZoneUpdate(const ZoneUpdatePlan& plan, QStringView version);

// The first day from on which the zone's clock shows another time with the changed
// record than with the old one (from itself when the old rule cannot be read); invalid
// when the two agree on every day of the twelve months from from.
QDate FirstChangedDay(const ZoneUpdate& zone, QDate from);

}  // namespace quorlith
