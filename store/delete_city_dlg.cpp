/*
 * Routes command 1 to deleting the selected row and leaves other commands to the base list.
 */
#include "store/delete_city_dlg.h"

#include "store/location_choice.h"

namespace quorlith {

CDeleteCityDlg::CDeleteCityDlg(QWidget* parent) : CCityListDlg(kTemplate, kCityList, parent) {}

void CDeleteCityDlg::OnOK() {
  const std::optional<QString> row = SelectedCity();
  // With no row selected, the dialog closes and nothing is deleted.
  if (row && DeleteLocation(this, *row) == DeleteOutcome::KeepOpen) return;
  accept();
}

void CDeleteCityDlg::OnCommand(int id) {
  if (id == 1)
    OnOK();
  else
    CCityListDlg::OnCommand(id);
}

}  // namespace quorlith
