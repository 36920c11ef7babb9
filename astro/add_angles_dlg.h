#pragma once
// Settings > "Add New Angles": defines a further twilight method from a name and a
// dawn and a dusk angle in degrees. The new method is not made active.

#include "display/painted_dialog.h"

namespace quorlith {

class CAddAnglesDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 142;
  static constexpr int kNameEdit = 1023;
  static constexpr int kDawnEdit = 1024;
  static constexpr int kDuskEdit = 1025;

  explicit CAddAnglesDlg(QWidget* parent = nullptr);

 protected:
  void Paint(PaintDc& dc) override;
  void OnCommand(int id) override;

 private:
  void OnOK();
};

}  // namespace quorlith
