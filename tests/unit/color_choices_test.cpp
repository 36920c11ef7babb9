/*
 * Follows colour choices from pending to applied. A choice is a palette index that waits in
 * PendingColorChoices until ApplyPendingColors sets the display colour, stores the index and
 * clears the choice, or until DiscardPendingColors drops it.
 */
#include <gtest/gtest.h>

#include "display/color_choices.h"
#include "display/colors.h"
#include "store/settings_store.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// The display colours and the pending choices are global and outlive a test, so both are reset
// before and after each one.
class ColorChoicesTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    DisplayColors() = DisplayColorSet{};
    DiscardPendingColors();
  }
  void TearDown() override {
    DisplayColors() = DisplayColorSet{};
    DiscardPendingColors();
    StoreTest::TearDown();
  }
  // 99 lies outside the palette and comes back when the value was never stored.
  static uint32_t Stored(const char16_t* value) {
    uint32_t index = 99;
    ReadNumber(u"Color", value, index);
    return index;
  }
};

TEST_F(ColorChoicesTest, ApplyingSetsAndStoresOnlyWhatWasChosen) {
  PendingColorChoices().header = 8;  // RED
  ApplyPendingColors();
  EXPECT_EQ(DisplayColors().header.Name(), u"#ff0000");
  EXPECT_EQ(DisplayColors().background.Name(), u"#ffffff");
  EXPECT_EQ(DisplayColors().text.Name(), u"#000000");
  EXPECT_EQ(Stored(u"Hr"), 8u);
  EXPECT_EQ(Stored(u"Bg"), 99u);
  EXPECT_EQ(Stored(u"Txt"), 99u);
  EXPECT_EQ(PendingColorChoices().header, kNoColorChoice) << "applied choices are spent";

  LoadDisplayColors();
  EXPECT_EQ(DisplayColors().header.Name(), u"#ff0000") << "as the next start reads it";
}

// The three choices are given as background, text, header. Index 0 is a real colour, black, and
// must not be taken for no choice.
TEST_F(ColorChoicesTest, EveryColourInItsOrder) {
  PendingColorChoices() = {10, 2, 0};
  ApplyPendingColors();
  EXPECT_EQ(DisplayColors().background.Name(), u"#ffff00");
  EXPECT_EQ(DisplayColors().text.Name(), u"#000080");
  EXPECT_EQ(DisplayColors().header.Name(), u"#000000");
  EXPECT_EQ(Stored(u"Bg"), 10u);
  EXPECT_EQ(Stored(u"Txt"), 2u);
  EXPECT_EQ(Stored(u"Hr"), 0u);
}

TEST_F(ColorChoicesTest, NothingPendingWritesNothing) {
  ApplyPendingColors();
  PendingColorChoices().text = 11;  // outside the palette: never set, never applied
  ApplyPendingColors();
  // Not even an empty Color key may be left behind.
  EXPECT_EQ(SubKeys(QString()), QStringList{});
  EXPECT_EQ(DisplayColors().text.Name(), u"#000000");
}

// Only the text choice made after the discard is applied; the background keeps its default white
// and is not stored.
TEST_F(ColorChoicesTest, DiscardedChoicesDoNotReachALaterApply) {
  PendingColorChoices().background = 3;
  DiscardPendingColors();
  PendingColorChoices().text = 5;
  ApplyPendingColors();
  EXPECT_EQ(DisplayColors().background.Name(), u"#ffffff");
  EXPECT_EQ(DisplayColors().text.Name(), u"#008000");
  EXPECT_EQ(Stored(u"Bg"), 99u);
}

}  // namespace
}  // namespace quorlith
