/*
 * Holds the size rows as finished texts, with "=" between the systems, so nothing is computed or
 * parsed here. The six arrays differ in length; SizeTables gathers them as spans that carry their
 * own row counts and point at this static data.
 */
#include "tools/clothing_sizes.h"

namespace quorlith {
namespace {

constexpr const char16_t* kWomensClothing[] = {
    u"US 10=UK 32=Euro 38=Japan 9",  u"US 12=UK 34=Euro 40=Japan 11",
    u"US 14=UK 36=Euro 42=Japan 13", u"US 16=UK 38=Euro 44=Japan 15",
    u"US 18=UK 40=Euro 46=Japan 17", u"US 20=UK 42=Euro 48=Japan 19",
    u"US 22=UK 44=Euro 50=Japan 21",
};

// These rows have three parts, without a Japanese size, so code that splits a row cannot count on
// four.
constexpr const char16_t* kWomensStockings[] = {
    u"US 8=UK 8=Euro 0",     u"US 8.5=UK 8.5=Euro 1", u"US 9=UK 9=Euro 2",
    u"US 9.5=UK 9.5=Euro 3", u"US 10=UK 10=Euro 4",   u"US 10.5=UK 10.5=Euro 5",
};

constexpr const char16_t* kMensSuits[] = {
    u"US 34=UK 34=Euro 44=Japan S",  u"US 36=UK 36=Euro 46",         u"US 38=UK 38=Euro 48=Japan M",
    u"US 40=UK 40=Euro 50",          u"US 42=UK 42=Euro 52=Japan L", u"US 44=UK 44=Euro 54",
    u"US 46=UK 46=Euro 56=Japan LL",
};

constexpr const char16_t* kMensShirts[] = {
    u"US 14=UK 14=Euro 36=Japan 36", u"US 14.5=UK 14.5=Euro 37=Japan 37",
    u"US 15=UK 15=Euro 38=Japan 38", u"US 15.5=UK 15.5=Euro 39=Japan 39",
    u"US 16=UK 16=Euro 40=Japan 40", u"US 16.5=UK 16.5=Euro 41=Japan 41",
    u"US 17=UK 17=Euro 42=Japan 42",
};

// Euro 38 stands in three rows, so a European size alone does not identify a row.
constexpr const char16_t* kWomensShoes[] = {
    u"US 6=UK 4.5=Euro 36=Japan 23", u"US 6.5=UK 5=Euro 37=Japan 23.5",
    u"US 7=UK 5.5=Euro 38=Japan 24", u"US 7.5=UK 6=Euro 38=Japan 24.5",
    u"US 8=UK 6.5=Euro 38=Japan 25", u"US 8.5=UK 7=Euro 39=Japan 25.5",
    u"US 9=UK 7.5=Euro 40=Japan 26",
};

constexpr const char16_t* kMensShoes[] = {
    u"US 5.5=UK 5=Euro 39=Japan 24.5", u"US 6.5=UK 6=Euro 40",
    u"US 7.5=UK 7=Euro 41=Japan 26",   u"US 8.5=UK 8=Euro 42",
    u"US 9.5=UK 9=Euro 43=Japan 27.5", u"US 10.5=UK 10=Euro 44=Japan 28",
    u"US 11.5=UK 11=Euro 45=Japan 29",
};

}  // namespace

// The order must match SizeCategories, as the index is the only link between them. A table left
// out would still compile and leave an empty span at the end.
const std::array<std::span<const char16_t* const>, kSizeCategoryCount> SizeTables = {
    kWomensClothing, kWomensStockings, kMensSuits, kMensShirts, kWomensShoes, kMensShoes};

}  // namespace quorlith
