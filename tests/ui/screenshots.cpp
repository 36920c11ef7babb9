// Renders the main window, both about boxes, Time Information and Moon Phase into PNG
// files for the documentation:
//   quorlith_screenshots OUTPUT_FOLDER
// on the offscreen platform, with a store of its own holding one city (Seattle), the
// working date 21 December 2001 and civil twilight chosen, and the about boxes naming
// the documents of a program installed in /usr. The Moon Phase dialog opens
// on 1 January 2001 at noon, so its picture stays the same.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "app/about_box_dlg.h"
#include "app/about_dlg.h"
#include "app/about_texts.h"
#include "app/application.h"
#include "app/main_frame.h"
#include "app/orvanetravel_doc.h"
#include "astro/moon_phase_dlg.h"
#include "astro/time_info_dlg.h"
#include "astro/twilight_methods.h"
#include "platform/clock.h"
#include "platform/home.h"
#include "platform/registry.h"
#include "store/settings_store.h"

using namespace quorlith;

namespace {

bool Save(QWidget* widget, const QString& path) {
  if (widget->grab().save(path)) return true;
  std::fprintf(stderr, "quorlith_screenshots: cannot write %s\n", qPrintable(path));
  return false;
}

void StoreSeattle() {
  const QString key = QStringLiteral("Cities\\Seattle, WA");
  WriteString(key, u"Country", u"United States");
  WriteString(key, u"Airportcode", u"SEA");
  WriteString(key, u"Longitude", u"-12233");
  WriteString(key, u"Latitude", u"4761");
  WriteNumber(key, u"Timezone", 4);
  WriteString(u"TimeZones\\4", u"Stdname", u"Pacific Standard Time");
  WriteString(u"TimeZones\\4", u"Dayname", u"Pacific Daylight Time");
  WriteString(u"TimeZones\\4", u"Bias", u"480");
}

void StoreDateAndTwilight() {
  WriteNumber(u"CurrentDate", u"Day", 21);
  WriteNumber(u"CurrentDate", u"Month", 12);
  WriteNumber(u"CurrentDate", u"Year", 2001);
  LoadTwilightChoices(nullptr);
  ChooseTwilightMethod(1, QStringLiteral("Civil Twilight"));
}

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  InstallUserInterface(application);
  if (argc != 2) {
    std::fputs("usage: quorlith_screenshots OUTPUT_FOLDER\n", stderr);
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);

  QTemporaryDir home;
  SetHomeFolder(home.path());
  QString error;
  std::unique_ptr<Registry> registry = Registry::Open(StoreFilePath(), &error);
  if (!registry) {
    std::fprintf(stderr, "quorlith_screenshots: %s\n", qPrintable(error));
    return 1;
  }
  SetActiveRegistry(registry.get());
  SetDocumentationLocation(QStringLiteral("/usr/share/doc/quorlith"));
  StoreSeattle();
  StoreDateAndTwilight();

  COrvanetravelDoc document;
  CMainFrame frame(&document);
  frame.show();
  CAboutBoxDlg aboutBox(&frame);
  CAboutDlg about(&frame);
  CTimeInfoDlg timeInfo(&frame);
  SystemTime noon;
  MakeSystemTime(2001, 1, 1, 12, 0, 0, &noon);
  FixedClock clock(noon, noon);
  SetActiveClock(&clock);
  CMoonPhaseDlg moonPhase(&frame);
  SetActiveClock(nullptr);
  const bool ok = Save(&frame, out + QStringLiteral("/main-window.png")) &&
                  Save(&aboutBox, out + QStringLiteral("/about-box.png")) &&
                  Save(&about, out + QStringLiteral("/about.png")) &&
                  Save(&timeInfo, out + QStringLiteral("/time-information.png")) &&
                  Save(&moonPhase, out + QStringLiteral("/moon-phase.png"));
  SetActiveRegistry(nullptr);
  return ok ? 0 : 1;
}
