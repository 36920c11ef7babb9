#pragma once
// Tools > "Currency Conversion Tool": five currencies side by side. Typing an amount
// into a row, or picking another currency in a row, recomputes the other four rows
// through US dollars. OK stores the five chosen currencies; amounts are never stored.

#include <array>

#include "display/painted_dialog.h"
#include "tools/currency.h"

class QComboBox;
class QLineEdit;

namespace quorlith {

// Set while a recomputation runs, so that the notifications its own writes raise start
// no further one. One for the whole program.
extern bool CurrencyRecalcGuard;

class CCurrencyDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 174;
  // Rows 1 to 5.
  static constexpr std::array<int, kCurrencyRows> kPickerIds = {1033, 1034, 1036, 1038, 1040};
  static constexpr std::array<int, kCurrencyRows> kAmountIds = {1032, 1035, 1037, 1039, 1041};

  explicit CCurrencyDlg(QWidget* parent = nullptr);

 protected:
  void OnCommand(int id) override;

 private:
  void OnInitDialog();
  // The change handlers of row 1 to 5: amount fields and pickers alike.
  void OnRowChange(int row);
  void OnOK();

  std::array<QLineEdit*, kCurrencyRows> amounts_{};
  std::array<QComboBox*, kCurrencyRows> pickers_{};
};

}  // namespace quorlith
