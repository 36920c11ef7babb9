/*
 * Picks a folder of packaged seed files and copies what it holds into a home folder that does not
 * exist yet. Whether the home folder exists is the test for a first start, so a failed copy takes
 * away the folders it made; left behind, they would make the next start skip the installation.
 */
#include "app/first_start.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

bool HoldsSeedFile(const QString& folder) {
  for (const QString& name : SeedFileNames())
    if (QFileInfo::exists(folder + u'/' + name)) return true;
  return false;
}

}  // namespace

QStringList SeedFileNames() {
  return {u"OrvanePhone.txt"_s, u"OrvaneCities.txt"_s, u"OrvaneZones.txt"_s};
}

QString PackagedSeedFolder(const QString& programFolder, const QString& sourceDataFolder) {
  // The path is tidied as text: a program folder of /opt/q/bin gives /opt/q/share/quorlith/seed.
  const QString installed = QDir::cleanPath(programFolder + u"/../share/quorlith/seed"_s);
  if (HoldsSeedFile(installed)) return installed;
  if (!sourceDataFolder.isEmpty() && HoldsSeedFile(sourceDataFolder))
    return QDir::cleanPath(sourceDataFolder);
  return {};
}

FirstStartResult InstallSeedFilesOnFirstStart(const QString& home, const QString& seedFolder) {
  FirstStartResult result;
  if (QFileInfo::exists(home) || seedFolder.isEmpty()) return result;

  // Remember the topmost folder this call creates, to take it away again on failure.
  QString topCreated = QDir::cleanPath(home);
  // With home /a/b/c and only /a present, this stops at /a/b, so a failure removes /a/b and leaves
  // /a alone.
  while (!QFileInfo::exists(QFileInfo(topCreated).absolutePath()))
    topCreated = QFileInfo(topCreated).absolutePath();

  const QString windows = home + u"/windows"_s;
  auto fail = [&](const QString& text) {
    QDir(topCreated).removeRecursively();
    result.error = text;
    return result;
  };
  if (!QDir().mkpath(windows)) return fail(u"The folder %1 could not be created."_s.arg(windows));
  for (const QString& name : SeedFileNames()) {
    const QString source = seedFolder + u'/' + name;
    // PackagedSeedFolder accepts a folder with just one of the names, so an absent file is no
    // failure.
    if (!QFileInfo::exists(source)) continue;
    QFile file(source);
    if (!file.copy(windows + u'/' + name))
      return fail(u"The seed file %1 could not be copied into %2: %3."_s.arg(source, windows,
                                                                             file.errorString()));
  }
  result.installed = true;
  return result;
}

}  // namespace quorlith
