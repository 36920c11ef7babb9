#pragma once
// The first start on a machine installs the packaged seed files into <home>/windows/,
// as the handheld's installer put them into "\windows"; the ordinary start-up then
// imports and deletes them.

#include <QString>
#include <QStringList>

namespace quorlith {

// The three seed file names, as they sit in the seed folder and in <home>/windows/.
QStringList SeedFileNames();

// The folder that holds the packaged seed files: <prefix>/share/quorlith/seed next to
// an installed program, else the source tree's data/ folder for a program run from
// its build tree. Empty when neither holds any seed file.
QString PackagedSeedFolder(const QString& programFolder, const QString& sourceDataFolder);

struct FirstStartResult {
  bool installed = false;  // this was the first start and seed files were copied
  QString error;           // empty unless the files could not be installed
};

// Does nothing when home exists already. Otherwise creates home/windows and copies
// every seed file found in seedFolder into it. On failure whatever this call created is
// removed again, so the next start tries afresh, and error says what went wrong.
FirstStartResult InstallSeedFilesOnFirstStart(const QString& home, const QString& seedFolder);

}  // namespace quorlith
