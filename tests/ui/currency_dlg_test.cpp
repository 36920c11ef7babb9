/*
 * Exercises the currency converter and the rates dialog against a small store of countries,
 * through typed keys and clicked rows. Both dialogs read the same currency list and the same five
 * row positions; on OK the converter stores positions and the rates dialog stores rate texts. An
 * amount is multiplied by the source row's rate and divided by the target row's, and the row last
 * typed into or re-picked is the source. Expected values use rates rounded to float, since the
 * digits shown depend on that rounding.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "platform/numbers.h"
#include "store/settings_store.h"
#include "tools/currency_dlg.h"
#include "tools/currency_rates_dlg.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Positions in the sorted list.
enum Entry { kEurope, kJapan, kMexico, kKingdom, kStates };
// Indexed by Entry. Andorra is absent because a country whose currency is N/A gets no row, so
// positions count these five and not the six stored keys.
const QStringList kSortedEntries = {
    u"Europe (EURO)"_s, u"Japan (Japanese Yen)"_s, u"Mexico (Mexican Peso)"_s,
    u"United Kingdom (Pound Sterling)"_s, u"United States (US Dollar)"_s};
constexpr double kEuro = double(0.916257f);
constexpr double kYen = double(0.0067f);
// 0.05 has no exact float: widened again it is about 0.05000000075, so 100 dollars come to
// 1999.999970 pesos and not 2000.
constexpr double kPeso = double(0.05f);
constexpr double kPound = double(1.25f);

class CurrencyDlgTest : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Rates are dollars per unit of the currency, so the dollar itself has 1.
    AddCountry(u"United States"_s, u"US Dollar"_s, u"1"_s);
    AddCountry(u"Andorra"_s, u"N/A"_s, u""_s);
    AddCountry(u"Japan"_s, u"Japanese Yen"_s, u"0.0067"_s);
    AddCountry(u"United Kingdom"_s, u"Pound Sterling"_s, u"1.25"_s);
    AddCountry(u"Mexico"_s, u"Mexican Peso"_s, u"0.05"_s);
    AddCountry(u"Europe"_s, u"EURO"_s, u"0.916257"_s);
    WriteNumber(u"Countries", u"Count", 6);
    // Rows 1 to 5 become Europe, United States, Japan, United Kingdom and Mexico; the values are
    // places in the sorted list, not in the order added above.
    StorePositions({kEurope, kStates, kJapan, kKingdom, kMexico});
  }
  static void AddCountry(const QString& name, const QString& currency, const QString& rate) {
    WriteString(u"Countries\\"_s + name, u"Currency", currency);
    WriteString(u"Countries\\"_s + name, u"Rate", rate);
  }
  static void StorePositions(const std::array<uint32_t, 5>& positions) {
    for (int k = 0; k < 5; ++k) WriteNumber(u"Currencies", u"Cur%1"_s.arg(k + 1), positions[k]);
  }
  static std::array<uint32_t, 5> StoredPositions() {
    std::array<uint32_t, 5> positions{};
    for (int k = 0; k < 5; ++k) ReadNumber(u"Currencies", u"Cur%1"_s.arg(k + 1), positions[k]);
    return positions;
  }
  static QString Rate(const QString& country) {
    // The marker separates a rate that is absent from one stored as empty text, which the rates
    // test expects for Japan.
    QString rate = u"<missing>"_s;
    ReadString(u"Countries\\"_s + country, u"Rate", rate);
    return rate;
  }
  template <typename Dialog>
  static QComboBox* Picker(Dialog& d, int row) {
    // Serves both dialogs, as each has its own kPickerIds. Rows count from 1, the id arrays from
    // 0; the word template is needed because Dialog is a dependent type.
    return d.template ControlAs<QComboBox>(Dialog::kPickerIds[row - 1]);
  }
  static QLineEdit* Amount(CCurrencyDlg& d, int row) {
    return d.ControlAs<QLineEdit>(CCurrencyDlg::kAmountIds[row - 1]);
  }
  static QLineEdit* RateField(CCurrencyRatesDlg& d, int row) {
    return d.ControlAs<QLineEdit>(CCurrencyRatesDlg::kRateIds[row - 1]);
  }
  static QStringList Amounts(CCurrencyDlg& d) {
    QStringList texts;
    for (int row = 1; row <= 5; ++row) texts << Amount(d, row)->text();
    return texts;
  }
};

TEST_F(CurrencyDlgTest, OpensWithZeroInEveryRowOnTheStoredCurrencies) {
  CCurrencyDlg dialog;
  EXPECT_EQ(dialog.windowTitle(), u"Currency Conversion");
  EXPECT_EQ(dialog.size(), QSize(245, 250));
  const int stored[] = {kEurope, kStates, kJapan, kKingdom, kMexico};
  for (int row = 1; row <= 5; ++row) {
    QComboBox* picker = Picker(dialog, row);
    EXPECT_EQ(test::RowTexts(picker), kSortedEntries)
        << "the same sorted list, no N/A, row " << row;
    EXPECT_EQ(picker->currentIndex(), stored[row - 1]);
    EXPECT_TRUE(picker->isEditable());
    EXPECT_EQ(picker->lineEdit()->cursorPosition(), 0) << "the entry shows from its start";
  }
  EXPECT_EQ(Amounts(dialog), QStringList(5, u"0.0"_s)) << "the opening writes start nothing";
  EXPECT_FALSE(CurrencyRecalcGuard);
  EXPECT_TRUE(CollectPaintedTexts(&dialog).empty());
}

// One run of typing: the row typed into, the keys, and the text each of the five rows must show at
// the end, in row order. The typed row shows the keys as typed; the others show a formatted
// result.
struct KeystrokeCase {
  const char* what;
  int row;
  const char16_t* typed;
  std::array<const char16_t*, 5> shown;
};

class CurrencyKeystrokeTest : public CurrencyDlgTest,
                              public testing::WithParamInterface<KeystrokeCase> {};

// Without the guard each program write would start a recomputation of its own and the
// rows would rewrite each other: every field changes exactly once per keystroke. (Each
// keystroke here changes the amount, so every write is a change the spies see.)
TEST_P(CurrencyKeystrokeTest, EachKeystrokeWritesEveryOtherFieldOnce) {
  const KeystrokeCase& c = GetParam();
  CCurrencyDlg dialog;
  dialog.show();
  // A QSignalSpy cannot be copied or moved, so the vector holds pointers. The spies are attached
  // after construction and do not count the opening writes.
  std::vector<std::unique_ptr<QSignalSpy>> spies;
  for (int row = 1; row <= 5; ++row)
    spies.push_back(std::make_unique<QSignalSpy>(Amount(dialog, row), &QLineEdit::textChanged));
  QLineEdit* edit = Amount(dialog, c.row);
  edit->setFocus();
  // Selecting the opening 0.0 lets the first key replace it in one change; deleting it first would
  // add a signal and spoil the count.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  const QString typed = QString::fromUtf16(c.typed);
  QTest::keyClicks(edit, typed);
  for (int row = 1; row <= 5; ++row) {
    // Typing 100 passes through 1, 10 and 100, so the typed field and the four others each report
    // three changes.
    EXPECT_EQ(spies[row - 1]->count(), typed.size()) << "row " << row;
    // In the first case 100 euros times 0.916257 give 91.625702 dollars, and dividing by 1.25
    // gives 73.300562 pounds. The peso case works from 123456792, the float nearest to the typed
    // 123456789, hence 6172839.69 dollars.
    EXPECT_EQ(Amount(dialog, row)->text(), QStringView(c.shown[row - 1])) << "row " << row;
    if (row != c.row) {
      EXPECT_EQ(Amount(dialog, row)->cursorPosition(), 0) << "shown from its start";
    }
  }
  EXPECT_FALSE(CurrencyRecalcGuard);
}

// Rows: Europe, United States, Japan, United Kingdom, Mexico.
INSTANTIATE_TEST_SUITE_P(
    Rows, CurrencyKeystrokeTest,
    testing::Values(
        KeystrokeCase{"row 1 EURO to the others",
                      1,
                      u"100",
                      {u"100", u"91.625702", u"13675.478387", u"73.300562", u"1832.514020"}},
        KeystrokeCase{"row 2 dollars",
                      2,
                      u"100",
                      {u"109.139682", u"100", u"14925.373592", u"80.000000", u"1999.999970"}},
        KeystrokeCase{"row 3 yen",
                      3,
                      u"1000",
                      {u"7.312358", u"6.700000", u"1000", u"5.360000", u"133.999994"}},
        KeystrokeCase{"row 4 pounds",
                      4,
                      u"25",
                      {u"34.106151", u"31.250000", u"4664.179248", u"25", u"624.999991"}},
        KeystrokeCase{
            "row 5 pesos with two decimals",
            5,
            u"123456789",
            {u"6737017.60", u"6172839.69", u"921319385.29", u"4938271.75", u"123456789"}}),
    test::NameFromWhat());

TEST_F(CurrencyDlgTest, AnotherCurrencyInRowThreeKeepsItsTextAndRewritesTheOthers) {
  CCurrencyDlg dialog;
  dialog.show();
  test::TypeInto(Amount(dialog, 3), u"1000"_s);
  // Row 3 becomes the source with its text untouched, so 1000 now means dollars; row 2, also on
  // dollars, gets the formatted 1000.000000.
  test::ClickComboRow(Picker(dialog, 3), kStates);
  const double dollars = 1000.0;
  EXPECT_EQ(Amounts(dialog),
            (QStringList{CFormat("%.6f", dollars / kEuro), CFormat("%.6f", dollars), u"1000"_s,
                         CFormat("%.6f", dollars / kPound), CFormat("%.6f", dollars / kPeso)}));
}

TEST_F(CurrencyDlgTest, TypingIntoAPickersTextChangesNothing) {
  CCurrencyDlg dialog;
  dialog.show();
  test::TypeInto(Amount(dialog, 1), u"100"_s);
  const QStringList before = Amounts(dialog);
  QComboBox* picker = Picker(dialog, 2);
  picker->lineEdit()->setFocus();
  QTest::keyClick(picker->lineEdit(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(picker->lineEdit(), u"Japan"_s);
  EXPECT_EQ(picker->currentIndex(), kStates);
  EXPECT_EQ(Amounts(dialog), before);
  // A fresh amount in row 1 shows which currency row 2 really converts with: 10 euros give
  // 9.162570 dollars, where yen would give well over a thousand.
  test::TypeInto(Amount(dialog, 1), u"10"_s);
  EXPECT_EQ(Amount(dialog, 2)->text(), CFormat("%.6f", 10 * kEuro)) << "still in dollars";
}

TEST_F(CurrencyDlgTest, OkStoresTheFiveCurrenciesAndCancelStoresNothing) {
  {
    CCurrencyDlg dialog;
    dialog.show();
    // Duplicates are allowed: after these picks rows 2 and 3 both hold Japan, rows 1 and 5 both
    // hold Europe, and OK stores them as they stand.
    test::ClickComboRow(Picker(dialog, 2), kJapan);
    test::ClickComboRow(Picker(dialog, 5), kEurope);
    EXPECT_EQ(StoredPositions()[1], uint32_t(kStates)) << "nothing stored before OK";
    test::TypeInto(Amount(dialog, 1), u"5"_s);
    dialog.ControlAs<QPushButton>(1)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  EXPECT_EQ(StoredPositions(),
            (std::array<uint32_t, 5>{kEurope, kJapan, kJapan, kKingdom, kEurope}));
  {
    CCurrencyDlg again;
    EXPECT_EQ(Picker(again, 2)->currentIndex(), kJapan);
    EXPECT_EQ(Amounts(again), QStringList(5, u"0.0"_s)) << "amounts are never kept";
    again.show();
    test::ClickComboRow(Picker(again, 2), kMexico);
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_EQ(again.result(), QDialog::Rejected);
  }
  EXPECT_EQ(StoredPositions()[1], uint32_t(kJapan));
  CCurrencyDlg third;
  EXPECT_EQ(Picker(third, 2)->currentIndex(), kJapan);
}

TEST_F(CurrencyDlgTest, RowsWithoutAUsableRateShowEmptyText) {
  // 99 lies beyond the five entries and selects nothing; the rate "none" is no number. Rows 4 and
  // 5 are thus unusable for two different reasons.
  StorePositions({kEurope, kStates, kJapan, 99, kMexico});
  WriteString(u"Countries\\Mexico", u"Rate", u"none");
  CCurrencyDlg dialog;
  dialog.show();
  EXPECT_EQ(Picker(dialog, 4)->currentIndex(), -1);
  test::TypeInto(Amount(dialog, 2), u"10"_s);
  EXPECT_EQ(Amounts(dialog), (QStringList{CFormat("%.6f", 10 / kEuro), u"10"_s,
                                          CFormat("%.6f", 10 / kYen), u""_s, u""_s}));
  // As sources these rows keep what was typed but leave the others at the results of the 10
  // dollars from row 2.
  test::TypeInto(Amount(dialog, 4), u"3"_s);
  test::TypeInto(Amount(dialog, 5), u"4"_s);
  EXPECT_EQ(Amounts(dialog), (QStringList{CFormat("%.6f", 10 / kEuro), u"10"_s,
                                          CFormat("%.6f", 10 / kYen), u"3"_s, u"4"_s}))
      << "a source without a rate writes nothing";
  for (const QString& text : Amounts(dialog))
    EXPECT_FALSE(text.contains(u"inf") || text.contains(u"nan"));
  dialog.ControlAs<QPushButton>(1)->click();
  // The picker's index -1 becomes 0xFFFFFFFF as an unsigned number, replacing the 99 stored
  // before.
  EXPECT_EQ(StoredPositions()[3], 0xFFFFFFFFu) << "no selection stays none";
}

TEST_F(CurrencyDlgTest, AnEmptyListOpensWithoutSelectionsAndConvertsNothing) {
  // Stored positions stay behind but have no entry to point at. Row 1 has no rate to convert with,
  // so the other rows keep their opening 0.0 instead of going blank.
  DeleteKey(u"Countries");
  CCurrencyDlg dialog;
  dialog.show();
  for (int row = 1; row <= 5; ++row) EXPECT_EQ(Picker(dialog, row)->count(), 0);
  test::TypeInto(Amount(dialog, 1), u"1"_s);
  EXPECT_EQ(Amounts(dialog), (QStringList{u"1"_s, u"0.0"_s, u"0.0"_s, u"0.0"_s, u"0.0"_s}));
}

TEST_F(CurrencyDlgTest, RatesOpenOnTheConvertersCurrenciesWithTheirTexts) {
  WriteString(u"Countries\\Japan", u"Rate", u" 0.0067 per yen");
  CCurrencyRatesDlg dialog;
  EXPECT_EQ(dialog.windowTitle(), u"Currency Rates");
  EXPECT_EQ(dialog.size(), QSize(255, 264));
  const QStringList texts = {u"0.916257"_s, u"1"_s, u" 0.0067 per yen"_s, u"1.25"_s, u"0.05"_s};
  for (int row = 1; row <= 5; ++row) {
    EXPECT_EQ(test::RowTexts(Picker(dialog, row)), kSortedEntries);
    EXPECT_EQ(RateField(dialog, row)->text(), texts[row - 1]);
    EXPECT_EQ(RateField(dialog, row)->cursorPosition(), 0) << "the rate shows from its start";
  }
  std::vector<PaintedText> painted;
  // The whole list is compared, so order counts too: "=" at x 113, then USD at x 200, row by row
  // from the top.
  for (const int y : {20, 55, 90, 125, 165}) {
    painted.push_back({u"="_s, 113, y, u"#000000"_s});
    painted.push_back({u"USD"_s, 200, y, u"#000000"_s});
  }
  EXPECT_EQ(CollectPaintedTexts(&dialog), painted);
}

TEST_F(CurrencyDlgTest, RatesPickShowsTheStoredRateAndDiscardsTheTyped) {
  CCurrencyRatesDlg dialog;
  dialog.show();
  // Leaving Europe throws the typed 0.5 away; coming back loads the stored 0.916257, and that is
  // what the store still holds after OK.
  test::TypeInto(RateField(dialog, 1), u"0.5"_s);
  test::ClickComboRow(Picker(dialog, 1), kJapan);
  EXPECT_EQ(RateField(dialog, 1)->text(), u"0.0067");
  test::ClickComboRow(Picker(dialog, 1), kEurope);
  EXPECT_EQ(RateField(dialog, 1)->text(), u"0.916257");
  dialog.ControlAs<QPushButton>(1)->click();
  EXPECT_EQ(Rate(u"Europe"_s), u"0.916257");
}

TEST_F(CurrencyDlgTest, RatesOkStoresRowByRowAndKeepsTheConvertersChoice) {
  // Rows 1 and 2 share Europe and row 5 has no selection, which sets up two writes to one key and
  // one write with no key to go to.
  StorePositions({kEurope, kEurope, kJapan, kKingdom, 99});
  {
    CCurrencyRatesDlg dialog;
    dialog.show();
    EXPECT_EQ(RateField(dialog, 5)->text(), u"") << "no selection shows nothing";
    test::TypeInto(RateField(dialog, 1), u"0.9"_s);
    test::TypeInto(RateField(dialog, 2), u"0.95"_s);
    test::TypeInto(RateField(dialog, 3), u""_s);
    // The pick loads Mexico's 0.05 before 0.06 is typed over it. Row 4 has then left the United
    // Kingdom, whose 1.25 must survive.
    test::ClickComboRow(Picker(dialog, 4), kMexico);
    test::TypeInto(RateField(dialog, 4), u"0.06"_s);
    test::TypeInto(RateField(dialog, 5), u"7"_s);
    dialog.ControlAs<QPushButton>(1)->click();
  }
  EXPECT_EQ(Rate(u"Europe"_s), u"0.95") << "the higher row decides";
  EXPECT_EQ(Rate(u"Japan"_s), u"") << "an emptied rate is stored empty";
  EXPECT_EQ(Rate(u"Mexico"_s), u"0.06");
  EXPECT_EQ(Rate(u"United Kingdom"_s), u"1.25");
  // Row 4 showed Mexico at OK, yet its stored position is still the United Kingdom: picks made
  // here do not carry over to the converter.
  EXPECT_EQ(StoredPositions(), (std::array<uint32_t, 5>{kEurope, kEurope, kJapan, kKingdom, 99}));
  EXPECT_EQ(SubKeys(u"Countries"_s).size(), 6) << "row 5 wrote nothing";

  // Distinct positions let the converter show the new rates: euros at 0.95, pesos at 0.06, and a
  // blank for Japan, whose rate is now empty.
  StorePositions({kEurope, kStates, kJapan, kMexico, kKingdom});
  CCurrencyDlg converter;
  converter.show();
  test::TypeInto(Amount(converter, 1), u"100"_s);
  EXPECT_EQ(Amounts(converter), (QStringList{u"100"_s, CFormat("%.6f", 100 * double(0.95f)), u""_s,
                                             CFormat("%.6f", 100 * double(0.95f) / double(0.06f)),
                                             CFormat("%.6f", 100 * double(0.95f) / kPound)}));
}

TEST_F(CurrencyDlgTest, RatesCancelStoresNothing) {
  CCurrencyRatesDlg dialog;
  dialog.show();
  test::TypeInto(RateField(dialog, 1), u"2"_s);
  dialog.ControlAs<QPushButton>(2)->click();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(Rate(u"Europe"_s), u"0.916257");
}

}  // namespace
}  // namespace quorlith
