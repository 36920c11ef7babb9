/*
 * Passes the three entered texts unparsed to AddTwilightMethod and closes the dialog only when the
 * outcome is Close. Any other outcome leaves it open with the entries still in place.
 */
#include "astro/add_angles_dlg.h"

#include <QLineEdit>

#include "astro/twilight_methods.h"
#include "display/colors.h"
#include "display/painted_text.h"
#include "platform/paint.h"

namespace quorlith {
namespace {

const PaintedLabel kLabels[] = {
    {10, 30, u"Method Name"},
    {10, 70, u"Dawn Angle"},
    {10, 105, u"Dusk Angle"},
};

QString EditText(const CPaintedDialog& dialog, int id) {
  const auto* edit = dialog.ControlAs<QLineEdit>(id);
  // A control that is not found counts as empty text, so the caller needs no null check.
  return edit ? edit->text() : QString();
}

}  // namespace

CAddAnglesDlg::CAddAnglesDlg(QWidget* parent) : CPaintedDialog(kTemplate, parent) {}

void CAddAnglesDlg::OnOK() {
  const AddMethodOutcome outcome = AddTwilightMethod(
      this, EditText(*this, kNameEdit), EditText(*this, kDawnEdit), EditText(*this, kDuskEdit));
  if (outcome == AddMethodOutcome::Close) accept();
}

void CAddAnglesDlg::OnCommand(int id) {
  // Command 1 goes through OnOK above, so the entries are handled before the dialog can close;
  // other commands keep the base dialog's handling.
  if (id == 1)
    OnOK();
  else
    CPaintedDialog::OnCommand(id);
}

void CAddAnglesDlg::Paint(PaintDc& dc) {
  PaintLabels(dc, kLabels, DisplayColors().header);
}

}  // namespace quorlith
