/*
 * Lets the user pick a date and hands it to ChangeWorkingDate when OK arrives; that call's answer
 * decides whether the dialog closes.
 */
#include "store/change_date_dlg.h"

#include <QDateTimeEdit>

#include "display/colors.h"
#include "display/painted_text.h"
#include "platform/date_picker.h"
#include "store/working_date.h"

namespace quorlith {
namespace {

const PaintedLabel kLabels[] = {
    {10, 25, u"Change Date: "},
};

}  // namespace

CChangeDateDlg::CChangeDateDlg(QWidget* parent)
    : CPaintedDialog(kTemplate, parent), picker_(ControlAs<QDateTimeEdit>(kDatePicker)) {}

void CChangeDateDlg::OnOK() {
  // A false answer skips accept(), so the dialog stays open for another try.
  if (ChangeWorkingDate(this, PickerSystemTime(*picker_))) accept();
}

void CChangeDateDlg::OnCommand(int id) {
  if (id == 1)
    OnOK();
  else
    CPaintedDialog::OnCommand(id);
}

void CChangeDateDlg::Paint(PaintDc& dc) {
  PaintLabels(dc, kLabels, DisplayColors().header);
}

}  // namespace quorlith
