#pragma once
// The store part of the start-up: opens the store of <home>, imports the seed files
// found in <home>/windows/ and writes today's date as the working date.

#include <QString>

namespace quorlith {

// False ends the program. When the store itself cannot be opened, *error says why in
// words for the user; a failed import has shown its own message and leaves it empty.
bool RunStoreStartup(QString* error);

}  // namespace quorlith
