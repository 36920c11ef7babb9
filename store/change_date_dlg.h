#pragma once
// Settings > "Change Date": sets the working date of Time Information until the program
// ends. The picker opens on the device's date, not on the working date.

#include "display/painted_dialog.h"

class QDateTimeEdit;

namespace quorlith {

class CChangeDateDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 132;
  static constexpr int kDatePicker = 1007;

  explicit CChangeDateDlg(QWidget* parent = nullptr);

 protected:
  void Paint(PaintDc& dc) override;
  void OnCommand(int id) override;

 private:
  void OnOK();

  QDateTimeEdit* picker_;
};

}  // namespace quorlith
