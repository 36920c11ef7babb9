// The quorlith program.

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "app/application.h"
#include "app/first_start.h"
#include "platform/home.h"
#include "platform/message.h"

using namespace quorlith;

namespace {

// A local X display (":N") has a socket; without it the toolkit would fail with an error
// of its own, so say it plainly instead.
bool LocalXDisplayReachable(const QByteArray& display) {
  if (!display.startsWith(':')) return true;
  const QByteArray number = display.mid(1).split('.').first();
  return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + QString::fromLatin1(number));
}

bool HasDisplay(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (qstrcmp(argv[i], "-platform") == 0) return true;
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return true;
  const QByteArray display = qgetenv("DISPLAY");
  return !display.isEmpty() && LocalXDisplayReachable(display);
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay(argc, argv)) {
    std::fputs(
        "quorlith: no display found (set DISPLAY or WAYLAND_DISPLAY, or "
        "QT_QPA_PLATFORM=offscreen)\n",
        stderr);
    return 1;
  }
  ChooseDesktopScale(argc, argv);
  QApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Quorlith"));
  InstallUserInterface(application);

  const QString seeds =
      PackagedSeedFolder(QCoreApplication::applicationDirPath(), QStringLiteral(QUORLITH_DATA_DIR));
  const FirstStartResult firstStart = InstallSeedFilesOnFirstStart(HomeFolder(), seeds);
  if (!firstStart.error.isEmpty()) {
    ShowAppMessage(nullptr, firstStart.error);
    return 1;
  }

  COrvanetravelApp app;
  app.SetPackagedSeedFolder(seeds);
  if (!app.InitInstance()) return 1;
  return application.exec();
}
