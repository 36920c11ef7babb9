// How the windows behave as desktop windows: pickers whose lists stay bounded and show
// every row whole, window buttons that do something, and the default button that Enter
// presses drawn as the default.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDialog>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/orvanetravel_doc.h"
#include "astro/twilight_dlg.h"
#include "platform/picker_combo.h"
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

// Clicked into focus (no key moved it), a button still shows that Enter presses it.
TEST_F(WindowMannersTest, AClickedButtonShowsItHasTheFocus) {
  CTwilightDlg dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  auto* help = dialog.ControlAs<QPushButton>(CTwilightDlg::kHelpButton);
  const QImage before = help->grab().toImage();
  help->setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(help->hasFocus());
  EXPECT_NE(help->grab().toImage(), before);
}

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

}  // namespace
}  // namespace quorlith
