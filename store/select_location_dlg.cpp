/*
 * Command 1 is OK: it passes the selected row to ChooseLocation and stays open if that returns
 * false; without a selection it just closes.
 */
#include "store/select_location_dlg.h"

#include "store/location_choice.h"

namespace quorlith {

CSelectLocationDlg::CSelectLocationDlg(QWidget* parent)
    : CCityListDlg(kTemplate, kCityList, parent) {}

void CSelectLocationDlg::OnOK() {
  const std::optional<QString> row = SelectedCity();
  if (row && !ChooseLocation(this, *row)) return;
  accept();
}

void CSelectLocationDlg::OnCommand(int id) {
  if (id == 1)
    OnOK();
  else
    CCityListDlg::OnCommand(id);
}

}  // namespace quorlith
