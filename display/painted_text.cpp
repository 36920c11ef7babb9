/*
 * Draws fixed label tables and value rows through a PaintDc, and shortens text to a pixel width;
 * PaintValueRow itself passes its value on unshortened.
 */
#include "display/painted_text.h"

#include <QFontMetrics>

#include "platform/paint.h"

namespace quorlith {
namespace {

constexpr int kRowLabelX = 10;
constexpr int kValueBoxRight = 230;
constexpr int kValueBoxHeight = 16;

}  // namespace

void PaintLabels(PaintDc& dc, std::span<const PaintedLabel> labels, Rgb color) {
  dc.SetTextColor(color);
  for (const PaintedLabel& label : labels)
    dc.TextOut(label.x, label.y, QString::fromUtf16(label.text));
}

QString FittedLine(const QString& text, int width) {
  return QFontMetrics(SystemFont()).elidedText(text, Qt::ElideMiddle, width);
}

void PaintValueRow(PaintDc& dc, int top, const QString& label, const QString& value, int boxLeft) {
  dc.SetTextColor(DisplayColors().header);
  dc.TextOut(kRowLabelX, top, label);
  // With top 40 and the default left edge of 90, the box runs from (90, 40) to (230, 56), 140
  // pixels wide.
  const WinRect box{boxLeft, top, kValueBoxRight, top + kValueBoxHeight};
  dc.DrawFocusRect(box);
  dc.SetTextColor(DisplayColors().text);
  dc.DrawTextInBox(box, value);
}

}  // namespace quorlith
