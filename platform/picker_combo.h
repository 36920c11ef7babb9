#pragma once
// A picker as desktop pickers are: its list opens with a bounded number of rows (not
// as tall as the screen) and at least as wide as its longest row, so no row is cut;
// typing a row's first letters still jumps to it, as the tooltip says. A row too long
// for the closed field (many a currency row is, in any font the field could hold) is
// shown whole at the head of the tooltip.

#include <QComboBox>

namespace quorlith {

class PickerCombo : public QComboBox {
 public:
  static constexpr int kVisibleRows = 12;

  explicit PickerCombo(QWidget* parent = nullptr);
  void showPopup() override;
  // What the tooltip shows now.
  QString ToolTipText() const;

 protected:
  bool event(QEvent* event) override;

 private:
  // The width the closed field gives its row's text.
  int TextRoom() const;
};

}  // namespace quorlith
