#pragma once
// The shape Select Location and Delete City share: a list of every city, opened on the
// current location's row, under the painted label "Select City: ".

#include <optional>

#include "display/painted_dialog.h"

namespace quorlith {

class ListBox;

class CCityListDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  ListBox* Cities() const { return cities_; }

 protected:
  CCityListDlg(int templateId, int listId, QWidget* parent);
  void Paint(PaintDc& dc) override;
  // The selected row's text; std::nullopt when no row is selected.
  std::optional<QString> SelectedCity() const;

 private:
  void OnInitDialog();

  ListBox* cities_;
};

}  // namespace quorlith
