#include "platform/screen_scale.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <memory>
#include <vector>

#include "platform/desktop_scale.h"

namespace quorlith {
namespace {

// The platform named by -platform or QT_QPA_PLATFORM, else empty (the toolkit chooses).
QByteArray RequestedPlatform(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
      return argv[i + 1];
  return qgetenv("QT_QPA_PLATFORM");
}

bool NamesDisplay(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (qstrcmp(argv[i], "-display") == 0 || qstrcmp(argv[i], "--display") == 0) return true;
  return !qEnvironmentVariableIsEmpty("DISPLAY");
}

}  // namespace

void ChooseDesktopScale(int argc, char** argv, QSize windowSize) {
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return;
  // Only X11 can need it: skip the probe wherever the toolkit cannot end up there.
  const QByteArray requested = RequestedPlatform(argc, argv);
  if (!requested.isEmpty() && !requested.startsWith("xcb")) return;
  if (!NamesDisplay(argc, argv)) return;

  // The toolkit takes its options out of the arguments it is given: give it a copy.
  std::vector<char*> arguments(argv, argv + argc);
  arguments.push_back(nullptr);
  int probeArgc = argc;
  QSize available;
  {
    const auto probe = std::make_unique<QGuiApplication>(probeArgc, arguments.data());
    if (QGuiApplication::platformName() != u"xcb") return;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      available = screen->availableGeometry().size();
  }
  const int scale = WholeDesktopScale(available, windowSize);
  if (scale > 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

}  // namespace quorlith
