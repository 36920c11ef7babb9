#include "app/about_dlg.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/about_texts.h"
#include "display/colors.h"
#include "display/painted_text.h"
#include "platform/paint.h"

namespace quorlith {
namespace {

const PaintedLabel kLines[] = {
    {40, 20, u"Quorlith"},
    {40, 40, kAboutLegal},
    {40, 60, kAboutMaker},
};
// The documents' location, kept as far from the right edge as from the left, then
// the data attribution.
constexpr QPoint kDocsLine{10, 80};
constexpr QPoint kDataLine{10, 100};

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CPaintedDialog(kTemplate, parent) {}

void CAboutDlg::Paint(PaintDc& dc) {
  PaintLabels(dc, kLines, DisplayColors().text);
  dc.TextOut(kDocsLine.x(), kDocsLine.y(),
             FittedLine(AboutDocsLine(), width() - 2 * kDocsLine.x()));
  dc.TextOut(kDataLine.x(), kDataLine.y(), QString::fromUtf16(kAboutData));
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
