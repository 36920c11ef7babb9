// The settings store's reads and writes, and a seed import, on a store file in a
// temporary folder.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/home.h"
#include "platform/registry.h"
#include "store/seed_import.h"
#include "store/settings_store.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

class TempStore {
 public:
  TempStore() {
    SetHomeFolder(dir_.path());
    QString error;
    registry_ = Registry::Open(StoreFilePath(), &error);
    SetActiveRegistry(registry_.get());
  }
  ~TempStore() {
    SetActiveRegistry(nullptr);
    SetHomeFolder(QString());
  }

 private:
  QTemporaryDir dir_;
  std::unique_ptr<Registry> registry_;
};

void BM_ReadString(benchmark::State& state) {
  TempStore store;
  WriteString(u"Cities\\Seattle, WA", u"Country", u"USA");
  for (auto _ : state) {
    QString country;
    ReadString(u"Cities\\Seattle, WA", u"Country", country);
    benchmark::DoNotOptimize(country);
  }
}
BENCHMARK(BM_ReadString);

void BM_ReadNumber(benchmark::State& state) {
  TempStore store;
  WriteNumber(u"Cities\\Seattle, WA", u"Timezone", 4);
  for (auto _ : state) {
    uint32_t zone = 0;
    ReadNumber(u"Cities\\Seattle, WA", u"Timezone", zone);
    benchmark::DoNotOptimize(zone);
  }
}
BENCHMARK(BM_ReadNumber);

// Each write is durable on return, so this measures a commit with its fsync.
void BM_WriteString(benchmark::State& state) {
  TempStore store;
  int i = 0;
  for (auto _ : state) WriteString(u"CityName", u"CityName", QString::number(i++));
}
BENCHMARK(BM_WriteString)->Unit(benchmark::kMicrosecond);

// Puts the file in place (untimed) and imports it, once a round.
void ImportEachRound(benchmark::State& state, SeedFamily family, const QByteArray& file) {
  const QString path = SeedFilePath(family);
  QDir().mkpath(QFileInfo(path).absolutePath());
  for (auto _ : state) {
    state.PauseTiming();
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(file);
    f.close();
    state.ResumeTiming();
    ReplaceFamilyFromSeed(family);
  }
}

void BM_ImportCities(benchmark::State& state) {
  TempStore store;
  QByteArray file;
  for (int i = 0; i < state.range(0); ++i)
    file += "City " + QByteArray::number(i) + "[Country]-12233,4761,4,1,206,SEA\n";
  ImportEachRound(state, SeedFamily::Cities, file);
}
BENCHMARK(BM_ImportCities)->Arg(10000)->Unit(benchmark::kMillisecond);

// The shipped seed files as the first start imports them: 0 cities, 1 countries,
// 2 zones.
void BM_ImportShippedFile(benchmark::State& state) {
  const SeedFamily family = state.range(0) == 0   ? SeedFamily::Cities
                            : state.range(0) == 1 ? SeedFamily::Phone
                                                  : SeedFamily::Zones;
  TempStore store;
  const QString path = SeedFilePath(family);
  QFile source(QStringLiteral(QUORLITH_SOURCE_DIR "/data/") + path.section(u'/', -1));
  if (!source.open(QIODevice::ReadOnly)) {
    state.SkipWithError("no shipped seed file");
    return;
  }
  ImportEachRound(state, family, source.readAll());
  state.SetLabel(path.section(u'/', -1).toStdString());
}
BENCHMARK(BM_ImportShippedFile)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorlith
