// The euro reference rates into the countries' rates: rate = USD-per-euro / units-per-euro.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "platform/registry_test_hooks.h"
#include "store/rates_import.h"
#include "unit/seed_test.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Senegal and Mali share the CFA franc; France uses the euro but lists none of its own
// (the euro is "Europe"); Bhutan's currency is in no file of the bank.
const QByteArray kPhone =
    "Bhutan,1,1,00,None,Ngultrum,0.0119\n"
    "France,1,1,00,0,N/A,\n"
    "Japan,1,1,010,0,Yen,0.0067\n"
    "Mali,1,1,00,None,CFA Franc BCEAO,0.0016\n"
    "Senegal,1,1,00,None,CFA Franc BCEAO,0.0016\n"
    "United States,1,1,011,1,US Dollar,1\n";

// Neither # line counts as a country, yet the second supplies shippedRatesDate. Europe appears
// because importing the phone file makes that key itself. Atlantis is in no phone line, so its JPY
// must not create a key.
const QByteArray kTable =
    "# country\tISO 4217 code of its currency\n"
    "# rates of OrvanePhone.txt: 2026-09-29\n"
    "Bhutan\tBTN\nFrance\tEUR\nJapan\tJPY\nMali\tXOF\nSenegal\tXOF\nUnited States\tUSD\n"
    "Europe\tEUR\nAtlantis\tJPY\n";

class RatesImportTest : public test::SeedTest {
 protected:
  // The base SetUp comes first because Put and the import work in the store it prepares. kTable
  // must stay parseable, since its result is dereferenced here.
  void SetUp() override {
    test::SeedTest::SetUp();
    Put(SeedFamily::Phone, kPhone);
    ASSERT_EQ(ReplaceFamilyFromSeed(SeedFamily::Phone).status, SeedImportResult::Status::Imported);
    table_ = *ParseCurrencyTable(kTable, nullptr);
  }
  QString Rate(const char* country) {
    return Str(u"Countries\\"_s + QLatin1StringView(country), u"Rate"_s);
  }
  QStringList Rates() {
    QStringList rates;
    // The expected list in the first test is matched by position, so a country added here needs an
    // entry at the same place there. Europe sits second, Bhutan at index 0.
    for (const char* c :
         {"Bhutan", "Europe", "France", "Japan", "Mali", "Senegal", "United States"})
      rates << Rate(c);
    return rates;
  }

  CurrencyTable table_;
  // Units per euro, not rates to the dollar. ISK belongs to no country of kTable, so it must come
  // back as an unused code.
  const EuroRates rates_{
      QDate(2026, 12, 30),
      {{u"USD"_s, 1.1725}, {u"JPY"_s, 183.45}, {u"XOF"_s, 655.957}, {u"ISK"_s, 143.9}}};
};

TEST_F(RatesImportTest, EachCurrencyUpdatesEveryCountryOfItAndNoOther) {
  const QStringList before = Rates();
  const RatesImport result = ImportEuroRates(rates_, table_);
  ASSERT_EQ(result.status, RatesImport::Status::Imported) << result.why.toStdString();
  // Yen: 1.1725 / 183.45 = 0.00639139; CFA franc: 1.1725 / 655.957 = 0.00178746, for both Mali and
  // Senegal. The euro itself is 1.1725 / 1. Bhutan keeps its old rate because BTN is not among the
  // rates, and France stays empty because its currency is N/A.
  EXPECT_EQ(Rates(), (QStringList{before[0], u"1.1725"_s, u""_s, u"0.00639139"_s, u"0.00178746"_s,
                                  u"0.00178746"_s, u"1"_s}));
  // Europe, Japan, Mali, Senegal and the United States; Bhutan, France and Atlantis do not count.
  EXPECT_EQ(result.countries, 5);
  EXPECT_EQ(result.unusedCodes, QStringList{u"ISK"_s});
  EXPECT_FALSE(KeyExists(u"Countries\\Atlantis")) << "a country of the table only is not made";
  EXPECT_EQ(CurrencyRatesDate(table_.shippedRatesDate), u"2026-12-30");
}

