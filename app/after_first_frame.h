#pragma once
// Work that must not delay what the user sees first: it runs once the window's first
// frame has been painted and handed to the window system.

#include <functional>

class QWidget;

namespace quorlith {

// Runs task from the event loop after window's first painted frame, tasks of one window
// in the order they were given. A window that has already been painted runs it from the
// event loop at once. Nothing runs if the window is destroyed first.
void AfterFirstFrame(QWidget& window, std::function<void()> task);

}  // namespace quorlith
