/*
 * Brings euro reference rates files into the store and words every outcome as text for the user. A
 * file is read up to a size limit and parsed, the currency table is loaded, and only then does
 * Import touch the store, so an earlier failure leaves the rates alone. The command line imports
 * one named file this way, while the start-up takes all files waiting in the windows folder,
 * sorted by date. The about boxes use the same table for the date of the shipped rates.
 */
#include "app/import_rates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <optional>

#include "app/terminal_command.h"
#include "platform/home.h"
#include "platform/message.h"
#include "store/euro_rates.h"
#include "store/rates_import.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

constexpr char kOption[] = "--import-rates";
constexpr char16_t kTableName[] = u"currency_codes.tsv";

// A longer file is no error here: it comes back as limit + 1 bytes. An empty file gives an empty
// array, not std::nullopt.
std::optional<QByteArray> ReadAtMost(const QString& path, qint64 limit, QString* why) {
  QFile file(path);
  // The isFile test comes before open, so a folder or a pipe is turned away without being opened.
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    *why = QFileInfo::exists(path) && !QFileInfo(path).isFile() ? u"it is not a file"_s
                                                                : file.errorString();
    return std::nullopt;
  }
  // One byte beyond the limit is enough to tell a file too large.
  return file.read(limit + 1);
}

// An empty tablePath means that no table was found: nothing is read, and the message leaves out
// the place and reason. The limit of 1 << 20 is 1,048,576 bytes.
std::optional<CurrencyTable> ReadTable(const QString& tablePath, QString* why) {
  QString reason;
  const std::optional<QByteArray> bytes =
      tablePath.isEmpty() ? std::nullopt : ReadAtMost(tablePath, 1 << 20, &reason);
  std::optional<CurrencyTable> table;
  if (bytes) table = ParseCurrencyTable(*bytes, &reason);
  if (!table)
    *why = u"the currency table %1, shipped with the seed files, cannot be read%2"_s.arg(
        QString::fromUtf16(kTableName),
        tablePath.isEmpty() ? QString() : u" at %1 (%2)"_s.arg(tablePath, reason));
  return table;
}

// Both places are filled by one arg call; with chained calls, a "%2" inside the path would be
// replaced as well.
QString NotImported(const QString& path, const QString& why) {
  return u"The rates file %1 was not imported: %2. The currency rates are as they were."_s.arg(path,
                                                                                               why);
}

RatesFileImport Import(const QString& path, const EuroRates& rates, const CurrencyTable& table) {
  const RatesImport result = ImportEuroRates(rates, table);
  // Any status but Imported is a refusal, with the store's own reason passed on.
  if (result.status != RatesImport::Status::Imported) return {false, NotImported(path, result.why)};
  QString text = u"Imported the euro reference rates of %1 from %2: the rates of %3 %4."_s.arg(
      rates.date.toString(u"yyyy-MM-dd"_s), path, QString::number(result.countries),
      result.countries == 1 ? u"country"_s : u"countries"_s);
  // Codes without a country here are only mentioned; the import still counts as done.
  if (!result.unusedCodes.isEmpty())
    text += u" No country here uses %1."_s.arg(result.unusedCodes.join(u", "_s));
  return {true, text};
}

}  // namespace

QString CurrencyTableFile(const QString& programFolder, const QString& sourceDataFolder) {
  const QString name = QString::fromUtf16(kTableName);
  // A program in /usr/bin gives /usr/share/quorlith/seed/currency_codes.tsv.
  const QString installed = QDir::cleanPath(programFolder + u"/../share/quorlith/seed/"_s + name);
  if (QFileInfo::exists(installed)) return installed;
  const QString source = QDir::cleanPath(sourceDataFolder + u'/' + name);
  // Without the test for an empty folder, the path would become "/currency_codes.tsv" in the root
  // folder.
  if (!sourceDataFolder.isEmpty() && QFileInfo::exists(source)) return source;
  return {};
}

// applicationDirPath needs an application object, so call this only once one exists.
QString CurrencyTableFile() {
  return CurrencyTableFile(QCoreApplication::applicationDirPath(),
                           QStringLiteral(QUORLITH_SOURCE_DIR "/data"));
}

