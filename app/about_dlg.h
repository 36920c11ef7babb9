#pragma once
// The application's own About command: product name and the maker's lines.

#include "display/painted_dialog.h"

namespace quorlith {

class CAboutDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 100;
  static constexpr int kOkButton = 1002;
  explicit CAboutDlg(QWidget* parent = nullptr);

 protected:
  void Paint(PaintDc& dc) override;
  void OnCommand(int id) override;
  void showEvent(QShowEvent* event) override;
};

}  // namespace quorlith
