/*
 * Works out the home folder afresh on each call and builds the store and device paths below it, so
 * SetHomeFolder affects only paths asked for afterwards.
 */
#include "platform/home.h"

#include <QDir>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

QString g_homeOverride;

}  // namespace

QString HomeFolder() {
  if (!g_homeOverride.isEmpty()) return g_homeOverride;
  const QString explicitHome = qEnvironmentVariable("QUORLITH_HOME");
  if (!explicitHome.isEmpty()) return QDir::cleanPath(explicitHome);
  const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  if (!dataHome.isEmpty()) return QDir::cleanPath(dataHome + u"/quorlith"_s);
  return QDir::cleanPath(QDir::homePath() + u"/.local/share/quorlith"_s);
}

void SetHomeFolder(const QString& folder) {
  // An empty folder stays empty when cleaned, which brings the environment lookup back.
  g_homeOverride = QDir::cleanPath(folder);
}

QString StoreFilePath() {
  return HomeFolder() + u"/registry.sqlite3"_s;
}

QString DevicePath(QStringView handheldPath) {
  // Leading, doubled and trailing backslashes leave no parts behind.
  const QStringList parts = handheldPath.toString().split(u'\\', Qt::SkipEmptyParts);
  if (parts.isEmpty()) return {};
  QString path = HomeFolder();
  for (const QString& part : parts) {
    // A NUL is refused because system file calls would end the name there.
    if (part == u"."_s || part == u".."_s || part.contains(u'/') || part.contains(QChar(0)))
      return {};
    path += u'/' + part;
  }
  return path;
}

}  // namespace quorlith
