/*
 * Shows the size rows of the category picked in a combo. The combo's row number is the index into
 * SizeTables, so SizeCategories and SizeTables must keep the same order.
 */
#include "tools/shopping_dlg.h"

#include <QComboBox>

#include "display/colors.h"
#include "display/painted_text.h"
#include "platform/list_box.h"
#include "tools/clothing_sizes.h"

namespace quorlith {
namespace {

const PaintedLabel kLabels[] = {
    {10, 40, u"Select Category: "},
    {10, 70, u"Size Conversions: "},
    {10, 220, u"*For Guideline Only"},
};

}  // namespace

CShoppingDlg::CShoppingDlg(QWidget* parent)
    : CPaintedDialog(kTemplate, parent),
      sizes_(ControlAs<ListBox>(kSizeList)),
      category_(ControlAs<QComboBox>(kCategoryCombo)) {
  sizes_->setSelectionMode(QAbstractItemView::NoSelection);
  OnInitDialog();
  connect(category_, &QComboBox::activated, this, &CShoppingDlg::OnSelEndOk);
}

void CShoppingDlg::OnInitDialog() {
  for (const char16_t* name : SizeCategories) AddString(kCategoryCombo, QString::fromUtf16(name));
  category_->setCurrentIndex(0);
  ShowRows(0);
}

void CShoppingDlg::OnSelEndOk() {
  // ShowRows only appends, so the previous category's rows must go first.
  sizes_->clear();
  const int category = category_->currentIndex();
  // A combo without a selection gives -1; that or an index past the tables shows the first
  // category instead of reading outside SizeTables.
  ShowRows(category >= 0 && category < int(SizeTables.size()) ? category : 0);
}

void CShoppingDlg::ShowRows(int category) {
  for (const char16_t* row : SizeTables[category]) AddString(kSizeList, QString::fromUtf16(row));
}

void CShoppingDlg::Paint(PaintDc& dc) {
  PaintLabels(dc, kLabels, DisplayColors().header);
}

}  // namespace quorlith
