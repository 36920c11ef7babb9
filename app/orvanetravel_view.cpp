#include "app/orvanetravel_view.h"

#include <QPainter>

#include "app/home_values.h"
#include "display/colors.h"
#include "platform/paint.h"
#include "platform/resources.h"
#include "res/menu_resources.h"

namespace quorlith {
namespace {

constexpr WinRect kMapRect{0, 0, 240, 120};
constexpr int kFirstRowTop = 140;
constexpr int kRowStep = 20;
constexpr int kLabelX = 10;
constexpr int kValueLeft = 90;
constexpr int kValueRight = 230;
constexpr int kValueHeight = 16;
constexpr int kMarkerSize = 5;

}  // namespace

COrvanetravelView::COrvanetravelView(COrvanetravelDoc* document, QWidget* parent)
    : QWidget(parent), document_(document) {
  setFixedSize(kWidth, kHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFont(SystemFont());
}

void COrvanetravelView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintDc dc(painter);
  OnDraw(dc);
}

void COrvanetravelView::OnDraw(PaintDc& dc) {
  const DisplayColorSet& colors = DisplayColors();
  dc.FillSolidRect({0, 0, width(), height()}, colors.background);
  dc.SetTextColor(colors.text);

  EnsureCurrentCity();
  const HomeValues home = LoadHomeValues();
  markerX_ = home.markerX;
  markerY_ = home.markerY;

  dc.PatternRectangle(kMapRect, LoadBitmapResource(kWorldMapBitmap));
  dc.Rectangle({markerX_, markerY_, markerX_ + kMarkerSize, markerY_ + kMarkerSize},
               Rgb{255, 0, 0});

  for (int k = 0; k < kHomeRowCount; ++k) {
    const int top = kFirstRowTop + kRowStep * k;
    dc.SetTextColor(colors.header);
    dc.TextOut(kLabelX, top, QString::fromUtf16(kHomeRowLabels[k]));
    const WinRect box{kValueLeft, top, kValueRight, top + kValueHeight};
    dc.DrawFocusRect(box);
    dc.SetTextColor(colors.text);
    dc.DrawTextInBox(box, home.values[k]);
  }
}

}  // namespace quorlith
