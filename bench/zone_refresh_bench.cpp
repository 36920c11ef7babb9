// What following the system's tz database costs a start, on the shipped store and this
// machine's tz database: the first frame with a refresh due (another version recorded),
// with the versions equal, and without the refresh at all, in alternation; the check
// that every start makes when the versions are equal; and the background work of a due
// refresh. Prints the ratios after the runs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <chrono>

#include "app/application.h"
#include "app/bootstrap.h"
#include "app/main_frame.h"
#include "app/update_zones.h"
#include "app/zone_refresh.h"
#include "bench/bare_twins.h"
#include "bench/bench_homes.h"
#include "bench_support.h"
#include "display/colors.h"
#include "platform/registry.h"
#include "store/settings_store.h"
#include "store/zone_source.h"

using namespace quorlith;
using namespace Qt::StringLiterals;

namespace {

const SystemZoneSource& System() {
  static const SystemZoneSource source;
  return source;
}

QString ZoneIds() {
  return ZoneIdsFile(QString(), QStringLiteral(QUORLITH_DATA_DIR));
}

// Time to the window shown and painted; the derivation that follows runs on its own
// thread and is let finish outside the timing. When the window is exposed only inside
// ShowAndPaint's event loop, the refresh's first step on the window's thread (the zone
// table and the zone records read) falls inside the timing too.
void FirstFrame(benchmark::State& state, const char* recorded, bool followZones) {
  for (auto _ : state) {
    WriteString(u"TimeZones", u"TzVersion", QString::fromLatin1(recorded));
    QElapsedTimer timer;
    timer.start();
    LoadDisplayColors();
    COrvanetravelApp app;
    if (followZones) app.SetZoneRules(&System(), ZoneIds());
    app.CreateMainWindow();
    bench::ShowAndPaint(*app.MainFrame());
    state.SetIterationTime(double(timer.nsecsElapsed()) * 1e-9);
    while (app.ZoneRefreshPending()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

void BM_FirstFrameRefreshDue(benchmark::State& state) {
  FirstFrame(state, "2025b", true);
}
void BM_FirstFrameVersionsEqual(benchmark::State& state) {
  FirstFrame(state, qPrintable(System().Version()), true);
}
void BM_FirstFrameWithoutRefresh(benchmark::State& state) {
  FirstFrame(state, "2025b", false);
}
BENCHMARK(BM_FirstFrameRefreshDue)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrameWithoutRefresh)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrameVersionsEqual)->UseManualTime()->Unit(benchmark::kMillisecond);

// What an equal version costs every start: one line of tzdata.zi and one store value.
void BM_EqualVersionCheck(benchmark::State& state) {
  WriteString(u"TimeZones", u"TzVersion", System().Version());
  const QString ids = ZoneIds();
  for (auto _ : state)
    benchmark::DoNotOptimize(PrepareZoneRefresh(System(), QDate(2027, 1, 2), ids));
}
BENCHMARK(BM_EqualVersionCheck)->Unit(benchmark::kMicrosecond);

// A due refresh's work off the window: the derivation of the 100 shipped zones.
void BM_DueRefreshDerivation(benchmark::State& state) {
  WriteString(u"TimeZones", u"TzVersion", u"2025b");
  const std::optional<ZoneRefresh> refresh =
      PrepareZoneRefresh(System(), QDate(2027, 1, 2), ZoneIds());
  if (!refresh) {
    state.SkipWithError("no refresh due: no tz database or zone table");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(PlanZoneRefresh(*refresh, System()));
}
BENCHMARK(BM_DueRefreshDerivation)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  InstallUserInterface(application);
  QTemporaryDir home;
  bench::PutShippedSeedFiles(home.path());
  const std::unique_ptr<Registry> store = bench::UseHome(home.path());
  if (!RunStoreStartup()) return 1;

  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("first frame, refresh due", "BM_FirstFrameRefreshDue",
                      "BM_FirstFrameWithoutRefresh");
  reporter.PrintRatio("first frame, versions equal", "BM_FirstFrameVersionsEqual",
                      "BM_FirstFrameWithoutRefresh");
  return 0;
}
