// Pictures, dotted outlines and frames at a desktop scale: every handheld pixel becomes
// a solid square of whole device pixels, and the toolbar's see-through pixels show the
// toolbar itself.

#include <gtest/gtest.h>

#include <QAction>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "app/main_frame.h"
#include "app/orvanetravel_doc.h"
#include "app/orvanetravel_view.h"
#include "platform/paint.h"
#include "platform/resources.h"
#include "res/menu_resources.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

constexpr int kScale = 3;

// The widget as shown, one image pixel per device pixel.
QImage GrabDevicePixels(QWidget* widget) {
  QImage image = widget->grab().toImage();
  image.setDevicePixelRatio(1);
  return image.convertToFormat(QImage::Format_RGB32);
}

// Handheld pixels of the area whose kScale x kScale device square is not one colour;
// with a mask, only the pixels the mask holds opaque.
int BlurredPixels(const QImage& image, const QRect& area, const QImage& mask = {}) {
  int blurred = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      if (!mask.isNull() && qAlpha(mask.pixel(x - area.left(), y - area.top())) == 0) continue;
      const QRgb first = image.pixel(x * kScale, y * kScale);
      bool solid = true;
      for (int dy = 0; dy < kScale && solid; ++dy)
        for (int dx = 0; dx < kScale && solid; ++dx)
          solid = image.pixel(x * kScale + dx, y * kScale + dy) == first;
      if (!solid) ++blurred;
    }
  return blurred;
}

QImage Cell(int index) {
  return LoadBitmapResource(kToolbarBitmap)
      .copy(index * kToolbarImageSize, 0, kToolbarImageSize, kToolbarImageSize)
      .convertToFormat(QImage::Format_ARGB32);
}

// Where a button draws its picture, found by matching the picture of an enabled button
// against the button as painted at scale 1.
QPoint PictureOffset(const QImage& button, const QImage& cell) {
  for (int oy = 0; oy + cell.height() <= button.height(); ++oy)
    for (int ox = 0; ox + cell.width() <= button.width(); ++ox) {
      bool match = true;
      for (int y = 0; y < cell.height() && match; ++y)
        for (int x = 0; x < cell.width() && match; ++x)
          if (qAlpha(cell.pixel(x, y)) == 255)
            match = (button.pixel(ox + x, oy + y) | 0xFF000000) == cell.pixel(x, y);
      if (match) return {ox, oy};
    }
  return {-1, -1};
}

// The main window built and shown at a desktop scale, as the program does.
class DesktopScaleTest : public test::WindowTest {
 protected:
  void TearDown() override {
    frame_.reset();
    test::WindowTest::TearDown();
  }
  CMainFrame& Show(int scale) {
    test::SetDesktopScale(scale);
    frame_ = std::make_unique<CMainFrame>(&document_);
    frame_->show();
    return *frame_;
  }

  COrvanetravelDoc document_;
  std::unique_ptr<CMainFrame> frame_;
};

TEST_F(DesktopScaleTest, ToolbarShowsItsOwnBackgroundAroundEachPicture) {
  QToolBar* bar = Show(1).CommandBar();
  const QImage shot = test::Grab(bar);
  const QList<QAction*> actions = bar->actions();
  ASSERT_EQ(actions.size(), 5);
  // Time Information is enabled; every button draws its picture at the same place.
  const QPoint offset = PictureOffset(test::Grab(bar->widgetForAction(actions[4])), Cell(4));
  ASSERT_NE(offset, QPoint(-1, -1));
  const int clearX = bar->width() - 3;  // past the last button
  for (int index = 0; index < 5; ++index) {
    const QWidget* button = bar->widgetForAction(actions[index]);
    const QImage cell = Cell(index);
    int clear = 0;
    for (int y = 0; y < cell.height(); ++y)
      for (int x = 0; x < cell.width(); ++x) {
        if (qAlpha(cell.pixel(x, y)) != 0) continue;
        ++clear;
        const QPoint at = button->geometry().topLeft() + offset + QPoint(x, y);
        ASSERT_EQ(test::PixelName(shot, at.x(), at.y()), test::PixelName(shot, clearX, at.y()))
            << "button " << index << " at " << x << "," << y
            << (actions[index]->isEnabled() ? " (enabled)" : " (disabled)");
      }
    EXPECT_GT(clear, 20) << index;
  }
}

