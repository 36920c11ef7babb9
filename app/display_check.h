#pragma once
// Opening the display: every way it can fail ends the program with one line of its own
// on standard error and status 1, instead of the toolkit's abort.

#include <QApplication>
#include <memory>

namespace quorlith {

inline constexpr int kNoDisplay = 1;

// False when no display is named, or a local X display ":N" has no socket.
bool HasDisplay(int argc, char** argv);

// The application object on the display, at the desktop scale that fits a first window
// of firstWindowSize handheld pixels (ChooseDesktopScale); a display that cannot be
// opened (a remote one that does not answer, a platform that is not there) ends the
// program. Messages the toolkit prints meanwhile are held back and passed on once the
// display is open.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv, QSize firstWindowSize);

}  // namespace quorlith
