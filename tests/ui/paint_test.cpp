#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "platform/paint.h"
#include "platform/resources.h"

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

// A bitmap's pattern paints the same device pixels at every scale as a pattern brush
// laid from the rectangle's corner: at whole scales it is drawn enlarged ahead instead.
TEST(PaintTest, PatternRectanglesPaintAsAPatternBrushAtEveryScale) {
  QImage small(7, 5, QImage::Format_ARGB32_Premultiplied);  // smaller than the room: tiled
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x)
      small.setPixel(x, y, qPremultiply(qRgba(x * 36, y * 60, 200, (x + y) % 3 ? 255 : 128)));
  struct Case {
    const char* name;
    QImage bitmap;
    WinRect rect;
    QPoint shift;  // as a child widget is painted within its window
  };
  const Case cases[] = {
      {"world map", LoadBitmapResource(177), {0, 0, 240, 120}, {}},
      {"moon, see-through", LoadBitmapResource(184), {100, 50, 150, 100}, {0, 14}},
      {"tiled, see-through", small, {3, 2, 40, 31}, {5, 0}},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(c.bitmap.isNull()) << c.name;
    for (const qreal scale : {1.0, 1.5, 2.0, 3.0}) {
      for (const QImage::Format format :
           {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        const QSize size(260, 140);
        QImage painted(size * scale, format);
        painted.setDevicePixelRatio(scale);
        painted.fill(Qt::white);
        QImage expected = painted;
        {
          QPainter painter(&painted);
          painter.translate(c.shift);
          PaintDc dc(painter);
          dc.PatternRectangle(c.rect, c.bitmap);
        }
        {
          QPainter painter(&expected);
          painter.translate(c.shift);
          const int w = c.rect.right - c.rect.left;
          const int h = c.rect.bottom - c.rect.top;
          painter.fillRect(QRect(c.rect.left, c.rect.top, w, h), Qt::black);
          QBrush pattern(c.bitmap);
          pattern.setTransform(QTransform::fromTranslate(c.rect.left, c.rect.top));
          painter.fillRect(QRect(c.rect.left + 1, c.rect.top + 1, w - 2, h - 2), pattern);
        }
        EXPECT_TRUE(painted == expected)
            << c.name << " at scale " << scale << ", format " << format;
      }
    }
  }
}

}  // namespace
}  // namespace quorlith
