#include "app/about_dlg.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/about_texts.h"

namespace quorlith {
namespace {

const PaintedLabel kLines[] = {
    {40, 20, u"Quorlith"}, {40, 40, kAboutLegal}, {40, 60, kAboutMaker},
    {10, 80, kAboutWeb},   {10, 100, kAboutMail},
};

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CPaintedDialog(kTemplate, parent) {}

void CAboutDlg::Paint(PaintDc& dc) {
  PaintLabels(dc, kLines, DisplayColors().text);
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
  const QRect area =
      owner ? owner->frameGeometry() : (screen() ? screen()->availableGeometry() : QRect());
  if (area.isValid()) move(area.center() - rect().center());
  CPaintedDialog::showEvent(event);
}

}  // namespace quorlith
