/*
 * Keeps the converter's currency choices and rates in the store and works out the amounts its rows
 * show. The entry text ties the parts together: it is built from a country record for the picker,
 * and later cut back to the country name to find the key that holds the rate. Stored positions are
 * indexes into the sorted list, so they mean the same currencies only while that list stays the
 * same. The conversion itself touches no store; it takes rates already read and returns the texts
 * to show.
 */
#include "tools/currency.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "platform/row_order.h"
#include "store/settings_store.h"
#include "store/store_action.h"

namespace quorlith {
namespace {

constexpr char16_t kCountries[] = u"Countries";
constexpr char16_t kCurrencies[] = u"Currencies";
constexpr const char16_t* kPositionNames[kCurrencyRows] = {u"Cur1", u"Cur2", u"Cur3", u"Cur4",
                                                           u"Cur5"};
constexpr qsizetype kMaxText = kTextBufferUnits - 1;

QString CountryKey(QStringView country) {
  return QString::fromUtf16(kCountries).append(u'\\').append(country);
}

}  // namespace

QString CurrencyEntryText(QStringView country, QStringView currency) {
  return country.toString().append(u" (").append(currency).append(u')');
}

QString CurrencyEntryCountry(QStringView entry) {
  const qsizetype open = entry.indexOf(u'(');
  const QStringView before = open < 0 ? entry : entry.left(open);
  // The character dropped is the blank before the parenthesis. The empty case, as for "(EURO)",
  // has to be caught first because chopped(1) needs at least one character.
  return before.isEmpty() ? QString() : before.chopped(1).toString();
}

QStringList CurrencyEntries() {
  const StoreSnapshot snapshot;
  uint32_t count = 0;
  ReadNumber(kCountries, u"Count", count);
  QStringList entries;
  // The first count countries with their currencies in one statement. Past the last key
  // the count lists nothing: no key has an empty name.
  for (const SubKeyStrings& country : ReadSubKeyStrings(kCountries, {u"Currency"}, count))
    if (country.texts[0] != u"N/A")
      entries.append(CurrencyEntryText(country.name, country.texts[0]));
  return entries;
}

QStringList SortedCurrencyEntries() {
  QStringList entries = CurrencyEntries();
  // Stability keeps entries that compare equal in enumeration order, so a stored position finds
  // the same one again.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const QString& a, const QString& b) { return RowTextOrdersBefore(a, b); });
  return entries;
}

std::array<uint32_t, kCurrencyRows> ReadCurrencyPositions() {
  std::array<uint32_t, kCurrencyRows> positions{};
  for (int k = 0; k < kCurrencyRows; ++k) ReadNumber(kCurrencies, kPositionNames[k], positions[k]);
  return positions;
}

bool StoreCurrencyPositions(QObject* owner, const std::array<int, kCurrencyRows>& positions) {
  return StoreAsOneAction(owner, [&] {
    // The cast turns -1 into 4294967295, an index beyond any list.
    for (int k = 0; k < kCurrencyRows; ++k)
      WriteNumber(kCurrencies, kPositionNames[k], uint32_t(positions[k]));
  });
}

std::optional<double> UsableRate(QStringView rateText) {
  const std::optional<float> rate = LeadingFloat(rateText);
  // A target row's rate is a divisor, so 0 cannot be used. The rate keeps its single-precision
  // rounding when widened: 0.1 becomes about 0.1000000015.
  if (!rate || *rate == 0.0f || !std::isfinite(*rate)) return std::nullopt;
  return double(*rate);
}

std::optional<double> ReadSelectedRate(QStringView entry) {
  const QString country = CurrencyEntryCountry(entry);
  if (country.isEmpty()) return std::nullopt;
  return UsableRate(SelectedRateText(entry));
}

QString SelectedRateText(QStringView entry) {
  const QString country = CurrencyEntryCountry(entry);
  QString rate;
  if (!country.isEmpty()) ReadString(CountryKey(country), u"Rate", rate);
  return rate;
}

bool SaveSelectedRate(QStringView entry, QStringView text) {
  const QString country = CurrencyEntryCountry(entry);
  // A row without an entry counts as success, since there is nothing to store.
  if (country.isEmpty()) return true;
  return WriteString(CountryKey(country), u"Rate", AsBuffer(text)) != 0;
}

bool SaveSelectedRates(QObject* owner, const std::array<RateRow, kCurrencyRows>& rows) {
  return StoreAsOneAction(owner, [&] {
    for (const RateRow& row : rows) SaveSelectedRate(row.entry, row.text);
  });
}

// With "10" in row 1 at a rate of 1.25, the amount is 12.5 dollars, and a row with rate 0.5 gets
// "25.000000". The same sum from row 5 gives "25.00".
CurrencyWrites ConvertFromRow(const CurrencyRates& rates, int sourceRow, QStringView sourceText) {
  CurrencyWrites writes;
  if (sourceRow < 1 || sourceRow > kCurrencyRows) return writes;
  const std::optional<double> sourceRate = rates[sourceRow - 1];
  if (!sourceRate) return writes;

  const QStringView text = sourceText.left(kMaxText);
  const bool fromLastRow = sourceRow == kCurrencyRows;
  const double amount =
      fromLastRow ? double(LeadingFloat(text).value_or(0.0f)) : LeadingDouble(text).value_or(0.0);
  const double dollars = amount * *sourceRate;
  for (int t = 1; t <= kCurrencyRows; ++t) {
    if (t == sourceRow) continue;
    // The text is made present, though empty, before the checks below. Leaving early therefore
    // clears the field instead of leaving an outdated amount in it.
    QString& shown = writes[t - 1].emplace();
    const std::optional<double> rate = rates[t - 1];
    if (!rate) continue;
    const double converted = dollars / *rate;
    if (std::isfinite(converted)) shown = CFormat(fromLastRow ? "%.2f" : "%.6f", converted);
  }
  return writes;
}

}  // namespace quorlith
