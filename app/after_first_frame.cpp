#include "app/after_first_frame.h"

#include <QTimer>
#include <QWidget>

namespace quorlith {

void AfterFirstFrame(QWidget* window, std::function<void()> job) {
  // A zero timer fires only when the events queued before it, the window system's
  // expose and paint among them, have been handled.
  QTimer::singleShot(0, window, std::move(job));
}

}  // namespace quorlith
