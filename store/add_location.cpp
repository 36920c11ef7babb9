#include "store/add_location.h"

#include <cmath>
#include <tuple>

#include "platform/message.h"
#include "platform/numbers.h"
#include "store/settings_store.h"
#include "store/store_action.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

constexpr char16_t kRefused[] = u"The City cannot be added!  ";
constexpr int kMaxLatitude = 9000;  // hundredths of a degree
constexpr int kMaxLongitude = 18000;

QString Refusal(const QString& why) {
  return QString::fromUtf16(kRefused) + why;
}

// A backslash separates key names in the store: in a city name it would file the city
// below another key, where no list finds it, and split a country in two. A name whose
// key path is over the store's length can have no key at all.
QString NameRefusal(const QString& name, const QString& which, QStringView family) {
  if (name.contains(u'\\')) return Refusal(u"The "_s + which + u" cannot hold \"\\\"."_s);
  if (!KeyPathFits(family.toString() + name))
    return Refusal(u"The "_s + which + u" is too long."_s);
  return {};
}

// Every list cuts a city's row at its first "(" to find the city again; only the one
// city whose fixed row text says otherwise may hold one.
// Nor may a name whose row would lead back to another city's key ("Kolkata [Calcutta]"
// is the row text of "Kolkata (Calcutta)"): deleting its row would delete that city.
QString CityNameRefusal(const QString& name) {
  QString why = NameRefusal(name, u"City Name"_s, u"Cities\\");
  if (!why.isEmpty()) return why;
  if (name.contains(u'(') && name != u"Kolkata (Calcutta)")
    return Refusal(u"The City Name cannot hold \"(\"."_s);
  const QString listedAs = CityKeyName(ShownCityName(CityDisplayName(name, u"")));
  if (listedAs.compare(name, Qt::CaseInsensitive) != 0)
    return Refusal(u"The City Name \"%1\" is how the lists show %2."_s.arg(name, listedAs));
  return {};
}

// The typed degrees times 100.0, truncated toward zero, with the hemisphere's sign in
// front. A text without a number is 0. Empty when the value is negative or beyond
// maxHundredths: no map or engine can use such a position.
QString CoordinateText(const QString& typed, bool negative, int maxHundredths) {
  const double hundredths = TextToDouble(typed) * 100.0;
  if (!(hundredths > -1.0 && hundredths < maxHundredths + 1.0)) return {};
  const QString sign = negative ? u"-"_s : QString();
  return sign + QString::number(static_cast<int>(std::trunc(hundredths)));
}

QString OrNone(const QString& text) {
  return text.isEmpty() ? u"None"_s : text;
}

// The fields in the order the dialog examines them.
QString FirstRefusal(const NewLocationEntry& e, QString& longitudeText, QString& latitudeText) {
  if (e.cityName.isEmpty()) return Refusal(u"You must enter the City Name."_s);
  if (QString why = CityNameRefusal(e.cityName); !why.isEmpty()) return why;
  if (e.countryName.isEmpty()) return Refusal(u"You must enter the Country Name."_s);
  if (QString why = NameRefusal(e.countryName, u"Country Name"_s, u"Countries\\"); !why.isEmpty())
    return why;
  if (e.latitude.isEmpty()) return Refusal(u"You must enter the Latitude."_s);
  latitudeText = CoordinateText(e.latitude, e.south, kMaxLatitude);
  if (latitudeText.isEmpty()) return Refusal(u"The Latitude must be between 0 and 90."_s);
  if (e.longitude.isEmpty()) return Refusal(u"You must enter the Longitude."_s);
  longitudeText = CoordinateText(e.longitude, e.west, kMaxLongitude);
  if (longitudeText.isEmpty()) return Refusal(u"The Longitude must be between 0 and 180."_s);
  if (e.countryCode.isEmpty()) return Refusal(u"You must enter the Country Phone Code."_s);
  if (e.areaCode.isEmpty()) return Refusal(u"You must enter the City AreaCode."_s);
  if (e.airportCode.isEmpty()) return Refusal(u"You must enter the City Airport Code."_s);
  if (e.zoneRow < 0 || e.zoneRow >= int(std::tuple_size_v<ZoneRows>))
    return Refusal(u"You must select a time zone."_s);
  return {};
}

}  // namespace

NewLocationCheck CheckNewLocation(const NewLocationEntry& e) {
  NewLocationCheck check;
  check.refusal = FirstRefusal(e, check.longitudeText, check.latitudeText);
  return check;
}

bool AddNewLocation(QObject* owner, const NewLocationEntry& entry, const ZoneRows& rows) {
  const NewLocationCheck check = CheckNewLocation(entry);
  if (!check.refusal.isEmpty()) {
    ShowAppMessage(owner, check.refusal);
    return false;
  }
  const QString countryKey = u"Countries\\"_s + entry.countryName;
  int r = 2;
  // The country's first-time values and the city land together or not at all; a name
  // that is taken still leaves a new country stored, as it always has.
  const bool stored = StoreAsOneAction(owner, [&] {
    if (WriteString(countryKey, u"check", u"") == 1) {
      WriteString(countryKey, u"NDD", OrNone(entry.ndd));
      WriteString(countryKey, u"IDD", OrNone(entry.idd));
      WriteString(countryKey, u"Visa", u"1-410-581-3836");
      WriteString(countryKey, u"Master", u"1-314-542-7111");
    }
    r = StoreCity({entry.cityName, entry.countryName, entry.airportCode, entry.countryCode,
                   entry.areaCode, check.longitudeText, check.latitudeText,
                   rows[size_t(entry.zoneRow)]});
  });
  // Refused by the store: the user has been told, and the input stays for another try.
  if (!stored) return false;
  if (r == 1) TellCityExists(owner);
  return r != 1;
}

}  // namespace quorlith
