#pragma once
// The store steps of the start-up, run before any window exists. What the user is told
// and asked is decided here; the store and the seed import only report what happened.

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/registry.h"

namespace quorlith {

// How long a lock held by another program is waited for before the user is asked.
inline constexpr int kStartupLockPatienceMs = 2000;

// Starts the quick check of <home>/registry.sqlite3 on a thread of its own, so that it
// runs while the display is opened and the window built; OpenStoreAtStartup waits for
// it and does not check that file again. Call it once the home folder is known, before
// anything is written to the store.
void StartStoreCheckAhead();

// Opens <home>/registry.sqlite3 for the start-up and checks it with SQLite's quick check.
// A lock held by another program is waited for about 2 s, then the user may wait on or
// quit; a damaged or foreign file may be put aside under a dated name (never deleted),
// and a new store started with the packaged seed files of packagedSeedFolder (none when
// it is empty). nullptr when the program must end: the user has been told why, or chose
// to quit. The store keeps asking about locks until the start-up is over
// (EndStartupWaits).
std::unique_ptr<Registry> OpenStoreAtStartup(const QString& packagedSeedFolder);
// From here on a lock is waited for quietly, as any store operation does.
void EndStartupWaits(Registry& registry);

// What the start-up has to tell once the main window is shown: a paragraph for every
// import that left lines out, kept the old family, or could not delete its file. Empty
// when all went well.
using StartupReport = QStringList;

// Seeds each family whose file is present (phone, cities, zones, in that order), imports
// the euro reference rates files waiting beside them, then writes the device's local
// date as the working date. False when the start-up must end
// (its message has been shown, or the user chose to quit).
bool RunStoreStartup(StartupReport* report = nullptr);

// "CurrentDate": "Day", "Month", "Year" from the device's local date.
void WriteWorkingDate();

// The report as one message.
QString StartupReportText(const StartupReport& report);

}  // namespace quorlith
