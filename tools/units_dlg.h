#pragma once
// Tools > "Units Conversion Tool": converts the typed value from one unit of a category
// to another and shows the result at once. Nothing is stored.

#include "display/painted_dialog.h"

class QComboBox;
class QLineEdit;

namespace quorlith {

class CUnitsDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 138;
  static constexpr int kCategoryCombo = 1001;
  static constexpr int kValueEdit = 1019;
  static constexpr int kFromCombo = 1017;
  static constexpr int kResultEdit = 1020;
  static constexpr int kToCombo = 1018;

  explicit CUnitsDlg(QWidget* parent = nullptr);

  // Shows the value field's text converted with the selected category and units.
  void UpdateUnitsResult();

 protected:
  void Paint(PaintDc& dc) override;

 private:
  void OnInitDialog();
  void OnCategoryChange();
  void FillUnitPickers(int category);

  QComboBox* category_;
  QLineEdit* result_;
  QComboBox* to_;
  QLineEdit* value_;
  QComboBox* from_;
};

}  // namespace quorlith
