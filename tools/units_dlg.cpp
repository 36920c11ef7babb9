/*
 * Runs the converter's dialog: a category picker fills two unit pickers, and a change to a picker
 * or to the typed value recomputes the result field. List positions serve directly as the indices
 * UnitsResultText takes, so the pickers must keep the order of the tables.
 */
#include "tools/units_dlg.h"

#include <QComboBox>
#include <QLineEdit>

#include "display/colors.h"
#include "display/painted_text.h"
#include "platform/edit_text.h"
#include "tools/units.h"

namespace quorlith {
namespace {

const PaintedLabel kLabels[] = {
    {10, 18, u"Category"},
    {10, 85, u"From Unit"},
    {10, 155, u"To Unit"},
};

}  // namespace

CUnitsDlg::CUnitsDlg(QWidget* parent)
    : CPaintedDialog(kTemplate, parent),
      category_(ControlAs<QComboBox>(kCategoryCombo)),
      result_(ControlAs<QLineEdit>(kResultEdit)),
      to_(ControlAs<QComboBox>(kToCombo)),
      value_(ControlAs<QLineEdit>(kValueEdit)),
      from_(ControlAs<QComboBox>(kFromCombo)) {
  // Runs before the signals are connected, so setting up the lists triggers no update.
  OnInitDialog();
  connect(category_, &QComboBox::activated, this, &CUnitsDlg::OnCategoryChange);
  connect(from_, &QComboBox::activated, this, &CUnitsDlg::UpdateUnitsResult);
  connect(to_, &QComboBox::activated, this, &CUnitsDlg::UpdateUnitsResult);
  connect(value_, &QLineEdit::textChanged, this, &CUnitsDlg::UpdateUnitsResult);
}

void CUnitsDlg::OnInitDialog() {
  for (const char16_t* name : UnitCategories) AddString(kCategoryCombo, QString::fromUtf16(name));
  category_->setCurrentIndex(0);
  FillUnitPickers(0);
}

// Indexes UnitNameTables unchecked: category must be 0 to 5, which OnCategoryChange tests first.
void CUnitsDlg::FillUnitPickers(int category) {
  for (QComboBox* picker : {from_, to_}) {
    picker->clear();
    const int id = picker == from_ ? kFromCombo : kToCombo;
    for (const char16_t* name : UnitNameTables[category]) AddString(id, QString::fromUtf16(name));
    picker->setCurrentIndex(0);
  }
}

void CUnitsDlg::OnCategoryChange() {
  const int category = category_->currentIndex();
  if (category >= 0 && category < int(UnitNameTables.size())) FillUnitPickers(category);
  // Selecting a row in code does not emit activated, so the refilled pickers need this explicit
  // refresh.
  UpdateUnitsResult();
}

void CUnitsDlg::UpdateUnitsResult() {
  SetEditText(result_, UnitsResultText(category_->currentIndex(), from_->currentIndex(),
                                       to_->currentIndex(), value_->text()));
}

void CUnitsDlg::Paint(PaintDc& dc) {
  PaintLabels(dc, kLabels, DisplayColors().header);
}

}  // namespace quorlith
