/*
 * Pairs five currency pickers with editable rate texts. Opening the dialog and each choice in a
 * picker load the stored rate into the field of the same row, and OK gathers all five pairs and
 * passes them on in a single call.
 */
#include "tools/currency_rates_dlg.h"

#include <QComboBox>
#include <QLineEdit>

#include "display/colors.h"
#include "display/painted_text.h"
#include "tools/currency_controls.h"

namespace quorlith {
namespace {

// Each row reads: currency, "=", rate, "USD".
const PaintedLabel kLabels[] = {
    {113, 20, u"="},   {200, 20, u"USD"}, {113, 55, u"="},    {200, 55, u"USD"}, {113, 90, u"="},
    {200, 90, u"USD"}, {113, 125, u"="},  {200, 125, u"USD"}, {113, 165, u"="},  {200, 165, u"USD"},
};

}  // namespace

CCurrencyRatesDlg::CCurrencyRatesDlg(QWidget* parent) : CPaintedDialog(kTemplate, parent) {
  for (int k = 0; k < kCurrencyRows; ++k) {
    rates_[k] = ControlAs<QLineEdit>(kRateIds[k]);
    pickers_[k] = ControlAs<QComboBox>(kPickerIds[k]);
  }
  NameCurrencyPickers(pickers_);
  OnInitDialog();
  for (int k = 0; k < kCurrencyRows; ++k)
    connect(pickers_[k], &QComboBox::activated, this, [this, k] { OnSelEndOk(k + 1); });
}

void CCurrencyRatesDlg::OnInitDialog() {
  FillCurrencyCombos(pickers_);
  // Selecting a row from code does not raise activated, so the opening rates have to be shown
  // here.
  for (int k = 0; k < kCurrencyRows; ++k) ShowSelectedRate(pickers_[k], rates_[k]);
}

// Replaces the row's text, so a rate typed but not yet stored is lost when another currency is
// picked.
void CCurrencyRatesDlg::OnSelEndOk(int row) {
  ShowSelectedRate(pickers_[row - 1], rates_[row - 1]);
}

void CCurrencyRatesDlg::OnOK() {
  // Row by row, so of two rows on one country the later one's rate stays.
  std::array<RateRow, kCurrencyRows> rows;
  for (int k = 0; k < kCurrencyRows; ++k)
    rows[size_t(k)] = {SelectedEntry(pickers_[k]), rates_[k]->text()};
  // A false result keeps the dialog open with the typed rates still in place.
  if (SaveSelectedRates(this, rows)) accept();
}

void CCurrencyRatesDlg::OnCommand(int id) {
  if (id == 1)
    OnOK();
  else
    CPaintedDialog::OnCommand(id);
}

void CCurrencyRatesDlg::Paint(PaintDc& dc) {
  PaintLabels(dc, kLabels, DisplayColors().text);
}

}  // namespace quorlith
