/*
 * Works the quick dial dialog through its controls and reads back what they show. The fixture
 * stores five cities and one country's dialling prefixes, and the stored current city preselects a
 * row in both pickers. The chosen cities and the typed number together make up the dial string,
 * which stays empty while either city or the number is missing. The store has to be filled before
 * a dialog is built, and the dialog's choices leave it unchanged.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/main_frame.h"
#include "app/orvanetravel_doc.h"
#include "platform/sorted_rows.h"
#include "res/command_ids.h"
#include "store/settings_store.h"
#include "tools/quick_dial_dlg.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

class QuickDialDlgTest : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Stored out of order: the pickers sort them.
    City(u"Seattle, WA"_s, u"USA"_s, u"1"_s, u"206"_s);
    City(u"London"_s, u"United Kingdom"_s, u"44"_s, u"20"_s);
    City(u"Paris, TX"_s, u"USA"_s, u"1"_s, u"903"_s);
    City(u"Kolkata (Calcutta)"_s, u"India"_s, u"91"_s, u"33"_s);
    City(u"Paris"_s, u"France"_s, u"33"_s, u""_s);
    // Matches the number of cities above, so a city added to the fixture needs this raised too.
    WriteNumber(u"Cities", u"Count", 5);
    // Only the USA gets prefixes, so the dial string checked below starts from Seattle.
    WriteString(u"Countries\\USA", u"IDD", u"011");
    WriteString(u"Countries\\USA", u"NDD", u"1");
    WriteString(u"CityName", u"CityName", u"Seattle, WA");
  }
  static void City(const QString& name, const QString& country, const QString& code,
                   const QString& area) {
    const QString key = u"Cities\\"_s + name;
    WriteString(key, u"Country", country);
    WriteString(key, u"Code", code);
    WriteString(key, u"Areacode", area);
  }
  static QComboBox* Picker(CQuickDialDlg& dialog, int id) {
    return dialog.ControlAs<QComboBox>(id);
  }
  static QLineEdit* Edit(CQuickDialDlg& dialog, int id) { return dialog.ControlAs<QLineEdit>(id); }
  // What choosing a row with the mouse ends in.
  static void Choose(QComboBox* picker, const QString& entry) {
    // findText returns -1 for an entry that is not listed. The assertion then leaves this helper
    // but not the calling test, which goes on with the old row.
    const int row = picker->findText(entry);
    ASSERT_GE(row, 0) << entry.toStdString();
    picker->setCurrentIndex(row);
    // Qt emits activated for a user's choice only, not for setCurrentIndex, so it is sent by hand
    // to reach code that listens for it.
    Q_EMIT picker->activated(row);
  }
};

TEST_F(QuickDialDlgTest, OpensOnTheCurrentCity) {
  const auto owned = std::make_unique<CQuickDialDlg>();
  CQuickDialDlg* dialog = owned.get();
  EXPECT_EQ(dialog->windowTitle(), u"Quick Dial Tool");
  EXPECT_EQ(dialog->size(), QSize(235, 240));
  // Round brackets in a stored name are shown as square ones, which leaves the round ones to the
  // country: "Kolkata (Calcutta)" becomes "Kolkata [Calcutta] (India)".
  const QStringList rows{u"Kolkata [Calcutta] (India)"_s, u"London (United Kingdom)"_s,
                         u"Paris (France)"_s, u"Paris, TX (USA)"_s, u"Seattle, WA (USA)"_s};
  for (const int id : {CQuickDialDlg::kYouAreIn, CQuickDialDlg::kDestination}) {
    QComboBox* picker = Picker(*dialog, id);
    EXPECT_TRUE(picker->isEditable());
    EXPECT_TRUE(HasSortedStyle(picker));
    QStringList shown;
    for (int r = 0; r < picker->count(); ++r) shown << picker->itemText(r);
    EXPECT_EQ(shown, rows);
    // Seattle was stored first but is sorted last of the five, hence row 4 in both pickers.
    EXPECT_EQ(picker->currentIndex(), 4) << id;
  }
  EXPECT_EQ(Picker(*dialog, CQuickDialDlg::kYouAreIn)->geometry().topLeft(), QPoint(77, 18));
  EXPECT_EQ(Picker(*dialog, CQuickDialDlg::kDestination)->geometry().topLeft(), QPoint(77, 60));
  EXPECT_EQ(dialog->Control(CQuickDialDlg::kAreaCode)->geometry(), QRect(77, 100, 37, 21));
  EXPECT_EQ(dialog->Control(CQuickDialDlg::kPhoneNumber)->geometry(), QRect(115, 100, 107, 21));
  EXPECT_EQ(dialog->Control(CQuickDialDlg::kDialString)->geometry(), QRect(77, 144, 147, 21));
  EXPECT_EQ(dialog->Control(1)->geometry(), QRect(75, 203, 83, 25));
  EXPECT_TRUE(Edit(*dialog, CQuickDialDlg::kDialString)->isReadOnly());
  EXPECT_EQ(Edit(*dialog, CQuickDialDlg::kAreaCode)->text(), u"206");
  EXPECT_EQ(Edit(*dialog, CQuickDialDlg::kPhoneNumber)->text(), u"");
  EXPECT_EQ(Edit(*dialog, CQuickDialDlg::kDialString)->text(), u"");
  EXPECT_EQ(CollectPaintedTexts(dialog),
            (std::vector<PaintedText>{{u"You are in"_s, 10, 20, u"#0000ff"_s},
                                      {u"Destination"_s, 10, 60, u"#0000ff"_s},
                                      {u"Phone No"_s, 10, 100, u"#0000ff"_s},
                                      {u"You dial"_s, 10, 145, u"#0000ff"_s}}));
  dialog->ControlAs<QPushButton>(1)->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(QuickDialDlgTest, TheCurrentCityIsFoundByTheStartOfAnEntry) {
  // The stored name is compared with the entries as shown, without regard to case, and its
  // beginning is enough: "Lon" finds London. "Paris" fits two entries and takes the earlier one,
  // while "Paris, TX" is long enough to tell them apart.
  const struct {
    const char16_t* stored;
    const char16_t* selected;
    const char16_t* areaCode;
  } cases[] = {
      {u"Kolkata [Calcutta]", u"Kolkata [Calcutta] (India)", u"33"},
      {u"seattle, wa", u"Seattle, WA (USA)", u"206"},
      {u"Lon", u"London (United Kingdom)", u"20"},
      {u"Paris", u"Paris (France)", u""},  // the first row in order that begins so
      {u"Paris, TX", u"Paris, TX (USA)", u"903"},
  };
  for (const auto& c : cases) {
    WriteString(u"CityName", u"CityName", c.stored);
    // Built anew for each case, after the name is written, because the row is selected as the
    // dialog opens.
    CQuickDialDlg dialog;
    const std::string what = QStringView(c.stored).toString().toStdString();
    EXPECT_EQ(Picker(dialog, CQuickDialDlg::kYouAreIn)->currentText(), QStringView(c.selected))
        << what;
    EXPECT_EQ(Picker(dialog, CQuickDialDlg::kDestination)->currentText(), QStringView(c.selected))
        << what;
    EXPECT_EQ(Edit(dialog, CQuickDialDlg::kAreaCode)->text(), QStringView(c.areaCode)) << what;
  }
}

TEST_F(QuickDialDlgTest, WithoutACurrentRowNothingIsDialledUntilBothCitiesAreChosen) {
  for (const char16_t* stored : {u"Atlantis", u""}) {
    WriteString(u"CityName", u"CityName", stored);
    CQuickDialDlg dialog;
    // No entry begins with "Atlantis", so neither picker may fall back on its first row.
    EXPECT_EQ(Picker(dialog, CQuickDialDlg::kYouAreIn)->currentIndex(), -1);
    EXPECT_EQ(Picker(dialog, CQuickDialDlg::kDestination)->currentIndex(), -1);
    EXPECT_EQ(Edit(dialog, CQuickDialDlg::kAreaCode)->text(), u"");
    Edit(dialog, CQuickDialDlg::kPhoneNumber)->setText(u"79460958"_s);
    EXPECT_EQ(Edit(dialog, CQuickDialDlg::kDialString)->text(), u"");
    Choose(Picker(dialog, CQuickDialDlg::kYouAreIn), u"Seattle, WA (USA)"_s);
    EXPECT_EQ(Edit(dialog, CQuickDialDlg::kDialString)->text(), u"") << "no destination yet";
    Choose(Picker(dialog, CQuickDialDlg::kDestination), u"London (United Kingdom)"_s);
    // The parts are joined by hyphens: 011 from the USA's IDD, 44 and 20 from London's Code and
    // Areacode, then the number typed before either city was chosen.
    EXPECT_EQ(Edit(dialog, CQuickDialDlg::kDialString)->text(), u"011-44-20-79460958");
    EXPECT_EQ(Picker(dialog, CQuickDialDlg::kDestination)->lineEdit()->cursorPosition(), 0)
        << "shown from its start";
  }
}

TEST_F(QuickDialDlgTest, FieldsAreReadAsTheirBuffersHoldThem) {
  CQuickDialDlg dialog;
  Choose(Picker(dialog, CQuickDialDlg::kDestination), u"London (United Kingdom)"_s);
  // More digits than are kept: of the 1500 only the first 1023 reach the dial string. The limit
  // applies to the number alone, as the prefix "011-44-20-" comes on top of it.
  const QString digits = QString(1500, u'7');
  Edit(dialog, CQuickDialDlg::kPhoneNumber)->setText(digits);
  EXPECT_EQ(Edit(dialog, CQuickDialDlg::kDialString)->text(), u"011-44-20-"_s + digits.left(1023));
}

TEST_F(QuickDialDlgTest, ChoosingCitiesStoresNothing) {
  {
    // The inner block destroys the dialog before the store is read, so anything written while
    // closing would be noticed as well.
    CQuickDialDlg dialog;
    Choose(Picker(dialog, CQuickDialDlg::kYouAreIn), u"London (United Kingdom)"_s);
    Edit(dialog, CQuickDialDlg::kPhoneNumber)->setText(u"5551234"_s);
    dialog.ControlAs<QPushButton>(1)->click();
  }
  QString current;
  ReadString(u"CityName", u"CityName", current);
  EXPECT_EQ(current, u"Seattle, WA");
  // These are just the keys the fixture wrote, in the order of their first writing; a key added by
  // the dialog would show up here.
  EXPECT_EQ(SubKeys(u""_s), (QStringList{u"Cities"_s, u"Countries"_s, u"CityName"_s}));
}

}  // namespace
}  // namespace quorlith
