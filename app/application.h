#pragma once
// The application object: the start-up sequence up to the shown main window.

#include <QString>
#include <memory>

#include "app/orvanetravel_doc.h"
#include "platform/registry.h"

class QApplication;
class QThread;

namespace quorlith {

class CMainFrame;
class ZoneSource;

class COrvanetravelApp {
 public:
  COrvanetravelApp();
  ~COrvanetravelApp();

  // Opens the store and runs its start-up, loads the display colours, then shows and
  // paints the main window; what the seed
  // imports left out is told once it is shown. False ends the program: a store that
  // cannot be opened or a failed seed import has been reported then, or the user chose
  // to quit.
  bool InitInstance();
  // Where the packaged seed files are, for a new store that replaces a damaged one.
  void SetPackagedSeedFolder(const QString& folder) { packagedSeeds_ = folder; }
  // The zones follow this tz database: after the first frame, when its version is not
  // the one the store records, the zone records are derived from it again (with the
  // zone id table at zoneIdsPath) and the changed ones written. Without it the zones
  // stay as the store has them. The source must outlive the application object.
  void SetZoneRules(const ZoneSource* source, const QString& zoneIdsPath) {
    zoneSource_ = source;
    zoneIds_ = zoneIdsPath;
  }
  // The window steps alone, for a store that is already open.
  bool CreateMainWindow();
  // Whether the zone refresh is still to come: waiting for the first frame, deriving on
  // its own thread, or its result not yet written.
  bool ZoneRefreshPending() const { return zoneRefreshPending_; }

  CMainFrame* MainFrame() const { return frame_.get(); }

 private:
  void StartZoneRefresh();

  std::unique_ptr<Registry> registry_;
  QString packagedSeeds_;
  const ZoneSource* zoneSource_ = nullptr;
  QString zoneIds_;
  std::unique_ptr<QThread> zoneThread_;
  bool zoneRefreshPending_ = false;
  COrvanetravelDoc document_;
  std::unique_ptr<CMainFrame> frame_;
};

// Before the QApplication exists: Qt's own high-density factor is rounded to a whole
// number. The desktop scale itself is chosen as the display is opened (OpenDisplay).
void PrepareDesktopScale();
// The bitmaps and icons, the system font for controls as well as painted text, the
// window icon and desktop entry name, the message boxes, and the accessible texts of
// painted windows.
void InstallUserInterface(QApplication& application);

}  // namespace quorlith