RatesFileImport ImportRatesFile(const QString& path, const QString& tablePath) {
  QString why;
  const std::optional<QByteArray> bytes = ReadAtMost(path, kMaxEuroRatesFileBytes, &why);
  if (!bytes) return {false, NotImported(path, u"it cannot be read (%1)"_s.arg(why))};
  // The rates file is judged before the table, so a fault in the user's own file is the one
  // reported when both are bad.
  const std::optional<EuroRates> rates = ParseEuroRates(*bytes, &why);
  if (!rates) return {false, NotImported(path, why)};
  const std::optional<CurrencyTable> table = ReadTable(tablePath, &why);
  if (!table) return {false, NotImported(path, why)};
  return Import(path, *rates, *table);
}

QString CurrencyRatesDateShown() {
  // The table is part of the installation, not of the store: its date is read once per
  // file, not at every opening of an about box.
  static struct {
    QString path;
    QString date;
    bool read = false;
  } shipped;
  const QString path = CurrencyTableFile();
  if (!shipped.read || shipped.path != path) {
    QString why;
    const std::optional<CurrencyTable> table = ReadTable(path, &why);
    // A failed read is remembered too, with an empty date, and is not tried again while the path
    // stays the same.
    shipped = {path, table ? table->shippedRatesDate : QString(), true};
  }
  // Asked anew at every call; only the shipped date is cached.
  return CurrencyRatesDate(shipped.date);
}

QStringList ImportWaitingRatesFiles(const QString& tablePath) {
  const QDir windows(HomeFolder() + u"/windows"_s);
  const QStringList names =
      windows.entryList({u"eurofxref*.xml"_s, u"eurofxref*.csv"_s}, QDir::Files, QDir::Name);
  QStringList report;
  // With no file waiting, the usual case at a start, the table is not even read.
  if (names.isEmpty()) return report;
  QString why;
  const std::optional<CurrencyTable> table = ReadTable(tablePath, &why);
  struct Waiting {
    QString path;
    EuroRates rates;
  };
  // Filled completely before the first import, because the date to sort by is known only after
  // parsing.
  std::vector<Waiting> files;
  for (const QString& name : names) {
    const QString path = windows.filePath(name);
    const std::optional<QByteArray> bytes = ReadAtMost(path, kMaxEuroRatesFileBytes, &why);
    std::optional<EuroRates> rates = bytes ? ParseEuroRates(*bytes, &why) : std::nullopt;
    if (!rates)
      report << NotImported(path, bytes ? why : u"it cannot be read (%1)"_s.arg(why));
    else if (!table)
      report << NotImported(path, why);
    else
      files.push_back({path, std::move(*rates)});
  }
  // The newest day is the one the store keeps.
  std::stable_sort(files.begin(), files.end(),
                   [](const Waiting& a, const Waiting& b) { return a.rates.date < b.rates.date; });
  // Files of the same day keep their name order from the listing: eurofxref.csv goes before
  // eurofxref.xml.
  for (const Waiting& file : files) {
    // files has entries only if the table was read, so *table holds a value here.
    const RatesFileImport result = Import(file.path, file.rates, *table);
    if (!result.imported) {
      // A refused file stays in the folder and is tried again at the next start.
      report << result.text;
    } else if (QFile removed(file.path); !removed.remove()) {
      // This import did succeed; it is reported only because the file is still there.
      report << result.text +
                    u" The file could not be deleted (%1); it will be imported again "
                    "at the next start."_s.arg(removed.errorString());
    }
  }
  return report;
}

int RunImportRates(int argc, char** argv) {
  // A QCoreApplication suffices, so the command works without a display.
  QCoreApplication application(argc, argv);
  QCoreApplication::setApplicationName(QString::fromUtf16(kAppName));
  QTextStream out(stdout);
  QTextStream err(stderr);
  const QStringList arguments = QCoreApplication::arguments();
  // The program's name counts as the first of the three, and the option must come directly after
  // it.
  if (arguments.size() != 3 || arguments[1] != QLatin1StringView(kOption)) {
    err << "quorlith: " << kOption << " takes one argument, the rates file" << Qt::endl;
    return 2;
  }
  // Made absolute so that the messages show the full path.
  const QString path = QFileInfo(arguments[2]).absoluteFilePath();
  return RunOnStore(kOption, err, [&] {
    const RatesFileImport result = ImportRatesFile(path, CurrencyTableFile());
    (result.imported ? out : err) << (result.imported ? "" : "quorlith: ") << result.text
                                  << Qt::endl;
    // 1 means that the file was refused; a wrong command line has already returned 2 above.
    return result.imported ? 0 : 1;
  });
}

}  // namespace quorlith
