#include "store/city_controls.h"

#include <QComboBox>
#include <QListWidget>

#include "platform/sorted_rows.h"

namespace quorlith {

void FillCityCombo(QComboBox* combo) {
  for (const QString& name : ListCityDisplayNames()) AddRow(combo, name);
}

void FillCityListBox(QListWidget* list) {
  for (const QString& name : ListCityDisplayNames()) AddRow(list, name);
}

void FillZoneCombo(ZoneRows& rows, QComboBox* combo) {
  const QStringList entries = ListZoneEntries(rows);
  combo->addItems(entries);
  combo->setCurrentIndex(0);
}

}  // namespace quorlith
