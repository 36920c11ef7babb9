/*
 * Keeps the palette choices in one process-wide object until OK applies them or they are
 * discarded. Applying goes store first, then live display colours, then reset. Only an index from
 * 0 to 10 counts as a choice, so the none value, 12, leaves its colour and its stored value alone.
 */
#include "display/color_choices.h"

#include <cstdint>

#include "display/colors.h"
#include "store/settings_store.h"
#include "store/store_action.h"

namespace quorlith {

PendingColors& PendingColorChoices() {
  static PendingColors pending;
  return pending;
}

bool ApplyPendingColors(QObject* owner) {
  const PendingColors& pending = PendingColorChoices();
  DisplayColorSet& colors = DisplayColors();
  const struct {
    int choice;
    Rgb* target;
    const char16_t* valueName;
  } entries[] = {{pending.background, &colors.background, u"Bg"},
                 {pending.text, &colors.text, u"Txt"},
                 {pending.header, &colors.header, u"Hr"}};
  // Only the palette dialog sets a choice, and only to a palette index or "none".
  const auto chosen = [](int choice) { return choice >= 0 && choice < kPaletteSize; };
  const bool stored = StoreAsOneAction(owner, [&] {
    for (const auto& entry : entries)
      if (chosen(entry.choice)) WriteNumber(u"Color", entry.valueName, uint32_t(entry.choice));
  });
  // Returning before any colour is assigned keeps the display in step with the store.
  if (!stored) return false;
  for (const auto& entry : entries)
    if (chosen(entry.choice)) *entry.target = ColorPalette[size_t(entry.choice)].rgb;
  DiscardPendingColors();
  return true;
}

void DiscardPendingColors() {
  PendingColorChoices() = PendingColors{};
}

}  // namespace quorlith
