#pragma once
// The currency routines over the pickers and rate fields of the currency dialogs. A
// picker without a selection stands for no currency: it has no rate, shows an empty
// rate and saves nothing.

#include <QString>
#include <array>
#include <optional>

#include "tools/currency.h"

class QComboBox;
class QLineEdit;

namespace quorlith {

using CurrencyPickers = std::array<QComboBox*, kCurrencyRows>;

// Adds every currency entry to the five pickers (in row order; their sorted style
// orders the rows), then selects in row k the position stored as "Cur"k. A position
// beyond the list selects nothing.
// Nothing painted names the pickers: "Currency 1" to "Currency 5" for screen readers.
void NameCurrencyPickers(const CurrencyPickers& pickers);
void FillCurrencyCombos(const CurrencyPickers& pickers);

// The text of the picker's selected entry; empty when none is selected.
QString SelectedEntry(const QComboBox* picker);

std::optional<double> ReadSelectedRate(const QComboBox* picker);
// Puts the stored rate text of the picker's country into the edit, unchanged.
void ShowSelectedRate(const QComboBox* picker, QLineEdit* edit);
// Stores the edit's text as the rate of the picker's country.
void SaveSelectedRate(const QComboBox* picker, const QLineEdit* edit);

}  // namespace quorlith