TEST_F(DesktopScaleTest, MapMarkerAndDottedOutlinesAreWholeSquares) {
  CMainFrame& frame = Show(kScale);
  EXPECT_EQ(frame.View()->size(), QSize(240, 268)) << "layout stays in handheld pixels";
  const QImage image = GrabDevicePixels(frame.View());
  ASSERT_EQ(image.size(), QSize(240, 268) * kScale);
  EXPECT_EQ(BlurredPixels(image, QRect(0, 0, 240, 120)), 0) << "map, its frame and the marker";
  // The dotted outline of the first value box, one handheld pixel per dot.
  EXPECT_EQ(BlurredPixels(image, QRect(90, 140, 140, 1)), 0);
  EXPECT_EQ(BlurredPixels(image, QRect(229, 140, 1, 16)), 0);
  EXPECT_EQ(QColor(image.pixel(90 * kScale + 1, 140 * kScale + 2)), QColor(Qt::black));
  EXPECT_EQ(QColor(image.pixel(91 * kScale + 1, 140 * kScale + 2)), QColor(Qt::white));
}

TEST_F(DesktopScaleTest, ToolbarPicturesAreEnlargedPixelForPixel) {
  QToolBar* bar = Show(kScale).CommandBar();
  const QImage image = GrabDevicePixels(bar);
  const QList<QAction*> actions = bar->actions();
  QWidget* timeInfo = bar->widgetForAction(actions[4]);
  const QImage cell = Cell(4);
  // Found at scale 1: the handheld pixel at which each picture starts.
  QImage reduced =
      image.scaled(image.size() / kScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  const QPoint offset = PictureOffset(reduced.copy(timeInfo->geometry()), cell);
  ASSERT_NE(offset, QPoint(-1, -1));
  // The see-through pixels show the toolbar's gradient, drawn at device resolution.
  for (int index = 0; index < actions.size(); ++index) {
    const QRect picture(bar->widgetForAction(actions[index])->geometry().topLeft() + offset,
                        QSize(kToolbarImageSize, kToolbarImageSize));
    EXPECT_EQ(BlurredPixels(image, picture, Cell(index)), 0)
        << actions[index]->toolTip().toStdString();
  }
}

struct FocusCase {
  const char* what;
  WinRect rect;
};

class FocusRectTest : public testing::TestWithParam<FocusCase> {};

// Every other pixel of the border, where x + y is even, is inverted; at a scale each
// such pixel is a whole square of device pixels and nothing else changes.
TEST_P(FocusRectTest, InvertsEveryOtherBorderPixelAtEveryScale) {
  const WinRect r = GetParam().rect;
  for (const int scale : {1, kScale}) {
    QImage image(QSize(250, 170) * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(scale);
    {
      QPainter painter(&image);
      PaintDc dc(painter);
      dc.DrawFocusRect(r);
    }
    for (int y = 0; y < 170; ++y)
      for (int x = 0; x < 250; ++x) {
        const bool border = x >= r.left && x < r.right && y >= r.top && y < r.bottom &&
                            (x == r.left || x == r.right - 1 || y == r.top || y == r.bottom - 1);
        const QRgb expected = border && (x + y) % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        for (int dy = 0; dy < scale; ++dy)
          for (int dx = 0; dx < scale; ++dx)
            ASSERT_EQ(image.pixel(x * scale + dx, y * scale + dy) | 0xFF000000, expected)
                << "scale " << scale << " at " << x << "," << y;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Rects, FocusRectTest,
                         testing::Values(FocusCase{"value box", {90, 140, 230, 156}},
                                         FocusCase{"odd corner", {7, 4, 20, 11}},
                                         FocusCase{"one column", {3, 3, 4, 10}},
                                         FocusCase{"one row", {5, 6, 12, 7}},
                                         FocusCase{"two by two", {0, 0, 2, 2}},
                                         FocusCase{"empty", {9, 9, 9, 20}}),
                         test::NameFromWhat());

struct IconCase {
  const char* what;
  int icon;
};

class IconScaleTest : public testing::TestWithParam<IconCase> {};

TEST_P(IconScaleTest, SwatchIsEnlargedByWholeFactors) {
  const QImage source = QImage(u":/icons/"_s + QString::number(GetParam().icon))
                            .convertToFormat(QImage::Format_ARGB32);
  const QIcon icon = LoadIconResource(GetParam().icon);
  for (const int scale : {1, 2, 3, 5}) {
    const QImage shown =
        icon.pixmap(QSize(32, 32), scale).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), QSize(32, 32) * scale) << scale;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        ASSERT_EQ(shown.pixel(x, y), source.pixel(x / scale, y / scale))
            << "scale " << scale << " at " << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Swatches, IconScaleTest,
                         testing::Values(IconCase{"BLUE", 194}, IconCase{"WHITE", 199},
                                         IconCase{"DARK BLUE", 205}),
                         test::NameFromWhat());

TEST(ProgramIconTest, CarriesEveryDrawnSize) {
  const QList<QSize> sizes = LoadIconResource(kAppIcon).availableSizes();
  for (const int size : {16, 32, 48, 64, 128, 256})
    EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

}  // namespace
}  // namespace quorlith
