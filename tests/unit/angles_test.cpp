#include "astro/angles.h"

#include <gtest/gtest.h>

namespace quorlith {
namespace {

// The sun and moon engines both reduce through it; every row is exact.
TEST(NormalizeDegreesTest, ReducesIntoOneTurnFromZeroUpToThreeSixty) {
  const struct {
    double angle, reduced;
  } rows[] = {
      {0, 0}, {10, 10}, {360, 0}, {370, 10}, {-10, 350}, {-90, 270}, {720.5, 0.5}, {725, 5},
  };
  for (const auto& r : rows) EXPECT_EQ(NormalizeDegrees(r.angle), r.reduced) << r.angle;
}

}  // namespace
}  // namespace quorlith
