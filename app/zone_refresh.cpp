/*
 * Brings the stored zone rules up to date in three steps that hand a ZoneRefresh along.
 * PrepareZoneRefresh gathers the version, id table and zones from the store, PlanZoneRefresh works
 * on that copy alone, and FinishZoneRefresh writes the plan and words the notice. ZonesInUse
 * limits the notice to clocks the user sees.
 */
#include "app/zone_refresh.h"

#include <QFile>

#include "platform/numbers.h"
#include "platform/row_order.h"
#include "store/city_queries.h"
#include "store/settings_store.h"

using namespace Qt::StringLiterals;

namespace quorlith {

std::optional<ZoneRefresh> PrepareZoneRefresh(const ZoneSource& source, QDate start,
                                              const QString& zoneIdsPath) {
  ZoneRefresh refresh;
  refresh.version = source.Version();
  // The version is compared first, so a start with nothing new neither opens the table nor reads
  // the zones.
  if (refresh.version.isEmpty() || refresh.version == StoredZoneRulesVersion()) return std::nullopt;
  refresh.start = start;
  QFile file(zoneIdsPath);
  if (zoneIdsPath.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  std::optional<ZoneIds> ids = ParseZoneIds(file.readAll(), nullptr);
  if (!ids) return std::nullopt;
  refresh.ids = std::move(*ids);
  refresh.zones = ReadStoredZones();
  if (refresh.zones.empty()) return std::nullopt;
  return refresh;
}

ZoneUpdatePlan PlanZoneRefresh(const ZoneRefresh& refresh, const ZoneSource& source) {
  return PlanZoneUpdate(refresh.zones, refresh.ids, source, refresh.start);
}

ZonesInUseMap ZonesInUse() {
  QStringList shown{CurrentCityShownName()};
  for (const char16_t* key : {u"City1", u"City2", u"City3", u"City4"}) {
    QString name;
    ReadString(key, key, name);
    shown << name;
  }
  const QStringList sorted = ArrangedCityDisplayNames(&SortedRows);
  if (!sorted.isEmpty()) shown << ShownCityName(sorted.first());

  ZonesInUseMap zones;
  for (const QString& name : shown) {
    if (name.isEmpty()) continue;
    const QString key = u"Cities\\"_s + CityKeyName(name);
    // A name without a stored city is passed over; otherwise the initial 0 below could be listed
    // as its zone.
    if (!KeyExists(key)) continue;
    int zone = 0;
    ReadNumber(key, u"Timezone", zone);
    QStringList& cities = zones[QString::number(zone)];
    // One city can be both the current location and one of the four, so a name is added once per
    // zone.
    if (!cities.contains(name)) cities << name;
  }
  return zones;
}

QString FinishZoneRefresh(const ZoneRefresh& refresh, const ZoneUpdatePlan& plan) {
  const std::optional<QStringList> written = ApplyZoneUpdate(plan, refresh.version);
  if (!written || written->isEmpty()) return {};
  // Read after the write, so the notice goes by the cities chosen now, not by those chosen when
  // the plan was begun.
  const ZonesInUseMap inUse = ZonesInUse();
  QStringList lines;
  for (const ZoneUpdate& zone : plan.zones) {
    const auto cities = inUse.constFind(zone.after.number);
    if (cities == inUse.cend() || !written->contains(zone.after.number)) continue;
    const QDate from = FirstChangedDay(zone, refresh.start);
    if (!from.isValid()) continue;  // a record written otherwise that shows the same times
    lines << u"Zone %1 %2 (%3): from %4, %5."_s.arg(zone.after.number, zone.after.stdName,
                                                    cities->join(u"; "_s), ZoneDateText(from),
                                                    DescribeRule(*StoredRule(zone.after), from));
  }
  if (lines.isEmpty()) return {};
  // arg applies to the heading alone, before the lines are appended, so a percent sign in a city's
  // name is left as it is.
  return u"Quorlith has brought its time zones up to date with the system's tz database %1. "
         "These clocks you use change:\n\n"_s.arg(refresh.version) +
         lines.join(u'\n');
}

}  // namespace quorlith
