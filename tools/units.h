#pragma once
// Units conversion in six categories. A value goes from its unit to the category's base
// unit and from there to the other unit; for every unit but the temperatures the first
// step multiplies by the unit's factor and the second by its reciprocal, worked out
// once in double precision. Indices are list positions in UnitCategories and in the
// category's UnitNameTables entry.

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <span>

namespace quorlith {

inline constexpr int kUnitCategoryCount = 6;
inline constexpr std::array<const char16_t*, kUnitCategoryCount> UnitCategories = {
    u"Area", u"Distance", u"Speed", u"Temperature", u"Volume", u"Weight"};
// The unit names of each category, as the pickers show them.
extern const std::array<std::span<const char16_t* const>, kUnitCategoryCount> UnitNameTables;

// The value converted from unit fromUnit to unit toUnit of the category, in double
// precision; std::nullopt for a category or unit index outside the tables.
std::optional<double> ConvertUnits(int category, double value, int fromUnit, int toUnit);

// What the converted-value field shows for the value field's text: its leading number
// read in single precision, converted (kept as it is when category is none of the six,
// as with no category chosen), rounded to single precision and printed with "%f". Empty text for an
// empty value field, a text without a leading number, a unit outside the category and a result
// beyond the single-precision range.
QString UnitsResultText(int category, int fromUnit, int toUnit, QStringView valueText);

}  // namespace quorlith
