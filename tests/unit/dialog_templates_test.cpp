#include <gtest/gtest.h>

#include "res/dialog_templates.h"

namespace quorlith {
namespace {

TEST(DialogUnitsTest, RoundLikeMulDiv) {
  const struct {
    int units, x, y;
  } cases[] = {
      {143, 238, 250},  // 238.33 and 250.25
      {153, 255, 268},  // 255 and 267.75: a 143 x 153 dialog fills the screen
      {14, 23, 25},     // 23.33 and 24.5: a half rounds up
      {50, 83, 88},     // 83.33 and 87.5
      {0, 0, 0},        // nothing stays nothing
      {-14, -23, -25},  // away from zero
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DialogUnitsToPixelsX(c.units), c.x) << c.units;
    EXPECT_EQ(DialogUnitsToPixelsY(c.units), c.y) << c.units;
  }
}

TEST(DialogTemplatesTest, AboutBoxesHaveTheirButtons) {
  const DialogTemplate* box = FindDialogTemplate(169);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->cx, 144);
  EXPECT_EQ(box->cy, 118);
  ASSERT_EQ(box->controls.size(), 2u);
  EXPECT_EQ(box->controls[1].id, 1);
  const DialogTemplate* about = FindDialogTemplate(100);
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->controls[1].id, 1002);
  EXPECT_EQ(FindDialogTemplate(99999), nullptr);
}

}  // namespace
}  // namespace quorlith
