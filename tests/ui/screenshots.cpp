// Renders the main window, both about boxes, Time Information, Moon Phase, the
// conversion tools, the phone tools, the location dialogs, Change Date and the colour
// dialogs into PNG files for the documentation:
//   quorlith_screenshots OUTPUT_FOLDER
// on the offscreen platform, with a store of its own holding Seattle (the current
// location), London and three other cities, the working date 21 December 2001 and civil
// twilight chosen, the about boxes naming the documents of a program installed in /usr. Moon Phase
// and Change Date open on 1 January 2001 at noon, so their pictures stay the same. The currency
// tools show five countries of the seed file with its rates, the converter 100 EURO in row 1; Units
// Conversion shows 1 mile in km. Quick Dial shows a call from Seattle to a London number. World
// Time shows Seattle, London, Kolkata and Sydney at noon UTC on the June and the December solstice
// of 2001; the Time Calculator and the Distance Calculator open on Seattle at the December one.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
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
#include "tools/currency_dlg.h"
#include "tools/currency_rates_dlg.h"
#include "tools/distance_dlg.h"
#include "tools/phone_info_dlg.h"
#include "tools/quick_dial_dlg.h"
#include "tools/shopping_dlg.h"
#include "tools/time_calc_dlg.h"
#include "tools/units_dlg.h"
#include "tools/world_time_dlg.h"

using namespace quorlith;

