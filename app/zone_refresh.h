#pragma once
// The zone rules follow the system's tz database by themselves: at start-up, when its
// version is not the one the store's zone records were last derived from (none recorded
// counts as another), the records are derived again as `quorlith --update-zones` does
// and the changed ones written. The steps are apart so that the derivation, the slow
// one, can run away from the window's thread.

#include <QDate>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

#include "store/zone_rules_update.h"
#include "store/zone_source.h"

namespace quorlith {

struct ZoneRefresh {
  QString version;  // the system's tz database's
  QDate start;      // the twelve months the rules are chosen for begin here
  ZoneIds ids;
  std::vector<StoredZone> zones;
};

// What the refresh needs, read from the store and the zone id table. std::nullopt when
// there is nothing to do: the system's version is the recorded one or is not known, the
// table cannot be read, or the store holds no zones.
std::optional<ZoneRefresh> PrepareZoneRefresh(const ZoneSource& source, QDate start,
                                              const QString& zoneIdsPath);

// The derivation alone: reads neither the store nor anything shared, so any thread may
// run it.
ZoneUpdatePlan PlanZoneRefresh(const ZoneRefresh& refresh, const ZoneSource& source);

// Writes the changed records and records the version, in one transaction. Returns what
// the user is to be told: empty unless a clock in use changed (ZonesInUse, read now).
// Nothing is written or recorded when the store refuses; the next start tries again.
QString FinishZoneRefresh(const ZoneRefresh& refresh, const ZoneUpdatePlan& plan);

// The zones of the clocks the user sees, by zone number, each with the shown names of
// the cities that use it: the current location, World Time's four cities, and the
// Time Calculator's fifth city (the first of its sorted list).
using ZonesInUseMap = QHash<QString, QStringList>;
ZonesInUseMap ZonesInUse();

}  // namespace quorlith
