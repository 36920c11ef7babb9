/*
 * Runs the zone update from a terminal, from checking the arguments to the exit status.
 * RunUpdateZones sets up the application and lets RunOnStore open the store, and the body it hands
 * over calls UpdateZones with today's date and the table ZoneIdsFile found. UpdateZones then goes
 * in a fixed order: read the id table, import a waiting zones file, read the stored zones, plan,
 * write, report. The status is 2 for wrong arguments, 1 for a failure and 0 once the write went
 * through.
 */
#include "app/update_zones.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

#include "app/bootstrap.h"
#include "app/terminal_command.h"
#include "platform/clock.h"
#include "platform/home.h"
#include "platform/message.h"
#include "store/seed_import.h"
#include "store/zone_rules_update.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

constexpr char kOption[] = "--update-zones";

QString DateText(QDate date) {
  return date.toString(u"yyyy-MM-dd"_s);
}

}  // namespace

QString ZoneIdsFile(const QString& programFolder, const QString& sourceDataFolder) {
  // The installed table wins over the source tree's. A program in /usr/bin looks for
  // /usr/share/quorlith/seed/zone_ids.tsv once cleanPath has folded the "..".
  const QString installed =
      QDir::cleanPath(programFolder + u"/../share/quorlith/seed/zone_ids.tsv"_s);
  if (QFileInfo::exists(installed)) return installed;
  const QString source = QDir::cleanPath(sourceDataFolder + u"/zone_ids.tsv"_s);
  // With an empty folder the path would be /zone_ids.tsv at the root of the file system, so the
  // folder itself is tested as well.
  if (!sourceDataFolder.isEmpty() && QFileInfo::exists(source)) return source;
  return {};
}

int UpdateZones(const ZoneSource& source, QDate start, const QString& zoneIdsPath, QTextStream& out,
                QTextStream& err) {
  QFile idsFile(zoneIdsPath);
  // The table is read before anything touches the store, so a missing or malformed one also leaves
  // a waiting zones file alone.
  if (zoneIdsPath.isEmpty() || !idsFile.open(QIODevice::ReadOnly)) {
    err << "quorlith: the zone id table zone_ids.tsv, shipped with the seed files, cannot be "
           "read"
        << (zoneIdsPath.isEmpty() ? QString() : u" at "_s + zoneIdsPath) << "; nothing written."
        << Qt::endl;
    return 1;
  }
  QString why;
  const std::optional<ZoneIds> ids = ParseZoneIds(idsFile.readAll(), &why);
  if (!ids) {
    err << "quorlith: " << zoneIdsPath << ": " << why << "; nothing written." << Qt::endl;
    return 1;
  }

  const QString zonesFile = SeedFilePath(SeedFamily::Zones);
  // A zones file left waiting would replace the updated records at the next start, so it goes in
  // first and the zones are read only after it. Any status but Imported ends the command, even one
  // that only means the file held no valid line.
  if (QFileInfo::exists(zonesFile)) {
    const SeedImportResult waiting = ReplaceFamilyFromSeed(SeedFamily::Zones);
    if (waiting.status != SeedImportResult::Status::Imported) {
      err << "quorlith: the zones file waiting in " << zonesFile
          << " could not be imported; nothing written." << Qt::endl;
      return 1;
    }
    out << "Imported the zones file that was waiting in " << zonesFile
        << ", as the next start would." << Qt::endl;
  }

  const std::vector<StoredZone> zones = ReadStoredZones();
  if (zones.empty()) {
    err << "quorlith: the store holds no time zones; nothing written." << Qt::endl;
    return 1;
  }
  const ZoneUpdatePlan plan = PlanZoneUpdate(zones, *ids, source, start);
  const int changed = plan.Count(ZoneUpdate::Outcome::Changed);
  const int unchanged = plan.Count(ZoneUpdate::Outcome::Unchanged);
  const int unknown = plan.Count(ZoneUpdate::Outcome::UnknownToSystem);
  const int noTzZone = plan.Count(ZoneUpdate::Outcome::NoTzZone);
  // Zero here means that no zone could be derived at all. A plan with 0 changed and 75 unchanged
  // zones goes on, so that ApplyZoneUpdate still gets the version to record.
  if (changed + unchanged == 0) {
    if (unknown > 0)
      err << "quorlith: the system has no tz database: none of the " << unknown
          << " zones is known to it. Install Debian's tzdata package; nothing written." << Qt::endl;
    else
      err << "quorlith: " << zoneIdsPath << " names the tz zone of none of the store's " << noTzZone
          << " zones; nothing written." << Qt::endl;
    return 1;
  }

  const QString version = source.Version();
  const std::optional<QStringList> written = ApplyZoneUpdate(plan, version);
  if (!written) {
    err << "quorlith: the store " << StoreFilePath()
        << " could not be written; the zones are as they were." << Qt::endl;
    return 1;
  }
  // These lines come from the plan, not from what was written, so a zone listed here can be among
  // those counted below as left alone.
  for (const ZoneUpdate& zone : plan.zones) {
    const QString line = ReportLine(zone, start);
    if (!line.isEmpty()) out << line << Qt::endl;
  }
  out << zones.size() << " zones for " << DateText(plan.first) << " to " << DateText(plan.last)
      << " from the tz database" << (version.isEmpty() ? QString() : u" "_s + version) << ": "
      << changed << " changed, " << unchanged << " unchanged, " << unknown + noTzZone
      << " kept as they were." << Qt::endl;
  // With 5 zones changed in the plan and 3 written, 2 are reported as left. That is no failure:
  // the status stays 0.
  if (written->size() < changed)
    out << changed - written->size()
        << " changed zones were left as they were: another program rewrote them meanwhile."
        << Qt::endl;
  out << "Wrote " << written->size() << (written->size() == 1 ? " zone" : " zones")
      << " to the store; a running Quorlith shows the new clocks at its next paint." << Qt::endl;
  return 0;
}

int RunUpdateZones(int argc, char** argv, const QString& sourceDataFolder) {
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName(QString::fromUtf16(kAppName));
  QTextStream out(stdout);
  QTextStream err(stderr);
  // The list includes the program's own name, so 2 means the name and the option alone. The test
  // comes before the store is opened.
  if (QCoreApplication::arguments().size() != 2) {
    err << "quorlith: " << kOption << " takes no other arguments" << Qt::endl;
    return 2;
  }
  return RunOnStore(kOption, err, [&] {
    const SystemTime today = ActiveClock().LocalTime();
    return UpdateZones(SystemZoneSource(), QDate(today.wYear, today.wMonth, today.wDay),
                       ZoneIdsFile(QCoreApplication::applicationDirPath(), sourceDataFolder), out,
                       err);
  });
}

}  // namespace quorlith
