/*
 * Paints the phone values of the current city as labelled rows, loading them once per paint so
 * that all rows come from the same load.
 */
#include "tools/phone_info_dlg.h"

#include "display/painted_text.h"
#include "platform/paint.h"
#include "tools/phone_info.h"

namespace quorlith {
namespace {

constexpr int kFirstRowY = 10;
constexpr int kRowStep = 30;
constexpr int kValueBoxLeft = 100;

}  // namespace

CPhoneInfoDlg::CPhoneInfoDlg(QWidget* parent) : CPaintedDialog(kTemplate, parent) {}

void CPhoneInfoDlg::Paint(PaintDc& dc) {
  const PhoneInfoValues values = LoadPhoneInfo();
  // Row i starts at y = 10 + 30 * i, which puts the eighth at 220.
  for (int i = 0; i < kPhoneInfoRows; ++i)
    PaintValueRow(dc, kFirstRowY + kRowStep * i, QString::fromUtf16(PhoneInfoLabels[i]), values[i],
                  kValueBoxLeft);
}

}  // namespace quorlith
