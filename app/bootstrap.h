#pragma once
// The store steps of the start-up, run before any window exists.

#include <QString>
#include <memory>

#include "platform/registry.h"

namespace quorlith {

// Opens <home>/registry.sqlite3. On failure, nullptr and a sentence for the user.
std::unique_ptr<Registry> OpenStore(QString* message);

// Seeds each family whose file is present (phone, cities, zones, in that order), then
// writes the device's local date as the working date. False when a seed import failed
// and the program must end (its message has been shown).
bool RunStoreStartup();

// "CurrentDate": "Day", "Month", "Year" from the device's local date.
void WriteWorkingDate();

}  // namespace quorlith
