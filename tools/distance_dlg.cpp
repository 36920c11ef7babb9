#include "tools/distance_dlg.h"

#include <QComboBox>
#include <QStringList>
#include <algorithm>

#include "display/colors.h"
#include "display/painted_text.h"
#include "platform/paint.h"
#include "platform/sorted_rows.h"
#include "store/city_controls.h"
#include "store/city_queries.h"
#include "store/settings_store.h"
#include "tools/distance.h"

namespace quorlith {
namespace {

const PaintedLabel kHeaders[] = {
    {10, 15, u"From"},
    {10, 45, u"To"},
    {10, 80, u"Speed"},
};
const PaintedLabel kResultLabels[] = {
    {15, 140, u"Distance:"},
    {15, 170, u"Time at above speed:"},
};
constexpr WinRect kFrame{10, 110, 230, 220};
// The template is 227 pixels wide, narrower than the frame; the handheld showed the
// dialog across its whole 240-pixel screen.
constexpr int kDistanceX = 70;
constexpr int kDistanceY = 140;
constexpr int kTimeX = 140;
constexpr int kTimeY = 170;

// "1" to "999": fixed texts of the program, made once.
const QStringList& SpeedRows() {
  static const QStringList rows = [] {
    QStringList speeds;
    speeds.reserve(CDistanceDlg::kFastestSpeed);
    for (int v = 1; v <= CDistanceDlg::kFastestSpeed; ++v) speeds.append(QString::number(v));
    return speeds;
  }();
  return rows;
}

}  // namespace

CDistanceDlg::CDistanceDlg(QWidget* parent)
    : CPaintedDialog(kTemplate, parent),
      from_(ControlAs<QComboBox>(kFromCombo)),
      to_(ControlAs<QComboBox>(kToCombo)),
      speed_(ControlAs<QComboBox>(kSpeedCombo)),
      unit_(ControlAs<QComboBox>(kUnitCombo)) {
  setFixedSize(std::max(width(), kHandheldScreenWidth), height());
  OnInitDialog();
  for (QComboBox* combo : {from_, to_, speed_, unit_})
    connect(combo, &QComboBox::activated, this, &CDistanceDlg::UpdateDistance);
}

void CDistanceDlg::OnInitDialog() {
  // Every read of the opening sees one snapshot of the store, locked once.
  const StoreSnapshot snapshot;
  FillCityCombos({from_, to_});
  AddRow(unit_, QStringLiteral("Km/hour"));
  AddRow(unit_, QStringLiteral("Mile/hour"));
  unit_->setCurrentIndex(0);
  // The speed list is not sorted: row r is r + 1.
  SetRows(speed_, SpeedRows());
  speed_->setCurrentIndex(kInitialSpeedRow);
  // Both lists hold the same rows, so the row found in one is the row of the other.
  to_->setCurrentIndex(SelectCityRow(from_, CurrentCityShownName()));
  UpdateDistance();
}

void CDistanceDlg::UpdateDistance() {
  // A combo without a selection looks up the empty name.
  const DistanceTexts texts = ComputeDistanceTexts(
      CityKeyName(SelectedCityName(from_)), CityKeyName(SelectedCityName(to_)),
      speed_->currentIndex() + 1,
      unit_->currentIndex() == 0 ? DistanceUnit::Kilometres : DistanceUnit::Miles);
  distanceText_ = texts.distance;
  timeText_ = texts.travelTime;
  update();
}

void CDistanceDlg::Paint(PaintDc& dc) {
  const DisplayColorSet& colors = DisplayColors();
  PaintLabels(dc, kHeaders, colors.header);
  dc.SetTextColor(colors.text);
  dc.DrawFrame(kFrame);
  dc.SetBkColor(colors.background);
  PaintLabels(dc, kResultLabels, colors.text);
  dc.TextOut(kDistanceX, kDistanceY, distanceText_);
  dc.TextOut(kTimeX, kTimeY, timeText_);
}

}  // namespace quorlith
