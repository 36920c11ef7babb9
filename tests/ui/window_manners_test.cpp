// How the windows behave as desktop windows: pickers whose lists stay bounded and show
// every row whole, window buttons that do something, and the default button that Enter
// presses drawn as the default.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolTip>
#include <tuple>

#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/orvanetravel_doc.h"
#include "astro/twilight_dlg.h"
#include "platform/picker_combo.h"
#include "store/settings_store.h"
#include "tools/currency_rates_dlg.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

class WindowMannersTest : public test::WindowTest {};

TEST_F(WindowMannersTest, APickersListIsBoundedWideEnoughAndTypedInto) {
  QWidget window;
  window.resize(240, 300);
  auto* picker = new PickerCombo(&window);
  picker->setGeometry(10, 10, 90, 22);
  QStringList rows;
  for (int i = 0; i < 300; ++i) rows << u"City %1 (Country)"_s.arg(i, 3, 10, QChar(u'0'));
  const QString longest = u"Argentina (Argentine Peso)"_s;
  rows << longest << u"Zanzibar (Tanzania)"_s;
  picker->addItems(rows);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  picker->showPopup();
  QAbstractItemView* list = picker->view();
  ASSERT_TRUE(list->isVisible());
  const int rowHeight = list->sizeHintForRow(0);
  EXPECT_LE(list->height(), (PickerCombo::kVisibleRows + 1) * rowHeight)
      << "not the screen's height";
  EXPECT_GE(list->viewport()->width(), QFontMetrics(list->font()).horizontalAdvance(longest))
      << "the longest row is not cut";
  picker->hidePopup();

  // Typing jumps to the first row those letters begin.
  picker->setFocus();
  QTest::keyClicks(picker, u"Za"_s);
  EXPECT_EQ(picker->currentText(), u"Zanzibar (Tanzania)");
  EXPECT_FALSE(picker->toolTip().isEmpty()) << "the hint that typing jumps";
}

TEST_F(WindowMannersTest, FixedSizeWindowsOfferNoMaximiseAndDialogsStayWithTheirOwner) {
  QWidget owner;
  for (const CommandEntry& entry : CommandTable()) {
    if (!entry.factory) continue;
    std::unique_ptr<QDialog> dialog = entry.factory(&owner);
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << entry.className;
    // A modal dialog minimised alone would hide the program behind nothing.
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << entry.className;
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << entry.className;
    EXPECT_EQ(dialog->parentWidget(), &owner) << entry.className;
    EXPECT_TRUE(dialog->isWindow()) << entry.className;
  }
  COrvanetravelDoc document;
  CMainFrame frame(&document);
  EXPECT_FALSE(frame.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(frame.windowFlags() & Qt::WindowMinimizeButtonHint);
}

class FocusMarkTest : public test::WindowTest,
                      public ::testing::WithParamInterface<std::tuple<int, Qt::FocusReason>> {};

// However the focus came (a click moves no key), at every desktop scale the focused button
// shows that Enter presses it, and loses the mark when the focus leaves.
TEST_P(FocusMarkTest, TheFocusedButtonShowsItsMark) {
  const auto [scale, reason] = GetParam();
  test::SetDesktopScale(scale);
  CTwilightDlg dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* help = dialog.ControlAs<QPushButton>(CTwilightDlg::kHelpButton);
  const QImage unfocused = test::Grab(help);
  ASSERT_EQ(unfocused.width(), help->width() * scale) << "drawn at the desktop's scale";
  help->setFocus(reason);
  ASSERT_TRUE(help->hasFocus());
  EXPECT_NE(test::Grab(help), unfocused) << "scale " << scale;
  dialog.ControlAs<QWidget>(1022)->setFocus(reason);
  EXPECT_EQ(test::Grab(help), unfocused) << "scale " << scale;
}

INSTANTIATE_TEST_SUITE_P(AtEachDesktopScale, FocusMarkTest,
                         ::testing::Combine(::testing::Values(1, 2, 3),
                                            ::testing::Values(Qt::MouseFocusReason,
                                                              Qt::TabFocusReason)));

TEST_F(WindowMannersTest, TheButtonEnterPressesIsTheOneDrawnAsDefault) {
  CTwilightDlg dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* ok = dialog.ControlAs<QPushButton>(1);
  auto* help = dialog.ControlAs<QPushButton>(CTwilightDlg::kHelpButton);
  ASSERT_TRUE(ok && help);
  EXPECT_TRUE(ok->isDefault());
  help->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(help->isDefault()) << "focused, it takes Enter, so it looks the default";
  EXPECT_FALSE(ok->isDefault());
  dialog.ControlAs<QWidget>(1022)->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(ok->isDefault()) << "away from the buttons, OK is the default again";
  EXPECT_FALSE(help->isDefault());
}

// The width the text's ink takes on a screen of that scale, in window pixels: hinting
// and rounding differ from scale to scale, so it is measured where it is drawn.
double InkWidth(const QString& text, const QFont& font, int scale) {
  QImage image(QSize(400, 40) * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(0, 30), text);
  }
  int right = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = image.width() - 1; x > right; --x)
      if (qGray(image.pixel(x, y)) < 160) right = x;
  return (right + 1) / double(scale);
}

