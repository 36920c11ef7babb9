#include "tools/currency_codes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QSet>
#include <QString>

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

TEST(CurrencyCodes, NameACurrencyByItsCodeInAnyCase) {
  EXPECT_EQ(QString::fromUtf16(CurrencyNameOfCode(u"JPY")), u"Yen"_s);
  EXPECT_EQ(QString::fromUtf16(CurrencyNameOfCode(u"eur")), u"Euro"_s);
  EXPECT_EQ(QString::fromUtf16(CurrencyNameOfCode(u"XCG")), u"Caribbean Guilder"_s);
  for (const char16_t* text : {u"", u"JP", u"JPYY", u"ZZZ", u"42X"})
    EXPECT_EQ(CurrencyNameOfCode(text), nullptr) << QString::fromUtf16(text).toStdString();
}

// Qt's own locale data, which the seed build does not read, gives each territory's
// currency code; the code must name the currency the shipped phone file gives the
// country of that name.
TEST(CurrencyCodes, AgreeWithTheToolkitsLocaleDataForTheShippedCountries) {
  QFile phone(QStringLiteral(QUORLITH_SOURCE_DIR "/data/OrvanePhone.txt"));
  ASSERT_TRUE(phone.open(QIODevice::ReadOnly));
  QHash<QString, QString> currencyOf;
  for (const QByteArray& line : phone.readAll().split('\n')) {
    const QStringList fields = QString::fromUtf8(line).split(u',');
    if (fields.size() == 7) currencyOf.insert(fields[0], fields[5].trimmed());
  }
  // Where the two sources differ for a reason of their own: Qt's data predate the new
  // leone (SLE for SLL, 2022) and the Zimbabwe Gold (ZWG, 2024), and name the rand for
  // Lesotho, whose loti is tender beside it.
  const QSet<QString> differing = {u"Sierra Leone"_s, u"Zimbabwe"_s, u"Lesotho"_s};
  QSet<QString> checked;
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    const QString country = QLocale::territoryToString(locale.territory());
    const QString currency = currencyOf.value(country);
    const QString code = locale.currencySymbol(QLocale::CurrencyIsoCode);
    if (currency.isEmpty() || currency == u"N/A"_s || code.isEmpty() || checked.contains(country) ||
        differing.contains(country))
      continue;
    checked.insert(country);
    const char16_t* name = CurrencyNameOfCode(code);
    EXPECT_TRUE(name && QString::fromUtf16(name).trimmed().replace(u'’', u'\'') == currency)
        << country.toStdString() << ": " << code.toStdString() << " is "
        << (name ? QString::fromUtf16(name).toStdString() : "no code") << ", the file says "
        << currency.toStdString();
  }
  EXPECT_GT(checked.size(), 120);
}

}  // namespace
}  // namespace quorlith
