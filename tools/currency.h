#pragma once
// The currencies of the country records and the arithmetic of the currency converter.
// Store values: "Countries\<country>"/"Currency" (the name shown, "N/A" for none of its
// own) and "Rate" (decimal text, the worth of one unit in US dollars, read in single
// precision); "Countries"/"Count" (how many countries the list enumerates); and
// "Currencies"/"Cur1" to "Cur5", the position of each row's currency in the sorted list.
//
// A selected entry is passed as its text; empty text stands for a picker without a
// selection (a real entry always holds its parentheses).

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

namespace quorlith {

inline constexpr int kCurrencyRows = 5;

// "Europe (EURO)": the country key, a blank and the currency in parentheses.
QString CurrencyEntryText(QStringView country, QStringView currency);
// The text before the first "(", shortened by its last character: "Europe" for
// "Europe (EURO)". Empty for empty text.
QString CurrencyEntryCountry(QStringView entry);

// One entry per country among the first "Count" subkeys of "Countries", in the store's
// enumeration order, leaving out those whose currency is exactly "N/A". Countries that
// share a currency are listed once each; a missing currency gives empty parentheses.
// The list ends early where the enumeration runs out of keys.
QStringList CurrencyEntries();
// The same entries in the order of a sorted picker, the order "Cur1" to "Cur5" count in.
QStringList SortedCurrencyEntries();

// The stored positions of rows 1 to 5; a missing value reads as 0, the first entry.
std::array<uint32_t, kCurrencyRows> ReadCurrencyPositions();
// A row without a selection (-1) is stored as such and selects nothing next time.
// All five in one store action: false, the user told in a box owned by owner, when the
// store refuses them.
bool StoreCurrencyPositions(QObject* owner, const std::array<int, kCurrencyRows>& positions);

// A rate text as the converter uses it: its leading number in single precision.
// std::nullopt when it holds no number, or a rate of 0 or beyond the single range,
// which no amount can be converted with.
std::optional<double> UsableRate(QStringView rateText);

// The rate of the entry's country, fresh from the store; std::nullopt for no entry and
// as UsableRate says.
std::optional<double> ReadSelectedRate(QStringView entry);
// The stored "Rate" text of the entry's country, unchanged; empty when it is missing or
// there is no entry.
QString SelectedRateText(QStringView entry);
// Stores text (cut to 1023 characters) as the "Rate" of the entry's country, creating
// its key if needed. Nothing is written for no entry; false when the write failed.
bool SaveSelectedRate(QStringView entry, QStringView text);
// Currency Rates' OK: each row's text as its entry's rate, row by row (of two rows on one
// country the later one's rate stays), all in one store action; false, the user told in
// a box owned by owner, when the store refuses them.
struct RateRow {
  QString entry;
  QString text;
};
bool SaveSelectedRates(QObject* owner, const std::array<RateRow, kCurrencyRows>& rows);

// What a recomputation from row sourceRow (1 to 5) writes into the five amount fields:
// std::nullopt for a field left alone (always the source row). The source text's
// leading number is the amount (double for rows 1 to 4, single precision for row 5; no
// number counts as 0), converted through US dollars with "%.6f", or "%.2f" from row 5.
// A row without a usable rate shows empty text; a source row without one writes
// nothing at all. A result that overflows shows empty text.
using CurrencyRates = std::array<std::optional<double>, kCurrencyRows>;
using CurrencyWrites = std::array<std::optional<QString>, kCurrencyRows>;
CurrencyWrites ConvertFromRow(const CurrencyRates& rates, int sourceRow, QStringView sourceText);

}  // namespace quorlith
