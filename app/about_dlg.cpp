/*
 * Shows the small about box: the shared about lines at narrow indents, closed by its own OK button
 * and moved over its owner each time it is shown.
 */
#include "app/about_dlg.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/about_paint.h"

namespace quorlith {

CAboutDlg::CAboutDlg(QWidget* parent) : CPaintedDialog(kTemplate, parent) {}

void CAboutDlg::Paint(PaintDc& dc) {
  PaintAboutLines(dc, {40, u"Quorlith", 10}, width());
}

void CAboutDlg::OnCommand(int id) {
  if (id == kOkButton)
    accept();
  else
    CPaintedDialog::OnCommand(id);
}

void CAboutDlg::showEvent(QShowEvent* event) {
  // Centred on its owner, or on the screen when it has none.
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  // A null screen() leaves the rectangle invalid, and the dialog then stays where it is.
  const QRect area =
      owner ? owner->frameGeometry() : (screen() ? screen()->availableGeometry() : QRect());
  if (area.isValid()) move(area.center() - rect().center());
  CPaintedDialog::showEvent(event);
}

}  // namespace quorlith
