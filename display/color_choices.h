#pragma once
// The colours chosen in Color Preferences and not yet applied: one palette index per
// display colour, kNoColorChoice while none is chosen. OK applies and stores them.

class QObject;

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
// display colour and is stored as "Color"/"Bg", "Txt" or "Hr", in one store action.
// Afterwards nothing is pending. When the store refuses it, the user is told in a box
// owned by owner and nothing changes, the choices staying pending; false then.
bool ApplyPendingColors(QObject* owner = nullptr);
// Forgets every pending choice, so that a later visit applies only its own.
void DiscardPendingColors();

}  // namespace quorlith
