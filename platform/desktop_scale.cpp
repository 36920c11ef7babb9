/*
 * Tries factors upward from 1 and keeps the last one that fits.
 */
#include "platform/desktop_scale.h"

namespace quorlith {

int WholeDesktopScale(QSize available, QSize windowSize) {
  if (windowSize.isEmpty()) return 1;
  int scale = 1;
  while (scale < kMaxDesktopScale) {
    // A 240x320 window needs 496x688 available to reach factor 2.
    const QSize next = windowSize * (scale + 1) + kWindowFrameAllowance;
    if (next.width() > available.width() || next.height() > available.height()) break;
    ++scale;
  }
  return scale;
}

}  // namespace quorlith
