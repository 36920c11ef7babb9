/*
 * Gives window benchmarks a filled temporary store and turns their measured times into printed
 * ratios. The store is made active before it is filled, because the write functions take no
 * registry argument. If opening fails, the constructor returns early and the null registry tells
 * both Opened and the destructor so.
 */
#include "bench_support.h"

#include <QString>
#include <cstdio>

#include "platform/home.h"
#include "store/settings_store.h"

namespace quorlith::bench {

CityStore::CityStore(int cities) {
  SetHomeFolder(home_.path());
  QString error;
  registry_ = Registry::Open(StoreFilePath(), &error);
  if (!registry_) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return;
  }
  SetActiveRegistry(registry_.get());
  Registry::Transaction transaction(*registry_);
  for (int i = 0; i < cities; ++i) {
    const QString key = QStringLiteral("Cities\\City %1").arg(i);
    WriteString(key, u"Country", u"Country");
    WriteString(key, u"Airportcode", u"AAA");
    // With 1,000 cities the longitudes run from -18000 to 17964 and the latitudes from -9000 to
    // 8982.
    WriteString(key, u"Longitude", QString::number(-18000 + i * 36));
    WriteString(key, u"Latitude", QString::number(-9000 + i * 18));
    WriteNumber(key, u"Timezone", uint32_t(i % 50));
    WriteString(key, u"Code", u"1");
    WriteString(key, u"Areacode", u"206");
  }
  WriteNumber(u"Cities", u"Count", uint32_t(cities));
  for (int z = 0; z < 50; ++z) {
    const QString key = QStringLiteral("TimeZones\\%1").arg(z);
    WriteString(key, u"Stdname", u"Standard Time");
    WriteString(key, u"Dayname", u"Daylight Time");
    WriteString(key, u"Bias", QString::number(-720 + z * 30));
  }
  WriteString(u"CityName", u"CityName", u"City 500");
  transaction.Commit();
}

CityStore::~CityStore() {
  // Members are destroyed after this body, so the active pointer is cleared while the registry
  // still exists.
  if (registry_) SetActiveRegistry(nullptr);
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  // Aggregates such as means are skipped, and a repeated run replaces the earlier time. Times are
  // in each benchmark's own unit, so compare only benchmarks registered with the same one.
  for (const Run& run : runs)
    if (run.run_type == Run::RT_Iteration)
      seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
  ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::PrintRatio(const char* what, const std::string& ours,
                               const std::string& bare) const {
  const auto a = seconds_.find(ours), b = seconds_.find(bare);
  if (a == seconds_.end() || b == seconds_.end() || b->second <= 0) return;
  std::printf("%s: %.2f x the bare twin\n", what, a->second / b->second);
}

}  // namespace quorlith::bench
