#pragma once
// The cities World Time's four slots open on, which the Time Calculator's first four
// targets open on too.

#include <QString>
#include <array>

class QObject;

namespace quorlith {

constexpr int kWorldTimeSlots = 4;

// The name stored as "CityN"/"CityN" for slot (0 to 3). Before any is stored (and for
// one stored empty, which OK writes for a picker left without a city) the first slot
// takes the current location and the others London, New York and Tokyo, names that
// simply select no row where the store lacks them.
QString WorldTimeCityName(int slot);

// World Time's OK: the four names stored together, or none (the user told in a box owned
// by owner, and false, when the store refuses them).
bool StoreWorldTimeCities(QObject* owner, const std::array<QString, kWorldTimeSlots>& names);

}  // namespace quorlith
