/*
 * Checks the reading of numbers at the start of a text, the cutting of doubles to int, and
 * printf-style formatting. The readers return an empty optional when no number is found, so a
 * caller can tell that from a real zero; TextToLong gives 0 instead. The last test repeats a
 * sample under a locale with a decimal comma, where results must stay the same.
 */
#include <gtest/gtest.h>

#include <QString>
#include <climits>
#include <clocale>
#include <cmath>
#include <string>

#include "platform/numbers.h"
#include "unit/test_support.h"

namespace quorlith {
namespace {

struct DoubleCase {
  const char* what;
  const char* text;
  bool found;
  double value;
};

class LeadingDoubleTest : public testing::TestWithParam<DoubleCase> {};

TEST_P(LeadingDoubleTest, ReadsThePrefixAsStrtodWould) {
  const DoubleCase& c = GetParam();
  const auto v = LeadingDouble(QString::fromUtf8(c.text));
  // Has to be an assertion, because the value is read below only if there is one.
  ASSERT_EQ(v.has_value(), c.found) << c.text;
  if (c.found) {
    EXPECT_EQ(*v, c.value) << c.text;
  }
}

// Three cases differ from C's strtod, which accepts "inf", "nan" and hexadecimal: here the first
// two are no number and "0x1A" stops at the x with 0. An exponent without digits is dropped, and
// "1e+" still gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeadingDoubleTest,
    testing::Values(DoubleCase{"decimal", "47.61", true, 47.61},
                    DoubleCase{"blanks and minus", "  -330", true, -330.0},
                    DoubleCase{"plus and a tail", "+5.5abc", true, 5.5},
                    DoubleCase{"no integer part", ".5", true, 0.5},
                    DoubleCase{"no fraction digits", "5.", true, 5.0},
                    DoubleCase{"exponent", "1e3", true, 1000.0},
                    DoubleCase{"exponent without digits", "1e", true, 1.0},
                    DoubleCase{"signed exponent without digits", "1e+", true, 1.0},
                    DoubleCase{"comma ends the number", "2,5", true, 2.0},
                    DoubleCase{"empty", "", false, 0}, DoubleCase{"sign alone", "-", false, 0},
                    DoubleCase{"point alone", ".", false, 0},
                    DoubleCase{"letters", "abc", false, 0},
                    DoubleCase{"inf is no number", "inf", false, 0},
                    DoubleCase{"nan is no number", "nan", false, 0},
                    DoubleCase{"hex reads its 0", "0x1A", true, 0.0},
                    DoubleCase{"tab and newline skipped", "\t\n 12", true, 12.0}),
    test::NameFromWhat());

TEST(LeadingLongTest, StopsAtTheFractionAndSkipsBlanks) {
  EXPECT_EQ(LeadingLong(u" -12233,4761"), -12233);
  EXPECT_EQ(LeadingLong(u"19.5"), 19);
  EXPECT_EQ(LeadingLong(u"+7"), 7);
  EXPECT_FALSE(LeadingLong(u"x1").has_value());
  EXPECT_FALSE(LeadingLong(u"").has_value());
  EXPECT_EQ(TextToLong(u""), 0);
  // A number too large for a long is held at the limit and still counts as found.
  EXPECT_EQ(LeadingLong(u"99999999999999999999"), LONG_MAX);
}

TEST(LeadingFloatTest, IsSinglePrecision) {
  EXPECT_EQ(LeadingFloat(u"19.5"), 19.5f);
  EXPECT_EQ(*LeadingFloat(u"0.1"), 0.1f);
  // The nearest float to 0.1 is not the nearest double, so this fails if the value was carried in
  // double precision.
  EXPECT_NE(double(*LeadingFloat(u"0.1")), 0.1);
}

// Casting a double outside the range of int, or a NaN, is undefined behaviour in C++, so the
// limits have to be tested before the cast. 2147483647.9 is still in range, since its fraction is
// dropped first.
TEST(TruncToIntTest, CastsInRangeAndSaturatesBeyondIt) {
  const std::pair<double, int> rows[] = {
      {0.0, 0},
      {-0.0, 0},
      {6.999, 6},
      {-6.999, -6},
      {2147483647.9, INT_MAX},
      {-2147483648.9, INT_MIN},
      {2147483648.0, INT_MAX},
      {HUGE_VAL, INT_MAX},
      {-HUGE_VAL, INT_MIN},
      {1e300, INT_MAX},
      {std::nan(""), 0},
  };
  for (const auto& [value, expected] : rows) EXPECT_EQ(TruncToInt(value), expected) << value;
}

TEST(NumbersUnderLocaleTest, CommaDecimalLocaleChangesNothing) {
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale here";
  ASSERT_EQ(std::localeconv()->decimal_point[0], ',');
  EXPECT_EQ(LeadingDouble(u"47.61"), 47.61);
  // A reader that followed the locale would take the comma as a decimal point and return 2.5.
  EXPECT_EQ(LeadingDouble(u"2,5"), 2.0);
  EXPECT_EQ(LeadingFloat(u"6.25"), 6.25f);
  EXPECT_EQ(CFormat("%.2f West", 122.33), u"122.33 West");
  // 0.25 and 5.75 are exact in binary and lie halfway, so they go to the even digit: 0.2 and 5.8.
  EXPECT_EQ(CFormat("%.1f", 0.25), u"0.2") << "halves round as printf rounds them";
  EXPECT_EQ(CFormat("%.1f %s", 5.75, "Nepal"), u"5.8 Nepal");
  EXPECT_EQ(CFormat("%d:0%d %s", 7, 5, "AM"), u"7:05 AM");
  // A long argument must come through whole and not be cut to some buffer size.
  EXPECT_EQ(CFormat("%s", std::string(600, 'x').c_str()).size(), 600);
  // The locale belongs to the whole process, so it is put back for the tests that run later.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace quorlith
