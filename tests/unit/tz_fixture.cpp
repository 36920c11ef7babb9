/*
 * Compiles tz source lines with zic into a temporary folder and reads offsets from the result
 * through the C library. Zone() returns functions that point TZ at a compiled file before calling
 * localtime_r. TZ belongs to the whole process, so its old value is saved at the first switch and
 * restored by the destructor; the functions need the folder and must not run in parallel.
 */
#include "unit/tz_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdlib>
#include <ctime>

namespace quorlith::test {
namespace {

// The zone the C library was last pointed at; tzset() reads the file only on a change.
QByteArray g_zoneFile;
QByteArray g_savedTz;
bool g_hadTz = false;

void PointLibraryAt(const QByteArray& zoneFile) {
  if (zoneFile == g_zoneFile) return;
  // Empty means TZ is still the caller's own; saving it later would store a fixture path instead.
  if (g_zoneFile.isEmpty()) {
    g_hadTz = qEnvironmentVariableIsSet("TZ");
    g_savedTz = qgetenv("TZ");
  }
  g_zoneFile = zoneFile;
  // The leading colon marks the rest as a file, not a POSIX rule.
  qputenv("TZ", ":" + zoneFile);
  tzset();
}

void RestoreLibraryZone() {
  if (g_zoneFile.isEmpty()) return;
  if (g_hadTz)
    qputenv("TZ", g_savedTz);
  else
    qunsetenv("TZ");
  tzset();
  g_zoneFile.clear();
}

}  // namespace

const char kFixtureZoneLines[] =
    "R u 2007 ma - Mar Su>=8 2 1 D\n"
    "R u 2007 ma - N Su>=1 2 0 S\n"
    "R C 2007 ma - Mar Su>=8 2 1 D\n"
    "R C 2007 ma - N Su>=1 2 0 S\n"
    "Z America/Los_Angeles -7:52:58 - LMT 1883 N 18 20u\n"
    "-8 u P%sT\n"
    "Z America/Vancouver -8:12:28 - LMT 1884\n"
    "-8 C P%sT 2026 Mar 9\n"
    "-8 C PDT 2026 N 1 2\n"
    "-7 - MST\n"
    "Z Asia/Tokyo 9:18:59 - LMT 1887 D 31 15u\n"
    "9 - JST\n";

int CompiledZoneOffset(const QByteArray& zoneFile, qint64 utcSeconds) {
  PointLibraryAt(zoneFile);
  const time_t t = time_t(utcSeconds);
  struct tm local;
  localtime_r(&t, &local);
  return int(local.tm_gmtoff);
}

ZicZoneSource::ZicZoneSource(const QByteArray& sourceLines, const QString& version)
    : version_(version) {
  if (!dir_.isValid()) {
    error_ = QStringLiteral("no temporary folder");
    return;
  }
  const QString source = dir_.filePath(QStringLiteral("zones.zi"));
  QFile file(source);
  if (!file.open(QIODevice::WriteOnly) || file.write(sourceLines) != sourceLines.size()) {
    error_ = QStringLiteral("cannot write ") + source;
    return;
  }
  // Closing flushes the lines to disk before zic reads them.
  file.close();
  QProcess zic;
  zic.start(QStringLiteral(QUORLITH_ZIC),
            {QStringLiteral("-d"), dir_.filePath(QStringLiteral("zoneinfo")), source});
  // If zic never starts, its error output is empty and only errorString() tells why.
  if (!zic.waitForFinished(30000) || zic.exitStatus() != QProcess::NormalExit ||
      zic.exitCode() != 0)
    error_ = QStringLiteral("zic failed: ") + QString::fromLocal8Bit(zic.readAllStandardError()) +
             zic.errorString();
}

ZicZoneSource::~ZicZoneSource() {
  RestoreLibraryZone();
}

OffsetAtUtc ZicZoneSource::Zone(const QByteArray& tzId, qint64, qint64) const {
  const QString path = dir_.filePath(QStringLiteral("zoneinfo/") + QString::fromLatin1(tzId));
  // Refusing dots keeps the lookup inside the folder.
  if (tzId.contains("..") || !QFileInfo(path).isFile()) return {};
  const QByteArray zoneFile = QFile::encodeName(path);
  return [zoneFile](qint64 utc) { return CompiledZoneOffset(zoneFile, utc); };
}

}  // namespace quorlith::test
