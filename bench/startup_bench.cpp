// Start-up to the first painted home view, and one paint of the home view, over a store
// of 1,000 cities; each against the main window's bare twin (the same menus, toolbar and
// painting, taken from memory: bench/bare_twins.h) started and painted the same way on
// the offscreen platform. Prints the ratios after the runs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/application.h"
#include "app/home_values.h"
#include "app/main_frame.h"
#include "app/orvanetravel_view.h"
#include "bench/bare_twins.h"
#include "display/colors.h"
#include "platform/home.h"
#include "platform/registry.h"
#include "store/settings_store.h"

using namespace quorlith;

namespace {

constexpr int kCities = 1000;

void FillStore() {
  Registry* registry = ActiveRegistry();
  Registry::Transaction transaction(*registry);
  for (int i = 0; i < kCities; ++i) {
    const QString key = QStringLiteral("Cities\\City %1").arg(i);
    WriteString(key, u"Country", u"Country");
    WriteString(key, u"Airportcode", u"AAA");
    WriteString(key, u"Longitude", QString::number(-18000 + i * 36));
    WriteString(key, u"Latitude", QString::number(-9000 + i * 18));
    WriteNumber(key, u"Timezone", uint32_t(i % 50));
    WriteString(key, u"Code", u"1");
    WriteString(key, u"Areacode", u"206");
  }
  WriteNumber(u"Cities", u"Count", kCities);
  for (int z = 0; z < 50; ++z) {
    const QString key = QStringLiteral("TimeZones\\%1").arg(z);
    WriteString(key, u"Stdname", u"Standard Time");
    WriteString(key, u"Dayname", u"Daylight Time");
    WriteString(key, u"Bias", QString::number(-720 + z * 30));
  }
  WriteString(u"CityName", u"CityName", u"City 500");
  transaction.Commit();
}

const bench::FrameSnapshot& Snapshot() {
  static const bench::FrameSnapshot snapshot = [] {
    COrvanetravelDoc document;
    CMainFrame frame(&document);
    bench::ShowAndPaint(frame);
    return bench::SnapshotFrame(frame);
  }();
  return snapshot;
}

void BM_StartupHomeView(benchmark::State& state) {
  for (auto _ : state) {
    LoadDisplayColors();
    COrvanetravelApp app;
    app.CreateMainWindow();
    bench::ShowAndPaint(*app.MainFrame());
  }
}
BENCHMARK(BM_StartupHomeView)->Unit(benchmark::kMicrosecond);

void BM_StartupBareWindow(benchmark::State& state) {
  const bench::FrameSnapshot& snapshot = Snapshot();
  for (auto _ : state) bench::ShowAndPaint(*bench::BuildBareFrame(snapshot));
}
BENCHMARK(BM_StartupBareWindow)->Unit(benchmark::kMicrosecond);

void BM_PaintHomeView(benchmark::State& state) {
  COrvanetravelDoc document;
  CMainFrame frame(&document);
  frame.show();
  QImage canvas(frame.View()->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    frame.View()->render(&canvas);
    benchmark::DoNotOptimize(canvas.bits());
  }
}
BENCHMARK(BM_PaintHomeView)->Unit(benchmark::kMicrosecond);

// The store reads of one paint alone, to show how the paint's time divides.
void BM_LoadHomeValues(benchmark::State& state) {
  for (auto _ : state) {
    EnsureCurrentCity();
    benchmark::DoNotOptimize(LoadHomeValues());
  }
}
BENCHMARK(BM_LoadHomeValues)->Unit(benchmark::kMicrosecond);

void BM_PaintBareWindow(benchmark::State& state) {
  std::unique_ptr<QMainWindow> window = bench::BuildBareFrame(Snapshot());
  window->show();
  QWidget* central = window->centralWidget();
  QImage canvas(central->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    central->render(&canvas);
    benchmark::DoNotOptimize(canvas.bits());
  }
}
BENCHMARK(BM_PaintBareWindow)->Unit(benchmark::kMicrosecond);

// Keeps each run's time per iteration so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration)
        seconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatio(const char* what, const std::string& ours, const std::string& bare) const {
    const auto a = seconds_.find(ours), b = seconds_.find(bare);
    if (a == seconds_.end() || b == seconds_.end() || b->second <= 0) return;
    std::printf("%s: %.2f x the bare twin\n", what, a->second / b->second);
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  InstallUserInterface(application);
  QTemporaryDir home;
  SetHomeFolder(home.path());
  QString error;
  std::unique_ptr<Registry> registry = Registry::Open(StoreFilePath(), &error);
  if (!registry) {
    std::fprintf(stderr, "startup_bench: %s\n", qPrintable(error));
    return 1;
  }
  SetActiveRegistry(registry.get());
  FillStore();

  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("start-up to the first painted home view", "BM_StartupHomeView",
                      "BM_StartupBareWindow");
  reporter.PrintRatio("one home view paint", "BM_PaintHomeView", "BM_PaintBareWindow");
  SetActiveRegistry(nullptr);
  return 0;
}
