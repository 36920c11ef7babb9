#include "app/about_box_dlg.h"

#include "app/about_paint.h"

namespace quorlith {

CAboutBoxDlg::CAboutBoxDlg(QWidget* parent) : CPaintedDialog(kTemplate, parent) {}

void CAboutBoxDlg::Paint(PaintDc& dc) {
  PaintAboutLines(dc, {70, u"Quorlith V3.0", 30}, width());
}

}  // namespace quorlith
