#include "platform/list_box.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "platform/sorted_rows.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

QPoint RowCentre(const ListBox& list, int row) {
  return list.visualRect(list.model()->index(row, 0)).center();
}

// A row is chosen by a click and by the arrow keys, one at a time, and never opens an
// editor: a double click, F2 or typing only move the selection.
TEST(ListBoxTest, RowsAreChosenNeverEdited) {
  ListBox list;
  list.setRows({u"Lima (Peru)"_s, u"Oslo (Norway)"_s, u"Paris (France)"_s});
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  EXPECT_EQ(list.selectedRow(), -1);

  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCentre(list, 1));
  EXPECT_EQ(list.selectedRow(), 1);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, RowCentre(list, 2));
  QTest::keyClick(&list, Qt::Key_F2);
  QTest::keyClicks(&list, u"x"_s);
  EXPECT_EQ(list.findChild<QLineEdit*>(), nullptr) << "no editor opened";
  EXPECT_EQ(list.rows(), (QStringList{u"Lima (Peru)"_s, u"Oslo (Norway)"_s, u"Paris (France)"_s}));
  EXPECT_EQ(list.selectedRow(), 2);
  QTest::keyClick(&list, Qt::Key_Up);
  EXPECT_EQ(list.selectedRow(), 1);
  EXPECT_EQ(list.currentRow(), 1);

  // A row added into a sorted list keeps the one chosen.
  SetSortedStyle(&list, true);
  EXPECT_EQ(AddRow(&list, u"Accra (Ghana)"_s), 0);
  EXPECT_EQ(list.text(list.selectedRow()), u"Oslo (Norway)");
  list.setRows({});
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.selectedRow(), -1);
}

}  // namespace
}  // namespace quorlith
