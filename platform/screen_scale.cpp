#include "platform/screen_scale.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <memory>
#include <vector>

#include "platform/desktop_scale.h"
#include "platform/x11_screen.h"

namespace quorlith {
namespace {

// The platform named by -platform or QT_QPA_PLATFORM, else empty (the toolkit chooses).
QByteArray RequestedPlatform(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
      return argv[i + 1];
  return qgetenv("QT_QPA_PLATFORM");
}

// The X display named by -display, else nullptr (DISPLAY).
const char* DisplayArgument(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i)
    if (qstrcmp(argv[i], "-display") == 0 || qstrcmp(argv[i], "--display") == 0) return argv[i + 1];
  return nullptr;
}

bool NamesDisplay(int argc, char** argv) {
  return DisplayArgument(argc, argv) || !qEnvironmentVariableIsEmpty("DISPLAY");
}

// Where the toolkit is sure to take X11: asked for, or no Wayland session it might prefer.
bool SurelyX11(const QByteArray& requested) {
  if (!requested.isEmpty()) return true;
  return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland";
}

}  // namespace

QSize ToolkitAvailableSize(int argc, char** argv) {
  // The toolkit takes its options out of the arguments it is given: give it a copy.
  std::vector<char*> arguments(argv, argv + argc);
  arguments.push_back(nullptr);
  int probeArgc = argc;
  const auto probe = std::make_unique<QGuiApplication>(probeArgc, arguments.data());
  if (QGuiApplication::platformName() != u"xcb") return {};
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().size() : QSize();
}

void ChooseDesktopScale(int argc, char** argv, QSize windowSize) {
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return;
  // Only X11 can need it: skip the probe wherever the toolkit cannot end up there.
  const QByteArray requested = RequestedPlatform(argc, argv);
  if (!requested.isEmpty() && !requested.startsWith("xcb")) return;
  if (!NamesDisplay(argc, argv)) return;

  // Asking the server itself costs about a millisecond; a toolkit start about ten.
  std::optional<QSize> available;
  if (SurelyX11(requested)) available = X11AvailableSize(DisplayArgument(argc, argv));
  if (!available) available = ToolkitAvailableSize(argc, argv);
  if (available->isEmpty()) return;
  const int scale = WholeDesktopScale(*available, windowSize);
  if (scale > 1) qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

}  // namespace quorlith
