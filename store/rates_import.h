#pragma once
// The euro reference rates into the countries' "Rate": each is the worth of one unit in
// US dollars, so a currency's rate is USD-per-euro divided by its units per euro, and
// the euro's own "Europe" record gets USD-per-euro. The country-to-currency table
// shipped with the seed files (currency_codes.tsv) says which country uses which code.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "store/euro_rates.h"

namespace quorlith {

struct CurrencyTable {
  QList<std::pair<QString, QString>> countries;  // country key name, ISO 4217 code
  QString shippedRatesDate;  // "2026-09-29": the date of the phone seed file's rates
};

// Lines "country<TAB>code"; "#" starts a comment, and "# rates of OrvanePhone.txt: DATE"
// names the shipped rates' date. std::nullopt and a sentence in *why for a line that is
// neither.
std::optional<CurrencyTable> ParseCurrencyTable(const QByteArray& text, QString* why);

// Six significant digits without an exponent, as the seed file writes rates.
QString RateText(double usdPerUnit);

struct RatesImport {
  enum class Status { Imported, NoUsd, StoreRefused };
  Status status = Status::Imported;
  QString why;              // for NoUsd and StoreRefused
  int countries = 0;        // records whose "Rate" was written
  QStringList unusedCodes;  // currencies of the file that no country of the store uses
};

// Writes the rates of every country of the table whose record is in the store with a
// currency of its own (not "N/A"), and the file's date, in one action: all or nothing.
RatesImport ImportEuroRates(const EuroRates& rates, const CurrencyTable& table);

// The date of the rates the store holds: the file last imported, else the shipped one
// of the table; empty when neither is known.
QString CurrencyRatesDate(const QString& shippedRatesDate);

}  // namespace quorlith
