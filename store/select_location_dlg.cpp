/*
 * Command 1 hands the selected city, if there is one, to ChooseLocation and accepts the dialog;
 * other commands go to the base class.
 */
#include "store/select_location_dlg.h"

#include "store/location_choice.h"

namespace quorlith {

CSelectLocationDlg::CSelectLocationDlg(QWidget* parent)
    : CCityListDlg(kTemplate, kCityList, parent) {}

void CSelectLocationDlg::OnOK() {
  if (const std::optional<QString> row = SelectedCity()) ChooseLocation(*row);
  accept();
}

void CSelectLocationDlg::OnCommand(int id) {
  if (id == 1)
    OnOK();
  else
    CCityListDlg::OnCommand(id);
}

}  // namespace quorlith
