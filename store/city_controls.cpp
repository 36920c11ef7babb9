#include "store/city_controls.h"

#include <QComboBox>
#include <QListWidget>

#include "platform/sorted_rows.h"
#include "store/location_choice.h"

namespace quorlith {

namespace {

void AddCityRows(QComboBox* combo, const QStringList& names) {
  // A combo selects its first row by itself when it gets one; the handheld's does not.
  const bool hadSelection = combo->currentIndex() >= 0;
  AddRows(combo, names);
  if (!hadSelection) combo->setCurrentIndex(-1);
}

}  // namespace

void FillCityCombo(QComboBox* combo) {
  AddCityRows(combo, ListCityDisplayNames());
}

void FillCityCombos(std::initializer_list<QComboBox*> combos) {
  const QStringList names = ListCityDisplayNames();
  // Sorted once for all the empty sorted combos; AddRows would sort for each.
  QStringList sorted;
  for (QComboBox* combo : combos) {
    if (!HasSortedStyle(combo) || combo->count() > 0) {
      AddCityRows(combo, names);
      continue;
    }
    if (sorted.isEmpty()) sorted = SortedRows(names);
    SetRows(combo, sorted);
    combo->setCurrentIndex(-1);
  }
}

void FillCityListBox(QListWidget* list) {
  AddRows(list, ListCityDisplayNames());
}

void SelectCurrentCityRow(QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  const int row = FindCurrentCityRow(rows, CurrentCityShownName());
  if (row >= 0) list->setCurrentRow(row);
}

std::optional<QString> SelectedRowText(const QListWidget* list) {
  const QList<QListWidgetItem*> selected = list->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return selected.first()->text();
}

QString SelectedCityName(const QComboBox* combo) {
  const int row = combo->currentIndex();
  return row < 0 ? QString() : ShownCityName(combo->itemText(row));
}

void FillZoneCombo(ZoneRows& rows, QComboBox* combo) {
  const QStringList entries = ListZoneEntries(rows);
  combo->addItems(entries);
  combo->setCurrentIndex(0);
}

}  // namespace quorlith
