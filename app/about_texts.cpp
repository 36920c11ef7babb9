/*
 * Builds the about boxes' lines that depend on the machine: where the documents are and how old
 * the stored data is. The location is worked out anew at each call unless one has been set, and an
 * empty version or date reads as shipped data.
 */
#include "app/about_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/import_rates.h"
#include "store/zone_rules_update.h"

using namespace Qt::StringLiterals;

namespace quorlith {

QString DocumentationLocation(const QString& programFolder, const QString& sourceFolder,
                              const QString& homeFolder) {
  QString location = QDir::cleanPath(programFolder + u"/../share/doc/quorlith"_s);
  if (!QFileInfo::exists(location + u"/LICENSE"_s))
    location = QDir::cleanPath(sourceFolder + u"/README.md"_s);
  const QString home = QDir::cleanPath(homeFolder);
  if (!home.isEmpty() && home != u"/" && location.startsWith(home + u'/'))
    location = u'~' + location.mid(home.size());
  return location;
}

namespace {

QString& LocationOverride() {
  static QString location;
  return location;
}

}  // namespace

QString AboutDocsLine() {
  if (!LocationOverride().isEmpty()) return u"Docs: "_s + LocationOverride();
  return u"Docs: "_s + DocumentationLocation(QCoreApplication::applicationDirPath(),
                                             QStringLiteral(QUORLITH_SOURCE_DIR), QDir::homePath());
}

QString AboutZoneRulesLine() {
  const QString version = StoredZoneRulesVersion();
  return u"Zone rules: "_s + (version.isEmpty() ? u"as shipped"_s : u"tz "_s + version);
}

QString AboutCurrencyRatesLine() {
  const QString date = CurrencyRatesDateShown();
  return u"Currency rates: "_s + (date.isEmpty() ? u"as shipped"_s : date);
}

void SetDocumentationLocation(const QString& location) {
  LocationOverride() = location;
}

}  // namespace quorlith
