#pragma once
// The primary screen of an X display, read straight from the server: a few requests on a
// connection of its own instead of a whole toolkit start.

#include <QSize>
#include <optional>

namespace quorlith {

// The available size of the primary screen of displayName (nullptr: DISPLAY), in the
// toolkit's device-independent pixels, as a QScreen would give it: the one RandR monitor
// of the default X screen, within the work area the window manager publishes, divided by
// the toolkit's own whole factor from Xft.dpi. nullopt where the toolkit could see it
// otherwise (several monitors or none, no RandR 1.5, toolkit settings in the
// environment) or the display cannot be reached: ask the toolkit then.
std::optional<QSize> X11AvailableSize(const char* displayName);

}  // namespace quorlith
