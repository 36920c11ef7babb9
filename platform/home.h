#pragma once
// The <home> folder: $QUORLITH_HOME, else $XDG_DATA_HOME/quorlith, else
// ~/.local/share/quorlith. It holds the store file and the stand-in for "\windows".

#include <QString>
#include <QStringView>

namespace quorlith {

QString HomeFolder();
// Overrides the environment for the rest of the run (tests and the driver).
void SetHomeFolder(const QString& folder);

QString StoreFilePath();  // <home>/registry.sqlite3

// Maps a handheld path such as "\windows\OrvanePhone.txt" to the file below <home>
// ("<home>/windows/OrvanePhone.txt"). Only ordinary names are mapped: a part that is
// empty, "." or "..", or holds "/", gives an empty string, so no path can leave <home>.
QString DevicePath(QStringView handheldPath);

}  // namespace quorlith
