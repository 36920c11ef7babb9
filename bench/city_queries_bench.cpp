// Listing the cities and reading one city's location on a store of 1,000 and 10,000
// cities, each read going through the store operations as the lists do.
#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "platform/clock.h"
#include "platform/registry.h"
#include "store/city_queries.h"
#include "store/settings_store.h"
#include "store/zone_clock.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Filling and lookup both build names here, so the lookup finds its key. For 500 it gives "City
// 00500, XY".
QString CityName(int i) {
  return u"City %1, XY"_s.arg(i, 5, 10, QChar(u'0'));
}

// One store per size, filled once in one transaction, as a seed import does.
class CityStore {
 public:
  explicit CityStore(int cities) {
    QString error;
    registry_ = Registry::Open(dir_.path() + u"/registry.sqlite3"_s, &error);
    if (!registry_) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      std::abort();
    }
    SetActiveRegistry(registry_.get());
    Registry::Transaction fill(*registry_);
    // Every city below refers to zone 4, so this one zone, with its daylight saving months, is all
    // the store needs.
    WriteString(ZoneKey(4), u"Bias", u"480");
    WriteNumber(ZoneKey(4), u"stdMonth", 10);
    WriteNumber(ZoneKey(4), u"stdDay", 5);
    WriteNumber(ZoneKey(4), u"dayMonth", 4);
    WriteNumber(ZoneKey(4), u"dayDay", 1);
    for (int i = 0; i < cities; ++i) {
      const QString key = u"Cities\\"_s + CityName(i);
      WriteString(key, u"Longitude", u"-12233");
      WriteString(key, u"Latitude", u"4761");
      WriteString(key, u"Airportcode", u"SEA");
      WriteString(key, u"Code", u"1");
      WriteString(key, u"Areacode", u"206");
      WriteString(key, u"Country", u"USA");
      WriteNumber(key, u"Timezone", 4);
    }
    WriteNumber(u"Cities", u"Count", uint32_t(cities));
    fill.Commit();
  }
  ~CityStore() { SetActiveRegistry(nullptr); }
  void Activate() { SetActiveRegistry(registry_.get()); }

 private:
  // Members are destroyed in reverse order, so the store closes before its folder is removed.
  QTemporaryDir dir_;
  std::unique_ptr<Registry> registry_;
};

// Makes the store of that size the active one, filling it on first use.
void UseStoreOf(int cities) {
  // The library may call a benchmark several times while it settles the iteration count. Keeping
  // the stores for the whole process avoids filling 10,000 cities again each time.
  static std::map<int, std::unique_ptr<CityStore>> stores;
  // A size not seen before gets a null pointer here, which triggers the fill.
  auto& store = stores[cities];
  if (!store) store = std::make_unique<CityStore>(cities);
  store->Activate();
}

void BM_ListCityDisplayNames(benchmark::State& state) {
  const int cities = int(state.range(0));
  UseStoreOf(cities);
  for (auto _ : state) {
    QStringList names = ListCityDisplayNames();
    if (names.size() != cities) state.SkipWithError("wrong number of cities");
    benchmark::DoNotOptimize(names);
  }
  // Counts cities rather than calls, so the two sizes can be compared by items per second.
  state.SetItemsProcessed(state.iterations() * cities);
}
BENCHMARK(BM_ListCityDisplayNames)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_GetCityLocation(benchmark::State& state) {
  const int cities = int(state.range(0));
  UseStoreOf(cities);
  // A fixed moment in July 2026 keeps the zone in daylight time whatever day the benchmark runs.
  FixedClock today(SystemTime{2026, 7, 3, 15, 12}, SystemTime{2026, 7, 3, 15, 19});
  SetActiveClock(&today);
  const QString name = CityName(cities / 2);
  int longitude = 0;
  int latitude = 0;
  double offset = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetCityLocation(name, longitude, latitude, offset));
  }
  // A bias of 480 minutes is 8 hours behind UTC, and daylight time adds one hour back, giving
  // -7.0. The starting value 0 fails this check too, so a lookup that sets no offset is noticed.
  if (offset != -7.0) state.SkipWithError("unexpected offset");
  // The clock lives on this function's stack and must not stay active after the return.
  SetActiveClock(nullptr);
}
BENCHMARK(BM_GetCityLocation)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorlith
