#pragma once
// The desktop scale: how many device pixels show one handheld pixel.

#include <QSize>

namespace quorlith {

// Before the application object exists, on an X11 desktop whose user has set no
// QT_SCALE_FACTOR: measures the primary screen through a short-lived connection of its
// own and sets QT_SCALE_FACTOR to the largest whole scale at which a first window of
// windowSize handheld pixels fits it with its frame. Wayland compositors scale windows
// themselves (by a whole or a fractional factor), and the headless platforms (offscreen,
// minimal) stay at 1, so tests see handheld pixels: neither is probed. argv is not
// changed; the toolkit's options in it (-platform, -display) are heeded.
void ChooseDesktopScale(int argc, char** argv, QSize windowSize);

// The primary screen's available size as the toolkit gives it, through a short-lived
// application object of its own (about ten milliseconds on X11); empty where the toolkit
// takes a platform other than X11. No application object may exist.
QSize ToolkitAvailableSize(int argc, char** argv);

}  // namespace quorlith
