#include <gtest/gtest.h>

#include <QFontMetrics>

#include "platform/paint.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// A text measured in one font is measured again in another: the widths are kept by font.
TEST(PaintTest, TextWidthsAreKeptApartByFont) {
  const QFont small = SystemFont();
  QFont large = small;
  large.setPixelSize(small.pixelSize() * 2);
  const QString text = u"Seattle, WA"_s;
  const int smallWidth = MeasuredTextWidth(small, text);
  EXPECT_EQ(smallWidth, QFontMetrics(small).horizontalAdvance(text));
  const int largeWidth = MeasuredTextWidth(large, text);
  EXPECT_EQ(largeWidth, QFontMetrics(large).horizontalAdvance(text));
  EXPECT_GT(largeWidth, smallWidth);
  EXPECT_EQ(MeasuredTextWidth(small, text), smallWidth);
}

}  // namespace
}  // namespace quorlith
