#include "store/city_controls.h"

#include <QComboBox>
#include <QListWidget>

#include "platform/sorted_rows.h"

namespace quorlith {

void FillCityCombo(QComboBox* combo) {
  // A combo selects its first row by itself when it gets one; the handheld's does not.
  const bool hadSelection = combo->currentIndex() >= 0;
  for (const QString& name : ListCityDisplayNames()) AddRow(combo, name);
  if (!hadSelection) combo->setCurrentIndex(-1);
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
