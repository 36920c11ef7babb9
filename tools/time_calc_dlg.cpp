/*
 * Recomputes five city clocks whenever a picker changes and paints them as text. RecalculateTimes
 * joins the date of one picker with the time of another, converts that moment for each target and
 * leaves the texts in results_; Paint only draws them. A target's combo, result and painted row
 * share one index.
 */
#include "tools/time_calc_dlg.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <optional>

#include "display/colors.h"
#include "display/painted_text.h"
#include "platform/date_picker.h"
#include "platform/paint.h"
#include "platform/sorted_rows.h"
#include "store/city_controls.h"
#include "store/city_queries.h"
#include "store/settings_store.h"
#include "tools/time_calc.h"
#include "tools/world_time_cities.h"

namespace quorlith {
namespace {

const PaintedLabel kLabels[] = {
    {5, 20, u"You are in:"},
    {5, 90, u"Time in other parts of the world:"},
};
// Result i is drawn at y = 115 + 25 * i, so the five rows run from 115 to 215 and must stay level
// with the template's target combos.
constexpr int kResultX = 140;
constexpr int kFirstResultY = 115;
constexpr int kResultStep = 25;

// The zone offset of the city a combo shows; none without a selection, whose result
// would be the clock of no city shown.
std::optional<double> SelectedCityOffset(const QComboBox* combo) {
  const QString name = SelectedCityName(combo);
  if (name.isEmpty()) return std::nullopt;
  int longitude = 0;
  int latitude = 0;
  double offset = 0.0;
  return GetCityLocation(CityKeyName(name), longitude, latitude, offset);
}

}  // namespace

CTimeCalcDlg::CTimeCalcDlg(QWidget* parent)
    : CPaintedDialog(kTemplate, parent),
      date_(ControlAs<QDateTimeEdit>(kDatePicker)),
      time_(ControlAs<QDateTimeEdit>(kTimePicker)),
      source_(ControlAs<QComboBox>(kSourceCombo)) {
  // OnInitDialog fills and reads the targets, so all five pointers have to be set before it runs.
  for (int i = 0; i < 5; ++i) targets_[i] = ControlAs<QComboBox>(kTargetCombos[i]);
  OnInitDialog();
  connect(date_, &QDateTimeEdit::dateTimeChanged, this, &CTimeCalcDlg::RecalculateTimes);
  connect(time_, &QDateTimeEdit::dateTimeChanged, this, &CTimeCalcDlg::RecalculateTimes);
  connect(source_, &QComboBox::activated, this, &CTimeCalcDlg::RecalculateTimes);
  for (QComboBox* target : targets_)
    connect(target, &QComboBox::activated, this, &CTimeCalcDlg::RecalculateTimes);
}

void CTimeCalcDlg::OnInitDialog() {
  // The rows must be there before any city can be selected by name.
  FillCityCombos({source_, targets_[0], targets_[1], targets_[2], targets_[3], targets_[4]});
  SelectCityRow(source_, CurrentCityShownName());
  // The first four targets are World Time's cities.
  for (int i = 0; i < kWorldTimeSlots; ++i) SelectCityRow(targets_[i], WorldTimeCityName(i));
  // With no cities in the list the fifth target stays unselected, and its result stays empty.
  if (targets_[4]->count() > 0) targets_[4]->setCurrentIndex(0);
  // The pickers keep their own start, the device's local date and time.
  RecalculateTimes();
}

void CTimeCalcDlg::RecalculateTimes() {
  const std::optional<double> sourceOffset = SelectedCityOffset(source_);
  const SystemTime day = PickerSystemTime(*date_);
  const SystemTime clock = PickerSystemTime(*time_);
  SystemTime moment;
  // Year, month and day come from the date picker, hour and minute from the time picker; seconds
  // are set to 0, as the results show none.
  MakeSystemTime(day.wYear, day.wMonth, day.wDay, clock.wHour, clock.wMinute, 0, &moment);
  for (int i = 0; i < 5; ++i) {
    const std::optional<double> targetOffset = SelectedCityOffset(targets_[i]);
    // An empty text marks a pair with no city on one side. Paint skips it, and the old result does
    // not linger when a selection is gone.
    results_[i] = sourceOffset && targetOffset
                      ? TimeCalcResultText(moment, *sourceOffset, *targetOffset)
                      : QString();
  }
  update();
}

void CTimeCalcDlg::Paint(PaintDc& dc) {
  PaintLabels(dc, kLabels, DisplayColors().header);
  dc.SetTextColor(DisplayColors().text);
  for (int i = 0; i < 5; ++i)
    if (!results_[i].isEmpty()) dc.TextOut(kResultX, kFirstResultY + kResultStep * i, results_[i]);
}

}  // namespace quorlith
