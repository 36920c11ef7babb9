/*
 * Fills a list with the cities as the dialog is built and preselects the current one, for derived
 * dialogs to read back.
 */
#include "store/city_list_dlg.h"

#include "display/colors.h"
#include "display/painted_text.h"
#include "platform/list_box.h"
#include "store/city_controls.h"

namespace quorlith {
namespace {

const PaintedLabel kLabels[] = {
    {10, 20, u"Select City: "},
};

}  // namespace

CCityListDlg::CCityListDlg(int templateId, int listId, QWidget* parent)
    : CPaintedDialog(templateId, parent), cities_(ControlAs<ListBox>(listId)) {
  // Runs inside the base constructor, so the list is filled before a derived constructor's body
  // starts.
  OnInitDialog();
}

void CCityListDlg::OnInitDialog() {
  SelectCurrentCityRow(cities_, FillCityListBox(cities_));
}

std::optional<QString> CCityListDlg::SelectedCity() const {
  return SelectedRowText(cities_);
}

void CCityListDlg::Paint(PaintDc& dc) {
  PaintLabels(dc, kLabels, DisplayColors().header);
}

}  // namespace quorlith
