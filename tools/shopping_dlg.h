#pragma once
// Tools > "Shopping information": corresponding clothing and shoe sizes of one chosen
// category. Nothing is computed or stored; the rows cannot be selected.

#include "display/painted_dialog.h"

class QComboBox;

namespace quorlith {

class ListBox;

class CShoppingDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 136;
  static constexpr int kSizeList = 1013;
  static constexpr int kCategoryCombo = 1001;

  explicit CShoppingDlg(QWidget* parent = nullptr);

 protected:
  void Paint(PaintDc& dc) override;

 private:
  void OnInitDialog();
  void OnSelEndOk();
  void ShowRows(int category);

  ListBox* sizes_;
  QComboBox* category_;
};

}  // namespace quorlith
