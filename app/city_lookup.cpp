/*
 * Matches typed text against list rows whatever its case, accents or spacing. LookupFold brings
 * both sides to one plain form, FindRows and RowsContaining compare those forms but return the
 * rows unfolded, and CityRows supplies such rows from the store's cities.
 */
#include "app/city_lookup.h"

#include <algorithm>

#include "platform/row_order.h"
#include "store/city_queries.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Letters that no canonical decomposition takes apart, as a traveller types them on a
// keyboard without them.
struct PlainSpelling {
  char16_t letter;
  const char16_t* plain;
};
// Letters are listed in lower case only, since the table is searched after case folding: Ø arrives
// as ø.
constexpr PlainSpelling kPlainSpellings[] = {
    {u'ø', u"o"}, {u'æ', u"ae"}, {u'œ', u"oe"}, {u'ł', u"l"}, {u'đ', u"d"},
    {u'ð', u"d"}, {u'þ', u"th"}, {u'ı', u"i"},  {u'ħ', u"h"}, {u'ŧ', u"t"},
    {u'ŀ', u"l"}, {u'ʻ', u"'"},  {u'’', u"'"},  {u'‘', u"'"}, {u'ß', u"ss"},
};

}  // namespace

QString LookupFold(QStringView text) {
  // Nearly every name is ASCII, which has nothing to decompose.
  if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
    return text.toString().toLower().simplified();
  // Decomposition splits an accented letter into its base and a combining mark, which the loop
  // drops. "Łódź" becomes "lodz": the marks of ó and ź go, and ł comes from the table.
  const QString decomposed =
      text.toString().normalized(QString::NormalizationForm_KD).toCaseFolded();
  QString folded;
  folded.reserve(decomposed.size());
  for (const QChar c : decomposed) {
    if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing) continue;
    const auto plain =
        std::find_if(std::begin(kPlainSpellings), std::end(kPlainSpellings),
                     [c](const PlainSpelling& p) { return p.letter == c.unicode(); });
    if (plain != std::end(kPlainSpellings))
      folded += QString::fromUtf16(plain->plain);
    else
      folded += c;
  }
  return folded.simplified();
}

QList<LookupRow> FindRows(const QList<LookupRow>& rows, QStringView typed) {
  const QString folded = LookupFold(typed);
  QList<LookupRow> found;
  // Empty text is a prefix of every row, so without this the second pass would return them all.
  if (folded.isEmpty()) return found;
  // Each row folded once for both passes.
  QList<std::pair<QString, QString>> texts;
  texts.reserve(rows.size());
  for (const LookupRow& row : rows) texts.append({LookupFold(row.shown), LookupFold(row.key)});
  // Prefixes count only when no row matches whole: with York and Yorktown, "york" finds York
  // alone, "yor" finds both.
  for (bool whole : {true, false}) {
    for (qsizetype i = 0; i < rows.size(); ++i) {
      const auto& [shown, key] = texts[i];
      if (whole ? (shown == folded || key == folded)
                : (shown.startsWith(folded) || key.startsWith(folded)))
        found.append(rows[i]);
    }
    if (!found.isEmpty()) break;
  }
  return found;
}

// Rows that start with the text come first, each group in its incoming order: for "san", Santiago
// precedes Lausanne. Keys are not searched, and empty text returns every row.
QList<LookupRow> RowsContaining(const QList<LookupRow>& rows, QStringView text) {
  const QString folded = LookupFold(text);
  QList<LookupRow> starting;
  QList<LookupRow> containing;
  for (const LookupRow& row : rows) {
    const QString shown = LookupFold(row.shown);
    if (shown.startsWith(folded))
      starting.append(row);
    else if (shown.contains(folded))
      containing.append(row);
  }
  return starting + containing;
}

QList<LookupRow> CityRows() {
  // The sorted rows the city pickers show, kept while the store is unchanged.
  const QStringList shown = ArrangedCityDisplayNames(&SortedRows);
  QList<LookupRow> rows;
  rows.reserve(shown.size());
  // The key comes from the row's own shown text, so FindRows accepts either form.
  for (const QString& text : shown) rows.append({text, CityKeyName(ShownCityName(text))});
  return rows;
}

}  // namespace quorlith