// Where a line edit and a picker draw their text (the toolkit's own rectangles).
int TextRoomOf(QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
  const QMargins margins = edit->textMargins();
  constexpr int kToolkitMargin = 2;  // each side, inside the contents
  return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
         margins.left() - margins.right() - 2 * kToolkitMargin;
}
int TextRoomOf(QComboBox* picker) {
  QStyleOptionComboBox option;
  option.initFrom(picker);
  option.editable = picker->isEditable();
  option.currentText = picker->currentText();
  const QRect field = picker->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, picker);
  // A picker that is not editable draws its row one frame's width in from the field.
  if (QLineEdit* edit = picker->lineEdit()) {
    const QMargins margins = edit->textMargins();
    return field.width() - margins.left() - margins.right() - 4;
  }
  return field.width() - 2 * picker->style()->pixelMetric(QStyle::PM_ComboBoxFrameWidth);
}

class ScaledTextTest : public test::WindowTest, public ::testing::WithParamInterface<int> {};

// One country whose rate has the eight digits the handheld showed whole.
void StoreTheLongestRate() {
  WriteString(u"Countries\\USA"_s, u"Currency", u"US Dollar"_s);
  WriteString(u"Countries\\USA"_s, u"Rate", u"0.00635012"_s);
  WriteNumber(u"Countries", u"Count", 1);
}

// The handheld showed a rate's eight digits and a currency row whole in these fields.
TEST_P(ScaledTextTest, CurrencyRatesShowsItsLongestRateAndRowWhole) {
  const int scale = GetParam();
  test::SetDesktopScale(scale);
  StoreTheLongestRate();
  CCurrencyRatesDlg dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* edit = dialog.ControlAs<QLineEdit>(CCurrencyRatesDlg::kRateIds[0]);
  auto* picker = dialog.ControlAs<QComboBox>(CCurrencyRatesDlg::kPickerIds[0]);
  ASSERT_EQ(edit->text(), u"0.00635012");
  ASSERT_EQ(picker->currentText(), u"USA (US Dollar)");
  EXPECT_LE(InkWidth(edit->text(), edit->font(), scale), TextRoomOf(edit)) << "scale " << scale;
  EXPECT_LE(InkWidth(picker->currentText(), picker->font(), scale), TextRoomOf(picker))
      << "scale " << scale;
}

// How many device pixels of background stand between the field's left frame and its
// text's ink, on the row where the ink begins: the field drawn against itself emptied.
int LeftGapOfText(QWidget* field, QLineEdit* edit) {
  const QString text = edit->text();
  const QImage with = test::Grab(field);
  edit->setText(QString());
  const QImage without = test::Grab(field);
  edit->setText(text);
  edit->setCursorPosition(0);
  int left = with.width();
  int row = -1;
  for (int x = 0; x < with.width() && row < 0; ++x)
    for (int y = 0; y < with.height(); ++y)
      if (std::abs(qGray(with.pixel(x, y)) - qGray(without.pixel(x, y))) > 60) {
        left = x;
        row = y;
        break;
      }
  int frame = -1;
  for (int x = 0; x < left; ++x)
    if (qGray(without.pixel(x, row)) < 200) frame = x;
  return left - frame - 1;
}

// At every scale an edit's text keeps a handheld pixel or more clear of its frame.
TEST_P(ScaledTextTest, EditTextStandsClearOfItsFrame) {
  const int scale = GetParam();
  test::SetDesktopScale(scale);
  StoreTheLongestRate();
  CCurrencyRatesDlg dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  // No caret in either picture.
  dialog.ControlAs<QWidget>(1)->setFocus();
  auto* edit = dialog.ControlAs<QLineEdit>(CCurrencyRatesDlg::kRateIds[0]);
  auto* picker = dialog.ControlAs<QComboBox>(CCurrencyRatesDlg::kPickerIds[0]);
  EXPECT_GE(LeftGapOfText(edit, edit), scale) << "rate, scale " << scale;
  EXPECT_GE(LeftGapOfText(picker, picker->lineEdit()), scale) << "picker, scale " << scale;
}

// No field of the template could hold the longest currency rows (216 pixels of ink for
// Trinidad and Tobago's in a field of 73), so the one shown is whole in the tooltip that
// hovering over the field brings; a row that fits is not repeated there.
TEST_P(ScaledTextTest, ACurrencyRowTooLongForItsFieldIsWholeInItsTooltip) {
  const int scale = GetParam();
  test::SetDesktopScale(scale);
  const QString longest = u"Trinidad and Tobago (Trinidad and Tobago Dollar)"_s;
  WriteString(u"Countries\\USA"_s, u"Currency", u"US Dollar"_s);
  WriteString(u"Countries\\Trinidad and Tobago"_s, u"Currency", u"Trinidad and Tobago Dollar"_s);
  WriteNumber(u"Countries", u"Count", 2);
  CCurrencyRatesDlg dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* picker = dialog.ControlAs<QComboBox>(CCurrencyRatesDlg::kPickerIds[0]);
  const auto hover = [&] {
    QWidget* field = picker->lineEdit();
    const QPoint at = field->rect().center();
    QHelpEvent event(QEvent::ToolTip, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
    return QToolTip::text();
  };
  picker->setCurrentIndex(picker->findText(longest));
  ASSERT_GT(InkWidth(longest, picker->font(), scale), TextRoomOf(picker));
  EXPECT_TRUE(hover().startsWith(longest + u'\n')) << hover().toStdString();
  picker->setCurrentIndex(picker->findText(u"USA (US Dollar)"_s));
  EXPECT_FALSE(hover().contains(u"USA"_s)) << hover().toStdString();
  EXPECT_FALSE(hover().isEmpty()) << "the hint that typing jumps stays";
  QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(AtEachDesktopScale, ScaledTextTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace quorlith
