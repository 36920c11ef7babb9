#pragma once
// The currency rates from the euro reference rates file a user downloads (XML or CSV):
// `quorlith --import-rates FILE`, or the file dropped into <home>/windows/, which the
// next start imports and then deletes, as it does the seed files.

#include <QString>
#include <QStringList>

namespace quorlith {

// The country-to-currency table shipped with the seed files: next to an installed
// program, else in the source tree's data/ folder. Empty when neither has it.
QString CurrencyTableFile(const QString& programFolder, const QString& sourceDataFolder);
// The same for this program.
QString CurrencyTableFile();

struct RatesFileImport {
  bool imported = false;
  QString text;  // what was imported, or why nothing was changed
};

// One file into the active store, in one action; nothing changes unless it is imported.
RatesFileImport ImportRatesFile(const QString& path, const QString& tablePath);

// The date of the rates the store holds, for the about boxes: the file last imported,
// else the shipped one; empty when neither is known.
QString CurrencyRatesDateShown();

// Files of the euro reference rates waiting in <home>/windows/ ("eurofxref*.xml" and
// "eurofxref*.csv", as the bank names them), imported oldest day first; each imported
// file is deleted. Returns a paragraph for each that was left in place, and why.
QStringList ImportWaitingRatesFiles(const QString& tablePath);

// The whole command: opens the store of <home>, imports the file and returns the exit
// status.
int RunImportRates(int argc, char** argv);

}  // namespace quorlith
