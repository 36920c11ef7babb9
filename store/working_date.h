#pragma once
// The working date, for which Time Information computes: "CurrentDate" with "Day",
// "Month" and "Year". Start-up sets it to the device's date; Change Date to a chosen one.

#include "platform/clock.h"

class QObject;

namespace quorlith {

// Writes the date's day, month and year, in that order; the rest of it is ignored.
// Failures are not reported.
void StoreWorkingDate(const SystemTime& date);
// Change Date's OK: the three in one store action; false, the user told in a box owned
// by owner, when the store refuses them.
bool ChangeWorkingDate(QObject* owner, const SystemTime& date);

}  // namespace quorlith
