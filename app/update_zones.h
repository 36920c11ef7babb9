#pragma once
// `quorlith --update-zones`: brings the zone rules up to date with the system's tz
// database without opening a window, as every start does when that database's version
// changes, but whatever version the store records. The changed zone records and the
// version are written in one transaction, and each zone whose rule changed is reported.

#include <QDate>
#include <QString>

class QTextStream;

namespace quorlith {

class ZoneSource;

// The whole command: opens the store of <home>, updates for today's local date from the
// system's zones and returns the exit status. sourceDataFolder is the source tree's
// data/ folder, for a program run from its build tree.
int RunUpdateZones(int argc, char** argv, const QString& sourceDataFolder);

// The zone id table shipped with the seed files: next to an installed program, else in
// the source tree's data/ folder. Empty when neither has it.
QString ZoneIdsFile(const QString& programFolder, const QString& sourceDataFolder);

// The update on the active store for the twelve months from start. A zones seed file
// already waiting in <home>/windows/ is imported first, as the next start would. Reports
// go to out, failures to err; returns the exit status (0 when the store was written).
int UpdateZones(const ZoneSource& source, QDate start, const QString& zoneIdsPath, QTextStream& out,
                QTextStream& err);

}  // namespace quorlith
