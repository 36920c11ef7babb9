/*
 * Covers how typed text finds a city. LookupFold brings text to a common form, lower case, without
 * accents and with single spaces, so that "tromso" meets "Tromsø". FindRows prefers a whole name
 * and otherwise takes the rows that begin with the text, while RowsContaining accepts it anywhere
 * in a row.
 */
#include "app/city_lookup.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Letters such as ø, ł, ß and æ have no Unicode decomposition, so stripping accents does not reach
// them; ß and æ even become two letters.
TEST(CityLookup, FoldsCaseAccentsAndLettersWithoutDecomposition) {
  const struct {
    const char16_t* typed;
    const char16_t* folded;
  } cases[] = {
      {u"ZÜRICH", u"zurich"},          {u"Tromsø", u"tromso"},
      {u"São Paulo", u"sao paulo"},    {u"Łódź", u"lodz"},
      {u"Reykjavík", u"reykjavik"},    {u"Straße", u"strasse"},
      {u"  New   York ", u"new york"}, {u"Ærøskøbing", u"aeroskobing"},
      {u"İstanbul", u"istanbul"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LookupFold(QString::fromUtf16(c.typed)), QString::fromUtf16(c.folded))
        << QString::fromUtf16(c.typed).toStdString();
}

TEST(CityLookup, AWholeNameWinsOverTheNamesItBegins) {
  const QList<LookupRow> rows = {{u"Paris (France)"_s, u"Paris"_s},
                                 {u"Paris, TX (USA)"_s, u"Paris, TX"_s},
                                 {u"Parma (Italy)"_s, u"Parma"_s},
                                 {u"Tromsø (Norway)"_s, u"Tromsø"_s}};
  const struct {
    const char16_t* typed;
    QStringList found;
  } cases[] = {
      {u"paris", {u"Paris (France)"_s}},  // the key, whole
      {u"PARIS, TX (usa)", {u"Paris, TX (USA)"_s}},
      {u"par", {u"Paris (France)"_s, u"Paris, TX (USA)"_s, u"Parma (Italy)"_s}},
      {u"tromso", {u"Tromsø (Norway)"_s}},
      {u"rome", {}},
      {u"", {}},
  };
  // "paris" gives one row although "Paris, TX" begins with it too; "par" is no whole name and
  // gives three.
  for (const auto& c : cases) {
    QStringList found;
    for (const LookupRow& row : FindRows(rows, QString::fromUtf16(c.typed))) found << row.shown;
    EXPECT_EQ(found, c.found) << QString::fromUtf16(c.typed).toStdString();
  }
  QStringList containing;
  for (const LookupRow& row : RowsContaining(rows, u"ar"_s)) containing << row.shown;
  EXPECT_EQ(containing,
            QStringList({u"Paris (France)"_s, u"Paris, TX (USA)"_s, u"Parma (Italy)"_s}));
}

}  // namespace
}  // namespace quorlith
