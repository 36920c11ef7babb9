/*
 * Converts a typed number between the units of six categories and formats the result. Five
 * categories are tables of factors to a base unit, with their name lists built from the same
 * tables; temperatures go through Kelvin by formula instead. UnitsResultText reads the number,
 * ConvertUnits picks the converter, which checks the unit indices, and the double result is
 * rounded to single precision for display. UnitCategories, UnitNameTables and the switch in
 * ConvertUnits share one category order, so a change to it has to be made in all three.
 */
#include "tools/units.h"

#include <cfloat>
#include <cmath>

#include "platform/numbers.h"
#include "store/settings_store.h"  // AsBuffer

namespace quorlith {
namespace {

// A unit converted by its factor F: to the base times F, from the base times 1 / F.
struct LinearUnit {
  const char16_t* name;
  bool isBase;
  double toBase;
  double fromBase;
};

constexpr LinearUnit Unit(const char16_t* name, double factor) {
  return {name, false, factor, 1.0 / factor};
}
constexpr LinearUnit Base(const char16_t* name) {
  return {name, true, 1.0, 1.0};
}

// An entry's position is the unit index callers pass, so inserting an entry renumbers the units
// after it. Names and factors move together, since kAreaNames is taken from this table.
constexpr LinearUnit kArea[] = {
    Unit(u"acre", 4046.8564224),  Unit(u"hectare", 10000),
    Unit(u"rood", 1011.71),       Unit(u"sq cm", 0.0001),
    Unit(u"sq inch", 0.00064516), Unit(u"sq ft", 0.09290304),
    Unit(u"sq km", 1000000),      Base(u"sq m"),
    Unit(u"sq mile", 2589988.11), Unit(u"sq mm", 0.000001),
    Unit(u"sq yd", 0.83612736),
};

constexpr LinearUnit kDistance[] = {
    Unit(u"chain", 20.1168),  Unit(u"cm", 0.01),
    Unit(u"fanthom", 1.8288), Unit(u"furlong", 201.168),
    Unit(u"feet", 0.3048),    Unit(u"inch", 0.0254),
    Unit(u"km", 1000),        Base(u"m"),
    Unit(u"mile", 1609.344),  Unit(u"nautical mile", 1852),
    Unit(u"yard", 0.9144),
};

constexpr LinearUnit kSpeed[] = {
    Unit(u"km/h", 0.277778),
    Unit(u"knots", 0.514444),
    Unit(u"mph", 0.44704),
    Base(u"m/s"),
};

// The base, the cubic metre, is not in the list.
constexpr LinearUnit kVolume[] = {
    Unit(u"fluid ounce(US)", 0.0000295735),
    Unit(u"fluid ounce(UK)", 0.0000284131),
    Unit(u"gallon(US)", 0.003785411784),
    Unit(u"gallon(UK)", 0.00454609),
    Unit(u"gill{US}", 0.000118294),
    Unit(u"gill(UK)", 0.000142065),
    Unit(u"liter", 0.001),
    Unit(u"ml", 0.000001),
    Unit(u"pint(US)", 0.000473176),
    Unit(u"pint(UK)", 0.000568261),
    Unit(u"quart(US)", 0.000946353),
    Unit(u"quart(UK)", 0.00113652),
};

constexpr LinearUnit kWeight[] = {
    Unit(u"dram", 0.00177185),   Unit(u"g", 0.001),          Base(u"kg"),
    Unit(u"ounce", 0.0283495),   Unit(u"pound", 0.45359237), Unit(u"quarter", 12.7006),
    Unit(u"metric tonne", 1000), Unit(u"slug", 14.5939),     Unit(u"stone", 6.35029),
    Unit(u"ton(UK)", 1016.047),  Unit(u"ton(US)", 907.185),
};

constexpr const char16_t* kTemperatureNames[] = {u"°C", u"°F", u"°K"};

template <size_t N>
constexpr std::array<const char16_t*, N> NamesOf(const LinearUnit (&units)[N]) {
  std::array<const char16_t*, N> names{};
  for (size_t i = 0; i < N; ++i) names[i] = units[i].name;
  return names;
}

// These need static storage: UnitNameTables holds spans that point into them.
constexpr auto kAreaNames = NamesOf(kArea);
constexpr auto kDistanceNames = NamesOf(kDistance);
constexpr auto kSpeedNames = NamesOf(kSpeed);
constexpr auto kVolumeNames = NamesOf(kVolume);
constexpr auto kWeightNames = NamesOf(kWeight);

// Rejects -1, which a combo box reports with nothing selected, as well as positions past the end.
bool InTable(int index, size_t size) {
  return index >= 0 && size_t(index) < size;
}

// 5 miles to km: 5 * 1609.344 gives 8046.72 m, and times 1 / 1000 gives 8.04672. A base unit skips
// its multiplication, so converting it to itself returns the value untouched.
template <size_t N>
std::optional<double> ConvertLinear(const LinearUnit (&units)[N], double value, int from, int to) {
  if (!InTable(from, N) || !InTable(to, N)) return std::nullopt;
  const LinearUnit& source = units[from];
  const LinearUnit& target = units[to];
  const double base = source.isBase ? value : value * source.toBase;
  return target.isBase ? base : base * target.fromBase;
}

std::optional<double> ConvertArea(double value, int from, int to) {
  return ConvertLinear(kArea, value, from, to);
}
std::optional<double> ConvertDistance(double value, int from, int to) {
  return ConvertLinear(kDistance, value, from, to);
}
std::optional<double> ConvertSpeed(double value, int from, int to) {
  return ConvertLinear(kSpeed, value, from, to);
}
std::optional<double> ConvertVolume(double value, int from, int to) {
  return ConvertLinear(kVolume, value, from, to);
}
std::optional<double> ConvertWeight(double value, int from, int to) {
  return ConvertLinear(kWeight, value, from, to);
}

// Values are positions in kTemperatureNames, so both lists have to keep the same order.
enum Temperature { kCelsius, kFahrenheit, kKelvin };

// Any index but the first two is taken as already Kelvin, so ConvertTemperature checks the range
// first. 212 °F: (212 + 459.67) * 5/9 is 373.15, which KelvinTo turns into 100 °C.
double KelvinFrom(int unit, double v) {
  switch (unit) {
    case kCelsius:
      return v + 273.15;
    case kFahrenheit:
      return (v + 459.67) * 0.5555555555555556;
  }
  return v;
}

double KelvinTo(int unit, double v) {
  switch (unit) {
    case kCelsius:
      return v - 273.15;
    case kFahrenheit:
      return v * 1.8 - 459.67;
  }
  return v;
}

std::optional<double> ConvertTemperature(double value, int from, int to) {
  constexpr size_t n = std::size(kTemperatureNames);
  if (!InTable(from, n) || !InTable(to, n)) return std::nullopt;
  return KelvinTo(to, KelvinFrom(from, value));
}

// The float nearest to value as the hardware rounds it, infinity beyond the range
// (a plain conversion of such a value is undefined in C++).
float ToSingle(double value) {
  // The tie itself has to overflow: FLT_MAX has an odd last mantissa bit, so rounding half to even
  // goes up to 2^128. Hence >= in the test below.
  constexpr double kOverflow = 0x1.ffffffp+127;  // halfway between FLT_MAX and 2^128
  // Infinities and NaN skip this branch, as the cast carries them over.
  if (std::isfinite(value) && std::fabs(value) >= kOverflow)
    return value > 0 ? INFINITY : -INFINITY;
  return float(value);
}

}  // namespace

const std::array<std::span<const char16_t* const>, kUnitCategoryCount> UnitNameTables = {
    kAreaNames, kDistanceNames, kSpeedNames, kTemperatureNames, kVolumeNames, kWeightNames};

std::optional<double> ConvertUnits(int category, double value, int fromUnit, int toUnit) {
  switch (category) {
    case 0:
      return ConvertArea(value, fromUnit, toUnit);
    case 1:
      return ConvertDistance(value, fromUnit, toUnit);
    case 2:
      return ConvertSpeed(value, fromUnit, toUnit);
    case 3:
      return ConvertTemperature(value, fromUnit, toUnit);
    case 4:
      return ConvertVolume(value, fromUnit, toUnit);
    case 5:
      return ConvertWeight(value, fromUnit, toUnit);
  }
  return std::nullopt;
}

QString UnitsResultText(int category, int fromUnit, int toUnit, QStringView valueText) {
  const QString text = AsBuffer(valueText);
  const std::optional<float> value = LeadingFloat(text);
  if (!value) return {};
  float shown = *value;
  // Inside this range an empty result can only mean a unit index outside the category's table.
  if (category >= 0 && category < kUnitCategoryCount) {
    const std::optional<double> converted =
        ConvertUnits(category, double(*value), fromUnit, toUnit);
    if (!converted) return {};
    shown = ToSingle(*converted);
  }
  // Catches overflow from ToSingle: 1e38 km in m is 1e41, beyond the single range, so the text
  // stays empty.
  if (!std::isfinite(shown)) return {};
  // Six decimals are printed, so a tiny result such as 1 sq mm in sq km, 1e-12, shows as 0.000000.
  return CFormat("%f", double(shown));
}

}  // namespace quorlith
