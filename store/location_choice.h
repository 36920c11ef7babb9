#pragma once
// What Select Location and Delete City do with the rows of their city list (display
// names as FillCityListBox adds them). The current location is "CityName"/"CityName",
// which holds a city's shown name ("Kolkata [Calcutta]" for the key "Kolkata
// (Calcutta)").

#include <QStringList>
#include <QStringView>

class QObject;

namespace quorlith {

// The row of a stored city name (the current location, a World Time city) in a list of
// display names, the one search every city picker uses. A row whose shown name is name
// (without regard to case) wins; otherwise the first row that begins with name,
// looking from the second row on and at the first last. -1 when name is empty or no
// row matches.
int FindCityRow(const QStringList& rows, QStringView name);

// Select Location, OK on a row: its shown name becomes the current location. False when
// the store refused it (the user told in a box owned by owner): the dialog stays open.
bool ChooseLocation(QObject* owner, QStringView rowText);

enum class DeleteOutcome { Close, KeepOpen };
// Delete City, "Delete" on a row. The current location is refused with a message owned
// by owner and the dialog stays open; any other row's city is deleted (DeleteCity tells
// when it is not stored) and the dialog closes, unless the store refused the deletion.
DeleteOutcome DeleteLocation(QObject* owner, QStringView rowText);

}  // namespace quorlith
