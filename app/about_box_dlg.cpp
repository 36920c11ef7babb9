#include "app/about_box_dlg.h"

#include "app/about_texts.h"
#include "display/colors.h"
#include "display/painted_text.h"
#include "platform/paint.h"

namespace quorlith {
namespace {

const PaintedLabel kLines[] = {
    {70, 20, u"Quorlith V3.0"},
    {70, 40, kAboutLegal},
    {70, 60, kAboutMaker},
};
// The documents' location, kept as far from the right edge as from the left, then
// the data attribution.
constexpr QPoint kDocsLine{30, 80};
constexpr QPoint kDataLine{30, 100};

}  // namespace

CAboutBoxDlg::CAboutBoxDlg(QWidget* parent) : CPaintedDialog(kTemplate, parent) {}

void CAboutBoxDlg::Paint(PaintDc& dc) {
  PaintLabels(dc, kLines, DisplayColors().text);
  dc.TextOut(kDocsLine.x(), kDocsLine.y(),
             FittedLine(AboutDocsLine(), width() - 2 * kDocsLine.x()));
  dc.TextOut(kDataLine.x(), kDataLine.y(), QString::fromUtf16(kAboutData));
}

}  // namespace quorlith
