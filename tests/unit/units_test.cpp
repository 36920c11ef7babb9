/*
 * Checks the unit converter on two levels: UnitsResultText from typed text to shown text, and
 * ConvertUnits on plain numbers. Both take a category and two row indices, so the tables here
 * repeat the program's order, and one test compares the names row by row. Linear categories are
 * checked against ratios of published sizes; temperatures also need an offset and have cases of
 * their own. A last test repeats some texts under a locale with a decimal comma.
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

// The values are used directly as indices into the program's tables and kTables, so their order
// must match both.
enum Category { kArea, kDistance, kSpeed, kTemperature, kVolume, kWeight };

// The from and to fields are row numbers within the category: for distance 8 is the mile and 6 the
// km. -1 stands for no selection.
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

// Several digits follow from single precision. 1 / 0.277778 is 3.599997, not 3.6, and the single
// nearest to 273.15 prints as 273.149994. Near 123456789 singles lie 8 apart, which gives
// 123456792. In the last overflow case 1e30 sq km is 1e42 sq mm, beyond the largest single of
// about 3.4e38, so nothing is shown.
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

// Each unit's size in the category's base unit (square metre, metre, metre per second,
// cubic metre, kilogram) as NIST Special Publication 811, Appendix B, gives it: exact where
// the definition is exact, else to its digits. The program's tables keep the handheld's
// rounder factors, which agree with these to the digits they have: a relative 5e-6 (the
// rood's 1011.71 is the loosest), where a wrong digit shows. 0 marks the base unit.
struct UnitRow {
  const char16_t* name;
  double published;
};
// Rows follow the program's order, and names are spelled exactly as it shows them, because they
// are compared letter by letter. Temperatures carry -1, as a scale with an offset has no single
// size; the pair test never passes them to Size().
const std::vector<UnitRow> kTables[] = {
    {{u"acre", 4046.8564224},  // international acre, 43,560 sq ft
     {u"hectare", 1e4},
     {u"rood", 1011.7141056},  // a quarter acre
     {u"sq cm", 1e-4},
     {u"sq inch", 6.4516e-4},
     {u"sq ft", 9.290304e-2},
     {u"sq km", 1e6},
     {u"sq m", 0},
     {u"sq mile", 2.589988110336e6},
     {u"sq mm", 1e-6},
     {u"sq yd", 0.83612736}},
    {{u"chain", 20.1168},
     {u"cm", 1e-2},
     {u"fanthom", 1.8288},
     {u"furlong", 201.168},
     {u"feet", 0.3048},
     {u"inch", 2.54e-2},
     {u"km", 1e3},
     {u"m", 0},
     {u"mile", 1609.344},
     {u"nautical mile", 1852},
     {u"yard", 0.9144}},
    {{u"km/h", 1 / 3.6}, {u"knots", 1852.0 / 3600}, {u"mph", 0.44704}, {u"m/s", 0}},
    {{u"°C", -1}, {u"°F", -1}, {u"°K", -1}},
    {{u"fluid ounce(US)", 2.95735295625e-5},
     {u"fluid ounce(UK)", 2.84130625e-5},
     {u"gallon(US)", 3.785411784e-3},
     {u"gallon(UK)", 4.54609e-3},
     {u"gill{US}", 1.1829411825e-4},
     {u"gill(UK)", 1.420653125e-4},
     {u"liter", 1e-3},
     {u"ml", 1e-6},
     {u"pint(US)", 4.73176473e-4},
     {u"pint(UK)", 5.6826125e-4},
     {u"quart(US)", 9.46352946e-4},
     {u"quart(UK)", 1.1365225e-3}},
    {{u"dram", 1.7718451953125e-3},  // avoirdupois
     {u"g", 1e-3},
     {u"kg", 0},
     {u"ounce", 2.8349523125e-2},
     {u"pound", 0.45359237},
     {u"quarter", 12.70058636},  // 28 pounds
     {u"metric tonne", 1e3},
     {u"slug", 14.59390},
     {u"stone", 6.35029318},
     {u"ton(UK)", 1016.0469088},  // long ton
     {u"ton(US)", 907.18474}},    // short ton
};
// The rood comes close to this bound: 1011.71 against 1011.7141056 is a relative difference of
// about 4.1e-6.
constexpr double kAgreement = 5e-6;

// Turns the base unit's 0 into 1, so that it can stand on either side of a ratio without dividing
// by zero.
double Size(int category, int unit) {
  const double published = kTables[category][unit].published;
  return published == 0 ? 1 : published;
}

TEST(UnitNameTablesTest, ListEveryCategoryAsWritten) {
  const QStringList categories = {u"Area"_s,        u"Distance"_s, u"Speed"_s,
                                  u"Temperature"_s, u"Volume"_s,   u"Weight"_s};
  ASSERT_EQ(UnitCategories.size(), size_t(categories.size()));
  for (int c = 0; c < kUnitCategoryCount; ++c) {
    EXPECT_EQ(QString::fromUtf16(UnitCategories[c]), categories[c]);
    // Lengths are asserted first, since the loop below indexes both tables by the same row.
    ASSERT_EQ(UnitNameTables[c].size(), kTables[c].size()) << c;
    for (size_t u = 0; u < kTables[c].size(); ++u)
      EXPECT_EQ(QString::fromUtf16(UnitNameTables[c][u]), QString::fromUtf16(kTables[c][u].name));
  }
  // Written as an escape, so the check does not depend on how the degree sign in a source file is
  // decoded.
  EXPECT_EQ(QString::fromUtf16(UnitNameTables[kTemperature][2]), u"\u00b0K");
}

// Every pair of every linear category converts by the published sizes, and shows no
// "inf" or "nan" for any value typed; temperatures by the published scales.
TEST(ConvertUnitsTest, EveryPairOfEveryCategoryAgreesWithThePublishedFactors) {
  // Besides ordinary values these include zero, negatives and magnitudes that overflow single
  // precision in some pairs, where the text must not turn into inf or nan.
  const char16_t* typed[] = {u"0",         u"1",      u"-40",  u"2.5",
                             u"123456789", u"-0.001", u"1e30", u"-1e30"};
  int pairs = 0;
  for (int c = 0; c < kUnitCategoryCount; ++c) {
    const int units = int(kTables[c].size());
    for (int from = 0; from < units; ++from) {
      for (int to = 0; to < units; ++to) {
        ++pairs;
        const std::string what = QString::fromUtf16(kTables[c][from].name).toStdString() + " to " +
                                 QString::fromUtf16(kTables[c][to].name).toStdString();
        if (c != kTemperature) {
          const std::optional<double> one = ConvertUnits(c, 1, from, to);
          ASSERT_TRUE(one.has_value()) << what;
          // The size of from over the size of to is what one unit becomes: for mile to km,
          // 1609.344 / 1000 = 1.609344.
          const double published = Size(c, from) / Size(c, to);
          // Dividing by the expected value makes the tolerance relative, which is needed with
          // sizes from 1e-6 to over 1e6.
          EXPECT_NEAR(*one / published, 1, kAgreement) << what << ": " << *one;
        }
        for (const char16_t* text : typed) {
          const QString shown = UnitsResultText(c, from, to, QStringView(text));
          EXPECT_FALSE(shown.contains(u"inf") || shown.contains(u"nan"))
              << what << shown.toStdString();
        }
      }
    }
  }
  // Makes sure no pair was silently skipped: the row counts squared add up to 532.
  EXPECT_EQ(pairs, 11 * 11 + 11 * 11 + 4 * 4 + 3 * 3 + 12 * 12 + 11 * 11);
  // 0 C is 273.15 K and 32 F; -40 is the same on both scales; 0 K is absolute zero.
  const struct {
    int from, to;
    double value, expected;
  } temperatures[] = {
      {0, 2, 0, 273.15},  {0, 1, 0, 32},       {1, 0, -40, -40},   {0, 1, -40, -40},
      {2, 1, 0, -459.67}, {1, 2, 212, 373.15}, {2, 0, 0, -273.15},
  };
  // The tolerance of 1e-9 requires ConvertUnits to work in double precision; the -273.149994 seen
  // above arises only when the text is made.
  for (const auto& t : temperatures)
    EXPECT_NEAR(*ConvertUnits(kTemperature, t.value, t.from, t.to), t.expected, 1e-9)
        << t.from << " to " << t.to << " of " << t.value;
}

// Most of these indices lie one step outside a table, such as row 12 of the 12 volume units.
// Category -1 gives nothing here, although UnitsResultText shows the typed number for it.
TEST(ConvertUnitsTest, IndicesOutsideTheTablesGiveNothing) {
  EXPECT_FALSE(ConvertUnits(6, 1, 0, 0));
  EXPECT_FALSE(ConvertUnits(-1, 1, 0, 0));
  EXPECT_FALSE(ConvertUnits(kVolume, 1, 12, 0));
  EXPECT_FALSE(ConvertUnits(kTemperature, 1, 0, 3));
  EXPECT_FALSE(ConvertUnits(kWeight, 1, -1, 0));
}

// Reading and writing must both keep the decimal point whatever the C locale says. 2,5 therefore
// still ends at the comma and converts 2 km to 2000 m, not 2500.
TEST(UnitsUnderLocaleTest, CommaDecimalLocaleShowsTheSameTexts) {
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
  EXPECT_EQ(UnitsResultText(kDistance, 8, 6, u"1"), u"1.609344");
  EXPECT_EQ(UnitsResultText(kSpeed, 3, 0, u"1"), u"3.599997");
  EXPECT_EQ(UnitsResultText(kTemperature, 2, 0, u"0"), u"-273.149994");
  EXPECT_EQ(UnitsResultText(kDistance, 6, 7, u"2.5"), u"2500.000000");
  EXPECT_EQ(UnitsResultText(kDistance, 6, 7, u"2,5"), u"2000.000000");
  // The locale is process-wide, so it is put back for later tests. The checks above are EXPECTs,
  // so a failed comparison still reaches this line.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace quorlith
