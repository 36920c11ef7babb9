#pragma once
// Tools > "Quick Dial Tool": the digits to dial from the "You are in" city to a number
// in the destination city. Nothing is stored; "You are in" does not move the current
// location.

#include "display/painted_dialog.h"

class QComboBox;
class QLineEdit;

namespace quorlith {

class CQuickDialDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 137;
  static constexpr int kYouAreIn = 1001;
  static constexpr int kDestination = 1014;
  static constexpr int kAreaCode = 1010;
  static constexpr int kPhoneNumber = 1015;
  static constexpr int kDialString = 1016;

  explicit CQuickDialDlg(QWidget* parent = nullptr);

 protected:
  void Paint(PaintDc& dc) override;

 private:
  void OnInitDialog();
  void OnSelEndOkDestination();
  void UpdateDialString();

  QLineEdit* areaCode_;
  QComboBox* youAreIn_;
  QLineEdit* dialString_;
  QLineEdit* phoneNumber_;
  QComboBox* destination_;
};

}  // namespace quorlith
