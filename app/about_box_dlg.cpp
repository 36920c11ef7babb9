#include "app/about_box_dlg.h"

#include "app/about_texts.h"

namespace quorlith {
namespace {

const PaintedLabel kLines[] = {
    {70, 20, u"Quorlith V3.0"}, {70, 40, kAboutLegal}, {70, 60, kAboutMaker},
    {30, 80, kAboutWeb},        {30, 100, kAboutMail},
};

}  // namespace

CAboutBoxDlg::CAboutBoxDlg(QWidget* parent) : CPaintedDialog(kTemplate, parent) {}

void CAboutBoxDlg::Paint(PaintDc& dc) {
  PaintLabels(dc, kLines, DisplayColors().text);
}

}  // namespace quorlith
