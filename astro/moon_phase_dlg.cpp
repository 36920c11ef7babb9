#include "astro/moon_phase_dlg.h"

#include <QDateTimeEdit>
#include <algorithm>

#include "astro/moon_format.h"
#include "display/colors.h"
#include "platform/date_picker.h"
#include "platform/paint.h"
#include "platform/resources.h"

namespace quorlith {
namespace {

constexpr WinRect kFrame{20, 70, 230, 220};
// Drawn after the frame, over its top edge, which stops this far from it each side: the
// picture stands in a gap of the edge, as a frame's caption does, instead of the edge
// running into it.
constexpr WinRect kPicture{100, 50, 150, 100};
constexpr int kPictureGap = 3;
constexpr int kLabelX = 25;
constexpr int kValueX = 105;
// Pairs by index with kLabels and with the array from FormatMoonValues; a further row means
// extending all three and the count of 5 in both loops of Paint.
constexpr int kRowY[] = {110, 130, 150, 170, 190};
constexpr const char16_t* kLabels[] = {u"Moon Age:", u"Moon Phase:", u"% Luminated:", u"Lunation:",
                                       u"Moon/Earth:"};

}  // namespace

CMoonPhaseDlg::CMoonPhaseDlg(QWidget* parent) : CPaintedDialog(kTemplate, parent) {
  // The frame's right edge is the template's; on the handheld's screen it stood clear
  // of the window's edge.
  setFixedSize(std::max(width(), kHandheldScreenWidth), height());
  // The picker opened on the device's date and time when it was built; only changes
  // made from here on repaint.
  if (auto* picker = ControlAs<QDateTimeEdit>(kDatePicker))
    connect(picker, &QDateTimeEdit::dateTimeChanged, this, &CMoonPhaseDlg::OnDateTimeChange);
}

void CMoonPhaseDlg::OnDateTimeChange() {
  // This only queues a paint, so several changes in quick succession can end in a single
  // recalculation.
  update(rect());
}

void CMoonPhaseDlg::Paint(PaintDc& dc) {
  const DisplayColorSet& colors = DisplayColors();
  dc.SetTextColor(colors.header);
  dc.TextOut(20, 20, QStringLiteral("Date:"));

  dc.SetTextColor(colors.text);
  dc.DrawFrame(kFrame);
  dc.FillSolidRect(
      {kPicture.left - kPictureGap, kFrame.top, kPicture.right + kPictureGap, kFrame.top + 1},
      colors.background);
  dc.SetTextColor(colors.text);
  for (int row = 0; row < 5; ++row)
    dc.TextOut(kLabelX, kRowY[row], QString::fromUtf16(kLabels[row]));

  if (const auto* picker = ControlAs<QDateTimeEdit>(kDatePicker))
    picked_ = PickerSystemTime(*picker);
  report_ = BuildMoonReport(picked_.wYear, picked_.wMonth, picked_.wDay, picked_.wHour,
                            picked_.wMinute, picked_.wSecond);
  const std::array<QString, 5> values = FormatMoonValues(report_);
  for (int row = 0; row < 5; ++row) dc.TextOut(kValueX, kRowY[row], values[row]);

  const int bitmap = MoonPhaseBitmapId(values[1]);
  dc.PatternRectangle(kPicture, LoadBitmapResource(bitmap));
  dc.DescribePicture(kPicture, QStringLiteral("Moon"),
                     values[1] + QStringLiteral(", ") + values[2] + QStringLiteral(" luminated"));
}

}  // namespace quorlith
