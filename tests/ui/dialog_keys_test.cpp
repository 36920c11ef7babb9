/*
 * Presses Enter in real, shown dialogs and checks how they close and what they store. The
 * parameterised test builds one dialog per case and expects OK, whether or not OK is the default
 * button. The store tests then use one dialog to tell apart Enter on a list, which takes the
 * selected city, and Enter on a focused button, which presses that button.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>

#include "app/about_dlg.h"
#include "astro/moon_phase_dlg.h"
#include "astro/time_info_dlg.h"
#include "platform/list_box.h"
#include "store/select_location_dlg.h"
#include "store/settings_store.h"
#include "tools/time_calc_dlg.h"
#include "tools/world_time_dlg.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

struct EnterCase {
  const char* what;
  std::function<std::unique_ptr<CPaintedDialog>()> make;
};

// Returns the base pointer, so that each instantiation fits the one function type held by
// EnterCase.
template <typename Dialog>
std::unique_ptr<CPaintedDialog> Make() {
  return std::make_unique<Dialog>();
}

class EnterKeyTest : public test::WindowTest, public testing::WithParamInterface<EnterCase> {};

// Enter goes to the focused control first; whatever it leaves reaches the dialog.
void PressEnter(QWidget* dialog) {
  // With no focused control the key goes to the dialog itself.
  QWidget* focus = dialog->focusWidget();
  QTest::keyClick(focus ? focus : dialog, Qt::Key_Return);
}

TEST_P(EnterKeyTest, ClosesTheDialogAsOk) {
  std::unique_ptr<CPaintedDialog> dialog = GetParam().make();
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  PressEnter(dialog.get());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

// Dialogs whose OK is not the default button, and one whose OK is.
INSTANTIATE_TEST_SUITE_P(Dialogs, EnterKeyTest,
                         testing::Values(EnterCase{"Moon Phase", Make<CMoonPhaseDlg>},
                                         EnterCase{"World Time", Make<CWorldTimeDlg>},
                                         EnterCase{"Time Calculator", Make<CTimeCalcDlg>},
                                         EnterCase{"Select Location", Make<CSelectLocationDlg>},
                                         EnterCase{"About", Make<CAboutDlg>},
                                         EnterCase{"Time Information", Make<CTimeInfoDlg>}),
                         test::NameFromWhat());

class EnterKeyStoreTest : public test::WindowTest {
 protected:
  void SetUp() override {
    test::WindowTest::SetUp();
    // Two cities, with Seattle stored as the current one, make a change to Paris visible. The
    // country X is what gives the row text "Paris (X)".
    for (const char16_t* city : {u"Paris", u"Seattle, WA"})
      WriteString(u"Cities\\"_s + QString::fromUtf16(city), u"Country", u"X");
    WriteNumber(u"Cities", u"Count", 2);
    WriteString(u"CityName", u"CityName", u"Seattle, WA");
  }
  static QString StoredCity() {
    QString stored;
    ReadString(u"CityName", u"CityName", stored);
    return stored;
  }
};

TEST_F(EnterKeyStoreTest, ChoosesTheSelectedLocationInSelectLocation) {
  CSelectLocationDlg dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  ListBox* list = dialog.Cities();
  list->setFocus();
  list->setCurrentRow(0);
  // Pins row 0 to Paris before the key is pressed; otherwise a different sort order would show up
  // as a wrong stored city.
  ASSERT_EQ(list->text(list->selectedRow()), u"Paris (X)");
  PressEnter(&dialog);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(StoredCity(), u"Paris");
}

TEST_F(EnterKeyStoreTest, TheFocusedButtonTakesEnter) {
  CSelectLocationDlg dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.Cities()->setCurrentRow(0);
  // Paris is selected but button 2 has the focus, so Enter must reject the dialog and leave
  // Seattle stored.
  dialog.Control(2)->setFocus();
  PressEnter(&dialog);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(StoredCity(), u"Seattle, WA");
}

}  // namespace
}  // namespace quorlith
