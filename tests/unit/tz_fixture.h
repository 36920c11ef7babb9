#pragma once
// A zoneinfo folder made in the test: tz source lines (the database's own, as in
// tzdata.zi) compiled with zic, and a zone source that reads the compiled zones through
// the C library, since QTimeZone reads only the system's folder.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include "store/zone_source.h"

namespace quorlith::test {

class ZicZoneSource final : public ZoneSource {
 public:
  // Compiles the source lines; Ok() says whether zic ran and succeeded, Error() why not.
  // Version() answers version, as a tzdata.zi of that release would.
  explicit ZicZoneSource(const QByteArray& sourceLines,
                         const QString& version = QStringLiteral("fixture"));
  ~ZicZoneSource() override;

  bool Ok() const { return error_.isEmpty(); }
  QString Error() const { return error_; }
  QString Folder() const { return dir_.path(); }

  OffsetAtUtc Zone(const QByteArray& tzId, qint64 fromUtc, qint64 toUtc) const override;
  QString Version() const override { return version_; }

 private:
  QTemporaryDir dir_;
  QString version_;
  QString error_;
};

// Three zones from tzdata 2026f's own lines: America/Vancouver, which left daylight
// saving for UTC-7 all year in 2026; America/Los_Angeles on the US rules since 2007; and
// Asia/Tokyo without daylight time.
extern const char kFixtureZoneLines[];

// Offset east of UTC in seconds of a compiled zone file at a UTC instant.
int CompiledZoneOffset(const QByteArray& zoneFile, qint64 utcSeconds);

}  // namespace quorlith::test
