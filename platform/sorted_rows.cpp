#include "platform/sorted_rows.h"

#include <QComboBox>
#include <QListWidget>
#include <QStringListModel>
#include <QVariant>
#include <algorithm>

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

QComboBox* NewListCombo(QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setModel(new QStringListModel(combo));
  return combo;
}

void AddRows(QComboBox* combo, const QStringList& texts) {
  if (combo->count() == 0) return SetRows(combo, HasSortedStyle(combo) ? SortedRows(texts) : texts);
  if (!HasSortedStyle(combo)) return combo->addItems(texts);
  for (const QString& text : texts) AddRow(combo, text);
}

QStringList SortedRows(QStringList texts) {
  // A stable sort places equal texts in the order they come, as AddRow does.
  std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  return texts;
}

int AddRow(QListWidget* list, const QString& text) {
  int index = list->count();
  if (HasSortedStyle(list)) {
    index = UpperBound(list->count(), text, [list](int i) { return list->item(i)->text(); });
  }
  list->insertItem(index, text);
  return index;
}

void AddRows(QListWidget* list, const QStringList& texts) {
  if (!HasSortedStyle(list)) return list->addItems(texts);
  if (list->count() > 0) {
    for (const QString& text : texts) AddRow(list, text);
    return;
  }
  list->addItems(SortedRows(texts));
}

QStringList RowTexts(const QComboBox* combo) {
  if (const auto* list = qobject_cast<const QStringListModel*>(combo->model()))
    return list->stringList();
  QStringList rows;
  rows.reserve(combo->count());
  for (int i = 0; i < combo->count(); ++i) rows << combo->itemText(i);
  return rows;
}

int SelectRowByPrefix(QComboBox* combo, QStringView prefix) {
  const QStringList rows = RowTexts(combo);
  const int count = int(rows.size());
  for (int k = 1; k <= count; ++k) {
    const int row = k % count;
    if (rows[row].startsWith(prefix, Qt::CaseInsensitive)) {
      combo->setCurrentIndex(row);
      return row;
    }
  }
  return -1;
}

}  // namespace quorlith
