#pragma once
// Fills the city and zone controls of the location dialogs from the store.

#include <QStringView>
#include <initializer_list>
#include <optional>

#include "store/city_queries.h"

class QComboBox;

namespace quorlith {

class ListBox;

// Add every city's display name, in the store's enumeration order; the control's
// sorted style decides where each row lands. Nothing is cleared or selected: a combo
// without a selection keeps none.
void FillCityCombo(QComboBox* combo);
// FillCityCombo for each, from one listing of the store: a dialog with several city
// combos fills them as it opens, with nothing written in between.
void FillCityCombos(std::initializer_list<QComboBox*> combos);
// Returns the list's rows, as shown.
QStringList FillCityListBox(ListBox* list);

// The row of the current location ("CityName"), as Select Location and Delete City
// select it when they open; no row when none matches.
// rows are the list's texts, as shown (what FillCityListBox returns).
void SelectCurrentCityRow(ListBox* list, const QStringList& rows);
// Selects the row of a stored city name as FindCityRow finds it, or no row; returns it.
int SelectCityRow(QComboBox* combo, QStringView name);
// The text of the selected row; std::nullopt when no row is selected.
std::optional<QString> SelectedRowText(const ListBox* list);
// The city a combo shows, as it is shown and stored: its selected row cut before " ("
// ("Kolkata [Calcutta]"), or nothing without a selection.
QString SelectedCityName(const QComboBox* combo);

// Appends one row per zone (never sorted, so row r is the zone of rows[r]) and
// selects row 0.
void FillZoneCombo(ZoneRows& rows, QComboBox* combo);

}  // namespace quorlith
