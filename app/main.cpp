// The quorlith program.

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <optional>

#include "app/application.h"
#include "app/bootstrap.h"
#include "app/command_line.h"
#include "app/display_check.h"
#include "app/first_start.h"
#include "app/main_frame.h"
#include "app/update_zones.h"
#include "platform/font_configuration.h"
#include "platform/home.h"
#include "platform/message.h"
#include "store/zone_source.h"

using namespace quorlith;

int main(int argc, char** argv) {
  // Must come before the QApplication is made: an option such as --import-rates creates its own
  // application object, and Qt allows one at a time.
  if (const std::optional<int> status = RunProgramOptions(argc, argv)) return *status;
  if (!HasDisplay(argc, argv)) {
    std::fputs(
        "quorlith: no display found (set DISPLAY or WAYLAND_DISPLAY, or "
        "QT_QPA_PLATFORM=offscreen)\n",
        stderr);
    return kNoDisplay;
  }
  // Read while the display is opened: the store's check and the font configuration.
  StartStoreCheckAhead();
  StartReadingFontConfiguration();
  PrepareDesktopScale();
  // Qt keeps a reference to argc and uses argv for as long as the application lives; both belong
  // to main and outlast it.
  const std::unique_ptr<QApplication> application = OpenDisplay(argc, argv, CMainFrame::kFixedSize);
  QCoreApplication::setApplicationName(QStringLiteral("Quorlith"));
  InstallUserInterface(*application);

  const QString seeds =
      PackagedSeedFolder(QCoreApplication::applicationDirPath(), QStringLiteral(QUORLITH_DATA_DIR));
  // Copies only while the home folder does not exist, so no earlier step may create that folder.
  const FirstStartResult firstStart = InstallSeedFilesOnFirstStart(HomeFolder(), seeds);
  if (!firstStart.error.isEmpty()) {
    // Needs the application object, so this cannot move above OpenDisplay.
    ShowAppMessage(nullptr, firstStart.error);
    return 1;
  }

  // Declared before app, which is given its address: locals are destroyed in reverse order, so it
  // outlives app.
  const SystemZoneSource systemZones;
  COrvanetravelApp app;
  app.SetPackagedSeedFolder(seeds);
  app.SetZoneRules(&systemZones, ZoneIdsFile(QCoreApplication::applicationDirPath(),
                                             QStringLiteral(QUORLITH_DATA_DIR)));
  if (!app.InitInstance()) return 1;
  return application->exec();
}
