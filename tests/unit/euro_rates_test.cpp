// Reading the euro reference rates files: the bank's XML and CSV, of one day or many.
#include <gtest/gtest.h>

#include <QFile>

#include "store/euro_rates.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Reads a whole file from the source tree, whose path is compiled in through a macro that must be
// a string literal to join the one after it. The check is an EXPECT because a fatal assertion
// cannot be used in a function that returns a value; a file that does not open therefore fails
// here and the test goes on with empty bytes.
QByteArray Fixture(const char* name) {
  QFile f(QStringLiteral(QUORLITH_SOURCE_DIR "/tests/fixtures/") + QLatin1StringView(name));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return f.readAll();
}

// The values are spelled out for the XML only. The CSV is then compared with it as a whole, so a
// currency missing from one form, or a rate that differs, fails even if it is not named here.
TEST(EuroRatesTest, BothFormsOfTheBanksFileGiveTheSameDay) {
  QString why;
  const std::optional<EuroRates> xml = ParseEuroRates(Fixture("eurofxref-daily.xml"), &why);
  ASSERT_TRUE(xml) << why.toStdString();
  const std::optional<EuroRates> csv = ParseEuroRates(Fixture("eurofxref.csv"), &why);
  ASSERT_TRUE(csv) << why.toStdString();
  EXPECT_EQ(xml->date, QDate(2026, 12, 30));
  EXPECT_EQ(xml->perEuro.size(), 29);
  EXPECT_EQ(xml->perEuro.value(u"USD"_s), 1.1725);
  EXPECT_EQ(xml->perEuro.value(u"IDR"_s), 19562.37);
  EXPECT_EQ(csv->date, xml->date);
  EXPECT_EQ(csv->perEuro, xml->perEuro);
}

constexpr char kHead[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
    "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n<Cube>\n";

// One file's bytes and what reading them gives. The last field has two meanings, chosen by whether
// the date is valid.
struct ReadCase {
  const char* what;
  QByteArray bytes;
  QDate date;       // invalid: refused
  const char* usd;  // its USD rate as text, or the refusal's words
};

class EuroRatesReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(EuroRatesReadTest, TakesTheNewestDayOrSaysWhy) {
  const ReadCase& c = GetParam();
  QString why;
  const std::optional<EuroRates> rates = ParseEuroRates(c.bytes, &why);
  // A case written with {} for its date expects a refusal. Only part of the message is compared,
  // so the wording around it may change.
  if (!c.date.isValid()) {
    ASSERT_FALSE(rates);
    EXPECT_TRUE(why.contains(QString::fromUtf8(c.usd))) << why.toStdString();
    return;
  }
  // Fatal, since the result is dereferenced below.
  ASSERT_TRUE(rates) << why.toStdString();
  EXPECT_EQ(rates->date, c.date);
  // The expected rate is converted from the same decimal text as the file holds, so the two are
  // compared exactly, without a tolerance.
  EXPECT_EQ(rates->perEuro.value(u"USD"_s), QByteArray(c.usd).toDouble());
}

INSTANTIATE_TEST_SUITE_P(
    Files, EuroRatesReadTest,
    testing::Values(
        ReadCase{"the history XML newest first",
                 QByteArray(kHead) +
                     "<Cube time='2026-12-30'><Cube currency='USD' rate='1.1725'/></Cube>\n"
                     "<Cube time='2026-12-29'><Cube currency='USD' rate='1.1701'/></Cube>\n"
                     "</Cube></gesmes:Envelope>\n",
                 QDate(2026, 12, 30), "1.1725"},
        ReadCase{"days in any order",
                 QByteArray(kHead) +
                     "<Cube time='2026-12-28'><Cube currency='USD' rate='1.1690'/></Cube>\n"
                     "<Cube time='2026-12-29'><Cube currency='USD' rate='1.1701'/></Cube>\n"
                     "</Cube></gesmes:Envelope>\n",
                 QDate(2026, 12, 29), "1.1701"},
        ReadCase{"the history CSV with N/A and ISO days",
                 "\xEF\xBB\xBF"
                 "Date,USD,HRK,\r\n2026-12-30,1.1725,N/A,\r\n2022-12-30,1.0666,7.5365,\r\n",
                 QDate(2026, 12, 30), "1.1725"},
        ReadCase{"a CSV without a trailing separator",
                 "Date, USD, JPY\n29 September 2026, 1.1708, 174.20\n", QDate(2026, 9, 29),
                 "1.1708"},
        ReadCase{"another XML",
                 "<?xml version=\"1.0\"?><rates><USD>1.17</USD></rates>",
                 {},
                 "not a file of the euro reference rates (its XML is no gesmes:Envelope)"},
        ReadCase{"XML cut short",
                 QByteArray(kHead) + "<Cube time='2026-12-30'><Cube currency='USD' rate='1.1",
                 {},
                 "its XML is malformed at line 4"},
        ReadCase{"an envelope without a day",
                 QByteArray(kHead) + "</Cube></gesmes:Envelope>",
                 {},
                 "(it holds no day)"},
        ReadCase{"a rate that is no number",
                 QByteArray(kHead) +
                     "<Cube time='2026-12-30'><Cube currency='USD' rate='1,1725'/></Cube>"
                     "</Cube></gesmes:Envelope>",
                 {},
                 "line 4: the rate of USD, \"1,1725\", is not a number above 0"},
        ReadCase{"a rate of zero",
                 "Date, USD,\n30 December 2026, 0.0000,\n",
                 {},
                 "line 2: the rate of USD, \"0.0000\", is not a number above 0"},
        ReadCase{"a day that is no date",
                 "Date, USD,\n31 February 2026, 1.17,\n",
                 {},
                 "line 2: \"31 February 2026\" is no date"},
        ReadCase{"a row of another width",
                 "Date, USD, JPY,\n30 December 2026, 1.17,\n",
                 {},
                 "line 2 has 2 fields, not the 3 of the first line"},
        ReadCase{"another CSV",
                 "Country,Rate\nJapan,0.0064\n",
                 {},
                 "its first line is not \"Date\" and currency codes"},
        ReadCase{"a header that is no currency",
                 "Date, US Dollar,\n30 December 2026, 1.17,\n",
                 {},
                 "line 1: \"US Dollar\" is no currency code"},
        ReadCase{
            "bytes that are not text", QByteArray("Date,\xFF\xFE\x00", 9), {}, "(it is not text)"},
        ReadCase{"an empty file", "", {}, "not a file of the euro reference rates"}),
    test::NameFromWhat());

}  // namespace
}  // namespace quorlith