namespace {

bool Save(QWidget* widget, const QString& path, bool shown) {
  // A list view lays its items out only for the size it is shown at.
  if (shown) {
    widget->show();
    QApplication::processEvents();
  }
  if (widget->grab().save(path)) return true;
  std::fprintf(stderr, "quorlith_screenshots: cannot write %s\n", qPrintable(path));
  return false;
}

void StoreSeattle() {
  const QString key = QStringLiteral("Cities\\Seattle, WA");
  WriteString(key, u"Country", u"USA");
  WriteString(key, u"Airportcode", u"SEA");
  WriteString(key, u"Longitude", u"-12233");
  WriteString(key, u"Latitude", u"4761");
  WriteNumber(key, u"Timezone", 4);
  WriteString(u"TimeZones\\4", u"Stdname", u"Pacific Standard Time");
  WriteString(u"TimeZones\\4", u"Dayname", u"Pacific Daylight Time");
  WriteString(u"TimeZones\\4", u"Bias", u"480");
}

void StorePhoneFacts() {
  const QString seattle = QStringLiteral("Cities\\Seattle, WA");
  WriteString(seattle, u"Code", u"1");
  WriteString(seattle, u"Areacode", u"206");
  const QString usa = QStringLiteral("Countries\\USA");
  WriteString(usa, u"Visa", u"1-410-581-3836");
  WriteString(usa, u"Master", u"1-314-542-7111");
  WriteString(usa, u"IDD", u"011");
  WriteString(usa, u"NDD", u"1");
  const QString london = QStringLiteral("Cities\\London");
  WriteString(london, u"Country", u"United Kingdom");
  WriteString(london, u"Code", u"44");
  WriteString(london, u"Areacode", u"20");
  WriteNumber(u"Cities", u"Count", 2);
  WriteString(u"CityName", u"CityName", u"Seattle, WA");
}

// As the user leaves it: London chosen as the destination and a number typed.
void DialLondon(CQuickDialDlg& dialog) {
  auto* destination = dialog.ControlAs<QComboBox>(CQuickDialDlg::kDestination);
  const int row = destination->findText(QStringLiteral("London (United Kingdom)"));
  destination->setCurrentIndex(row);
  Q_EMIT destination->activated(row);
  dialog.ControlAs<QLineEdit>(CQuickDialDlg::kPhoneNumber)->setText(QStringLiteral("79460958"));
}

// Zones for the cities, and three more cities after Seattle and London, for the lists of
// the location dialogs.
void StoreOtherCities() {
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
  AddCity(u"Kolkata (Calcutta)", u"India", u"CCU", u"91", u"33", u"8836", u"2257", 190, nullptr);
  AddCity(u"Paris", u"France", u"CDG", u"33", u"1", u"235", u"4885", 105, nullptr);
  AddCity(u"Tokyo", u"Japan", u"HND", u"81", u"3", u"13969", u"3569", 235, nullptr);
}

void StoreDateAndTwilight() {
  WriteNumber(u"CurrentDate", u"Day", 21);
  WriteNumber(u"CurrentDate", u"Month", 12);
  WriteNumber(u"CurrentDate", u"Year", 2001);
  LoadTwilightChoices(nullptr);
  ChooseTwilightMethod(nullptr, 1, QStringLiteral("Civil Twilight"));
}

void StoreCurrencies() {
  const struct {
    const char16_t* country;
    const char16_t* currency;
    const char16_t* rate;
  } countries[] = {
      {u"USA", u"US Dollar", u"1"},
      {u"Japan", u"Yen", u"0.00635012"},
      {u"Andorra", u"N/A", u""},
      {u"Switzerland", u"Swiss Franc", u"1.19995"},
      {u"United Kingdom", u"Pound Sterling", u"1.32382"},
      {u"Europe", u"EURO", u"1.13607"},
  };
  for (const auto& c : countries) {
    const QString key = QStringLiteral("Countries\\") + QString::fromUtf16(c.country);
    WriteString(key, u"Currency", c.currency);
    WriteString(key, u"Rate", c.rate);
  }
  WriteNumber(u"Countries", u"Count", 6);
  // Europe, USA, Japan, United Kingdom, Switzerland
  const uint32_t positions[] = {0, 4, 1, 3, 2};
  for (int k = 0; k < 5; ++k)
    WriteNumber(u"Currencies", QStringLiteral("Cur%1").arg(k + 1), positions[k]);
}

// Picks a row as the user's choice would, raising the same notification.
void Pick(QComboBox* combo, int row) {
  combo->setCurrentIndex(row);
  Q_EMIT combo->activated(row);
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
  // Count every key, those the other pictures stored included.
  uint32_t count = 0;
  for (QString name;; ++count) {
    name.clear();
    EnumKey(u"Cities", int(count), name);
    if (name.isEmpty()) break;
  }
  WriteNumber(u"Cities", u"Count", count);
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
  const bool saved = Save(&dialog, path, false);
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
  SetDocumentationLocation(QStringLiteral("/usr/share/doc/quorlith"));
  StoreSeattle();
  StorePhoneFacts();
  StoreOtherCities();
  StoreDateAndTwilight();
  StoreCurrencies();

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
  CPhoneInfoDlg phoneInfo(&frame);
  CQuickDialDlg quickDial(&frame);
  DialLondon(quickDial);
  CCurrencyDlg currency(&frame);
  currency.ControlAs<QLineEdit>(CCurrencyDlg::kAmountIds[0])->setText(QStringLiteral("100"));
  CCurrencyRatesDlg rates(&frame);
  CUnitsDlg units(&frame);
  Pick(units.ControlAs<QComboBox>(CUnitsDlg::kCategoryCombo), 1);
  Pick(units.ControlAs<QComboBox>(CUnitsDlg::kFromCombo), 8);
  Pick(units.ControlAs<QComboBox>(CUnitsDlg::kToCombo), 6);
  units.ControlAs<QLineEdit>(CUnitsDlg::kValueEdit)->setText(QStringLiteral("1"));
  CShoppingDlg shopping(&frame);
  CSelectLocationDlg selectLocation(&frame);
  CDeleteCityDlg deleteCity(&frame);
  CAddCityDlg addCity(&frame);
  CColorPrefsDlg colorPrefs(&frame);
  CColorPaletteDlg colorPalette(&frame);
  const struct {
    QWidget* window;
    const char* file;
    bool shown;  // with the focus where a user finds it
  } shots[] = {{&frame, "main-window", false},
               {&aboutBox, "about-box", false},
               {&about, "about", false},
               {&timeInfo, "time-information", false},
               {&moonPhase, "moon-phase", false},
               {&phoneInfo, "phone-information", false},
               {&quickDial, "quick-dial", false},
               {&currency, "currency-conversion", false},
               {&rates, "currency-rates", false},
               {&units, "units-conversion", false},
               {&shopping, "shopping-information", false},
               {&selectLocation, "select-location", true},
               {&addCity, "add-new-location", true},
               {&deleteCity, "delete-city", true},
               {&changeDate, "change-date", true},
               {&colorPrefs, "color-preferences", true},
               {&colorPalette, "color-palette", true}};
  bool ok = true;
  for (const auto& shot : shots) {
    const QString path = QStringLiteral("%1/%2.png").arg(out, QLatin1StringView(shot.file));
    ok = Save(shot.window, path, shot.shown) && ok;
  }
  StoreWorldCities();
  const bool tools =
      SaveAt<CWorldTimeDlg>(6, 21, &frame, out + QStringLiteral("/world-time-june.png")) &&
      SaveAt<CWorldTimeDlg>(12, 21, &frame, out + QStringLiteral("/world-time-december.png")) &&
      SaveAt<CTimeCalcDlg>(12, 21, &frame, out + QStringLiteral("/time-calculator.png")) &&
      SaveAt<CDistanceDlg>(12, 21, &frame, out + QStringLiteral("/distance-calculator.png"));
  SetActiveRegistry(nullptr);
  return ok && tools ? 0 : 1;
}
