/*
 * Drives the unit conversion and shopping size dialogs through their own controls and compares
 * what they show with tables and figures written out here. Each test builds a fresh dialog, finds
 * its controls by id, clicks combo rows or types into edits, then reads the result edit or the
 * list. The tests that click or type show the dialog first, while those that look at its opening
 * state do not.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/list_box.h"
#include "tools/shopping_dlg.h"
#include "tools/units_dlg.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Combo rows are numbered in this order, which the clicks below rely on: row 1 is hectare and row
// 6 is sq km.
const QStringList kAreaUnits = {u"acre"_s,    u"hectare"_s, u"rood"_s,  u"sq cm"_s,
                                u"sq inch"_s, u"sq ft"_s,   u"sq km"_s, u"sq m"_s,
                                u"sq mile"_s, u"sq mm"_s,   u"sq yd"_s};

// The helpers take the dialog as an argument because each test makes its own, and they look the
// control up again on each call, so the fixture keeps no pointer into a dialog.
class UnitsDlgTest : public test::WindowTest {
 protected:
  static QComboBox* Category(CUnitsDlg& d) {
    return d.ControlAs<QComboBox>(CUnitsDlg::kCategoryCombo);
  }
  static QComboBox* From(CUnitsDlg& d) { return d.ControlAs<QComboBox>(CUnitsDlg::kFromCombo); }
  static QComboBox* To(CUnitsDlg& d) { return d.ControlAs<QComboBox>(CUnitsDlg::kToCombo); }
  static QLineEdit* Value(CUnitsDlg& d) { return d.ControlAs<QLineEdit>(CUnitsDlg::kValueEdit); }
  static QLineEdit* Result(CUnitsDlg& d) { return d.ControlAs<QLineEdit>(CUnitsDlg::kResultEdit); }
};

TEST_F(UnitsDlgTest, OpensOnAreaWithAcresAndNothingComputed) {
  CUnitsDlg dialog;
  EXPECT_EQ(dialog.windowTitle(), u"Units Conversion");
  EXPECT_EQ(dialog.size(), QSize(238, 277));
  EXPECT_EQ(test::RowTexts(Category(dialog)),
            (QStringList{u"Area"_s, u"Distance"_s, u"Speed"_s, u"Temperature"_s, u"Volume"_s,
                         u"Weight"_s}));
  EXPECT_EQ(Category(dialog)->currentIndex(), 0);
  EXPECT_EQ(test::RowTexts(From(dialog)), kAreaUnits);
  EXPECT_EQ(test::RowTexts(To(dialog)), kAreaUnits);
  EXPECT_EQ(From(dialog)->currentIndex(), 0);
  EXPECT_EQ(To(dialog)->currentIndex(), 0);
  EXPECT_EQ(Value(dialog)->text(), u"");
  EXPECT_EQ(Result(dialog)->text(), u"");
  EXPECT_TRUE(Result(dialog)->isReadOnly());
  const std::vector<PaintedText> labels = {{u"Category"_s, 10, 18, u"#0000ff"_s},
                                           {u"From Unit"_s, 10, 85, u"#0000ff"_s},
                                           {u"To Unit"_s, 10, 155, u"#0000ff"_s}};
  // Whole vectors are compared, so an extra, missing or reordered text fails as well as a wrong
  // colour.
  EXPECT_EQ(CollectPaintedTexts(&dialog), labels);
}

TEST_F(UnitsDlgTest, ConvertsAsTypedAndAnEmptyValueClearsTheResult) {
  CUnitsDlg dialog;
  dialog.show();
  test::ClickComboRow(Category(dialog), 1);
  test::ClickComboRow(From(dialog), 8);  // mile
  test::TypeInto(Value(dialog), u"1"_s);
  EXPECT_EQ(Result(dialog)->text(), u"80.000000") << "mile to chain, the first unit";
  test::ClickComboRow(To(dialog), 6);  // km
  // Only the target unit changed since the value was typed, so picking a unit must recompute by
  // itself: 1 mile is 1.609344 km.
  EXPECT_EQ(Result(dialog)->text(), u"1.609344");
  // TypeInto types over the selected text, so the edit holds 1 and then 1x; the trailing letter
  // must not change the figure.
  test::TypeInto(Value(dialog), u"1x"_s);
  EXPECT_EQ(Result(dialog)->text(), u"1.609344") << "the leading number";
  test::TypeInto(Value(dialog), u"x"_s);
  EXPECT_EQ(Result(dialog)->text(), u"") << "no number shows nothing";
  test::TypeInto(Value(dialog), u""_s);
  EXPECT_EQ(Result(dialog)->text(), u"");
}

TEST_F(UnitsDlgTest, ACategoryChangeResetsBothUnitsAndRecomputesTheTypedValue) {
  CUnitsDlg dialog;
  dialog.show();
  test::ClickComboRow(From(dialog), 6);  // sq km
  test::ClickComboRow(To(dialog), 1);    // hectare
  test::TypeInto(Value(dialog), u"100"_s);
  // 1 sq km is 100 hectares, so 100 sq km gives 10000.
  EXPECT_EQ(Result(dialog)->text(), u"10000.000000");
  test::ClickComboRow(Category(dialog), 3);
  EXPECT_EQ(test::RowTexts(From(dialog)), (QStringList{u"°C"_s, u"°F"_s, u"°K"_s}));
  EXPECT_EQ(test::RowTexts(To(dialog)), test::RowTexts(From(dialog)));
  EXPECT_EQ(From(dialog)->currentIndex(), 0);
  EXPECT_EQ(To(dialog)->currentIndex(), 0);
  // The value 100 was not typed again; with both units back on row 0 it converts from °C to °C and
  // stays 100, where the old 10000 would mean no recomputation.
  EXPECT_EQ(Result(dialog)->text(), u"100.000000");
  test::ClickComboRow(To(dialog), 1);
  // 100 °C times 9/5 is 180, and 32 more makes 212 °F.
  EXPECT_EQ(Result(dialog)->text(), u"212.000000");
  test::ClickComboRow(Category(dialog), 2);
  EXPECT_EQ(test::RowTexts(From(dialog)), (QStringList{u"km/h"_s, u"knots"_s, u"mph"_s, u"m/s"_s}));
  // To stood on row 1 before this change; had it stayed there, the result would be about 54 knots.
  EXPECT_EQ(Result(dialog)->text(), u"100.000000") << "km/h to km/h";
}

TEST_F(UnitsDlgTest, TypingIntoAUnitPickerLeavesTheConversionAlone) {
  CUnitsDlg dialog;
  dialog.show();
  test::TypeInto(Value(dialog), u"1"_s);
  QLineEdit* typed = To(dialog)->lineEdit();
  typed->setFocus();
  QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(typed, u"furlong"_s);
  // The text matches no unit, so the current row has to stay at 0, and the next value is converted
  // by that row and not by the text.
  EXPECT_EQ(To(dialog)->currentIndex(), 0);
  test::TypeInto(Value(dialog), u"2"_s);
  EXPECT_EQ(Result(dialog)->text(), u"2.000000") << "acre to acre";
}

// Every row of every category, as the tables write them.
const std::vector<QStringList> kSizeRows = {
    {u"US 10=UK 32=Euro 38=Japan 9"_s, u"US 12=UK 34=Euro 40=Japan 11"_s,
     u"US 14=UK 36=Euro 42=Japan 13"_s, u"US 16=UK 38=Euro 44=Japan 15"_s,
     u"US 18=UK 40=Euro 46=Japan 17"_s, u"US 20=UK 42=Euro 48=Japan 19"_s,
     u"US 22=UK 44=Euro 50=Japan 21"_s},
    {u"US 8=UK 8=Euro 0"_s, u"US 8.5=UK 8.5=Euro 1"_s, u"US 9=UK 9=Euro 2"_s,
     u"US 9.5=UK 9.5=Euro 3"_s, u"US 10=UK 10=Euro 4"_s, u"US 10.5=UK 10.5=Euro 5"_s},
    {u"US 34=UK 34=Euro 44=Japan S"_s, u"US 36=UK 36=Euro 46"_s, u"US 38=UK 38=Euro 48=Japan M"_s,
     u"US 40=UK 40=Euro 50"_s, u"US 42=UK 42=Euro 52=Japan L"_s, u"US 44=UK 44=Euro 54"_s,
     u"US 46=UK 46=Euro 56=Japan LL"_s},
    {u"US 14=UK 14=Euro 36=Japan 36"_s, u"US 14.5=UK 14.5=Euro 37=Japan 37"_s,
     u"US 15=UK 15=Euro 38=Japan 38"_s, u"US 15.5=UK 15.5=Euro 39=Japan 39"_s,
     u"US 16=UK 16=Euro 40=Japan 40"_s, u"US 16.5=UK 16.5=Euro 41=Japan 41"_s,
     u"US 17=UK 17=Euro 42=Japan 42"_s},
    {u"US 6=UK 4.5=Euro 36=Japan 23"_s, u"US 6.5=UK 5=Euro 37=Japan 23.5"_s,
     u"US 7=UK 5.5=Euro 38=Japan 24"_s, u"US 7.5=UK 6=Euro 38=Japan 24.5"_s,
     u"US 8=UK 6.5=Euro 38=Japan 25"_s, u"US 8.5=UK 7=Euro 39=Japan 25.5"_s,
     u"US 9=UK 7.5=Euro 40=Japan 26"_s},
    {u"US 5.5=UK 5=Euro 39=Japan 24.5"_s, u"US 6.5=UK 6=Euro 40"_s,
     u"US 7.5=UK 7=Euro 41=Japan 26"_s, u"US 8.5=UK 8=Euro 42"_s,
     u"US 9.5=UK 9=Euro 43=Japan 27.5"_s, u"US 10.5=UK 10=Euro 44=Japan 28"_s,
     u"US 11.5=UK 11=Euro 45=Japan 29"_s},
};

using ShoppingDlgTest = test::WindowTest;

TEST_F(ShoppingDlgTest, OpensOnWomensClothingWithItsSevenRows) {
  CShoppingDlg dialog;
  EXPECT_EQ(dialog.windowTitle(), u"Shopping Information");
  EXPECT_EQ(dialog.size(), QSize(240, 277));
  auto* category = dialog.ControlAs<QComboBox>(CShoppingDlg::kCategoryCombo);
  EXPECT_EQ(test::RowTexts(category),
            (QStringList{u"Women's Clothing"_s, u"Women's Stockings"_s, u"Men's Suits"_s,
                         u"Men's Shirts"_s, u"Women's Shoes"_s, u"Men's Shoes"_s}));
  EXPECT_EQ(category->currentIndex(), 0);
  EXPECT_EQ(dialog.ControlAs<ListBox>(CShoppingDlg::kSizeList)->rows(), kSizeRows[0]);
  const std::vector<PaintedText> labels = {{u"Select Category: "_s, 10, 40, u"#0000ff"_s},
                                           {u"Size Conversions: "_s, 10, 70, u"#0000ff"_s},
                                           {u"*For Guideline Only"_s, 10, 220, u"#0000ff"_s}};
  EXPECT_EQ(CollectPaintedTexts(&dialog), labels);
}

TEST_F(ShoppingDlgTest, EveryCategoryListsItsRowsAsWritten) {
  CShoppingDlg dialog;
  dialog.show();
  auto* list = dialog.ControlAs<ListBox>(CShoppingDlg::kSizeList);
  // The dialog opens on 0, so starting at 1 and ending on 0 makes each click a real change and
  // covers the first category too.
  for (const int category : {1, 2, 3, 4, 5, 0}) {
    test::ClickComboRow(dialog.ControlAs<QComboBox>(CShoppingDlg::kCategoryCombo), category);
    EXPECT_EQ(list->rows(), kSizeRows[category]) << category;
    // Women's Stockings, row 1, is the one category with six sizes.
    EXPECT_EQ(list->count(), category == 1 ? 6 : 7);
  }
}

TEST_F(ShoppingDlgTest, RowsCannotBeSelected) {
  CShoppingDlg dialog;
  dialog.show();
  auto* list = dialog.ControlAs<ListBox>(CShoppingDlg::kSizeList);
  // The rectangle is in viewport coordinates, which is why the click goes to the viewport and not
  // to the list itself.
  const QRect row = list->visualRect(list->model()->index(2, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  QTest::keyClick(list, Qt::Key_Down);
  // Neither the click on row 2 nor the Down key may leave a row selected; -1 stands for none.
  EXPECT_EQ(list->selectedRow(), -1);
  EXPECT_EQ(list->selectionMode(), QAbstractItemView::NoSelection);
}

}  // namespace
}  // namespace quorlith
