/*
 * Drives the twilight dialogs through their controls and checks what they show, store and report.
 * Building the method dialog puts the built-in methods in the store, choosing a row only displays
 * its angles, and OK writes the choice that a later dialog reads back. The add dialog appends a
 * method to those already stored, so its tests first build and drop a method dialog, except the
 * one that expects the failure. Modal dialogs are handled by a callback set up before the call
 * that opens them, and messages are recorded for comparison.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/main_frame.h"
#include "app/orvanetravel_doc.h"
#include "astro/add_angles_dlg.h"
#include "astro/twilight_dlg.h"
#include "astro/twilight_help_dlg.h"
#include "res/command_ids.h"
#include "store/settings_store.h"
#include "ui/ui_test_support.h"
#include "unit/angle_refusal_cases.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

class TwilightDlgTest : public test::WindowTest {
 protected:
  // Reads a value stored under a key of the same name, as DDMethod and the numbered methods are.
  // The marker stays in place when nothing is stored, which tells a missing value from an empty
  // one.
  static QString Text(const QString& key) {
    QString text = u"<missing>"_s;
    ReadString(key, key, text);
    return text;
  }
  // Returns every recorded text in order, so comparing the whole list also catches an extra
  // message.
  QStringList MessageTexts() const {
    QStringList texts;
    for (const test::RecordedMessage& m : messages_.messages) texts << m.text;
    return texts;
  }
};

TEST_F(TwilightDlgTest, FirstOpeningListsTheBuiltInMethods) {
  COrvanetravelDoc document;
  CMainFrame frame(&document);
  frame.show();
  bool seen = false;
  // The command blocks while the dialog is open, so the checks and the closing click have to run
  // from this callback.
  test::OnNextModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<CTwilightDlg*>(modal);
    ASSERT_NE(dialog, nullptr);
    seen = true;
    EXPECT_EQ(dialog->windowTitle(), u"Twilight Conventions");
    EXPECT_EQ(dialog->size(), QSize(235, 217));
    auto* combo = dialog->ControlAs<QComboBox>(CTwilightDlg::kMethodCombo);
    EXPECT_EQ(test::RowTexts(combo), (QStringList{u"Astronomical Twilight"_s, u"Civil Twilight"_s,
                                                  u"Nautical Twilight"_s}));
    // The methods are listed but none is chosen until one has been stored, which is why both
    // angles below read 0.0.
    EXPECT_EQ(combo->currentIndex(), -1);
    for (const int id : {CTwilightDlg::kDawnEdit, CTwilightDlg::kDuskEdit}) {
      auto* edit = dialog->ControlAs<QLineEdit>(id);
      EXPECT_EQ(edit->text(), u"0.0");
      // The angles follow from the chosen method and can't be typed here.
      EXPECT_TRUE(edit->isReadOnly());
    }
    const std::vector<PaintedText> labels = {{u"Dawn/Dusk"_s, 30, 25, u"#0000ff"_s},
                                             {u"Dawn Angle"_s, 30, 70, u"#0000ff"_s},
                                             {u"Dusk Angle"_s, 30, 110, u"#0000ff"_s}};
    EXPECT_EQ(CollectPaintedTexts(dialog), labels);
    dialog->ControlAs<QPushButton>(1)->click();  // no method chosen: nothing to store
  });
  EXPECT_TRUE(frame.TriggerCommand(kCommandTwilight));
  EXPECT_TRUE(seen);
  EXPECT_EQ(Text(u"DDMethod"_s), u"<missing>");
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(TwilightDlgTest, ClickedRowShowsItsAnglesAndOkMakesItActive) {
  CTwilightDlg dialog;
  dialog.show();
  auto* combo = dialog.ControlAs<QComboBox>(CTwilightDlg::kMethodCombo);
  // Row 1 is Civil Twilight. The click stands for the user's choice, and the angle fields must
  // follow it at once.
  test::ClickComboRow(combo, 1);
  EXPECT_EQ(combo->currentIndex(), 1);
  EXPECT_EQ(dialog.ControlAs<QLineEdit>(CTwilightDlg::kDawnEdit)->text(), u"6.0");
  EXPECT_EQ(dialog.ControlAs<QLineEdit>(CTwilightDlg::kDuskEdit)->text(), u"6.0");
  EXPECT_EQ(Text(u"DDMethod"_s), u"<missing>") << "a selection stores nothing";

  dialog.ControlAs<QPushButton>(1)->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(Text(u"DDMethod"_s), u"Civil Twilight");
  QString dawn, dusk;
  ReadString(u"DawnAngle", u"DawnAngle", dawn);
  ReadString(u"DuskAngle", u"DuskAngle", dusk);
  // Angles are stored in tenths of a degree without a decimal point: the 6.0 shown above becomes
  // 60.
  EXPECT_EQ(dawn, u"60");
  EXPECT_EQ(dusk, u"60");

  // A second dialog starts from the store alone, so the row and angles it shows prove that OK
  // saved the choice.
  CTwilightDlg again;
  EXPECT_EQ(again.ControlAs<QComboBox>(CTwilightDlg::kMethodCombo)->currentIndex(), 1);
  EXPECT_EQ(again.ControlAs<QLineEdit>(CTwilightDlg::kDawnEdit)->text(), u"6.0");
}

TEST_F(TwilightDlgTest, CancelKeepsTheActiveMethod) {
  {
    // Makes Nautical Twilight, row 2, the active method, so that there is a stored choice for
    // Cancel to keep.
    CTwilightDlg first;
    first.show();
    test::ClickComboRow(first.ControlAs<QComboBox>(CTwilightDlg::kMethodCombo), 2);
    first.ControlAs<QPushButton>(1)->click();
  }
  CTwilightDlg dialog;
  dialog.show();
  test::ClickComboRow(dialog.ControlAs<QComboBox>(CTwilightDlg::kMethodCombo), 0);
  EXPECT_EQ(dialog.ControlAs<QLineEdit>(CTwilightDlg::kDawnEdit)->text(), u"18.0");
  // Button 2 is Cancel. The fields already show 18.0 for row 0, but that was display only, and the
  // stored name must still be the earlier one.
  dialog.ControlAs<QPushButton>(2)->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(Text(u"DDMethod"_s), u"Nautical Twilight");
}

TEST_F(TwilightDlgTest, HelpPaintsItsLinesAndReturns) {
  WriteNumber(u"Color", u"Txt", 3);  // dark red
  // Loads the text colour just written. The header colour is not set here, so those lines are
  // expected in the default blue.
  LoadDisplayColors();
  CTwilightDlg dialog;
  dialog.show();
  bool seen = false;
  // The twilight dialog was opened with show() and is not caught here; the next modal one is the
  // help.
  test::OnNextModal([&](QWidget* modal) {
    auto* help = qobject_cast<CTwilightHelpDlg*>(modal);
    ASSERT_NE(help, nullptr);
    seen = true;
    EXPECT_EQ(help->windowTitle(), u"Twilight Felp");
    EXPECT_EQ(help->size(), QSize(243, 259));
    const QString text = u"#800000"_s, header = u"#0000ff"_s;
    const std::vector<PaintedText> lines = {
        {u"The following are different twilight"_s, 10, 10, text},
        {u"angles methods to calculate Dawn/Dusk:"_s, 10, 30, text},
        {u"1.Astronomical Twilight:"_s, 10, 50, header},
        {u"When it is dark and no twilight remains"_s, 10, 70, header},
        {u"2.Civil Twilight:"_s, 10, 90, header},
        {u"Lighting up time, bright stars visible."_s, 10, 110, text},
        {u"3.Nautical Twilight:"_s, 10, 130, header},
        {u"The horizon at sea isn't clearly visible"_s, 10, 150, text}};
    EXPECT_EQ(CollectPaintedTexts(help), lines);
    help->ControlAs<QPushButton>(1)->click();
  });
  dialog.ControlAs<QPushButton>(CTwilightDlg::kHelpButton)->click();  // returns once help closed
  EXPECT_TRUE(seen);
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(TwilightDlgTest, NewMethodIsListedNextTimeAndPutsDuskAfterSunset) {
  { CTwilightDlg seed; }
  // The dialog built and dropped just above has stored the three built-in methods. Without them
  // the new method could not be added, as the last test shows.
  CAddAnglesDlg add;
  EXPECT_EQ(add.windowTitle(), u"Add New Angles");
  EXPECT_EQ(add.size(), QSize(232, 212));
  const std::vector<PaintedText> labels = {{u"Method Name"_s, 10, 30, u"#0000ff"_s},
                                           {u"Dawn Angle"_s, 10, 70, u"#0000ff"_s},
                                           {u"Dusk Angle"_s, 10, 105, u"#0000ff"_s}};
  EXPECT_EQ(CollectPaintedTexts(&add), labels);
  add.show();
  // Real key presses send the text through the fields' own input handling, which setText would
  // partly bypass.
  QTest::keyClicks(add.ControlAs<QLineEdit>(CAddAnglesDlg::kNameEdit), u"Test"_s);
  QTest::keyClicks(add.ControlAs<QLineEdit>(CAddAnglesDlg::kDawnEdit), u"19.5"_s);
  QTest::keyClicks(add.ControlAs<QLineEdit>(CAddAnglesDlg::kDuskEdit), u"9"_s);
  QTest::keyClick(add.ControlAs<QLineEdit>(CAddAnglesDlg::kDuskEdit),
                  Qt::Key_Return);  // the default button
  EXPECT_FALSE(add.isVisible());
  EXPECT_TRUE(messages_.messages.empty());
  // The built-in methods take numbers 0 to 2, so the first added one is stored under 3.
  EXPECT_EQ(Text(u"3"_s), u"Test");

  CTwilightDlg dialog;
  dialog.show();
  auto* combo = dialog.ControlAs<QComboBox>(CTwilightDlg::kMethodCombo);
  // The method dialog is built after the addition because the list is expected to be current at
  // the next opening.
  ASSERT_EQ(combo->count(), 4);
  test::ClickComboRow(combo, 3);
  EXPECT_EQ(dialog.ControlAs<QLineEdit>(CTwilightDlg::kDawnEdit)->text(), u"19.5");
  // The typed 9 comes back with one decimal, like the angles of the built-in methods.
  EXPECT_EQ(dialog.ControlAs<QLineEdit>(CTwilightDlg::kDuskEdit)->text(), u"9.0");
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class AddAnglesMessageTest : public TwilightDlgTest,
                             public testing::WithParamInterface<test::AngleRefusalCase> {};

TEST_P(AddAnglesMessageTest, ShowsTheMessageOwnedByTheDialog) {
  const test::AngleRefusalCase& c = GetParam();
  { CTwilightDlg seed; }
  CAddAnglesDlg add;
  add.show();
  add.ControlAs<QLineEdit>(CAddAnglesDlg::kNameEdit)->setText(QString::fromUtf16(c.name));
  add.ControlAs<QLineEdit>(CAddAnglesDlg::kDawnEdit)->setText(QString::fromUtf16(c.dawn));
  add.ControlAs<QLineEdit>(CAddAnglesDlg::kDuskEdit)->setText(QString::fromUtf16(c.dusk));
  add.ControlAs<QPushButton>(1)->click();
  // Each refused entry gives exactly one message. The assertion also guards the element access
  // below.
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text, QStringView(c.message));
  EXPECT_EQ(messages_.messages[0].caption, u"Quorlith");
  EXPECT_EQ(messages_.messages[0].owner, &add);
  // Some refusals leave the dialog open for correction and others close it; the case says which.
  EXPECT_EQ(add.isVisible(), c.keepsDialog);
  if (c.keepsDialog) {
    EXPECT_EQ(add.ControlAs<QLineEdit>(CAddAnglesDlg::kNameEdit)->text(), QStringView(c.name))
        << "nothing is lost";
  }
  // Number 3 would be the next free one, so its absence shows that a refused entry stores nothing,
  // whether or not the dialog stayed open.
  EXPECT_EQ(Text(u"3"_s), u"<missing>");
}

// Makes one test of each row in the shared table, so a refusal added there is also checked through
// the dialog.
INSTANTIATE_TEST_SUITE_P(Entries, AddAnglesMessageTest, testing::ValuesIn(test::kAngleRefusals),
                         test::NameFromWhat());

TEST_F(TwilightDlgTest, AddingBeforeAnyMethodExistsCannotOpenTheCounter) {
  COrvanetravelDoc document;
  CMainFrame frame(&document);
  frame.show();
  // No method dialog has been built in this test, so the store holds no methods when the add
  // dialog opens. The entries are the valid ones used earlier, which leaves the missing methods as
  // the only cause of the error.
  test::OnNextModal([&](QWidget* modal) {
    auto* add = qobject_cast<CAddAnglesDlg*>(modal);
    ASSERT_NE(add, nullptr);
    add->ControlAs<QLineEdit>(CAddAnglesDlg::kNameEdit)->setText(u"Test"_s);
    add->ControlAs<QLineEdit>(CAddAnglesDlg::kDawnEdit)->setText(u"19.5"_s);
    add->ControlAs<QLineEdit>(CAddAnglesDlg::kDuskEdit)->setText(u"9"_s);
    add->ControlAs<QPushButton>(1)->click();
  });
  EXPECT_TRUE(frame.TriggerCommand(kCommandAddAngles));  // returns once the dialog closed
  EXPECT_EQ(MessageTexts(), QStringList{u"Error Opening Key"_s});
  // With no methods stored, the new one would have been number 0; nothing may be written there
  // after the error.
  EXPECT_EQ(Text(u"0"_s), u"<missing>");
}

}  // namespace
}  // namespace quorlith
