#include <gtest/gtest.h>

#include <QStringView>
#include <set>
#include <tuple>
#include <utility>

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

// The handheld's About boxes, control for control; ours is two lines taller (12 units
// each) for the data-age lines, with its button moved down by as much.
TEST(DialogTemplatesTest, AboutBoxesHaveTheirButtons) {
  const struct {
    int id, cx, cy;
    ControlTemplate icon, button;
  } boxes[] = {
      {169,
       144,
       94 + 24,
       {-1, ControlKind::Icon, u"128", kStyleNone, 14, 14, 21, 20},
       {1, ControlKind::Button, u"OK", kStyleDefault, 46, 73 + 24, 50, 14}},
      {100,
       125,
       92,
       {-1, ControlKind::Icon, u"128", kStyleNone, 11, 17, 20, 20},
       {1002, ControlKind::Button, u"Ok", kStyleNone, 34, 67, 50, 14}},
  };
  for (const auto& b : boxes) {
    const DialogTemplate* box = FindDialogTemplate(b.id);
    ASSERT_NE(box, nullptr) << b.id;
    EXPECT_EQ(std::pair(box->cx, box->cy), std::pair(b.cx, b.cy)) << b.id;
    ASSERT_EQ(box->controls.size(), 2u) << b.id;
    for (const auto& [got, want] :
         {std::pair(box->controls[0], b.icon), std::pair(box->controls[1], b.button)}) {
      EXPECT_EQ(std::tuple(got.id, got.kind, QStringView(got.text), got.styles),
                std::tuple(want.id, want.kind, QStringView(want.text), want.styles))
          << b.id;
      EXPECT_EQ(std::tuple(got.x, got.y, got.cx, got.cy),
                std::tuple(want.x, want.y, want.cx, want.cy))
          << b.id << " control " << want.id;
    }
  }
  EXPECT_EQ(FindDialogTemplate(99999), nullptr);
}

// Every template the program has: each control within its dialog, each id its own (a
// dialog made taller or a control moved must not leave one outside, or two on one id).
TEST(DialogTemplatesTest, EveryControlLiesInsideItsDialogUnderAnIdOfItsOwn) {
  const int templates[] = {100, 130, 131, 132, 133, 135, 136, 137, 138, 141, 142,
                           143, 145, 169, 174, 175, 176, 178, 179, 180, 192, 193};
  for (const int id : templates) {
    const DialogTemplate* dialog = FindDialogTemplate(id);
    ASSERT_NE(dialog, nullptr) << id;
    std::set<int> ids;
    for (const ControlTemplate& c : dialog->controls) {
      EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.cx <= dialog->cx && c.y + c.cy <= dialog->cy)
          << "template " << id << ", control " << c.id << " at " << c.x << ", " << c.y;
      if (c.id != -1) {
        EXPECT_TRUE(ids.insert(c.id).second) << "template " << id << ": " << c.id;
      }
    }
  }
}

}  // namespace
}  // namespace quorlith
