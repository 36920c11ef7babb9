// Opening the Quick Dial Tool over a store of 1,000 cities (two sorted pickers filled
// from the store), and one keystroke in its phone field (the dial string recomputed from
// the store); each against the floor of the toolkit: a bare dialog whose two combos get
// the same 1,000 texts already sorted, and a keystroke into an edit without a handler.
// Prints the ratios after the runs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/application.h"
#include "bench_homes.h"
#include "bench_support.h"
#include "platform/registry.h"
#include "store/city_queries.h"
#include "store/settings_store.h"
#include "tools/quick_dial_dlg.h"

using namespace quorlith;

namespace {

constexpr int kCities = 1000;

void FillStore() {
  Registry* registry = ActiveRegistry();
  Registry::Transaction transaction(*registry);
  for (int i = 0; i < kCities; ++i) {
    // Stored in an order the pickers must sort.
    const QString key =
        QStringLiteral("Cities\\City %1").arg((i * 7919) % kCities, 4, 10, QChar(u'0'));
    WriteString(key, u"Country", i % 2 ? u"Country A" : u"Country B");
    WriteString(key, u"Code", u"1");
    WriteString(key, u"Areacode", QString::number(200 + i % 800));
  }
  WriteNumber(u"Cities", u"Count", kCities);
  WriteString(u"Countries\\Country A", u"IDD", u"011");
  WriteString(u"Countries\\Country A", u"NDD", u"1");
  WriteString(u"CityName", u"CityName", u"City 0500");
  transaction.Commit();
}

void BM_OpenQuickDial(benchmark::State& state) {
  for (auto _ : state) {
    CQuickDialDlg dialog;
    benchmark::DoNotOptimize(&dialog);
  }
}
BENCHMARK(BM_OpenQuickDial)->Unit(benchmark::kMillisecond);

void BM_OpenBareDialog(benchmark::State& state) {
  QStringList rows = ListCityDisplayNames();
  rows.sort(Qt::CaseInsensitive);
  for (auto _ : state) {
    QDialog dialog;
    for (int i = 0; i < 2; ++i) {
      auto* combo = new QComboBox(&dialog);
      combo->setEditable(true);
      combo->addItems(rows);
      combo->setCurrentIndex(500);
    }
    benchmark::DoNotOptimize(&dialog);
  }
}
BENCHMARK(BM_OpenBareDialog)->Unit(benchmark::kMillisecond);

void BM_KeystrokeQuickDial(benchmark::State& state) {
  CQuickDialDlg dialog;
  auto* phone = dialog.ControlAs<QLineEdit>(CQuickDialDlg::kPhoneNumber);
  auto* dial = dialog.ControlAs<QLineEdit>(CQuickDialDlg::kDialString);
  int n = 0;
  for (auto _ : state) phone->setText(QString::number(5550000 + (n++ % 2)));
  if (!dial->text().startsWith(u"555")) state.SkipWithError("no dial string");
}
BENCHMARK(BM_KeystrokeQuickDial)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeBareEdit(benchmark::State& state) {
  QLineEdit edit;
  int n = 0;
  for (auto _ : state) edit.setText(QString::number(5550000 + (n++ % 2)));
}
BENCHMARK(BM_KeystrokeBareEdit)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  InstallUserInterface(application);
  QTemporaryDir home;
  const std::unique_ptr<Registry> registry = bench::UseHome(home.path());
  FillStore();

  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("opening Quick Dial over 1,000 cities", "BM_OpenQuickDial",
                      "BM_OpenBareDialog");
  reporter.PrintRatio("one keystroke in the phone field", "BM_KeystrokeQuickDial",
                      "BM_KeystrokeBareEdit");
  SetActiveRegistry(nullptr);
  return 0;
}
