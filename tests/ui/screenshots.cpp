// Renders the main window, both about boxes, Time Information, Moon Phase, the
// conversion tools and the phone tools into PNG files for the documentation:
//   quorlith_screenshots OUTPUT_FOLDER
// on the offscreen platform, with a store of its own holding one city (Seattle), the
// working date 21 December 2001 and civil twilight chosen. The Moon Phase dialog opens
// on 1 January 2001 at noon, so its picture stays the same. The currency tools show five
// countries of the seed file with its rates, the converter 100 EURO in row 1; Units
// Conversion shows 1 mile in km. Quick Dial shows a call from Seattle to a London number.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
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
#include "tools/phone_info_dlg.h"
#include "tools/quick_dial_dlg.h"
#include "tools/currency_dlg.h"
#include "tools/currency_rates_dlg.h"
#include "tools/shopping_dlg.h"
#include "tools/units_dlg.h"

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

void StorePhoneFacts() {
  const QString seattle = QStringLiteral("Cities\\Seattle, WA");
  WriteString(seattle, u"Code", u"1");
  WriteString(seattle, u"Areacode", u"206");
  const QString usa = QStringLiteral("Countries\\United States");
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

void StoreDateAndTwilight() {
  WriteNumber(u"CurrentDate", u"Day", 21);
  WriteNumber(u"CurrentDate", u"Month", 12);
  WriteNumber(u"CurrentDate", u"Year", 2001);
  LoadTwilightChoices(nullptr);
  ChooseTwilightMethod(1, QStringLiteral("Civil Twilight"));
}

void StoreCurrencies() {
  const struct {
    const char16_t* country;
    const char16_t* currency;
    const char16_t* rate;
  } countries[] = {
      {u"USA", u"US Dollar", u"1"},
      {u"Japan", u"Japanese Yen", u"0.00635012"},
      {u"Andorra", u"N/A", u""},
      {u"Switzerland", u"Swiss Franc", u"1.19995"},
      {u"United Kingdom", u"British Pound", u"1.32382"},
      {u"Europe", u"EURO", u"0.916257"},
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
  StorePhoneFacts();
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
  const bool ok = Save(&frame, out + QStringLiteral("/main-window.png")) &&
                  Save(&aboutBox, out + QStringLiteral("/about-box.png")) &&
                  Save(&about, out + QStringLiteral("/about.png")) &&
                  Save(&timeInfo, out + QStringLiteral("/time-information.png")) &&
                  Save(&moonPhase, out + QStringLiteral("/moon-phase.png")) &&
                  Save(&phoneInfo, out + QStringLiteral("/phone-information.png")) &&
                  Save(&quickDial, out + QStringLiteral("/quick-dial.png")) &&
                  Save(&currency, out + QStringLiteral("/currency-conversion.png")) &&
                  Save(&rates, out + QStringLiteral("/currency-rates.png")) &&
                  Save(&units, out + QStringLiteral("/units-conversion.png")) &&
                  Save(&shopping, out + QStringLiteral("/shopping-information.png"));
  SetActiveRegistry(nullptr);
  return ok ? 0 : 1;
}
