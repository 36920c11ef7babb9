/*
 * Reduces a picker to the text of its selected entry and hands that text to the overloads that
 * read and save rates by entry.
 */
#include "tools/currency_controls.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/edit_text.h"
#include "platform/painted_labels.h"
#include "platform/sorted_rows.h"

namespace quorlith {

void NameCurrencyPickers(const CurrencyPickers& pickers) {
  for (int k = 0; k < kCurrencyRows; ++k)
    SetUnpaintedLabel(pickers[k], QStringLiteral("Currency %1").arg(k + 1));
}

void FillCurrencyCombos(const CurrencyPickers& pickers) {
  // Rows go in before the positions are checked, since the check needs the filled count.
  AddRowsToEach(pickers, CurrencyEntries());
  const std::array<uint32_t, kCurrencyRows> positions = ReadCurrencyPositions();
  for (int k = 0; k < kCurrencyRows; ++k) {
    QComboBox* picker = pickers[k];
    // Compared as unsigned before the cast, so a stored 4294967295 also ends as -1, which Qt takes
    // as no selection.
    picker->setCurrentIndex(positions[k] < uint32_t(picker->count()) ? int(positions[k]) : -1);
  }
}

QString SelectedEntry(const QComboBox* picker) {
  const int row = picker->currentIndex();
  return row < 0 ? QString() : picker->itemText(row);
}

std::optional<double> ReadSelectedRate(const QComboBox* picker) {
  return ReadSelectedRate(SelectedEntry(picker));
}

void ShowSelectedRate(const QComboBox* picker, QLineEdit* edit) {
  SetEditText(edit, SelectedRateText(SelectedEntry(picker)));
}

void SaveSelectedRate(const QComboBox* picker, const QLineEdit* edit) {
  SaveSelectedRate(SelectedEntry(picker), edit->text());
}

}  // namespace quorlith
