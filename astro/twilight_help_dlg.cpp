/*
 * Paints fixed help lines from a table, each at its own height, in the header or the text colour.
 */
#include "astro/twilight_help_dlg.h"

#include "display/colors.h"
#include "platform/paint.h"

namespace quorlith {
namespace {

const struct {
  int y;
  const char16_t* text;
  // Picks the colour only; the position does not depend on it.
  bool header;
} kLines[] = {
    {10, u"The following are different twilight", false},
    {30, u"angles methods to calculate Dawn/Dusk:", false},
    {50, u"1.Astronomical Twilight:", true},
    {70, u"When it is dark and no twilight remains", true},
    {90, u"2.Civil Twilight:", true},
    {110, u"Lighting up time, bright stars visible.", false},
    {130, u"3.Nautical Twilight:", true},
    {150, u"The horizon at sea isn't clearly visible", false},
};

constexpr int kLineX = 10;

}  // namespace

CTwilightHelpDlg::CTwilightHelpDlg(QWidget* parent) : CPaintedDialog(kTemplate, parent) {}

void CTwilightHelpDlg::Paint(PaintDc& dc) {
  for (const auto& line : kLines) {
    // Set anew for each line because neighbours can differ: y 90 uses the header colour, y 110 the
    // text colour.
    dc.SetTextColor(line.header ? DisplayColors().header : DisplayColors().text);
    dc.TextOut(kLineX, line.y, QString::fromUtf16(line.text));
  }
}

}  // namespace quorlith
