/*
 * Holds the widest-row search and the uniform-row mode of a list to the results of plainly
 * measuring every row. The search is checked by comparing the width of the row it picks with the
 * greatest width a loop finds. The mode is checked on two lists with the same 500 rows, one of
 * them switched to uniform rows, whose scroll ranges and last row's place must agree.
 */
#include "platform/uniform_rows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QScrollBar>
#include <QTest>

#include "platform/list_box.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

struct WidestCase {
  const char* what;
  QStringList rows;
};

class WidestRowTest : public testing::TestWithParam<WidestCase> {};

// The row found must be the one that measuring every row finds.
TEST_P(WidestRowTest, IsTheRowMeasuringEachFinds) {
  const QStringList& rows = GetParam().rows;
  const QFontMetricsF metrics(QApplication::font());
  int widest = -1;
  qreal width = -1;
  for (int r = 0; r < int(rows.size()); ++r) {
    if (const qreal w = metrics.horizontalAdvance(rows[r]); w > width) {
      width = w;
      widest = r;
    }
  }
  const int found = WidestRow(rows, metrics);
  // This has to stop the test on failure: with rows present, a result of -1 would index outside
  // the list below. With no rows, widest stays -1 and no row is looked up.
  ASSERT_GE(found, widest < 0 ? -1 : 0);
  if (widest >= 0) {
    // Widths are compared, not indexes, because rows can tie: for the two equal Paris rows, 0 and
    // 1 both pass.
    EXPECT_EQ(metrics.horizontalAdvance(rows[found]), width) << found;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WidestRowTest,
    testing::Values(
        WidestCase{"NoRows", {}},
        WidestCase{"NarrowLettersOutnumberWideOnes",
                   {u"iiiiiiiiiiiiiii"_s, u"WWWWWWWWWW"_s, u"lllllllllllllllll"_s}},
        WidestCase{"KernedPairs", {u"AVAVAVAVAVAVAV"_s, u"AAAAAAAAAAAAAA"_s, u"VAVAVAVAVA"_s}},
        WidestCase{"CombiningMarksAndOtherScripts",
                   {u"Zurich (Switzerland)"_s, u"Zu\u0308rich (Schweiz) a\u0301e\u0301"_s,
                    u"\u0645\u0633\u0642\u0637 (\u0639\u0645\u0627\u0646)"_s,
                    u"\u6771\u4eac\u90fd (\u65e5\u672c\u56fd)"_s}},
        WidestCase{"AstralCharacters", {u"\U0001F600\U0001F600\U0001F600 Town"_s, u"Town"_s}},
        WidestCase{"EqualRows", {u"Paris (France)"_s, u"Paris (France)"_s}}),
    test::NameFromWhat());

// A list of uniform rows scrolls as far sideways as one that measures every row.
TEST(UniformRowsTest, KeepTheHorizontalRangeOfTheWidestRow) {
  QStringList rows;
  for (int i = 0; i < 500; ++i) rows << u"City %1 (Country)"_s.arg(i);
  rows[321] = u"Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch (Wales)"_s;
  ListBox measured;
  ListBox uniform;
  for (ListBox* list : {&measured, &uniform}) {
    list->resize(150, 120);
    list->setRows(rows);
  }
  UseUniformRows(&uniform, rows);
  for (ListBox* list : {&measured, &uniform}) {
    list->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
  }
  EXPECT_TRUE(uniform.uniformItemSizes());
  // Two ranges of 0 would also be equal, so the long row must really overflow the 150 pixel width.
  EXPECT_GT(measured.horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(uniform.horizontalScrollBar()->maximum(), measured.horizontalScrollBar()->maximum());
  EXPECT_EQ(uniform.verticalScrollBar()->maximum(), measured.verticalScrollBar()->maximum());
  EXPECT_EQ(uniform.visualRect(uniform.model()->index(499, 0)).top(),
            measured.visualRect(measured.model()->index(499, 0)).top());
}

}  // namespace
}  // namespace quorlith
