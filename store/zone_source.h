#pragma once
// Where real zone clocks come from: the system's tz database through QTimeZone, which
// reads the system's zoneinfo; tests give zones of their own.

#include <QByteArray>
#include <QString>

#include "store/zone_rules.h"

namespace quorlith {

class ZoneSource {
 public:
  virtual ~ZoneSource() = default;
  // The clock of a tz zone ("Europe/Paris"), asked for instants from fromUtc to toUtc
  // (UTC seconds since 1970) and at most a day beyond; an empty function when the
  // zone is unknown.
  virtual OffsetAtUtc Zone(const QByteArray& tzId, qint64 fromUtc, qint64 toUtc) const = 0;
  // The database's version ("2026f"); empty when it does not say.
  virtual QString Version() const { return {}; }
};

class SystemZoneSource final : public ZoneSource {
 public:
  OffsetAtUtc Zone(const QByteArray& tzId, qint64 fromUtc, qint64 toUtc) const override;
  QString Version() const override;
};

}  // namespace quorlith
