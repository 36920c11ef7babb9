#pragma once
// The fixed tables of corresponding clothing and shoe sizes in the US, UK, European and
// Japanese systems, one table of rows per category, shown exactly as written.

#include <array>
#include <span>

namespace quorlith {

inline constexpr int kSizeCategoryCount = 6;
inline constexpr std::array<const char16_t*, kSizeCategoryCount> SizeCategories = {
    u"Women's Clothing", u"Women's Stockings", u"Men's Suits",
    u"Men's Shirts",     u"Women's Shoes",     u"Men's Shoes"};
// Row texts of each category, in the order of SizeCategories.
extern const std::array<std::span<const char16_t* const>, kSizeCategoryCount> SizeTables;

}  // namespace quorlith
