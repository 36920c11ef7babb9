#include <gtest/gtest.h>

#include <QStringView>

#include "platform/row_order.h"
#include "unit/test_support.h"

namespace quorlith {
namespace {

// Each pair is ordered both ways and must come out as Qt's own comparison without
// regard to case orders it: the rows of every sorted control depend on it.
struct OrderCase {
  const char* what;
  const char16_t* a;
  const char16_t* b;
};

class RowOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(RowOrderTest, IsQtsComparisonWithoutCase) {
  const QStringView a(GetParam().a);
  const QStringView b(GetParam().b);
  EXPECT_EQ(RowTextOrdersBefore(a, b), a.compare(b, Qt::CaseInsensitive) < 0);
  EXPECT_EQ(RowTextOrdersBefore(b, a), b.compare(a, Qt::CaseInsensitive) < 0);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, RowOrderTest,
    testing::Values(OrderCase{"equal but for case", u"Paris (France)", u"PARIS (FRANCE)"},
                    OrderCase{"the same text", u"Oslo", u"Oslo"},
                    OrderCase{"empty first", u"", u"a"},
                    OrderCase{"a prefix first", u"Paris", u"paris (France)"},
                    OrderCase{"first unequal letter", u"Aalborg", u"Aachen"},
                    // '[' and '_' lie between the capitals and the small letters, '@' and '`' just
                    // before each: only folding to small letters puts them before every letter.
                    OrderCase{"bracket after a capital", u"a[", u"aZ"},
                    OrderCase{"underscore after a capital", u"b_", u"bA"},
                    OrderCase{"at sign before A", u"@", u"a"},
                    OrderCase{"grave before a", u"`", u"A"},
                    OrderCase{"digits and blanks", u"Paris 2", u"Paris, TX"},
                    OrderCase{"accent after ASCII", u"Zürich", u"Zurich"},
                    OrderCase{"accents equal but for case", u"ZÜRICH (x)", u"zürich (X)"},
                    OrderCase{"accent against a later letter", u"Ü", u"z"},
                    OrderCase{"ASCII differs before an accent", u"Ab\u00e9", u"Ac"},
                    OrderCase{"a sign that folds to ASCII", u"\u212Ay", u"kz"},
                    OrderCase{"the same sign equal to k", u"K\u212A", u"kk"},
                    OrderCase{"pair beyond the BMP, case apart", u"x\U00010400", u"X\U00010428"},
                    OrderCase{"pair against the last BMP unit", u"\U00010400", u"\uFFFD"},
                    OrderCase{"longer after equal units", u"abc", u"ABCD"}),
    test::NameFromWhat());

}  // namespace
}  // namespace quorlith
