// The quorlith program.

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>

#include "app/application.h"
#include "app/first_start.h"
#include "platform/home.h"
#include "platform/message.h"

using namespace quorlith;

namespace {

bool HasDisplay(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (qstrcmp(argv[i], "-platform") == 0) return true;
  return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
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
  if (!app.InitInstance()) return 1;
  return application.exec();
}
