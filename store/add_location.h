#pragma once
// Add New Location: checking what the user entered, and storing the city together with
// its country when that country is new.

#include <QString>

#include "store/city_queries.h"

class QObject;

namespace quorlith {

// The fields of the dialog as typed (each edit's first line, at most 1023 units) and
// the rows chosen in its combo boxes.
struct NewLocationEntry {
  QString cityName;
  QString countryName;
  QString airportCode;
  QString countryCode;
  QString idd;  // optional: empty is stored as "None" for a new country
  QString areaCode;
  QString ndd;        // optional, as idd
  QString longitude;  // degrees without sign
  QString latitude;
  bool west = false;   // row 1 ("West") of the east/west combo
  bool south = false;  // row 1 ("South") of the north/south combo
  int zoneRow = -1;    // row of the zone combo, -1 when none is selected
};

// The first refusal, in the order the fields are examined, as the whole message text
// ("The City cannot be added!  You must enter the City Name."); empty when the entry
// can be stored. Then the coordinates as stored: hundredths of a degree, truncated
// toward zero, signed by the hemisphere ("-12233", "4761").
struct NewLocationCheck {
  QString refusal;
  QString longitudeText;
  QString latitudeText;
};
NewLocationCheck CheckNewLocation(const NewLocationEntry& entry);

// OK of Add New Location. A refusal is shown in a message box owned by owner and
// nothing is stored. Otherwise the country's first-time values are written when its key
// is new, then the city of zone rows[zoneRow] is added, all in one store action. True
// when the dialog closes: false after a refusal, when the store refused the action
// (nothing stored, the user told) and when the city name is taken (the new country
// stays).
bool AddNewLocation(QObject* owner, const NewLocationEntry& entry, const ZoneRows& rows);

}  // namespace quorlith
