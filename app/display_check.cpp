#include "app/display_check.h"

#include <QByteArray>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/screen_scale.h"

namespace quorlith {
namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

QtMessageHandler g_previous = nullptr;
QByteArray g_displayArgument;  // "-display HOST:N" on the command line
std::vector<HeldMessage>* g_held = nullptr;
std::mutex g_heldLock;  // the toolkit's own threads may print while it starts

// The display the toolkit was asked for, as the user named it.
QByteArray DisplayName() {
  if (!g_displayArgument.isEmpty()) return g_displayArgument;
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
    return "of QT_QPA_PLATFORM=" + qgetenv("QT_QPA_PLATFORM");
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) return qgetenv("DISPLAY");
  return qgetenv("WAYLAND_DISPLAY");
}

void HoldWhileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const QByteArray name = DisplayName();
    std::fprintf(stderr,
                 "quorlith: cannot open the display%s%s (set DISPLAY or WAYLAND_DISPLAY to a "
                 "running display, or QT_QPA_PLATFORM=offscreen)\n",
                 name.isEmpty() ? "" : " ", name.constData());
    std::_Exit(kNoDisplay);
  }
  const std::lock_guard<std::mutex> lock(g_heldLock);
  if (g_held)
    g_held->push_back({type, context.category ? QByteArray(context.category) : QByteArray(), text});
}

// A local X display (":N") has a socket; without it the toolkit would fail, so say so
// before it tries.
bool LocalXDisplayReachable(const QByteArray& display) {
  if (!display.startsWith(':')) return true;
  const QByteArray number = display.mid(1).split('.').first();
  return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + QString::fromLatin1(number));
}

// The value of a toolkit option given with one dash or two, or nullptr.
const char* OptionValue(int argc, char** argv, const char* name) {
  for (int i = 1; i + 1 < argc; ++i)
    if (qstrcmp(argv[i], name) == 0 || (argv[i][0] == '-' && qstrcmp(argv[i] + 1, name) == 0))
      return argv[i + 1];
  return nullptr;
}

}  // namespace

bool HasDisplay(int argc, char** argv) {
  if (OptionValue(argc, argv, "-platform") || OptionValue(argc, argv, "-display")) return true;
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return true;
  const QByteArray display = qgetenv("DISPLAY");
  return !display.isEmpty() && LocalXDisplayReachable(display);
}

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv, QSize firstWindowSize) {
  g_displayArgument = OptionValue(argc, argv, "-display");
  std::vector<HeldMessage> held;
  g_held = &held;
  g_previous = qInstallMessageHandler(&HoldWhileOpening);
  ChooseDesktopScale(argc, argv, firstWindowSize);
  {
    // The screen probe says what the application object will say again.
    const std::lock_guard<std::mutex> lock(g_heldLock);
    held.clear();
  }
  auto application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(g_previous);
  {
    const std::lock_guard<std::mutex> lock(g_heldLock);
    g_held = nullptr;
  }
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    if (g_previous)
      g_previous(message.type, context, message.text);
    else
      std::fprintf(stderr, "%s\n", qPrintable(message.text));
  }
  return application;
}

}  // namespace quorlith
