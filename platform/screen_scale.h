#pragma once
// The desktop scale: how many device pixels show one handheld pixel.

class QWidget;

namespace quorlith {

// Scales every window by a whole factor from now on. Call before the first window is
// shown: windows that exist keep their old size and pictures.
void SetDesktopScale(int factor);

// On a desktop whose user has set no QT_SCALE_FACTOR, picks the largest whole scale at
// which window (not yet shown) fits its screen with its frame, and sets it. Headless
// platforms (offscreen, minimal) stay at 1, so tests see handheld pixels.
void ChooseDesktopScale(const QWidget& window);

}  // namespace quorlith
