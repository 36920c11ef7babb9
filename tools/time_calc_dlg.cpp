/*
 * Shows one city's date and time on the clocks of five other cities. RecalculateTimes is the
 * centre: the opening and every change of a picker or combo lead to it, and it reads all the
 * controls again and stores five texts in results_. Paint draws those texts without computing
 * anything, so a change shows once the requested repaint runs.
 */
#include "tools/time_calc_dlg.h"

#include <QComboBox>
#include <QDateTimeEdit>

#include "display/colors.h"
#include "display/painted_text.h"
#include "platform/date_picker.h"
#include "platform/paint.h"
#include "platform/sorted_rows.h"
#include "store/city_controls.h"
#include "store/city_queries.h"
#include "store/settings_store.h"
#include "tools/time_calc.h"

namespace quorlith {
namespace {

const PaintedLabel kLabels[] = {
    {5, 20, u"You are in:"},
    {5, 90, u"Time in other parts of the world:"},
};
constexpr int kResultX = 140;
constexpr int kFirstResultY = 115;
constexpr int kResultStep = 25;

// The stored World Time city each of the first four targets opens on.
constexpr const char16_t* kTargetStoreNames[] = {u"City1", u"City2", u"City3", u"City4"};

// Selects the row that the stored value begins.
void SelectStored(QComboBox* combo, QStringView storeName) {
  // Stays empty when nothing is stored under the name, and the row search then runs with an empty
  // text.
  QString name;
  ReadString(storeName, storeName, name);
  SelectRowByPrefix(combo, name);
}

// The zone offset of the city a combo shows; a combo without a selection looks up the
// empty name.
double SelectedCityOffset(const QComboBox* combo) {
  // The call requires the coordinates, but they are not used here.
  int longitude = 0;
  int latitude = 0;
  double offset = 0.0;
  return GetCityLocation(CityKeyName(SelectedCityName(combo)), longitude, latitude, offset);
}

}  // namespace

CTimeCalcDlg::CTimeCalcDlg(QWidget* parent)
    : CPaintedDialog(kTemplate, parent),
      date_(ControlAs<QDateTimeEdit>(kDatePicker)),
      time_(ControlAs<QDateTimeEdit>(kTimePicker)),
      source_(ControlAs<QComboBox>(kSourceCombo)) {
  // The targets have to be in place before OnInitDialog, which fills and reads them.
  for (int i = 0; i < 5; ++i) targets_[i] = ControlAs<QComboBox>(kTargetCombos[i]);
  OnInitDialog();
  connect(date_, &QDateTimeEdit::dateTimeChanged, this, &CTimeCalcDlg::RecalculateTimes);
  connect(time_, &QDateTimeEdit::dateTimeChanged, this, &CTimeCalcDlg::RecalculateTimes);
  connect(source_, &QComboBox::activated, this, &CTimeCalcDlg::RecalculateTimes);
  for (QComboBox* target : targets_)
    connect(target, &QComboBox::activated, this, &CTimeCalcDlg::RecalculateTimes);
}

void CTimeCalcDlg::OnInitDialog() {
  FillCityCombos({source_, targets_[0], targets_[1], targets_[2], targets_[3], targets_[4]});
  SelectStored(source_, u"CityName");
  for (int i = 0; i < 4; ++i) SelectStored(targets_[i], kTargetStoreNames[i]);
  // The fifth target has no stored city. The count check leaves an empty list without a selection.
  if (targets_[4]->count() > 0) targets_[4]->setCurrentIndex(0);
  // The pickers keep their own start, the device's local date and time.
  RecalculateTimes();
}

void CTimeCalcDlg::RecalculateTimes() {
  const double sourceOffset = SelectedCityOffset(source_);
  const SystemTime day = PickerSystemTime(*date_);
  const SystemTime clock = PickerSystemTime(*time_);
  SystemTime moment;
  // The date comes from one picker and the time of day from the other, with the seconds set to 0.
  // A date picker on 2/28 and a time picker on 10:45 give 2/28 10:45, whatever time the first or
  // date the second holds.
  MakeSystemTime(day.wYear, day.wMonth, day.wDay, clock.wHour, clock.wMinute, 0, &moment);
  // All five results start from the same moment and source offset; TimeCalcResultText takes its
  // own copy, so one target's shift does not carry into the next.
  for (int i = 0; i < 5; ++i)
    results_[i] = TimeCalcResultText(moment, sourceOffset, SelectedCityOffset(targets_[i]));
  update();
}

void CTimeCalcDlg::Paint(PaintDc& dc) {
  PaintLabels(dc, kLabels, DisplayColors().header);
  dc.SetTextColor(DisplayColors().text);
  // The results stand at y = 115, 140, 165, 190 and 215, in the order of targets_.
  for (int i = 0; i < 5; ++i) dc.TextOut(kResultX, kFirstResultY + kResultStep * i, results_[i]);
}

}  // namespace quorlith
