#pragma once
// Settings > "Add New Location": adds a city, and its country when that is new.

#include "display/painted_dialog.h"

class QComboBox;
class QLineEdit;

namespace quorlith {

struct NewLocationEntry;

class CAddCityDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 131;
  static constexpr int kCityNameEdit = 1006;
  static constexpr int kCountryNameEdit = 1007;
  static constexpr int kAirportCodeEdit = 1008;
  static constexpr int kCountryCodeEdit = 1009;
  static constexpr int kAreaCodeEdit = 1010;
  static constexpr int kLongitudeEdit = 1011;
  static constexpr int kLatitudeEdit = 1012;
  static constexpr int kIddEdit = 1013;
  static constexpr int kNddEdit = 1014;
  static constexpr int kZoneCombo = 1001;
  static constexpr int kLatitudeCombo = 1021;   // "North" / "South"
  static constexpr int kLongitudeCombo = 1022;  // "East" / "West"

  explicit CAddCityDlg(QWidget* parent = nullptr);

 protected:
  void Paint(PaintDc& dc) override;
  void OnCommand(int id) override;

 private:
  void OnInitDialog();
  void OnOK();
  // An edit's first line as a 1024-unit buffer takes it.
  QString Line(int editId) const;
  NewLocationEntry Entry() const;

  QComboBox* eastWest_;
  QComboBox* northSouth_;
  QComboBox* zones_;
};

}  // namespace quorlith
