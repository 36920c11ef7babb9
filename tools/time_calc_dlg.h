#pragma once
// Tools > "Time Calculator": a date and time of day in one city ("You are in:") as the
// local date and time of five others. Opens on the current location, the device's date
// and time, the four World Time cities and the first city of the list; stores nothing.

#include <QString>
#include <array>

#include "display/painted_dialog.h"

class QComboBox;
class QDateTimeEdit;

namespace quorlith {

class CTimeCalcDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 193;
  static constexpr int kDatePicker = 1055;
  static constexpr int kTimePicker = 1048;
  static constexpr int kSourceCombo = 1049;
  static constexpr std::array<int, 5> kTargetCombos = {1050, 1051, 1052, 1053, 1054};

  explicit CTimeCalcDlg(QWidget* parent = nullptr);

 protected:
  void Paint(PaintDc& dc) override;

 private:
  void OnInitDialog();
  void RecalculateTimes();

  QDateTimeEdit* date_;
  QDateTimeEdit* time_;
  QComboBox* source_;
  std::array<QComboBox*, 5> targets_{};
  std::array<QString, 5> results_;
};

}  // namespace quorlith
