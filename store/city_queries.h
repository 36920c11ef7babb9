#pragma once
// Queries over the city and zone families. The Qt-free part lists entries and reads
// cities; filling a control with them is a thin step of the user interface.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

class QObject;

namespace quorlith {

// "Kolkata [Calcutta]" becomes "Kolkata (Calcutta)"; every other name is unchanged.
QString CityKeyName(QStringView shownName);
// The current location as stored: "CityName" read into an empty buffer, the city's
// shown name ("Kolkata [Calcutta]" for the key "Kolkata (Calcutta)").
QString CurrentCityShownName();
// The current location's key name: CurrentCityShownName mapped by CityKeyName.
QString CurrentCityKeyName();
// The text every list shows for a city: "Paris (France)", or the fixed text
// "Kolkata [Calcutta] (India)" for the key "Kolkata (Calcutta)".
QString CityDisplayName(QStringView keyName, QStringView country);
// The same from the UTF-8 the store holds, in one string.
QString CityDisplayName(QByteArrayView keyName, QByteArrayView country);
// The city as a list row shows it, before the country: the text before the first "("
// without the blank before it ("Kolkata [Calcutta] (India)" gives "Kolkata [Calcutta]").
// A text without "(" is taken whole.
QString ShownCityName(QStringView displayName);
// ShownCityName as a view into displayName, without a copy.
QStringView ShownCityNameView(QStringView displayName);
void SplitCityDisplayName(QStringView displayName, QString& cityOut, QString& countryOut);
// "+5.5 India Standard Time", "-8.0 Pacific Standard Time"; a zero offset shows "0.0".
QString FormatZoneText(double offset, QStringView zoneName);

// Rows of the zone combo of Add New Location: row r shows the zone numbered entry r.
using ZoneRows = std::array<int, 100>;
ZoneRows& ZoneRowTable();

// The display names of every city, in the store's enumeration order (what
// FillCityCombo and FillCityListBox add to their control).
QStringList ListCityDisplayNames();
// ListCityDisplayNames in the order arrange puts them (as listed for nullptr), kept
// from one call to the next while the store is unchanged: the store's change stamp is
// compared at every call, so a city added or deleted here or by another instance shows
// at the very next call, as if the store had been listed again.
using RowArrangement = QStringList (*)(QStringList);
QStringList ArrangedCityDisplayNames(RowArrangement arrange);
// The zone texts of the zone combo; fills ZoneRowTable as it goes.
QStringList ListZoneEntries(ZoneRows& rows);

// Longitude and latitude in hundredths of a degree (east and north positive); returns the
// zone's current offset in hours east of UTC, also stored in offsetOut.
double GetCityLocation(QStringView cityKeyName, int& longitudeOut, int& latitudeOut,
                       double& offsetOut);
// GetCityLocation without the zone, for a caller that has no use for its offset.
void GetCityCoordinates(QStringView cityKeyName, int& longitudeOut, int& latitudeOut);
void GetCityDetails(QStringView cityKeyName, int& longitudeOut, int& latitudeOut,
                    QString& zoneTextOut, QString& airportOut, QString& countryOut);

// A city as AddCity stores it.
struct NewCity {
  QStringView name;
  QStringView country;
  QStringView airportCode;
  QStringView countryCode;
  QStringView areaCode;
  QStringView longitudeText;
  QStringView latitudeText;
  int zoneNumber = 0;
};
// AddCity's writes without its messages, as part of the caller's store action (or an
// action of its own): its key, seven values and the raised "Cities"/"Count" land
// together or not at all. 1 if the city exists already (nothing written), 0 when
// stored, 2 when it could not be.
int StoreCity(const NewCity& city);
// Add New Location's message for a city name that is taken.
void TellCityExists(QObject* ownerWindow);

// 1 if the city exists already (nothing written, message shown), 0 when stored, 2 if it
// could not be stored (a store that refuses it is told in a box owned by ownerWindow).
int AddCity(QStringView cityName, QStringView country, QStringView airportCode,
            QStringView countryCode, QStringView areaCode, QStringView longitudeText,
            QStringView latitudeText, int zoneNumber, QObject* ownerWindow);
// Sets "Cities"/"Count" to the number of city keys where it says otherwise, in one store
// action: below them (what a cut-short add of an older build left) it hides the last
// cities from every list, above them it lists rows that are no city. True when it was
// set.
bool RepairCityCount();

// Deletes the city with the "Count" that lists it, in one store action; tells when it is
// not stored. False, having told the user, when the store refused the change.
bool DeleteCity(QObject* ownerWindow, QStringView cityKeyName);

}  // namespace quorlith
