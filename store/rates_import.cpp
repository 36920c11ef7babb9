/*
 * Turns a day's euro rates into US dollar worths and stores them as text on the country records.
 * ParseCurrencyTable supplies the country and code pairs that ImportEuroRates walks, writing each
 * rate through RateText. The rates and their date share one StoreAction, so the date read back by
 * CurrencyRatesDate belongs to the rates beside it.
 */
#include "store/rates_import.h"

#include <QRegularExpression>
#include <QSet>
#include <cmath>

#include "platform/numbers.h"
#include "store/settings_store.h"
#include "store/store_action.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

constexpr QStringView kCountries = u"Countries";
constexpr QStringView kDateValue = u"RatesDate";
constexpr char kShippedDateLine[] = "# rates of OrvanePhone.txt: ";

}  // namespace

std::optional<CurrencyTable> ParseCurrencyTable(const QByteArray& text, QString* why) {
  static const QRegularExpression code(u"^[A-Z]{3}$"_s);
  static const QRegularExpression date(u"^[0-9]{4}-[0-9]{2}-[0-9]{2}$"_s);
  CurrencyTable table;
  const QList<QByteArray> lines = text.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QByteArray line = lines[i];
    if (line.endsWith('\r')) line.chop(1);
    if (line.startsWith(kShippedDateLine)) {
      // sizeof counts the terminating NUL, so one is taken off to start right after the prefix.
      const QString shipped = QString::fromUtf8(line.mid(sizeof kShippedDateLine - 1));
      if (date.match(shipped).hasMatch()) table.shippedRatesDate = shipped;
    }
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QList<QByteArray> fields = line.split('\t');
    const QString country = QString::fromUtf8(fields.value(0));
    const QString currency = QString::fromUtf8(fields.value(1));
    // A backslash separates key levels, so a country holding one would name a deeper key.
    if (fields.size() != 2 || country.isEmpty() || country.contains(u'\\') ||
        !code.match(currency).hasMatch()) {
      if (why) *why = u"line %1 is not a country, a tab and a currency code"_s.arg(i + 1);
      return std::nullopt;
    }
    table.countries.append({country, currency});
  }
  return table;
}

// x must be positive for the logarithm. 0.0066666667 has floor(log10) -3, so 8 decimals give
// "0.00666667"; 1.08 gets 5, and "1.08000" is trimmed to "1.08".
QString RateText(double x) {
  const int digits = std::max(0, 5 - int(std::floor(std::log10(x))));
  QString text = CFormat("%.*f", digits, x);
  // Without a point the zeros are significant: 1000000 must stay as it is.
  if (text.contains(u'.')) {
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
  }
  return text;
}

RatesImport ImportEuroRates(const EuroRates& rates, const CurrencyTable& table) {
  RatesImport result;
  const auto usd = rates.perEuro.constFind(u"USD"_s);
  if (usd == rates.perEuro.cend()) {
    result.status = RatesImport::Status::NoUsd;
    result.why = u"it has no US dollar rate (USD), the unit of every rate here"_s;
    return result;
  }
  StoreAction action;
  QSet<QString> used;
  for (const auto& [country, code] : table.countries) {
    // With USD 1.08 and JPY 162 per euro, a yen is worth 1.08 / 162 = 0.00666667 dollars. Zero
    // marks a code the file lacks.
    const double usdPerUnit =
        code == u"EUR" ? *usd : (rates.perEuro.contains(code) ? *usd / rates.perEuro[code] : 0);
    if (!(usdPerUnit > 0)) continue;
    const QString key = kCountries.toString() + u'\\' + country;
    // Only a currency the lists show: "N/A" and a country without one keep their rate.
    QString currency = u"N/A"_s;
    if (KeyExists(key)) ReadString(key, u"Currency", currency);
    if (currency == u"N/A") continue;
    if (WriteString(key, u"Rate", RateText(usdPerUnit)) == 0) break;
    used.insert(code);
    ++result.countries;
  }
  WriteString(kCountries, kDateValue, rates.date.toString(u"yyyy-MM-dd"_s));
  if (!action.Commit()) {
    result.status = RatesImport::Status::StoreRefused;
    result.why = action.FailureText();
    result.countries = 0;
    return result;
  }
  // Codes skipped above for want of a stored record also count as unused.
  for (auto it = rates.perEuro.cbegin(); it != rates.perEuro.cend(); ++it)
    if (!used.contains(it.key())) result.unusedCodes << it.key();
  return result;
}

QString CurrencyRatesDate(const QString& shippedRatesDate) {
  QString date = shippedRatesDate;
  ReadString(kCountries, kDateValue, date);
  return date;
}

}  // namespace quorlith
