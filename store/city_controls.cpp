/*
 * Moves city and zone listings from the store into combos and list boxes, and turns a selection
 * back into text. Filling comes first: the selecting helpers search rows that are already listed,
 * and a negative row stands for none.
 */
#include "store/city_controls.h"

#include <QComboBox>
#include <QVarLengthArray>
#include <algorithm>

#include "platform/list_box.h"
#include "platform/sorted_rows.h"
#include "platform/uniform_rows.h"
#include "store/location_choice.h"

namespace quorlith {

void FillCityCombo(QComboBox* combo) {
  FillCityCombos({combo});
}

void FillCityCombos(std::initializer_list<QComboBox*> combos) {
  // A combo selects its first row by itself when it gets one; the handheld's does not.
  QVarLengthArray<QComboBox*, 8> unselected;
  // Noted before any row goes in: afterwards row 0 would look like a selection made earlier.
  for (QComboBox* combo : combos)
    if (combo->currentIndex() < 0) unselected.push_back(combo);
  // One arranged listing can serve the group only if each combo sorts and starts empty; a single
  // unsorted or filled one sends them all through AddRowsToEach.
  const bool allEmptySorted = std::all_of(combos.begin(), combos.end(), [](QComboBox* combo) {
    return HasSortedStyle(combo) && combo->count() == 0;
  });
  if (allEmptySorted) {
    const QStringList rows = ArrangedCityDisplayNames(&SortedRows);
    for (QComboBox* combo : combos) SetRows(combo, rows);
  } else {
    AddRowsToEach(std::span(combos.begin(), combos.size()), ListCityDisplayNames());
  }
  for (QComboBox* combo : unselected) combo->setCurrentIndex(-1);
}

QStringList FillCityListBox(ListBox* list) {
  if (list->count() > 0) {
    // The result is read back from the control, since new rows may land among the old ones.
    AddRows(list, ListCityDisplayNames());
    return list->rows();
  }
  const QStringList rows = ArrangedCityDisplayNames(HasSortedStyle(list) ? &SortedRows : nullptr);
  list->setRows(rows);
  // Thousands of rows: laid out by what is visible, not by measuring each.
  UseUniformRows(list, rows);
  return rows;
}

void SelectCurrentCityRow(ListBox* list, const QStringList& rows) {
  const int row = FindCityRow(rows, CurrentCityShownName());
  if (row >= 0) list->setCurrentRow(row);
}

int SelectCityRow(QComboBox* combo, QStringView name) {
  const int row = FindCityRow(RowTexts(combo), name);
  // A miss is negative, which also clears an earlier selection.
  combo->setCurrentIndex(row);
  return row;
}

std::optional<QString> SelectedRowText(const ListBox* list) {
  const int row = list->selectedRow();
  if (row < 0) return std::nullopt;
  return list->text(row);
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
