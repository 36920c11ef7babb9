/*
 * Paints the world map, the city marker and the fact rows from values read afresh in each OnDraw,
 * so a plain update() is enough to show a changed city. The marker position is kept from the
 * latest drawing and is 0, 0 until the first one.
 */
#include "app/orvanetravel_view.h"

#include <QPainter>

#include "app/home_values.h"
#include "display/colors.h"
#include "display/painted_text.h"
#include "platform/paint.h"
#include "platform/painted_accessibility.h"
#include "platform/resources.h"
#include "res/menu_resources.h"

namespace quorlith {
namespace {

constexpr WinRect kMapRect{0, 0, 240, 120};
constexpr int kFirstRowTop = 140;
constexpr int kRowStep = 20;
constexpr int kMarkerSize = 5;

}  // namespace

COrvanetravelView::COrvanetravelView(COrvanetravelDoc* document, QWidget* parent)
    : QWidget(parent), document_(document) {
  setFixedSize(kWidth, kHeight);
  // Qt does not clear the background with this set, so OnDraw has to fill the whole widget first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFont(SystemFont());
  MarkPaintedWindow(this);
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
  // Drawn after the map, which would cover it. The map starts at 0, 0, so map pixels are widget
  // pixels; a marker at x = 40 reaches from 40 to 45.
  dc.Rectangle({markerX_, markerY_, markerX_ + kMarkerSize, markerY_ + kMarkerSize},
               Rgb{255, 0, 0});

  for (int k = 0; k < kHomeRowCount; ++k)
    PaintValueRow(dc, kFirstRowTop + kRowStep * k, QString::fromUtf16(kHomeRowLabels[k]),
                  home.values[k]);
}

}  // namespace quorlith
