/*
 * Holds one process-wide set of pending colour choices; applying it copies each valid choice's
 * palette colour into the live display colours and writes its index to the store, then resets the
 * set to its defaults, as discarding does alone.
 */
#include "display/color_choices.h"

#include <cstdint>

#include "display/colors.h"
#include "store/settings_store.h"

namespace quorlith {

PendingColors& PendingColorChoices() {
  static PendingColors pending;
  return pending;
}

void ApplyPendingColors() {
  const PendingColors& pending = PendingColorChoices();
  DisplayColorSet& colors = DisplayColors();
  const struct {
    int choice;
    Rgb* target;
    const char16_t* valueName;
  } entries[] = {{pending.background, &colors.background, u"Bg"},
                 {pending.text, &colors.text, u"Txt"},
                 {pending.header, &colors.header, u"Hr"}};
  for (const auto& entry : entries) {
    // Only the palette dialog sets a choice, and only to a palette index or "none".
    if (entry.choice < 0 || entry.choice >= kPaletteSize) continue;
    *entry.target = ColorPalette[size_t(entry.choice)].rgb;
    // The palette index is stored, not the RGB, so reordering ColorPalette would change what a
    // saved number means.
    WriteNumber(u"Color", entry.valueName, uint32_t(entry.choice));
  }
  DiscardPendingColors();
}

void DiscardPendingColors() {
  PendingColorChoices() = PendingColors{};
}

}  // namespace quorlith
