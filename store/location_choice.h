#pragma once
// What Select Location and Delete City do with the rows of their city list (display
// names as FillCityListBox adds them). The current location is "CityName"/"CityName",
// which holds a city's shown name ("Kolkata [Calcutta]" for the key "Kolkata
// (Calcutta)").

#include <QStringList>
#include <QStringView>

class QObject;

namespace quorlith {

// The row both dialogs select when they open. A row whose shown name is current
// (without regard to case) wins; otherwise the first row that begins with current,
// looking from the second row on and at the first last. -1 when current is empty or
// no row matches.
int FindCurrentCityRow(const QStringList& rows, QStringView current);

// Select Location, OK on a row: its shown name becomes the current location. False when
// the store refused it (the user told in a box owned by owner): the dialog stays open.
bool ChooseLocation(QObject* owner, QStringView rowText);

enum class DeleteOutcome { Close, KeepOpen };
// Delete City, "Delete" on a row. The current location is refused with a message owned
// by owner and the dialog stays open; any other row's city is deleted (DeleteCity tells
// when it is not stored) and the dialog closes, unless the store refused the deletion.
DeleteOutcome DeleteLocation(QObject* owner, QStringView rowText);

}  // namespace quorlith
