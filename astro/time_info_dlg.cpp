#include "astro/time_info_dlg.h"

#include "astro/time_info.h"
#include "display/colors.h"
#include "platform/paint.h"

namespace quorlith {
namespace {

constexpr int kLabelX = 10;
constexpr int kFirstRowY = 10;
constexpr int kRowStep = 30;
constexpr int kBoxLeft = 90;
constexpr int kBoxRight = 230;
constexpr int kBoxHeight = 16;

}  // namespace

CTimeInfoDlg::CTimeInfoDlg(QWidget* parent) : CPaintedDialog(kTemplate, parent) {}

void CTimeInfoDlg::Paint(PaintDc& dc) {
  dc.SetTextColor(DisplayColors().header);
  const TimeInfoValues values = LoadTimeInfo();
  for (int i = 0; i < kTimeInfoRows; ++i) {
    const int y = kFirstRowY + kRowStep * i;
    dc.SetTextColor(DisplayColors().header);
    dc.TextOut(kLabelX, y, QString::fromUtf16(TimeInfoLabels[i]));
    const WinRect box{kBoxLeft, y, kBoxRight, y + kBoxHeight};
    dc.DrawFocusRect(box);
    dc.SetTextColor(DisplayColors().text);
    dc.DrawTextInBox(box, values[i]);
  }
}

}  // namespace quorlith
