/*
 * Paints the seven labels and values as rows 30 pixels apart starting at y 10, so the last one, i
 * = 6, lands at 10 + 30 * 6 = 190.
 */
#include "astro/time_info_dlg.h"

#include "astro/time_info.h"
#include "display/painted_text.h"
#include "platform/paint.h"

namespace quorlith {
namespace {

constexpr int kFirstRowY = 10;
constexpr int kRowStep = 30;

}  // namespace

CTimeInfoDlg::CTimeInfoDlg(QWidget* parent) : CPaintedDialog(kTemplate, parent) {}

void CTimeInfoDlg::Paint(PaintDc& dc) {
  const TimeInfoValues values = LoadTimeInfo();
  for (int i = 0; i < kTimeInfoRows; ++i)
    PaintValueRow(dc, kFirstRowY + kRowStep * i, QString::fromUtf16(TimeInfoLabels[i]), values[i]);
}

}  // namespace quorlith
