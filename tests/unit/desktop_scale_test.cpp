#include <gtest/gtest.h>

#include "platform/desktop_scale.h"
#include "unit/test_support.h"

namespace quorlith {
namespace {

// The main window at scale 1: 240 wide, menu bar and toolbar above the 268-pixel view.
constexpr QSize kMainWindow{240, 317};

struct ScaleCase {
  const char* what;
  QSize available;
  int scale;
};

class DesktopScaleChoiceTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(DesktopScaleChoiceTest, LargestWholeFactorThatFitsWithTheFrame) {
  EXPECT_EQ(WholeDesktopScale(GetParam().available, kMainWindow), GetParam().scale);
}

// At scale s the window with its frame takes 240s + 16 by 317s + 48 pixels.
INSTANTIATE_TEST_SUITE_P(
    Screens, DesktopScaleChoiceTest,
    testing::Values(
        ScaleCase{"1366x768", {1366, 768}, 2},
        ScaleCase{"1366x768 below a 32 pixel panel", {1366, 736}, 2},
        ScaleCase{"exactly tall enough for 2", {1366, 682}, 2},
        ScaleCase{"one pixel short of 2", {1366, 681}, 1}, ScaleCase{"1280x720", {1280, 720}, 2},
        ScaleCase{"800x600", {800, 600}, 1}, ScaleCase{"1920x1080", {1920, 1080}, 3},
        ScaleCase{"1920x1080 below two panels", {1920, 1000}, 3},
        ScaleCase{"1920x1200", {1920, 1200}, 3}, ScaleCase{"2560x1440", {2560, 1440}, 4},
        ScaleCase{"3840x2160", {3840, 2160}, 6},
        ScaleCase{"portrait 1080x1920 limited by its width", {1080, 1920}, 4},
        ScaleCase{"7680x4320 capped", {7680, 4320}, 8},
        ScaleCase{"smaller than the window", {320, 240}, 1}, ScaleCase{"no screen", {0, 0}, 1}),
    test::NameFromWhat());

}  // namespace
}  // namespace quorlith