TEST_F(RatesImportTest, WithoutUsdOrWhenTheStoreRefusesNothingChanges) {
  const QStringList before = Rates();
  // A copy, because rates_ is const. Without USD there is no numerator for the division, so no
  // country can get a rate.
  EuroRates noUsd = rates_;
  noUsd.perEuro.remove(u"USD"_s);
  const RatesImport refused = ImportEuroRates(noUsd, table_);
  EXPECT_EQ(refused.status, RatesImport::Status::NoUsd);
  EXPECT_TRUE(refused.why.contains(u"no US dollar rate (USD)"_s)) << refused.why.toStdString();

  // The third write fails as a full disk would: the two before it are undone too.
  int writes = 0;
  // The counter makes just the third write fail; a fourth would go through. Unchanged rates
  // afterwards therefore show a rollback, not a store that refused everything.
  RegistryTestHooks::SetWriteFault(*registry_,
                                   [&](Registry::KeyId, QStringView) { return ++writes == 3; });
  const RatesImport failed = ImportEuroRates(rates_, table_);
  // The hook refers to the local counter, so it must be removed before this function returns.
  RegistryTestHooks::SetWriteFault(*registry_, nullptr);
  EXPECT_EQ(failed.status, RatesImport::Status::StoreRefused);
  EXPECT_FALSE(failed.why.isEmpty());
  EXPECT_EQ(Rates(), before);
  // The date passed in is the fallback: it comes back while no import has succeeded, whereas the
  // test above gets the date of the imported rates.
  EXPECT_EQ(CurrencyRatesDate(table_.shippedRatesDate), u"2026-09-29") << "the shipped rates' date";
}

TEST(RateTextTest, SixSignificantDigitsWithoutAnExponent) {
  // Six digits count from the first nonzero one, so 0.0000599365 keeps its leading zeros instead
  // of becoming 5.99365e-05. Whole digits are not rounded away: 1234567 keeps all seven.
  const std::pair<double, const char*> cases[] = {{1.0, "1"},
                                                  {1.1725, "1.1725"},
                                                  {1.0 / 3.0, "0.333333"},
                                                  {1.1725 / 19562.37, "0.0000599365"},
                                                  {1234567.0, "1234567"},
                                                  {12.5, "12.5"}};
  for (const auto& [x, text] : cases) EXPECT_EQ(RateText(x), QString::fromLatin1(text)) << x;
}

TEST(CurrencyTableTest, ReadsTheShippedTableAndRefusesAStrayLine) {
  QString why;
  const std::optional<CurrencyTable> table = ParseCurrencyTable(kTable, &why);
  ASSERT_TRUE(table) << why.toStdString();
  EXPECT_EQ(table->countries.size(), 8);
  EXPECT_EQ(table->shippedRatesDate, u"2026-09-29");
  // The second line has a blank where the tab belongs. The message counts lines from 1, and one
  // bad line refuses the whole table. Below, a lower-case code is refused too.
  EXPECT_FALSE(ParseCurrencyTable("Japan\tJPY\nFrance EUR\n", &why));
  EXPECT_EQ(why, u"line 2 is not a country, a tab and a currency code");
  EXPECT_FALSE(ParseCurrencyTable("Japan\tyen\n", &why));
}

}  // namespace
}  // namespace quorlith

namespace quorlith {
namespace {

QByteArray DataFile(const char* name) {
  QFile f(QStringLiteral(QUORLITH_SOURCE_DIR "/data/") + QLatin1StringView(name));
  // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns a
  // value.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return f.readAll();
}

// Every country whose currency the lists show can take a rate from a file of the bank,
// and the table names no country the phone file lacks.
TEST(CurrencyTableTest, TheShippedTableCoversEveryListedCurrencyOfThePhoneFile) {
  QString why;
  const std::optional<CurrencyTable> table =
      ParseCurrencyTable(DataFile("currency_codes.tsv"), &why);
  ASSERT_TRUE(table) << why.toStdString();
  EXPECT_EQ(table->shippedRatesDate, u"2026-09-29");
  QHash<QString, QString> codes;
  for (const auto& [country, code] : table->countries) codes.insert(country, code);
  EXPECT_EQ(codes.value(u"Europe"_s), u"EUR");
  QSet<QString> phoneCountries;
  for (const QByteArray& line : DataFile("OrvanePhone.txt").split('\n')) {
    const QList<QByteArray> f = line.split(',');
    // Passes over whatever is not a full record, such as the empty piece that split leaves after a
    // final line end. Field 0 is the country and field 5 its currency.
    if (f.size() != 7) continue;
    const QString country = QString::fromUtf8(f[0]);
    phoneCountries.insert(country);
    if (f[5] != "N/A") {
      EXPECT_TRUE(codes.contains(country)) << f[0].constData() << " has no code";
    }
  }
  for (const auto& [country, code] : table->countries)
    EXPECT_TRUE(phoneCountries.contains(country)) << country.toStdString();
}

}  // namespace
}  // namespace quorlith
