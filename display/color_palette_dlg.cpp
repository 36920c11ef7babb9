#include "display/color_palette_dlg.h"

#include <QListWidget>

#include "display/color_choices.h"
#include "display/colors.h"
#include "platform/resources.h"

namespace quorlith {
namespace {

const QSize kSwatchCell(54, 64);

}  // namespace

CColorPaletteDlg::CColorPaletteDlg(QWidget* parent)
    : CPaintedDialog(kTemplate, parent),
      swatches_(ControlAs<QListWidget>(kSwatchList)),
      chosen_(kNoColorChoice) {
  OnInitDialog();
}

void CColorPaletteDlg::OnInitDialog() {
  // Four swatches a row, each name on at most two lines: all eleven fit, and without a
  // scroll bar kept in reserve the fourth column has room.
  swatches_->setGridSize(kSwatchCell);
  swatches_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int i = 0; i < kPaletteSize; ++i) {
    const PaletteEntry& entry = ColorPalette[size_t(i)];
    const int row = AddString(kSwatchList, QString::fromUtf16(entry.name));
    QListWidgetItem* item = swatches_->item(row);
    item->setIcon(LoadIconResource(entry.iconId));
    item->setData(Qt::UserRole, i);
  }
}

void CColorPaletteDlg::OnOK() {
  const QList<QListWidgetItem*> selected = swatches_->selectedItems();
  if (!selected.isEmpty()) chosen_ = selected.first()->data(Qt::UserRole).toInt();
  accept();
}

void CColorPaletteDlg::OnCommand(int id) {
  if (id == 1)
    OnOK();
  else
    CPaintedDialog::OnCommand(id);
}

}  // namespace quorlith
