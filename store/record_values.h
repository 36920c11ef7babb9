#pragma once
// The numbers of a city, zone or country record that feed the engines and the formats,
// read from their stored text. A value that no real place, clock or rate can have (a
// longitude beyond 180 degrees either way, a latitude beyond 90, a zone bias beyond 24
// hours, a negative exchange rate, anything not finite) is no value: the seed import
// refuses its line, and a read takes it as missing. A text that holds no number reads
// as 0, as the C library's conversions give.

#include <QStringView>
#include <optional>

namespace quorlith {

inline constexpr int kMaxLongitudeHundredths = 18000;
inline constexpr int kMaxLatitudeHundredths = 9000;
inline constexpr double kMaxBiasMinutes = 24 * 60;

// Hundredths of a degree, east and north positive.
std::optional<int> LongitudeFromText(QStringView text);
std::optional<int> LatitudeFromText(QStringView text);
// Minutes added to the zone's standard time to give UTC.
std::optional<double> BiasFromText(QStringView text);
// A currency's worth in US dollars, read in single precision: finite and not negative.
std::optional<float> RateFromText(QStringView text);

}  // namespace quorlith
