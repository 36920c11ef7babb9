/*
 * Keeps the shared colours in one function-local object and overlays the stored palette indices on
 * its defaults, value by value.
 */
#include "display/colors.h"

#include "store/settings_store.h"

using namespace Qt::StringLiterals;

namespace quorlith {

DisplayColorSet& DisplayColors() {
  static DisplayColorSet colors;
  return colors;
}

void LoadDisplayColors() {
  DisplayColorSet& colors = DisplayColors();
  const struct {
    const char16_t* valueName;
    Rgb* target;
  } entries[] = {{u"Bg", &colors.background}, {u"Txt", &colors.text}, {u"Hr", &colors.header}};
  for (const auto& entry : entries) {
    // A preset outside the palette stands for "not stored".
    uint32_t index = uint32_t(kPaletteSize);
    ReadNumber(u"Color", entry.valueName, index);
    // Index 9 sets white; the preset 11 fails this test, so the colour keeps its value.
    if (index < uint32_t(kPaletteSize)) *entry.target = ColorPalette[index].rgb;
  }
}

}  // namespace quorlith
