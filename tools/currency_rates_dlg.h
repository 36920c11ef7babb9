#pragma once
// Settings > "Update Currency Rates": the rates, in US dollars, of five currencies,
// opening on the converter's five. Picking a currency shows its stored rate; OK stores
// the five rate texts as typed, in row order, and leaves the converter's choice alone.

#include <array>

#include "display/painted_dialog.h"
#include "tools/currency.h"

class QComboBox;
class QLineEdit;

namespace quorlith {

class CCurrencyRatesDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 175;
  // Rows 1 to 5.
  static constexpr std::array<int, kCurrencyRows> kPickerIds = {1033, 1034, 1036, 1038, 1040};
  static constexpr std::array<int, kCurrencyRows> kRateIds = {1032, 1035, 1037, 1039, 1041};

  explicit CCurrencyRatesDlg(QWidget* parent = nullptr);

 protected:
  void Paint(PaintDc& dc) override;
  void OnCommand(int id) override;

 private:
  void OnInitDialog();
  void OnSelEndOk(int row);
  void OnOK();

  std::array<QLineEdit*, kCurrencyRows> rates_{};
  std::array<QComboBox*, kCurrencyRows> pickers_{};
};

}  // namespace quorlith
