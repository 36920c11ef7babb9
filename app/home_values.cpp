#include "app/home_values.h"

#include "platform/numbers.h"
#include "store/city_queries.h"
#include "store/settings_store.h"
#include "store/store_action.h"

using namespace Qt::StringLiterals;

namespace quorlith {

const std::array<const char16_t*, kHomeRowCount> kHomeRowLabels = {
    u"City", u"Country", u"Airport Code", u"Longitude", u"Latitude", u"TimeZone"};

int MapPointX(int longitudeHundredths) {
  // Longitude -12233 gives -122.33 * 112 / 180 + 117 = 40.88, cut to pixel 40.
  return TruncToInt(longitudeHundredths * 0.01 * 112 / 180 + 117.0);
}

int MapPointY(int latitudeHundredths) {
  return TruncToInt(57.0 - latitudeHundredths * 0.01 * 52 / 90);
}

QString LongitudeText(int longitudeHundredths) {
  const double degrees = longitudeHundredths * 0.01;
  // The sign moves into the word, and zero counts as East.
  return degrees < 0 ? CFormat("%.2f West", -degrees) : CFormat("%.2f East", degrees);
}

QString LatitudeText(int latitudeHundredths) {
  const double degrees = latitudeHundredths * 0.01;
  return degrees < 0 ? CFormat("%.2f South", -degrees) : CFormat("%.2f North", degrees);
}

void EnsureCurrentCity() {
  // The key and its default land together: a key left without the value would read as no
  // city at every later start.
  StoreAction action;
  if (CreateKey(u"CityName") != 1) WriteString(u"CityName", u"CityName", u"Seattle, WA");
  action.Commit();
}

HomeValues LoadHomeValues() {
  // One look at the store for every read of the paint.
  const StoreSnapshot snapshot;
  const QString name = CurrentCityKeyName();

  int longitude = 0;
  int latitude = 0;
  QString zoneText, airport, country;
  GetCityDetails(name, longitude, latitude, zoneText, airport, country);

  HomeValues home;
  home.markerX = MapPointX(longitude);
  home.markerY = MapPointY(latitude);
  // The view pairs values with kHomeRowLabels by index, so both must keep the same order.
  home.values = {name,    country, airport, LongitudeText(longitude), LatitudeText(latitude),
                 zoneText};
  return home;
}

}  // namespace quorlith
