// Renders the main window, both about boxes, Time Information, Moon Phase, the location
// dialogs, Change Date and the colour dialogs into PNG files for the documentation:
//   quorlith_screenshots OUTPUT_FOLDER
// on the offscreen platform, with a store of its own holding Seattle (the current
// location) and four other cities, the working date 21 December 2001 and civil twilight
// chosen. Moon Phase and Change Date open on 1 January 2001 at noon, so their pictures
// stay the same.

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
#include "display/color_palette_dlg.h"
#include "display/color_prefs_dlg.h"
#include "platform/clock.h"
#include "platform/home.h"
#include "platform/registry.h"
#include "store/add_city_dlg.h"
#include "store/change_date_dlg.h"
#include "store/city_queries.h"
#include "store/delete_city_dlg.h"
#include "store/select_location_dlg.h"
#include "store/settings_store.h"

using namespace quorlith;

namespace {

bool Save(QWidget* widget, const QString& path) {
  // Shown first: a list view lays its items out only for the size it is shown at.
  widget->show();
  QApplication::processEvents();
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

// Four more cities after Seattle, for the lists of the location dialogs.
void StoreOtherCities() {
  WriteNumber(u"Cities", u"Count", 1);
  WriteNumber(u"TimeZones", u"Count", 5);
  const struct {
    const char16_t* number;
    const char16_t* name;
    const char16_t* bias;
  } zones[] = {{u"4", u"Pacific Standard Time", u"480"},
               {u"85", u"GMT Standard Time", u"0"},
               {u"105", u"Romance Standard Time", u"-60"},
               {u"190", u"India Standard Time", u"-330"},
               {u"235", u"Tokyo Standard Time", u"-540"}};
  for (const auto& zone : zones) {
    const QString key = QStringLiteral("TimeZones\\") + QString::fromUtf16(zone.number);
    WriteString(key, u"Stdname", zone.name);
    WriteString(key, u"Bias", zone.bias);
  }
  WriteString(u"CityName", u"CityName", u"Seattle, WA");
  AddCity(u"Kolkata (Calcutta)", u"India", u"CCU", u"91", u"33", u"8836", u"2257", 190, nullptr);
  AddCity(u"London", u"United Kingdom", u"LHR", u"44", u"20", u"-12", u"5151", 85, nullptr);
  AddCity(u"Paris", u"France", u"CDG", u"33", u"1", u"235", u"4885", 105, nullptr);
  AddCity(u"Tokyo", u"Japan", u"HND", u"81", u"3", u"13969", u"3569", 235, nullptr);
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
  StoreSeattle();
  StoreOtherCities();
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
  CChangeDateDlg changeDate(&frame);
  SetActiveClock(nullptr);
  CSelectLocationDlg selectLocation(&frame);
  CDeleteCityDlg deleteCity(&frame);
  CAddCityDlg addCity(&frame);
  CColorPrefsDlg colorPrefs(&frame);
  CColorPaletteDlg colorPalette(&frame);
  const struct {
    QWidget* window;
    const char* file;
  } shots[] = {{&frame, "main-window"},
               {&aboutBox, "about-box"},
               {&about, "about"},
               {&timeInfo, "time-information"},
               {&moonPhase, "moon-phase"},
               {&selectLocation, "select-location"},
               {&addCity, "add-new-location"},
               {&deleteCity, "delete-city"},
               {&changeDate, "change-date"},
               {&colorPrefs, "color-preferences"},
               {&colorPalette, "color-palette"}};
  bool ok = true;
  for (const auto& shot : shots)
    ok =
        Save(shot.window, QStringLiteral("%1/%2.png").arg(out, QLatin1StringView(shot.file))) && ok;
  SetActiveRegistry(nullptr);
  return ok ? 0 : 1;
}
