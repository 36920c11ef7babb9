// The zone update on this machine's tz database: choosing one zone's rule, and planning
// the update of the 100 shipped zones, against the floor of reading the real offsets
// alone (ten years of noons from QTimeZone).
#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "store/zone_rules.h"
#include "store/zone_rules_update.h"
#include "store/zone_source.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// A fixed date, so that runs on different days work on the same years.
const QDate kStart(2027, 1, 1);

// Aborts when the file cannot be opened, so no benchmark goes on to time empty input.
QByteArray ReadData(const char* name) {
  QFile f(QStringLiteral(QUORLITH_SOURCE_DIR "/data/") + QLatin1StringView(name));
  if (!f.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read data/%s\n", name);
    std::abort();
  }
  return f.readAll();
}

// The span asked for is wider than the ten years of noons: the request starts a day before
// 2026-01-01 00:00 UTC and ends 4,026 days after it, while the noons stop by 2036-01-01, 3,652
// days on. Reading more years in BM_NoonOffsetsOfTenYears may need a longer span here.
OffsetAtUtc Paris() {
  const qint64 from = QDateTime(kStart.addYears(-1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
  return SystemZoneSource().Zone("Europe/Paris", from - 86400, from + 11 * 366 * 86400);
}

void BM_NoonOffsetsOfTenYears(benchmark::State& state) {
  const OffsetAtUtc zone = Paris();
  for (auto _ : state)
    benchmark::DoNotOptimize(NoonOffsets(zone, kStart.addYears(-1), kStart.addYears(9)));
}
BENCHMARK(BM_NoonOffsetsOfTenYears)->Unit(benchmark::kMillisecond);

void BM_ChooseYearlyRule(benchmark::State& state) {
  const OffsetAtUtc zone = Paris();
  for (auto _ : state) benchmark::DoNotOptimize(ChooseYearlyRule(zone, kStart));
}
BENCHMARK(BM_ChooseYearlyRule)->Unit(benchmark::kMillisecond);

void BM_PlanShippedZones(benchmark::State& state) {
  std::vector<StoredZone> zones;
  // Reading and parsing stay ahead of the timed loop. Only lines that split into exactly ten
  // fields count, so the empty piece after a final newline is dropped; the last six fields become
  // integers, 0 where toInt cannot parse one.
  for (const QByteArray& line : ReadData("OrvaneZones.txt").split('\n')) {
    const QList<QByteArray> f = line.split(',');
    if (f.size() != 10) continue;
    zones.push_back({QString::fromUtf8(f[0]), QString::fromUtf8(f[1]), QString::fromUtf8(f[2]),
                     QString::fromUtf8(f[3]), f[4].toInt(), f[5].toInt(), f[6].toInt(),
                     f[7].toInt(), f[8].toInt(), f[9].toInt()});
  }
  const std::optional<ZoneIds> ids = ParseZoneIds(ReadData("zone_ids.tsv"), nullptr);
  const SystemZoneSource source;
  for (auto _ : state) benchmark::DoNotOptimize(PlanZoneUpdate(zones, *ids, source, kStart));
  state.counters["zones"] = double(zones.size());
}
BENCHMARK(BM_PlanShippedZones)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorlith
