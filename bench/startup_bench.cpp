// Start-up to the first painted home view, and one paint of the home view, over a store
// of 1,000 cities; each against the main window's bare twin (the same menus, toolbar and
// painting, taken from memory: bench/bare_twins.h) started and painted the same way on
// the offscreen platform. Prints the ratios after the runs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <memory>

#include "app/application.h"
#include "app/home_values.h"
#include "app/main_frame.h"
#include "app/orvanetravel_view.h"
#include "bench/bare_twins.h"
#include "bench_support.h"
#include "display/colors.h"

using namespace quorlith;

namespace {

constexpr int kCities = 1000;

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

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  InstallUserInterface(application);
  const bench::CityStore store(kCities);
  if (!store.Opened()) return 1;

  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("start-up to the first painted home view", "BM_StartupHomeView",
                      "BM_StartupBareWindow");
  reporter.PrintRatio("one home view paint", "BM_PaintHomeView", "BM_PaintBareWindow");
  return 0;
}
