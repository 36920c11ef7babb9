/*
 * Shows a string list in a list view, with the model as the sole holder of the rows. Row numbers
 * are turned into model indexes, while the current and the selected row are read back from the
 * view's selection state.
 */
#include "platform/list_box.h"

#include <QItemSelectionModel>
#include <QStringListModel>
#include <algorithm>

namespace quorlith {
namespace {

// A string list model whose rows can be chosen but not edited, dragged or dropped.
class ChoiceRowsModel final : public QStringListModel {
 public:
  using QStringListModel::QStringListModel;
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
  }
};

}  // namespace

ListBox::ListBox(QWidget* parent) : QListView(parent), rows_(new ChoiceRowsModel(this)) {
  setModel(rows_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int ListBox::count() const {
  return rows_->rowCount();
}

// A row out of range gives an invalid index and so an empty string.
QString ListBox::text(int row) const {
  return rows_->index(row, 0).data().toString();
}

QStringList ListBox::rows() const {
  return rows_->stringList();
}

void ListBox::setRows(const QStringList& rows) {
  rows_->setStringList(rows);
}

void ListBox::insertRow(int row, const QString& text) {
  // The model refuses a row below 0 or above the count; a row equal to the count appends. The new
  // row is empty until setData fills it.
  if (!rows_->insertRows(row, 1)) return;
  rows_->setData(rows_->index(row, 0), text);
}

void ListBox::clear() {
  rows_->setStringList({});
}

int ListBox::currentRow() const {
  return currentIndex().row();
}

void ListBox::setCurrentRow(int row) {
  setCurrentIndex(rows_->index(row, 0));
}

int ListBox::selectedRow() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return -1;
  int first = selected.first().row();
  // selectedIndexes promises no order, so the lowest row is searched for.
  for (const QModelIndex& index : selected) first = std::min(first, index.row());
  return first;
}

}  // namespace quorlith
