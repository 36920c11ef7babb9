#pragma once
// The colours chosen in Color Preferences and not yet applied: one palette index per
// display colour, kNoColorChoice while none is chosen. OK applies and stores them.

namespace quorlith {

// What the Color Palette dialog answers when no row was confirmed.
inline constexpr int kNoColorChoice = 12;

struct PendingColors {
  int background = kNoColorChoice;
  int text = kNoColorChoice;
  int header = kNoColorChoice;
};

// Process-wide, like the display colours themselves.
PendingColors& PendingColorChoices();

// For background, text and header in that order: a pending palette index sets that
// display colour and is stored as "Color"/"Bg", "Txt" or "Hr". Afterwards nothing is
// pending. A store failure is not reported; the colour still changes for this run.
void ApplyPendingColors();
// Forgets every pending choice, so that a later visit applies only its own.
void DiscardPendingColors();

}  // namespace quorlith
