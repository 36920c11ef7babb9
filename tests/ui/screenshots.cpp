// Renders the main window, both about boxes, Time Information and Moon Phase into PNG
// files for the documentation:
//   quorlith_screenshots OUTPUT_FOLDER
// on the offscreen platform, with a store of its own holding one city (Seattle), the
// working date 21 December 2001 and civil twilight chosen. The Moon Phase dialog opens
// on 1 January 2001 at noon, so its picture stays the same. World Time shows Seattle,
// London, Kolkata and Sydney at noon UTC on the June and the December solstice of 2001;
// the Time Calculator and the Distance Calculator open on Seattle at the December one.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "app/about_box_dlg.h"
#include "app/about_dlg.h"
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
#include "tools/distance_dlg.h"
#include "tools/time_calc_dlg.h"
#include "tools/world_time_dlg.h"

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

void StoreCity(const QString& name, const char16_t* country, const char16_t* longitude,
               const char16_t* latitude, uint32_t zone) {
  const QString key = QStringLiteral("Cities\\") + name;
  WriteString(key, u"Country", country);
  WriteString(key, u"Longitude", longitude);
  WriteString(key, u"Latitude", latitude);
  WriteNumber(key, u"Timezone", zone);
}

// Daylight time from the occurrence-th weekday of dayMonth to that of stdMonth.
void StoreZone(uint32_t zone, const char16_t* bias, uint32_t dayMonth, uint32_t dayDay,
               uint32_t stdMonth, uint32_t stdDay) {
  const QString key = QStringLiteral("TimeZones\\%1").arg(zone);
  WriteString(key, u"Bias", bias);
  WriteNumber(key, u"dayMonth", dayMonth);
  WriteNumber(key, u"dayDay", dayDay);
  WriteNumber(key, u"stdMonth", stdMonth);
  WriteNumber(key, u"stdDay", stdDay);
}

void StoreWorldCities() {
  StoreCity(QStringLiteral("London"), u"United Kingdom", u"-13", u"5151", 34);
  StoreCity(QStringLiteral("Kolkata (Calcutta)"), u"India", u"8836", u"2256", 71);
  StoreCity(QStringLiteral("Sydney, NSW"), u"Australia", u"15121", u"-3387", 91);
  WriteNumber(u"Cities", u"Count", 4);
  StoreZone(4, u"480", 3, 2, 11, 1);
  StoreZone(34, u"0", 3, 5, 10, 5);
  StoreZone(71, u"-330", 0, 0, 0, 0);
  StoreZone(91, u"-600", 10, 1, 4, 1);
  const char16_t* const names[] = {u"Seattle, WA", u"London", u"Kolkata [Calcutta]",
                                   u"Sydney, NSW"};
  for (int i = 0; i < 4; ++i) {
    const QString slot = QStringLiteral("City%1").arg(i + 1);
    WriteString(slot, slot, names[i]);
  }
  WriteString(u"CityName", u"CityName", u"Seattle, WA");
}

// A dialog built while the device clock shows that moment (UTC; Seattle's local time).
template <typename Dialog>
bool SaveAt(int month, int day, QWidget* owner, const QString& path) {
  SystemTime utc;
  SystemTime local;
  MakeSystemTime(2001, month, day, 12, 0, 0, &utc);
  MakeSystemTime(2001, month, day, month == 6 ? 5 : 4, 0, 0, &local);
  FixedClock clock(local, utc);
  SetActiveClock(&clock);
  Dialog dialog(owner);
  const bool saved = Save(&dialog, path);
  SetActiveClock(nullptr);
  return saved;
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
  StoreWorldCities();
  const bool tools =
      SaveAt<CWorldTimeDlg>(6, 21, &frame, out + QStringLiteral("/world-time-june.png")) &&
      SaveAt<CWorldTimeDlg>(12, 21, &frame, out + QStringLiteral("/world-time-december.png")) &&
      SaveAt<CTimeCalcDlg>(12, 21, &frame, out + QStringLiteral("/time-calculator.png")) &&
      SaveAt<CDistanceDlg>(12, 21, &frame, out + QStringLiteral("/distance-calculator.png"));
  SetActiveRegistry(nullptr);
  return ok && tools ? 0 : 1;
}
