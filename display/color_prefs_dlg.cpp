#include "display/color_prefs_dlg.h"

#include "display/color_choices.h"
#include "display/color_palette_dlg.h"

namespace quorlith {

CColorPrefsDlg::CColorPrefsDlg(QWidget* parent) : CPaintedDialog(kTemplate, parent) {}

void CColorPrefsDlg::ChooseColor(int& pending) {
  CColorPaletteDlg palette(this);
  palette.exec();
  // A palette closed with Cancel answers "none", which clears an earlier choice.
  pending = palette.ChosenIndex();
}

void CColorPrefsDlg::OnOK() {
  if (ApplyPendingColors(this)) accept();
}

void CColorPrefsDlg::reject() {
  // Whatever way the visit ends without OK, its choices must not reach a later OK.
  DiscardPendingColors();
  CPaintedDialog::reject();
}

void CColorPrefsDlg::OnCommand(int id) {
  PendingColors& pending = PendingColorChoices();
  switch (id) {
    case kBackgroundButton:
      ChooseColor(pending.background);
      break;
    case kTextButton:
      ChooseColor(pending.text);
      break;
    case kHeaderButton:
      ChooseColor(pending.header);
      break;
    case 1:
      OnOK();
      break;
    default:
      CPaintedDialog::OnCommand(id);
  }
}

}  // namespace quorlith
