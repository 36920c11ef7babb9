#pragma once
// The whole factor by which the desktop shows the handheld's pixels.

#include <QSize>

namespace quorlith {

// Room kept for the window manager's title bar and borders, in the screen's own pixels:
// enough for the usual title bars up to about 40 pixels and borders of a few pixels.
inline constexpr QSize kWindowFrameAllowance{16, 48};
inline constexpr int kMaxDesktopScale = 8;

// The largest whole factor, from 1 to kMaxDesktopScale, at which a window of
// windowSize handheld pixels, with its frame, fits the available area of the screen
// (both in the screen's own pixels before any scaling). 1 when even that does not fit.
int WholeDesktopScale(QSize available, QSize windowSize);

}  // namespace quorlith
