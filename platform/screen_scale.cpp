#include "platform/screen_scale.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/desktop_scale.h"

namespace quorlith {
namespace {

bool IsHeadlessPlatform() {
  const QString platform = QGuiApplication::platformName();
  return platform == u"offscreen" || platform == u"minimal";
}

}  // namespace

// Qt reads QT_SCALE_FACTOR only while the application object is built, before any
// screen can be measured; its global factor may still change until the first window
// exists, which spares a second connection to the display just to measure it.
void SetDesktopScale(int factor) {
  QHighDpiScaling::setGlobalFactor(factor);
}

void ChooseDesktopScale(const QWidget& window) {
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || IsHeadlessPlatform()) return;
  const QScreen* screen = window.screen();
  if (!screen) return;
  SetDesktopScale(WholeDesktopScale(screen->availableGeometry().size(), window.size()));
}

}  // namespace quorlith
