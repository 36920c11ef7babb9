#include "store/city_controls.h"

#include <QComboBox>
#include <QListWidget>

#include "platform/sorted_rows.h"
#include "store/location_choice.h"

namespace quorlith {

void FillCityCombo(QComboBox* combo) {
  for (const QString& name : ListCityDisplayNames()) AddRow(combo, name);
}

void FillCityListBox(QListWidget* list) {
  for (const QString& name : ListCityDisplayNames()) AddRow(list, name);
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

void FillZoneCombo(ZoneRows& rows, QComboBox* combo) {
  const QStringList entries = ListZoneEntries(rows);
  combo->addItems(entries);
  combo->setCurrentIndex(0);
}

}  // namespace quorlith
