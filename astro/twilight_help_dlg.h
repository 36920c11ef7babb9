#pragma once
// The Help of Twilight Conventions: a few painted lines on the three built-in methods.

#include "display/painted_dialog.h"

namespace quorlith {

class CTwilightHelpDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 143;
  explicit CTwilightHelpDlg(QWidget* parent = nullptr);

 protected:
  void Paint(PaintDc& dc) override;
};

}  // namespace quorlith
