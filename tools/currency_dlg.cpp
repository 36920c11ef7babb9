/*
 * Keeps five amounts in step: a change in one row's amount or picker reads all five rates,
 * converts from that row and writes the amounts the conversion returns. Those writes raise
 * textChanged again, so a program-wide flag stops the handler from entering itself. On OK the
 * picker rows, not the amounts, are handed on for storing.
 */
#include "tools/currency_dlg.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/edit_text.h"
#include "tools/currency_controls.h"

namespace quorlith {

bool CurrencyRecalcGuard = false;

CCurrencyDlg::CCurrencyDlg(QWidget* parent) : CPaintedDialog(kTemplate, parent) {
  for (int k = 0; k < kCurrencyRows; ++k) {
    amounts_[k] = ControlAs<QLineEdit>(kAmountIds[k]);
    pickers_[k] = ControlAs<QComboBox>(kPickerIds[k]);
  }
  // Connected after the initial writes, which start no recomputation.
  NameCurrencyPickers(pickers_);
  OnInitDialog();
  for (int k = 0; k < kCurrencyRows; ++k) {
    const int row = k + 1;
    // Rows 1 to 3 recompute on EN_UPDATE, rows 4 and 5 on EN_CHANGE; both arrive as
    // textChanged, for typing and program writes alike.
    connect(amounts_[k], &QLineEdit::textChanged, this, [this, row] { OnRowChange(row); });
    // Qt emits activated for a user's choice only, so setting a row from code recomputes nothing.
    connect(pickers_[k], &QComboBox::activated, this, [this, row] { OnRowChange(row); });
  }
}

void CCurrencyDlg::OnInitDialog() {
  FillCurrencyCombos(pickers_);
  for (QLineEdit* amount : amounts_) SetEditText(amount, QStringLiteral("0.0"));
}

void CCurrencyDlg::OnRowChange(int row) {
  if (CurrencyRecalcGuard) return;
  CurrencyRecalcGuard = true;
  CurrencyRates rates;
  for (int k = 0; k < kCurrencyRows; ++k) rates[k] = ReadSelectedRate(pickers_[k]);
  // Rows count from 1 here, so row 1 reads amounts_[0]; a row without a returned text keeps its
  // amount.
  const CurrencyWrites writes = ConvertFromRow(rates, row, amounts_[row - 1]->text());
  for (int k = 0; k < kCurrencyRows; ++k)
    if (writes[k]) SetEditText(amounts_[k], *writes[k]);
  CurrencyRecalcGuard = false;
}

void CCurrencyDlg::OnOK() {
  std::array<int, kCurrencyRows> positions{};
  for (int k = 0; k < kCurrencyRows; ++k) positions[k] = pickers_[k]->currentIndex();
  // The dialog stays open when storing returns false.
  if (StoreCurrencyPositions(this, positions)) accept();
}

void CCurrencyDlg::OnCommand(int id) {
  if (id == 1)
    OnOK();
  else
    CPaintedDialog::OnCommand(id);
}

}  // namespace quorlith
