// The currency converter over the shipped country file: opening the dialog (the currency
// list read from the store and added to five sorted pickers) and one keystroke's
// recomputation (five rates read from the store, four fields written), each against
// the same widgets filled and written without the store. Prints the ratios after the
// runs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "app/application.h"
#include "bench_homes.h"
#include "bench_support.h"
#include "platform/registry.h"
#include "store/seed_import.h"
#include "tools/currency.h"
#include "tools/currency_dlg.h"
#include "tools/units.h"

using namespace quorlith;

namespace {

void BM_CurrencyEntries(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CurrencyEntries());
}
BENCHMARK(BM_CurrencyEntries)->Unit(benchmark::kMicrosecond);

void BM_OpenCurrencyDlg(benchmark::State& state) {
  for (auto _ : state) {
    CCurrencyDlg dialog;
    benchmark::DoNotOptimize(&dialog);
  }
}
BENCHMARK(BM_OpenCurrencyDlg)->Unit(benchmark::kMicrosecond);

// The floor: a dialog with five editable combos given the same sorted entries at once.
void BM_OpenBareDialog(benchmark::State& state) {
  const QStringList entries = SortedCurrencyEntries();
  for (auto _ : state) {
    QDialog dialog;
    for (int k = 0; k < kCurrencyRows; ++k) {
      auto* combo = new QComboBox(&dialog);
      combo->setEditable(true);
      combo->addItems(entries);
      combo->setCurrentIndex(0);
      auto* edit = new QLineEdit(&dialog);
      edit->setText(QStringLiteral("0.0"));
    }
    benchmark::DoNotOptimize(&dialog);
  }
}
BENCHMARK(BM_OpenBareDialog)->Unit(benchmark::kMicrosecond);

void BM_CurrencyKeystroke(benchmark::State& state) {
  CCurrencyDlg dialog;
  auto* row1 = dialog.ControlAs<QLineEdit>(CCurrencyDlg::kAmountIds[0]);
  int n = 0;
  for (auto _ : state) row1->setText(QString::number(++n % 1000));
}
BENCHMARK(BM_CurrencyKeystroke)->Unit(benchmark::kMicrosecond);

// The floor: the same four results computed from rates already at hand and written.
void BM_BareKeystroke(benchmark::State& state) {
  std::array<QLineEdit, kCurrencyRows> fields;
  const CurrencyRates rates = {0.916257, 1.0, 0.0067, 1.25, 0.05};
  int n = 0;
  for (auto _ : state) {
    const QString typed = QString::number(++n % 1000);
    fields[0].setText(typed);
    const CurrencyWrites writes = ConvertFromRow(rates, 1, typed);
    for (int k = 1; k < kCurrencyRows; ++k) fields[k].setText(*writes[k]);
  }
}
BENCHMARK(BM_BareKeystroke)->Unit(benchmark::kMicrosecond);

void BM_UnitsResultText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(UnitsResultText(1, 8, 6, u"123.456"));
}
BENCHMARK(BM_UnitsResultText);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  InstallUserInterface(application);
  QTemporaryDir home;
  const std::unique_ptr<Registry> registry = bench::UseHome(home.path());
  const QString seed = SeedFilePath(SeedFamily::Phone);
  QDir().mkpath(QFileInfo(seed).path());
  if (!QFile::copy(QStringLiteral(QUORLITH_DATA_DIR "/OrvanePhone.txt"), seed) ||
      !ImportPhoneFile()) {
    std::fprintf(stderr, "conversions_bench: cannot import %s\n", qPrintable(seed));
    return 1;
  }
  std::printf("%lld currencies\n", static_cast<long long>(CurrencyEntries().size()));

  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("opening Currency Conversion", "BM_OpenCurrencyDlg", "BM_OpenBareDialog");
  reporter.PrintRatio("one keystroke in Currency Conversion", "BM_CurrencyKeystroke",
                      "BM_BareKeystroke");
  SetActiveRegistry(nullptr);
  return 0;
}
