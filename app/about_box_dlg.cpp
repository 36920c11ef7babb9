#include "app/about_box_dlg.h"

#include "app/about_paint.h"
#include "app/about_texts.h"
#include "platform/paint.h"

namespace quorlith {

CAboutBoxDlg::CAboutBoxDlg(QWidget* parent)
    : CPaintedDialog(kTemplate, parent),
      zoneRulesLine_(AboutZoneRulesLine()),
      currencyRatesLine_(AboutCurrencyRatesLine()) {}

void CAboutBoxDlg::Paint(PaintDc& dc) {
  constexpr int kTextX = 30;
  PaintAboutLines(dc, {70, u"Quorlith V3.0", kTextX}, width());
  // How old the zone rules and the currency rates are, below the data attribution.
  dc.TextOut(kTextX, 120, zoneRulesLine_);
  dc.TextOut(kTextX, 140, currencyRatesLine_);
}

}  // namespace quorlith
