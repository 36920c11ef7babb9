#include "app/about_box_dlg.h"

#include "app/about_texts.h"
#include "display/colors.h"
#include "platform/paint.h"

namespace quorlith {
namespace {

const struct {
  int x, y;
  const char16_t* text;
} kLines[] = {
    {70, 20, u"Quorlith V3.0"}, {70, 40, kAboutLegal}, {70, 60, kAboutMaker},
    {30, 80, kAboutWeb},        {30, 100, kAboutMail},
};

}  // namespace

CAboutBoxDlg::CAboutBoxDlg(QWidget* parent) : CPaintedDialog(kTemplate, parent) {}

void CAboutBoxDlg::Paint(PaintDc& dc) {
  dc.SetTextColor(DisplayColors().text);
  for (const auto& line : kLines) dc.TextOut(line.x, line.y, QString::fromUtf16(line.text));
}

}  // namespace quorlith
