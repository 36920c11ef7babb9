// The start-up's store steps on the shipped data: SQLite's quick check of the store and
// the whole opening (open, check, write lock), against a bare open of the same file; and
// the peak memory of a 100,000-line seed import, which reads one line at a time.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "app/bootstrap.h"
#include "app/first_start.h"
#include "platform/home.h"
#include "platform/registry.h"
#include "store/seed_import.h"

using namespace quorlith;

namespace {

// A <home> whose store holds what the first start imports from data/.
class ShippedStore {
 public:
  ShippedStore() {
    SetHomeFolder(dir_.path());
    for (const QString& name : SeedFileNames()) {
      QDir().mkpath(dir_.path() + QStringLiteral("/windows"));
      QFile::copy(QStringLiteral(QUORLITH_SOURCE_DIR "/data/") + name,
                  dir_.path() + QStringLiteral("/windows/") + name);
    }
    QString error;
    std::unique_ptr<Registry> registry = Registry::Open(StoreFilePath(), &error);
    SetActiveRegistry(registry.get());
    RunStoreStartup();
    SetActiveRegistry(nullptr);
  }
  ~ShippedStore() { SetHomeFolder(QString()); }

 private:
  QTemporaryDir dir_;
};

void BM_QuickCheckShippedStore(benchmark::State& state) {
  ShippedStore store;
  QString error;
  std::unique_ptr<Registry> registry = Registry::Open(StoreFilePath(), &error);
  for (auto _ : state) benchmark::DoNotOptimize(registry->QuickCheck());
  state.counters["store_KiB"] = double(QFileInfo(StoreFilePath()).size()) / 1024;
}
BENCHMARK(BM_QuickCheckShippedStore)->Unit(benchmark::kMillisecond);

void BM_OpenStoreAtStartup(benchmark::State& state) {
  ShippedStore store;
  for (auto _ : state) benchmark::DoNotOptimize(OpenStoreAtStartup(QString()));
}
BENCHMARK(BM_OpenStoreAtStartup)->Unit(benchmark::kMillisecond);

void BM_OpenStoreBare(benchmark::State& state) {
  ShippedStore store;
  QString error;
  for (auto _ : state) benchmark::DoNotOptimize(Registry::Open(StoreFilePath(), &error));
}
BENCHMARK(BM_OpenStoreBare)->Unit(benchmark::kMillisecond);

long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// In a child of its own, so that the high-water mark belongs to this import alone.
void BM_ImportPeakMemory(benchmark::State& state) {
  QTemporaryDir dir;
  SetHomeFolder(dir.path());
  const QString path = SeedFilePath(SeedFamily::Cities);
  QDir().mkpath(QFileInfo(path).absolutePath());
  {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    for (int i = 0; i < state.range(0); ++i)
      f.write("City " + QByteArray::number(i) + "[Country]-12233,4761,4,1,206,SEA\n");
  }
  const double fileKiB = double(QFileInfo(path).size()) / 1024;
  long grown = 0;
  for (auto _ : state) {
    int out[2];
    if (pipe(out) != 0) break;
    const pid_t child = fork();
    if (child == 0) {
      QString error;
      std::unique_ptr<Registry> registry = Registry::Open(StoreFilePath(), &error);
      SetActiveRegistry(registry.get());
      const long before = PeakKiB();
      QFile::copy(path, path + QStringLiteral(".keep"));
      ImportSeedFile(SeedFamily::Cities, true);
      const long after = PeakKiB() - before;
      (void)!write(out[1], &after, sizeof after);
      _exit(0);
    }
    (void)!read(out[0], &grown, sizeof grown);
    waitpid(child, nullptr, 0);
    close(out[0]);
    close(out[1]);
    QFile::remove(path);
    QFile::rename(path + QStringLiteral(".keep"), path);
  }
  state.counters["file_KiB"] = fileKiB;
  state.counters["peak_growth_KiB"] = double(grown);
  SetHomeFolder(QString());
}
BENCHMARK(BM_ImportPeakMemory)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
