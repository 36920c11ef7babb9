#pragma once
// Work that must not delay the first frame: it runs from the event loop once the window
// has been shown and painted, after the events already waiting (the first frame's own).

#include <functional>

class QWidget;

namespace quorlith {

// Runs job once, after window's first frame; never if window is gone by then. The
// window is shown and painted already (CreateMainWindow paints at once).
void AfterFirstFrame(QWidget* window, std::function<void()> job);

}  // namespace quorlith
