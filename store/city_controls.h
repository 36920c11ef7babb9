#pragma once
// Fills the city and zone controls of the location dialogs from the store.

#include "store/city_queries.h"

class QComboBox;
class QListWidget;

namespace quorlith {

// Add every city's display name, in the store's enumeration order; the control's
// sorted style decides where each row lands. Nothing is cleared or selected: a combo
// without a selection keeps none.
void FillCityCombo(QComboBox* combo);
void FillCityListBox(QListWidget* list);

// Appends one row per zone (never sorted, so row r is the zone of rows[r]) and
// selects row 0.
void FillZoneCombo(ZoneRows& rows, QComboBox* combo);

}  // namespace quorlith
