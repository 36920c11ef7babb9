/*
 * Checks the currency converter from the arithmetic up to the stored settings. The first tests
 * pass rates and typed text straight to ConvertFromRow, UsableRate and CurrencyEntryCountry and
 * compare the exact texts or numbers that come back. The store tests write countries under the
 * Countries key, by hand or through the seed import, then follow an entry such as "Japan (Yen)"
 * from the list to its rate and back into the store. The last test repeats a few conversions under
 * a locale with a decimal comma.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <clocale>

#include "platform/numbers.h"
#include "store/seed_import.h"
#include "store/settings_store.h"
#include "tools/currency.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// The nearest float to 0.916257, widened to double, is slightly above the decimal value, so 100
// euros give 91.625702 and not 91.625700. The tests compare rates for exact equality, so the cast
// through float matters.
constexpr double kEuro = double(0.916257f);

struct ConvertCase {
  const char* what;
  CurrencyRates rates;
  // Counted from 1, while shown is indexed from 0: source row 5 goes with shown[4].
  int sourceRow;
  const char16_t* typed;
  std::array<const char16_t*, 5> shown;  // nullptr: the field is not written
};

class ConvertFromRowTest : public testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertFromRowTest, WritesTheOtherRows) {
  const ConvertCase& c = GetParam();
  const CurrencyWrites writes = ConvertFromRow(c.rates, c.sourceRow, QStringView(c.typed));
  for (int k = 0; k < kCurrencyRows; ++k) {
    // A null pointer means the row must stay untouched; u"" means it is written with empty text,
    // which clears what it showed.
    if (!c.shown[k]) {
      EXPECT_FALSE(writes[k].has_value()) << "row " << k + 1;
    } else {
      ASSERT_TRUE(writes[k].has_value()) << "row " << k + 1;
      EXPECT_EQ(*writes[k], QStringView(c.shown[k])) << "row " << k + 1;
    }
  }
}

const CurrencyRates kDollars = {1.0, 1.0, 1.0, 1.0, 1.0};

// Each result is amount * source rate / target rate. In the euro case row 3 has rate 2, so 100 *
// 0.916257 / 2 gives 45.812851. The source row also sets the precision: row 5 reads its amount as
// a float, whose steps near 123456789 are 8 wide, hence 123456792, and writes two decimals to the
// other rows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertFromRowTest,
    testing::Values(
        ConvertCase{"the same currency shows the amount with six decimals",
                    kDollars,
                    1,
                    u"100",
                    {nullptr, u"100.000000", u"100.000000", u"100.000000", u"100.000000"}},
        ConvertCase{"the euro rate enters in single precision",
                    {kEuro, 1.0, 2.0, 0.5, 1.0},
                    1,
                    u"100",
                    {nullptr, u"91.625702", u"45.812851", u"183.251405", u"91.625702"}},
        ConvertCase{"row 5 reads single precision and writes two decimals",
                    kDollars,
                    5,
                    u"123456789",
                    {u"123456792.00", u"123456792.00", u"123456792.00", u"123456792.00", nullptr}},
        ConvertCase{"rows 1 to 4 read double precision",
                    kDollars,
                    4,
                    u"123456789",
                    {u"123456789.000000", u"123456789.000000", u"123456789.000000", nullptr,
                     u"123456789.000000"}},
        ConvertCase{"a comma ends the amount",
                    kDollars,
                    2,
                    u"1,000",
                    {u"1.000000", nullptr, u"1.000000", u"1.000000", u"1.000000"}},
        ConvertCase{"digits then letters count as the digits",
                    kDollars,
                    3,
                    u" 12abc",
                    {u"12.000000", u"12.000000", nullptr, u"12.000000", u"12.000000"}},
        ConvertCase{"letters count as 0",
                    kDollars,
                    1,
                    u"abc",
                    {nullptr, u"0.000000", u"0.000000", u"0.000000", u"0.000000"}},
        ConvertCase{"empty text counts as 0",
                    kDollars,
                    5,
                    u"",
                    {u"0.00", u"0.00", u"0.00", u"0.00", nullptr}},
        ConvertCase{"a row without a rate shows empty text",
                    {1.0, std::nullopt, 1.0, 1.0, 1.0},
                    1,
                    u"7",
                    {nullptr, u"", u"7.000000", u"7.000000", u"7.000000"}},
        ConvertCase{"a source row without a rate writes nothing",
                    {1.0, std::nullopt, 1.0, 1.0, 1.0},
                    2,
                    u"7",
                    {nullptr, nullptr, nullptr, nullptr, nullptr}},
        ConvertCase{"an amount too large for a double shows empty text",
                    kDollars,
                    1,
                    u"1e400",
                    {nullptr, u"", u"", u"", u""}},
        ConvertCase{"an amount beyond single precision in row 5 shows empty text",
                    kDollars,
                    5,
                    u"1e39",
                    {u"", u"", u"", u"", nullptr}}),
    test::NameFromWhat());

TEST(ConvertFromRowTest, LargeFiniteAmountsPrintInFull) {
  const CurrencyWrites writes = ConvertFromRow(kDollars, 1, u"1e20");
  EXPECT_EQ(*writes[1], u"100000000000000000000.000000");
  EXPECT_FALSE(writes[2]->contains(u"e"));
}

TEST(ConvertFromRowTest, AQuotientThatOverflowsShowsEmptyText) {
  // 1e-45f rounds to the smallest positive float, about 1.4e-45, so it is not zero and still
  // divides. 1e300 over it would be near 7e344, beyond a double. Row 3 divides by 1 and keeps its
  // text, so an overflow blanks only its own row.
  const CurrencyRates rates = {1.0, double(1e-45f), 1.0, 1.0, 1.0};
  const CurrencyWrites writes = ConvertFromRow(rates, 1, u"1e300");
  EXPECT_EQ(*writes[1], u"");
  EXPECT_EQ(*writes[2], CFormat("%.6f", 1e300));
}

TEST(ConvertFromRowTest, RowsOutsideOneToFiveWriteNothing) {
  for (const int row : {0, 6, -1}) {
    const CurrencyWrites writes = ConvertFromRow(kDollars, row, u"1");
    for (const auto& w : writes) EXPECT_FALSE(w.has_value()) << row;
  }
}

// The leading number counts and the rest is ignored, so "1,25" is 1. Zero is refused because a
// rate serves as a divisor; "1e-50" becomes zero in single precision and "1e39" exceeds its range.
// Negative rates pass.
TEST(UsableRateTest, ReadsSinglePrecisionAndRefusesWhatCannotDivide) {
  EXPECT_EQ(UsableRate(u"0.916257"), kEuro);
  EXPECT_EQ(UsableRate(u" 1.5 USD"), 1.5);
  EXPECT_EQ(UsableRate(u"-2"), -2.0);
  EXPECT_EQ(UsableRate(u"1,25"), 1.0);
  for (const char16_t* none : {u"", u"abc", u"0", u"0.0", u"-0", u"1e39", u"1e-50"})
    EXPECT_FALSE(UsableRate(QStringView(none)).has_value())
        << QString::fromUtf16(none).toStdString();
}

TEST(CurrencyEntryCountryTest, IsTheTextBeforeTheParenthesisLessItsBlank) {
  EXPECT_EQ(CurrencyEntryCountry(u"Europe (EURO)"), u"Europe");
  EXPECT_EQ(CurrencyEntryCountry(u"Bahamas, The (Bahamian Dollar)"), u"Bahamas, The");
  EXPECT_EQ(CurrencyEntryCountry(u"Chad ()"), u"Chad");
  EXPECT_EQ(CurrencyEntryCountry(u""), u"");
  EXPECT_EQ(CurrencyEntryCountry(u"(x)"), u"");
}

class CurrencyStoreTest : public test::StoreTest {
 protected:
  // Leaves the Count value alone, so a test that lists the entries has to write it itself.
  static void AddCountry(const QString& name, const QString& currency, const QString& rate) {
    const QString key = u"Countries\\"_s + name;
    WriteString(key, u"Currency", currency);
    WriteString(key, u"Rate", rate);
  }
  static QString Rate(const QString& country) {
    // The marker tells a rate that was never read from one stored as empty text.
    QString rate = u"<missing>"_s;
    ReadString(u"Countries\\"_s + country, u"Rate", rate);
    return rate;
  }
};

TEST_F(CurrencyStoreTest, ListsEveryCountedCountryButThoseWithoutACurrency) {
  AddCountry(u"Zambia"_s, u"Zambian Kwacha"_s, u"0.05"_s);
  AddCountry(u"Andorra"_s, u"N/A"_s, u""_s);
  AddCountry(u"austria"_s, u"EURO"_s, u"0.916257"_s);
  AddCountry(u"Monaco"_s, u"n/a"_s, u""_s);        // only "N/A" exactly is left out
  WriteString(u"Countries\\Chad", u"Visa", u"1");  // no currency
  AddCountry(u"Europe"_s, u"EURO"_s, u"0.916257"_s);
  AddCountry(u"Uncounted"_s, u"Gold"_s, u"1"_s);
  // Seven countries are stored, so Uncounted, the seventh, falls outside the count. Andorra still
  // uses up one of the six places although it is not listed, which leaves five entries.
  WriteNumber(u"Countries", u"Count", 6);

  EXPECT_EQ(CurrencyEntries(), (QStringList{u"Zambia (Zambian Kwacha)"_s, u"austria (EURO)"_s,
                                            u"Monaco (n/a)"_s, u"Chad ()"_s, u"Europe (EURO)"_s}));
  // Sorting ignores case: by code unit, "austria" would come after "Zambia".
  EXPECT_EQ(SortedCurrencyEntries(),
            (QStringList{u"austria (EURO)"_s, u"Chad ()"_s, u"Europe (EURO)"_s, u"Monaco (n/a)"_s,
                         u"Zambia (Zambian Kwacha)"_s}));
}

TEST_F(CurrencyStoreTest, ACountBeyondTheCountriesEndsTheList) {
  AddCountry(u"Europe"_s, u"EURO"_s, u"0.916257"_s);
  // The largest 32-bit count with one country stored: the list must stop at the first missing
  // country, not run on to the count.
  WriteNumber(u"Countries", u"Count", 0xFFFFFFFFu);
  EXPECT_EQ(CurrencyEntries(), QStringList{u"Europe (EURO)"_s});
  DeleteKey(u"Countries");
  EXPECT_TRUE(CurrencyEntries().isEmpty());
}

TEST_F(CurrencyStoreTest, TheSeedImportsCurrenciesAndTheEuro) {
  test::WriteFileBytes(SeedFilePath(SeedFamily::Phone),
                       "Afghanistan,1-410,1-314,00,0,Afghan Afghani,0.0156296\n"
                       "American Samoa,1-410,1-314,011,1,N/A,\n"
                       "Austria,1-410,1-314,00,0,EURO,0.916257\n");
  ASSERT_TRUE(ImportPhoneFile());
  // American Samoa drops out for its N/A, while Europe is listed although the file has no line for
  // it.
  EXPECT_EQ(SortedCurrencyEntries(), (QStringList{u"Afghanistan (Afghan Afghani)"_s,
                                                  u"Austria (EURO)"_s, u"Europe (EURO)"_s}));
  EXPECT_EQ(ReadSelectedRate(u"Afghanistan (Afghan Afghani)"), double(0.0156296f));
  EXPECT_EQ(ReadSelectedRate(u"Europe (EURO)"), kEuro);
  EXPECT_EQ(ReadCurrencyPositions(), (std::array<uint32_t, 5>{0, 0, 0, 0, 0}));
}

TEST_F(CurrencyStoreTest, RatesAreReadFreshAndSavedAsTyped) {
  AddCountry(u"Japan"_s, u"Yen"_s, u"0.0067"_s);
  EXPECT_EQ(SelectedRateText(u"Japan (Yen)"), u"0.0067");
  EXPECT_EQ(ReadSelectedRate(u"Japan (Yen)"), double(0.0067f));

  // Saving does not parse the text. The check comes on reading, where text that starts with
  // letters gives no rate.
  EXPECT_TRUE(SaveSelectedRate(u"Japan (Yen)", u"about 0.007"));
  EXPECT_EQ(Rate(u"Japan"_s), u"about 0.007") << "stored unchecked";
  EXPECT_FALSE(ReadSelectedRate(u"Japan (Yen)").has_value());
  EXPECT_TRUE(SaveSelectedRate(u"Japan (Yen)", u""));
  EXPECT_EQ(Rate(u"Japan"_s), u"");
  EXPECT_FALSE(ReadSelectedRate(u"Japan (Yen)").has_value());
}

TEST_F(CurrencyStoreTest, ARateOfACountryNotStoredMakesItsKeyAndIsCutTo1023Units) {
  AddCountry(u"Japan"_s, u"Yen"_s, u"0.0067"_s);
  EXPECT_TRUE(SaveSelectedRate(u"Atlantis (Orichalc)", QString(2000, u'7')));
  EXPECT_EQ(Rate(u"Atlantis"_s).size(), 1023) << "the key is created, the text cut";
  // The emoji takes two UTF-16 units, making 1024 in all. A plain cut at 1023 would keep its first
  // half, so the whole character goes and 1022 units remain.
  EXPECT_TRUE(SaveSelectedRate(u"Atlantis (Orichalc)", QString(1022, u'7') + u"\U0001F600"_s));
  EXPECT_EQ(Rate(u"Atlantis"_s), QString(1022, u'7')) << "no half of a character is stored";
  EXPECT_EQ(SubKeys(u"Countries"_s), (QStringList{u"Japan"_s, u"Atlantis"_s}));
}

TEST_F(CurrencyStoreTest, AnEntryOfNoStoredCountryReadsNothingAndNoSelectionStoresNothing) {
  AddCountry(u"Japan"_s, u"Yen"_s, u"0.0067"_s);
  EXPECT_EQ(SelectedRateText(u"Nowhere (Nothing)"), u"");
  EXPECT_FALSE(ReadSelectedRate(u"Nowhere (Nothing)").has_value());
  EXPECT_FALSE(ReadSelectedRate(u"").has_value());
  EXPECT_EQ(SelectedRateText(u""), u"");
  // An empty selection still reports success, but no key may appear for it.
  EXPECT_TRUE(SaveSelectedRate(u"", u"5"));
  EXPECT_EQ(SubKeys(u"Countries"_s), (QStringList{u"Japan"_s}));
}

TEST_F(CurrencyStoreTest, PositionsRoundTripAndAMissingOneIsTheFirst) {
  EXPECT_EQ(ReadCurrencyPositions(), (std::array<uint32_t, 5>{0, 0, 0, 0, 0}));
  // The -1 comes back as 0xFFFFFFFF because positions are read as unsigned 32-bit numbers.
  StoreCurrencyPositions(nullptr, {3, 1, 4, -1, 5});
  EXPECT_EQ(ReadCurrencyPositions(), (std::array<uint32_t, 5>{3, 1, 4, 0xFFFFFFFFu, 5}));
}

TEST(CurrencyUnderLocaleTest, CommaDecimalLocaleShowsTheSameTexts) {
  // In this locale the C library's own number functions expect a comma, so a plain strtod would
  // read "0.916257" as 0 and printf would write "91,625702". The expected texts are those of the C
  // locale.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
  const CurrencyRates rates = {*UsableRate(u"0.916257"), 1.0, 1.0, 1.0, 1.0};
  const CurrencyWrites fromEuro = ConvertFromRow(rates, 1, u"100");
  EXPECT_EQ(*fromEuro[1], u"91.625702");
  const CurrencyWrites fromRow5 = ConvertFromRow(rates, 5, u"1,5");
  EXPECT_EQ(*fromRow5[1], u"1.00");
  // "1,5" still ends at the comma and counts as 1; 1 / 0.916257 is 1.0914, shown as 1.09.
  EXPECT_EQ(*fromRow5[0], u"1.09");
  // The locale belongs to the whole process, so leaving it set would carry over into later tests.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace quorlith
