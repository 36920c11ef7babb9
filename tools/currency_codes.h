#pragma once
// ISO 4217 currency codes, for naming a currency by its code where the store keeps only
// its name ("Yen" for JPY).

#include <QStringView>

namespace quorlith {

// The ISO 4217 name of the currency of a three-letter code, whatever its case ("Euro" for
// "eur"); nullptr for a text that is no code.
const char16_t* CurrencyNameOfCode(QStringView code);

}  // namespace quorlith
