/*
 * Paints the lines both about boxes share at fixed heights from 20 to 100, so a box's own extra
 * lines start below that.
 */
#include "app/about_paint.h"

#include "app/about_texts.h"
#include "display/colors.h"
#include "display/painted_text.h"
#include "platform/paint.h"

namespace quorlith {

void PaintAboutLines(PaintDc& dc, const AboutLayout& layout, int width) {
  const PaintedLabel lines[] = {
      {layout.titleX, 20, layout.title},
      {layout.titleX, 40, kAboutLegal},
      {layout.titleX, 60, kAboutMaker},
  };
  PaintLabels(dc, lines, DisplayColors().text);
  // The indent counts on both sides: textX 30 in a width of 400 leaves 340 pixels.
  dc.TextOut(layout.textX, 80, FittedLine(AboutDocsLine(), width - 2 * layout.textX));
  dc.TextOut(layout.textX, 100, QString::fromUtf16(kAboutData));
}

}  // namespace quorlith
