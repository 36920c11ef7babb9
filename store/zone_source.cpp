#include "store/zone_source.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>
#include <algorithm>
#include <memory>
#include <vector>

namespace quorlith {
namespace {

// The zone's changes over a span, looked up by binary search: asking QTimeZone for
// every noon of ten years would cost a search of its own each time.
struct Timeline {
  QTimeZone zone;
  qint64 from = 0, to = 0;
  int offsetAtFrom = 0;
  std::vector<qint64> changes;
  std::vector<int> offsets;

  int OffsetAt(qint64 utc) const {
    if (utc < from || utc > to)
      return zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utc, Qt::UTC));
    const auto next = std::upper_bound(changes.begin(), changes.end(), utc);
    return next == changes.begin() ? offsetAtFrom : offsets[size_t(next - changes.begin() - 1)];
  }
};

}  // namespace

OffsetAtUtc SystemZoneSource::Zone(const QByteArray& tzId, qint64 fromUtc, qint64 toUtc) const {
  auto timeline = std::make_shared<Timeline>();
  timeline->zone = QTimeZone(tzId);
  if (!timeline->zone.isValid()) return {};
  constexpr qint64 kDay = 86400;
  timeline->from = fromUtc - kDay;
  timeline->to = toUtc + kDay;
  const QDateTime from = QDateTime::fromSecsSinceEpoch(timeline->from, Qt::UTC);
  timeline->offsetAtFrom = timeline->zone.offsetFromUtc(from);
  const QTimeZone::OffsetDataList list =
      timeline->zone.transitions(from, QDateTime::fromSecsSinceEpoch(timeline->to, Qt::UTC));
  for (const QTimeZone::OffsetData& change : list) {
    timeline->changes.push_back(change.atUtc.toSecsSinceEpoch());
    timeline->offsets.push_back(change.offsetFromUtc);
  }
  return [timeline](qint64 utc) { return timeline->OffsetAt(utc); };
}

QString SystemZoneSource::Version() const {
  // The compiled zones do not carry it; tzdata.zi, the database's own source, does.
  QFile source(QStringLiteral("/usr/share/zoneinfo/tzdata.zi"));
  if (!source.open(QIODevice::ReadOnly)) return {};
  const QByteArray first = source.readLine(200).trimmed();
  if (!first.startsWith("# version ")) return {};
  return QString::fromLatin1(first.mid(10));
}

}  // namespace quorlith
