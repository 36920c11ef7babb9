// The city dialogs on stores of 1,699 cities (the shipped ones), 10,000 and 100,000 (the
// shipped cities again under numbered names): each opened, painted and closed, at its
// next opening (the store unchanged since the last one, so its rows are at hand) and
// right after a write (any write makes the next opening list the store again).
//   build-release/bench/city_scale_bench --benchmark_filter=SelectLocation

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>

#include "app/application.h"
#include "app/bootstrap.h"
#include "app/command_table.h"
#include "bench/bare_twins.h"
#include "bench/bench_homes.h"
#include "display/colors.h"
#include "platform/home.h"
#include "platform/registry.h"
#include "store/settings_store.h"

using namespace quorlith;

namespace {

struct CityHome {
  QTemporaryDir folder;
  std::unique_ptr<Registry> registry;
};

// Made on first use, kept for the whole run.
void UseCityHome(int cities) {
  static std::map<int, std::unique_ptr<CityHome>> homes;
  std::unique_ptr<CityHome>& home = homes[cities];
  if (!home) {
    home = std::make_unique<CityHome>();
    const QString path = home->folder.path();
    bench::PutShippedSeedFiles(path);
    bench::PutCitiesSeedFile(path, bench::CitiesSeedFile(cities));
    home->registry = bench::UseHome(path);
    RunStoreStartup();
    LoadDisplayColors();
  }
  SetHomeFolder(home->folder.path());
  SetActiveRegistry(home->registry.get());
}

void Settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

void OpenCityDialog(benchmark::State& state, int command, bool afterWrite) {
  UseCityHome(int(state.range(0)));
  const DialogFactory make = FindCommand(command)->factory;
  bench::ShowAndPaint(*make(nullptr));
  Settle();
  uint32_t turn = 0;
  for (auto _ : state) {
    if (afterWrite) {
      state.PauseTiming();
      WriteNumber(u"CityScaleBench", u"Turn", ++turn);
      state.ResumeTiming();
    }
    bench::ShowAndPaint(*make(nullptr));
    state.PauseTiming();
    Settle();
    state.ResumeTiming();
  }
}

const struct {
  const char* name;
  int command;
} kCityDialogs[] = {
    {"SelectLocation", 32778}, {"DeleteCity", 32784}, {"DistanceCalculator", 32791},
    {"QuickDial", 32775},      {"WorldTime", 32795},  {"TimeCalculator", 32796},
};

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  InstallUserInterface(application);
  for (const auto& dialog : kCityDialogs) {
    for (const bool afterWrite : {false, true}) {
      const std::string name =
          std::string(dialog.name) + (afterWrite ? "/after_a_write" : "/next_opening");
      benchmark::RegisterBenchmark(name.c_str(), OpenCityDialog, dialog.command, afterWrite)
          ->Arg(1699)
          ->Arg(10000)
          ->Arg(100000)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  SetActiveRegistry(nullptr);
  return 0;
}
