// Opening World Time (four city combos, the day and night line, the first paint) and the
// Time Calculator (six city combos, two pickers, the first paint) on a store of 1,000
// cities, each against a bare Qt dialog of the same size with the same controls filled
// from memory and painted the same way, on the offscreen platform. The parts of an
// opening are measured alone too, to show where its time goes. Prints the ratios after
// the runs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <memory>

#include "app/application.h"
#include "bench_support.h"
#include "display/painted_dialog.h"
#include "platform/clock.h"
#include "platform/sorted_rows.h"
#include "res/dialog_templates.h"
#include "store/city_controls.h"
#include "store/city_queries.h"
#include "store/settings_store.h"
#include "tools/day_night_line.h"
#include "tools/time_calc_dlg.h"
#include "tools/world_time_dlg.h"

using namespace quorlith;

namespace {

constexpr int kCities = 1000;

// The city rows as a sorted combo shows them, listed once before the runs.
const QStringList& SortedCityRows() {
  static const QStringList rows = [] {
    QStringList names = ListCityDisplayNames();
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
      return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
  }();
  return rows;
}

// A plain QDialog with the template's controls at their places: combos filled from
// memory in one call each, pickers and buttons as Qt makes them.
std::unique_ptr<QDialog> BareTwin(int templateId) {
  const DialogTemplate* t = FindDialogTemplate(templateId);
  auto dialog = std::make_unique<QDialog>();
  dialog->setFixedSize(DialogUnitsToPixelsX(t->cx), DialogUnitsToPixelsY(t->cy));
  for (const ControlTemplate& c : t->controls) {
    QWidget* control = nullptr;
    QComboBox* combo = nullptr;
    if (c.kind == ControlKind::Combo) {
      control = combo = new QComboBox(dialog.get());
    } else if (c.kind == ControlKind::Date || c.kind == ControlKind::Time) {
      control = new QDateTimeEdit(QDateTime::currentDateTime(), dialog.get());
    } else {
      control = new QPushButton(QString::fromUtf16(c.text), dialog.get());
    }
    // Placed while empty, as the dialogs place theirs.
    control->setGeometry(DialogUnitsToPixelsX(c.x), DialogUnitsToPixelsY(c.y),
                         DialogUnitsToPixelsX(c.cx), control->sizeHint().height());
    if (combo) {
      combo->addItems(SortedCityRows());
      combo->setCurrentIndex(1);
    }
  }
  return dialog;
}

template <typename Dialog>
void OpenAndPaint(benchmark::State& state) {
  QImage canvas(300, 300, QImage::Format_RGB32);
  for (auto _ : state) {
    Dialog dialog;
    dialog.render(&canvas);
    benchmark::DoNotOptimize(canvas.bits());
  }
}

void OpenBareAndPaint(benchmark::State& state, int templateId) {
  SortedCityRows();
  QImage canvas(300, 300, QImage::Format_RGB32);
  for (auto _ : state) {
    std::unique_ptr<QDialog> dialog = BareTwin(templateId);
    dialog->render(&canvas);
    benchmark::DoNotOptimize(canvas.bits());
  }
}

void BM_OpenWorldTime(benchmark::State& state) {
  OpenAndPaint<CWorldTimeDlg>(state);
}
BENCHMARK(BM_OpenWorldTime)->Unit(benchmark::kMicrosecond);

void BM_OpenWorldTimeBare(benchmark::State& state) {
  OpenBareAndPaint(state, CWorldTimeDlg::kTemplate);
}
BENCHMARK(BM_OpenWorldTimeBare)->Unit(benchmark::kMicrosecond);

void BM_OpenTimeCalculator(benchmark::State& state) {
  OpenAndPaint<CTimeCalcDlg>(state);
}
BENCHMARK(BM_OpenTimeCalculator)->Unit(benchmark::kMicrosecond);

void BM_OpenTimeCalculatorBare(benchmark::State& state) {
  OpenBareAndPaint(state, CTimeCalcDlg::kTemplate);
}
BENCHMARK(BM_OpenTimeCalculatorBare)->Unit(benchmark::kMicrosecond);

// The parts of an opening.

void BM_ComputeDayNightLine(benchmark::State& state) {
  SystemTime utc;
  MakeSystemTime(2001, 6, 21, 12, 0, 0, &utc);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeDayNightLine(utc));
}
BENCHMARK(BM_ComputeDayNightLine)->Unit(benchmark::kMicrosecond);

void BM_ListCityDisplayNames(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ListCityDisplayNames());
}
BENCHMARK(BM_ListCityDisplayNames)->Unit(benchmark::kMicrosecond);

// The template's controls, empty, and the first paint: what every opening costs.
void BM_OpenEmptyWorldTimeTemplate(benchmark::State& state) {
  QImage canvas(300, 300, QImage::Format_RGB32);
  for (auto _ : state) {
    CPaintedDialog dialog(CWorldTimeDlg::kTemplate);
    dialog.render(&canvas);
    benchmark::DoNotOptimize(canvas.bits());
  }
}
BENCHMARK(BM_OpenEmptyWorldTimeTemplate)->Unit(benchmark::kMicrosecond);

// A paint of World Time once open: map, markers, texts, line and hatch.
void BM_PaintWorldTime(benchmark::State& state) {
  CWorldTimeDlg dialog;
  QImage canvas(300, 300, QImage::Format_RGB32);
  for (auto _ : state) {
    dialog.render(&canvas);
    benchmark::DoNotOptimize(canvas.bits());
  }
}
BENCHMARK(BM_PaintWorldTime)->Unit(benchmark::kMicrosecond);

// One combo as the dialogs fill it: the store read, the sorted rows, the city search.
void BM_FillAndSelectCityCombo(benchmark::State& state) {
  for (auto _ : state) {
    QComboBox combo;
    SetSortedStyle(&combo, true);
    FillCityCombo(&combo);
    SelectCityRow(&combo, u"City 500");
    benchmark::DoNotOptimize(combo.currentIndex());
  }
}
BENCHMARK(BM_FillAndSelectCityCombo)->Unit(benchmark::kMicrosecond);

void BM_FillComboFromMemory(benchmark::State& state) {
  SortedCityRows();
  for (auto _ : state) {
    QComboBox combo;
    combo.addItems(SortedCityRows());
    combo.setCurrentIndex(1);
    benchmark::DoNotOptimize(combo.currentIndex());
  }
}
BENCHMARK(BM_FillComboFromMemory)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  InstallUserInterface(application);
  const bench::CityStore store(kCities);
  if (!store.Opened()) return 1;
  for (int i = 1; i <= 4; ++i) {
    const QString slot = QStringLiteral("City%1").arg(i);
    WriteString(slot, slot, QStringLiteral("City %1").arg(i * 100));
  }
  // A fixed moment, so that every run draws the same line.
  SystemTime utc;
  MakeSystemTime(2001, 6, 21, 12, 0, 0, &utc);
  FixedClock clock(utc, utc);
  SetActiveClock(&clock);

  benchmark::Initialize(&argc, argv);
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("World Time opening (budget 3)", "BM_OpenWorldTime", "BM_OpenWorldTimeBare");
  reporter.PrintRatio("Time Calculator opening (budget 2)", "BM_OpenTimeCalculator",
                      "BM_OpenTimeCalculatorBare");
  SetActiveClock(nullptr);
  return 0;
}
