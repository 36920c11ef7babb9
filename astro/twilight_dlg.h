#pragma once
// Settings > "Change Twilight Angles": picks the twilight method whose angles Time
// Information uses. The first opening creates the three built-in methods.

#include "display/painted_dialog.h"

class QComboBox;
class QLineEdit;

namespace quorlith {

class CTwilightDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 141;
  static constexpr int kMethodCombo = 1001;
  static constexpr int kDawnEdit = 1022;
  static constexpr int kDuskEdit = 1023;
  static constexpr int kHelpButton = 1002;

  explicit CTwilightDlg(QWidget* parent = nullptr);

 protected:
  void Paint(PaintDc& dc) override;
  void OnCommand(int id) override;

 private:
  void OnInitDialog();
  void OnSelEndOk(int row);
  void OnOK();

  QComboBox* methods_;
  QLineEdit* dawn_;
  QLineEdit* dusk_;
};

}  // namespace quorlith
