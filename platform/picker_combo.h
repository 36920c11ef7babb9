#pragma once
// A picker as desktop pickers are: its list opens with a bounded number of rows (not
// as tall as the screen) and at least as wide as its longest row, so no row is cut;
// typing a row's first letters still jumps to it, as the tooltip says.

#include <QComboBox>

namespace quorlith {

class PickerCombo : public QComboBox {
 public:
  static constexpr int kVisibleRows = 12;

  explicit PickerCombo(QWidget* parent = nullptr);
  void showPopup() override;
};

}  // namespace quorlith
