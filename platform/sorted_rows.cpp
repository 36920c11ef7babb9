#include "platform/sorted_rows.h"

#include <QComboBox>
#include <QListWidget>
#include <QStringListModel>
#include <QVariant>
#include <algorithm>

#include "platform/list_box.h"
#include "platform/picker_combo.h"
#include "platform/row_order.h"

namespace quorlith {
namespace {

constexpr char kSortedProperty[] = "quorlithSorted";

// First index whose text orders after text: binary search over the rows as shown.
template <typename TextAt>
int UpperBound(int rows, const QString& text, TextAt textAt) {
  int low = 0;
  int high = rows;
  while (low < high) {
    const int mid = low + (high - low) / 2;
    if (!RowTextOrdersBefore(text, textAt(mid))) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return low;
}

}  // namespace

void SetSortedStyle(QWidget* control, bool sorted) {
  control->setProperty(kSortedProperty, sorted);
}

bool HasSortedStyle(const QWidget* control) {
  return control->property(kSortedProperty).toBool();
}

int AddRow(QComboBox* combo, const QString& text) {
  int index = combo->count();
  if (HasSortedStyle(combo)) {
    index = UpperBound(combo->count(), text, [combo](int i) { return combo->itemText(i); });
  }
  combo->insertItem(index, text);
  return index;
}

void SetRows(QComboBox* combo, const QStringList& rows) {
  // The combo's own item model costs an item, a variant and a signal per row to fill and
  // as much again to free; a string list model holds the (shared) list itself. Rows
  // added later one by one go into it as into any model.
  if (auto* list = qobject_cast<QStringListModel*>(combo->model())) {
    list->setStringList(rows);
    // As a combo that gets its first rows, it shows the first.
    if (combo->currentIndex() < 0 && !rows.isEmpty()) combo->setCurrentIndex(0);
    return;
  }
  combo->setModel(new QStringListModel(rows, combo));
}

void AddRowsToEach(std::span<QComboBox* const> combos, QStringList texts) {
  const auto takesSorted = [](QComboBox* combo) {
    return HasSortedStyle(combo) && combo->count() == 0;
  };
  // When no combo wants the texts as they came, they are sorted in place, not copied.
  const bool onlySorted = std::all_of(combos.begin(), combos.end(), takesSorted);
  QStringList sorted;
  for (QComboBox* combo : combos) {
    if (!takesSorted(combo)) {
      AddRows(combo, texts);
      continue;
    }
    if (sorted.isEmpty()) sorted = SortedRows(onlySorted ? std::move(texts) : texts);
    SetRows(combo, sorted);
  }
}

QComboBox* NewListCombo(QWidget* parent) {
  auto* combo = new PickerCombo(parent);
  combo->setModel(new QStringListModel(combo));
  return combo;
}

void AddRows(QComboBox* combo, const QStringList& texts) {
  if (combo->count() == 0) return SetRows(combo, HasSortedStyle(combo) ? SortedRows(texts) : texts);
  if (!HasSortedStyle(combo)) return combo->addItems(texts);
  for (const QString& text : texts) AddRow(combo, text);
}

int AddRow(QListWidget* list, const QString& text) {
  int index = list->count();
  if (HasSortedStyle(list)) {
    index = UpperBound(list->count(), text, [list](int i) { return list->item(i)->text(); });
  }
  list->insertItem(index, text);
  return index;
}

int AddRow(ListBox* list, const QString& text) {
  int index = list->count();
  if (HasSortedStyle(list)) {
    const QStringList rows = list->rows();
    index = UpperBound(int(rows.size()), text, [&rows](int i) { return rows.at(i); });
  }
  list->insertRow(index, text);
  return index;
}

void AddRows(ListBox* list, const QStringList& texts) {
  if (list->count() == 0) return list->setRows(HasSortedStyle(list) ? SortedRows(texts) : texts);
  for (const QString& text : texts) AddRow(list, text);
}

QStringList RowTexts(const QComboBox* combo) {
  if (const auto* list = qobject_cast<const QStringListModel*>(combo->model()))
    return list->stringList();
  QStringList rows;
  rows.reserve(combo->count());
  for (int i = 0; i < combo->count(); ++i) rows << combo->itemText(i);
  return rows;
}

}  // namespace quorlith
