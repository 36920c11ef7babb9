#pragma once
// What the home view shows: the current city's six facts and its marker on the
// 240 x 120 world map. Coordinates are hundredths of a degree, east and north positive.

#include <QString>
#include <QStringView>
#include <array>

namespace quorlith {

inline constexpr int kHomeRowCount = 6;

struct HomeValues {
  std::array<QString, kHomeRowCount> values;  // city, country, airport, lon, lat, zone
  int markerX = 0;
  int markerY = 0;
};

// The labels of the six rows, in painting order.
extern const std::array<const char16_t*, kHomeRowCount> kHomeRowLabels;

// Map pixel of a longitude (x) or latitude (y): -180..180 degrees fall on x = 5..229,
// 90..-90 on y = 5..109.
int MapPointX(int longitudeHundredths);
int MapPointY(int latitudeHundredths);

// "122.33 West" / "0.00 East"; "47.61 North" / "33.87 South".
QString LongitudeText(int longitudeHundredths);
QString LatitudeText(int latitudeHundredths);

// Makes "Seattle, WA" the current city when "CityName" does not exist yet.
void EnsureCurrentCity();
// Reads the current city and its facts from the store.
HomeValues LoadHomeValues();

}  // namespace quorlith
