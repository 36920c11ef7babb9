/*
 * Checks unit conversion in two ways. A list of worked values pins exact displayed texts,
 * including input that must show nothing, and a loop over the pairs of units in each category
 * compares ConvertUnits and UnitsResultText with arithmetic repeated here from a second copy of
 * the factors. The conversion is done in double precision, while the typed value and the displayed
 * result pass through single precision, which explains digits such as 3.599997.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <vector>

#include "platform/numbers.h"
#include "tools/units.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// The values are used as indices into UnitNameTables and kTables, so their order has to stay that
// of the tables.
enum Category { kArea, kDistance, kSpeed, kTemperature, kVolume, kWeight };

// from and to are positions in the category's unit list, for example 8 for mile and 6 for km under
// kDistance. An empty shown text means the result field stays blank.
struct ShownCase {
  const char* what;
  int category, from, to;
  const char16_t* typed;
  const char16_t* shown;
};

class UnitsResultTest : public testing::TestWithParam<ShownCase> {};

TEST_P(UnitsResultTest, ShowsTheConvertedValue) {
  const ShownCase& c = GetParam();
  EXPECT_EQ(UnitsResultText(c.category, c.from, c.to, QStringView(c.typed)), QStringView(c.shown));
}

// Singles near 123456789 are 8 apart, so that value becomes 123456792. One m/s is 1 / 0.277778 =
// 3.5999971 km/h, shown as 3.599997. From sq km to sq mm, 1e30 grows by 1e12 to 1e42, above the
// largest single of about 3.4e38, so nothing is shown.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, UnitsResultTest,
    testing::Values(
        ShownCase{"1 mile is 1.609344 km", kDistance, 8, 6, u"1", u"1.609344"},
        ShownCase{"1 m/s is 3.599997 km/h: the reciprocal of 0.277778 in single precision", kSpeed,
                  3, 0, u"1", u"3.599997"},
        ShownCase{"0 K is -273.149994 C", kTemperature, 2, 0, u"0", u"-273.149994"},
        ShownCase{"100 C is 212 F", kTemperature, 0, 1, u"100", u"212.000000"},
        ShownCase{"32 F is 0 C", kTemperature, 1, 0, u"32", u"0.000000"},
        ShownCase{"m to m rounds to single precision", kDistance, 7, 7, u"123456789",
                  u"123456792.000000"},
        ShownCase{"an acre is 4046.856445 sq m", kArea, 0, 7, u"1", u"4046.856445"},
        ShownCase{"a gallon(US) is 3.785412 liter, through the cubic metre", kVolume, 2, 6, u"1",
                  u"3.785412"},
        ShownCase{"a pound is 453.592377 g", kWeight, 4, 1, u"1", u"453.592377"},
        ShownCase{"leading blanks are skipped and the number ends at a letter", kDistance, 6, 7,
                  u"  2.5km", u"2500.000000"},
        ShownCase{"a comma ends the number", kDistance, 6, 7, u"1,5", u"1000.000000"},
        ShownCase{"an exponent is read", kDistance, 6, 7, u"1e3", u"1000000.000000"},
        ShownCase{"empty text shows nothing", kDistance, 8, 6, u"", u""},
        ShownCase{"letters show nothing", kDistance, 8, 6, u"mile", u""},
        ShownCase{"a lone sign shows nothing", kDistance, 8, 6, u"-", u""},
        ShownCase{"no category shows the value read in single precision", -1, 0, 0, u"0.1",
                  u"0.100000"},
        ShownCase{"a from unit without a selection shows nothing", kDistance, -1, 6, u"1", u""},
        ShownCase{"a to unit beyond the list shows nothing", kSpeed, 0, 4, u"1", u""},
        ShownCase{"a value beyond single precision shows nothing", kDistance, 7, 7, u"1e39", u""},
        ShownCase{"a result beyond single precision shows nothing", kArea, 6, 9, u"1e30", u""},
        ShownCase{"the largest single shows all its digits", kDistance, 7, 7, u"3.4028234e38",
                  u"340282346638528859811704183484516925440.000000"}),
    test::NameFromWhat());

// The factors as the conversion tables give them, typed here a second time so that a
// wrong digit in either place shows; 0 marks the base unit.
struct UnitRow {
  const char16_t* name;
  double factor;
};
// The row order is the index order of the unit lists. Temperature cannot be expressed by a factor,
// and its -1 entries are not used because Expected handles that category first. Volume has no row
// marked 0, since its base, the cubic metre, is not offered as a unit.
const std::vector<UnitRow> kTables[] = {
    {{u"acre", 4046.8564224},
     {u"hectare", 10000},
     {u"rood", 1011.71},
     {u"sq cm", 0.0001},
     {u"sq inch", 0.00064516},
     {u"sq ft", 0.09290304},
     {u"sq km", 1000000},
     {u"sq m", 0},
     {u"sq mile", 2589988.11},
     {u"sq mm", 0.000001},
     {u"sq yd", 0.83612736}},
    {{u"chain", 20.1168},
     {u"cm", 0.01},
     {u"fanthom", 1.8288},
     {u"furlong", 201.168},
     {u"feet", 0.3048},
     {u"inch", 0.0254},
     {u"km", 1000},
     {u"m", 0},
     {u"mile", 1609.344},
     {u"nautical mile", 1852},
     {u"yard", 0.9144}},
    {{u"km/h", 0.277778}, {u"knots", 0.514444}, {u"mph", 0.44704}, {u"m/s", 0}},
    {{u"°C", -1}, {u"°F", -1}, {u"°K", -1}},
    {{u"fluid ounce(US)", 0.0000295735},
     {u"fluid ounce(UK)", 0.0000284131},
     {u"gallon(US)", 0.003785411784},
     {u"gallon(UK)", 0.00454609},
     {u"gill{US}", 0.000118294},
     {u"gill(UK)", 0.000142065},
     {u"liter", 0.001},
     {u"ml", 0.000001},
     {u"pint(US)", 0.000473176},
     {u"pint(UK)", 0.000568261},
     {u"quart(US)", 0.000946353},
     {u"quart(UK)", 0.00113652}},
    {{u"dram", 0.00177185},
     {u"g", 0.001},
     {u"kg", 0},
     {u"ounce", 0.0283495},
     {u"pound", 0.45359237},
     {u"quarter", 12.7006},
     {u"metric tonne", 1000},
     {u"slug", 14.5939},
     {u"stone", 6.35029},
     {u"ton(UK)", 1016.047},
     {u"ton(US)", 907.185}},
};

// Kelvin is the common step for temperatures. 32 °F becomes (32 + 459.67) * 0.5556 = 273.15, from
// which FromKelvin gives 0 °C. The results are compared bit for bit, so even rewriting the factor
// as a division by 1.8 could break the test.
double ToKelvin(int unit, double v) {
  if (unit == 0) return v + 273.15;
  if (unit == 1) return (v + 459.67) * 0.5555555555555556;
  return v;
}
double FromKelvin(int unit, double v) {
  if (unit == 0) return v - 273.15;
  if (unit == 1) return v * 1.8 - 459.67;
  return v;
}

double Expected(int category, int from, int to, double v) {
  if (category == kTemperature) return FromKelvin(to, ToKelvin(from, v));
  const double f = kTables[category][from].factor;
  const double t = kTables[category][to].factor;
  const double base = f == 0 ? v : v * f;
  // Multiplying by the reciprocal can differ in the last bit from dividing by t, and the
  // comparison with ConvertUnits is exact, so the form matters. For a base unit t is 0 and this is
  // infinity, which the next line leaves unused.
  const double inverse = 1.0 / t;
  return t == 0 ? base : base * inverse;
}

// The limit lies halfway between the largest single and 2 to the power 128. From there on,
// rounding to single precision would give infinity, while a value just below it still rounds down
// to the largest single. The negated comparison also catches a NaN.
QString ExpectedText(double converted) {
  // Beyond the largest single, even after rounding, the field stays empty.
  if (!(std::fabs(converted) < 0x1.ffffffp+127)) return {};
  return CFormat("%f", double(float(converted)));
}

TEST(UnitNameTablesTest, ListEveryCategoryAsWritten) {
  const QStringList categories = {u"Area"_s,        u"Distance"_s, u"Speed"_s,
                                  u"Temperature"_s, u"Volume"_s,   u"Weight"_s};
  ASSERT_EQ(UnitCategories.size(), size_t(categories.size()));
  for (int c = 0; c < kUnitCategoryCount; ++c) {
    EXPECT_EQ(QString::fromUtf16(UnitCategories[c]), categories[c]);
    // The sizes must agree before the names are compared, because the inner loop indexes both
    // tables by the length of kTables.
    ASSERT_EQ(UnitNameTables[c].size(), kTables[c].size()) << c;
    for (size_t u = 0; u < kTables[c].size(); ++u)
      EXPECT_EQ(QString::fromUtf16(UnitNameTables[c][u]), QString::fromUtf16(kTables[c][u].name));
  }
  // The degree sign is given as an escape here, so this check does not depend on how the literal
  // signs in the source are encoded.
  EXPECT_EQ(QString::fromUtf16(UnitNameTables[kTemperature][2]), u"\u00b0K");
}

TEST(ConvertUnitsTest, EveryPairOfEveryCategoryShowsTheTablesArithmetic) {
  const char16_t* typed[] = {u"0",         u"1",      u"-40",  u"2.5",
                             u"123456789", u"-0.001", u"1e30", u"-1e30"};
  int pairs = 0;
  for (int c = 0; c < kUnitCategoryCount; ++c) {
    const int units = int(kTables[c].size());
    for (int from = 0; from < units; ++from) {
      for (int to = 0; to < units; ++to) {
        ++pairs;
        for (const char16_t* text : typed) {
          // The text is read in single precision and then widened, as the displayed conversion
          // does, so both checks below start from the same number. The dereference relies on each
          // text in typed being a number.
          const double v = double(*LeadingFloat(QStringView(text)));
          const std::optional<double> converted = ConvertUnits(c, v, from, to);
          ASSERT_TRUE(converted.has_value());
          EXPECT_EQ(*converted, Expected(c, from, to, v))
              << QString::fromUtf16(kTables[c][from].name).toStdString() << " to "
              << QString::fromUtf16(kTables[c][to].name).toStdString() << " of " << v;
          const QString shown = UnitsResultText(c, from, to, QStringView(text));
          // With 1e30 many conversions exceed single precision. Both sides must then be empty, and
          // the next check makes sure that no "inf" or "nan" reaches the field.
          EXPECT_EQ(shown, ExpectedText(Expected(c, from, to, v)));
          EXPECT_FALSE(shown.contains(u"inf") || shown.contains(u"nan")) << shown.toStdString();
        }
      }
    }
  }
  // The sum is 532. It guards against a table that lost or gained a unit on both sides, which the
  // comparisons in the loop would not notice.
  EXPECT_EQ(pairs, 11 * 11 + 11 * 11 + 4 * 4 + 3 * 3 + 12 * 12 + 11 * 11);
}

TEST(ConvertUnitsTest, IndicesOutsideTheTablesGiveNothing) {
  EXPECT_FALSE(ConvertUnits(6, 1, 0, 0));
  EXPECT_FALSE(ConvertUnits(-1, 1, 0, 0));
  // Volume has 12 units, so 12 is the first index past its end, as 3 is for temperature. The
  // bounds depend on the category and are checked for both from and to.
  EXPECT_FALSE(ConvertUnits(kVolume, 1, 12, 0));
  EXPECT_FALSE(ConvertUnits(kTemperature, 1, 0, 3));
  EXPECT_FALSE(ConvertUnits(kWeight, 1, -1, 0));
}

TEST(UnitsUnderLocaleTest, CommaDecimalLocaleShowsTheSameTexts) {
  // setlocale returns null and changes nothing when the locale is not installed, so skipping here
  // leaves no cleanup to do.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
  EXPECT_EQ(UnitsResultText(kDistance, 8, 6, u"1"), u"1.609344");
  EXPECT_EQ(UnitsResultText(kSpeed, 3, 0, u"1"), u"3.599997");
  EXPECT_EQ(UnitsResultText(kTemperature, 2, 0, u"0"), u"-273.149994");
  EXPECT_EQ(UnitsResultText(kDistance, 6, 7, u"2.5"), u"2500.000000");
  // Even in a locale with a decimal comma, the comma ends the number: 2 km is read and 2000 m is
  // shown.
  EXPECT_EQ(UnitsResultText(kDistance, 6, 7, u"2,5"), u"2000.000000");
  // The locale belongs to the whole process and would carry over into later tests. The checks
  // above use EXPECT and not ASSERT, so a failed one still reaches this line.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace quorlith
