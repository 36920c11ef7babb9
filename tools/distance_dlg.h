#pragma once
// Tools > "Distance Calculator": the great-circle distance between two cities of the
// store and the travel time at a chosen speed, recomputed on every choice in its four
// lists. Opens on the current location for both cities at 501 km per hour; stores
// nothing.

#include <QString>

#include "display/painted_dialog.h"
#include "tools/distance.h"

class QComboBox;

namespace quorlith {

class CDistanceDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 176;
  static constexpr int kFromCombo = 1001;
  static constexpr int kToCombo = 1035;
  static constexpr int kSpeedCombo = 1065;
  static constexpr int kUnitCombo = 1066;
  static constexpr int kFastestSpeed = kFastestTravelSpeed;
  static constexpr int kInitialSpeedRow = kInitialTravelSpeed - 1;

  explicit CDistanceDlg(QWidget* parent = nullptr);

 protected:
  void Paint(PaintDc& dc) override;

 private:
  void OnInitDialog();
  void UpdateDistance();

  QComboBox* from_;
  QComboBox* to_;
  QComboBox* speed_;
  QComboBox* unit_;
  QString distanceText_;
  QString timeText_;
};

}  // namespace quorlith
