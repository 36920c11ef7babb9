#pragma once
// The three display colours every painted window uses, and the eleven-entry palette
// whose index the store keeps below "Color" ("Bg", "Txt", "Hr").

#include <array>

#include "platform/rgb.h"

namespace quorlith {

struct PaletteEntry {
  const char16_t* name;  // as the palette dialog lists it
  Rgb rgb;
  int iconId;  // the 32 x 32 swatch resource
};

inline constexpr int kPaletteSize = 11;
inline constexpr std::array<PaletteEntry, kPaletteSize> ColorPalette{{
    {u"BLACK", {0x00, 0x00, 0x00}, 198},
    {u"BLUE", {0x00, 0x00, 0xFF}, 194},
    {u"DARK BLUE", {0x00, 0x00, 0x80}, 205},
    {u"DARK RED", {0x80, 0x00, 0x00}, 202},
    {u"GRAY", {0x80, 0x80, 0x80}, 200},
    {u"GREEN", {0x00, 0x80, 0x00}, 197},
    {u"LIGHT GRAY", {0xC0, 0xC0, 0xC0}, 201},
    {u"LIGHT GREEN", {0x00, 0xFF, 0x00}, 204},
    {u"RED", {0xFF, 0x00, 0x00}, 195},
    {u"WHITE", {0xFF, 0xFF, 0xFF}, 199},
    {u"YELLOW", {0xFF, 0xFF, 0x00}, 203},
}};

inline constexpr int kPaletteBlack = 0;
inline constexpr int kPaletteBlue = 1;
inline constexpr int kPaletteWhite = 9;

struct DisplayColorSet {
  Rgb background = ColorPalette[kPaletteWhite].rgb;
  Rgb text = ColorPalette[kPaletteBlack].rgb;
  Rgb header = ColorPalette[kPaletteBlue].rgb;
};

// The process-wide colours, read by every painting routine; written only at start-up
// and by the colour preferences.
DisplayColorSet& DisplayColors();

// Reads "Color"/"Bg", "Txt" and "Hr"; a missing value or an index of 11 or more leaves
// that colour as it was. Writes nothing.
void LoadDisplayColors();

}  // namespace quorlith
