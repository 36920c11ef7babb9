/*
 * Checks how the display colours are loaded from the palette indices in the store. A valid index
 * replaces the default, while a missing, wrong or too large one leaves that colour as it was.
 */
#include <gtest/gtest.h>

#include "display/colors.h"
#include "store/settings_store.h"
#include "unit/test_support.h"

namespace quorlith {
namespace {

// LoadDisplayColors changes a global set and keeps what it cannot read, so each test must start
// from the defaults and leave them behind.
class DisplayColorsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    test::StoreTest::SetUp();
    DisplayColors() = DisplayColorSet{};
  }
  void TearDown() override {
    DisplayColors() = DisplayColorSet{};
    test::StoreTest::TearDown();
  }
};

TEST_F(DisplayColorsTest, EmptyStoreKeepsBlackOnWhiteWithBlueHeaders) {
  LoadDisplayColors();
  EXPECT_EQ(DisplayColors().background.Name(), u"#ffffff");
  EXPECT_EQ(DisplayColors().text.Name(), u"#000000");
  EXPECT_EQ(DisplayColors().header.Name(), u"#0000ff");
  // CreateKey answers 0 for a key it had to make, so Color did not exist after loading.
  EXPECT_EQ(CreateKey(u"Color"), 0) << "loading must not write";
}

TEST_F(DisplayColorsTest, StoredIndicesInsideThePaletteApply) {
  WriteNumber(u"Color", u"Hr", 8);
  WriteNumber(u"Color", u"Txt", 10);
  WriteNumber(u"Color", u"Bg", 0);
  LoadDisplayColors();
  EXPECT_EQ(DisplayColors().header.Name(), u"#ff0000");
  EXPECT_EQ(DisplayColors().text.Name(), u"#ffff00");
  EXPECT_EQ(DisplayColors().background.Name(), u"#000000");
}

// The last valid index is 10, so 11 is the first one outside. 0xFFFFFFFF would be -1 as a signed
// number and slip past a check of the upper end alone.
TEST_F(DisplayColorsTest, IndicesOutsideThePaletteAreIgnored) {
  WriteNumber(u"Color", u"Bg", 11);
  WriteNumber(u"Color", u"Txt", 0xFFFFFFFFu);
  WriteString(u"Color", u"Hr", u"8");  // text, not a number
  LoadDisplayColors();
  EXPECT_EQ(DisplayColors().background.Name(), u"#ffffff");
  EXPECT_EQ(DisplayColors().text.Name(), u"#000000");
  EXPECT_EQ(DisplayColors().header.Name(), u"#0000ff");
}

TEST(ColorPaletteTest, NamesAreInAlphabeticalOrder) {
  for (int i = 1; i < kPaletteSize; ++i)
    EXPECT_LT(QString::fromUtf16(ColorPalette[i - 1].name),
              QString::fromUtf16(ColorPalette[i].name));
}

}  // namespace
}  // namespace quorlith
