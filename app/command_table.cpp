/*
 * Ties each command number of the menus and toolbar to the dialog it opens. RunCommandDialog finds
 * the number's row in one constant table, has the row's factory build the dialog for the given
 * owner, and runs it until it closes. No dialog is kept between calls, so each opening starts from
 * a newly built one.
 */
#include "app/command_table.h"

#include <QDialog>

#include "app/about_box_dlg.h"
#include "app/about_dlg.h"
#include "astro/add_angles_dlg.h"
#include "astro/moon_phase_dlg.h"
#include "astro/time_info_dlg.h"
#include "astro/twilight_dlg.h"
#include "display/color_prefs_dlg.h"
#include "res/command_ids.h"
#include "store/add_city_dlg.h"
#include "store/change_date_dlg.h"
#include "store/delete_city_dlg.h"
#include "store/select_location_dlg.h"
#include "tools/currency_dlg.h"
#include "tools/currency_rates_dlg.h"
#include "tools/distance_dlg.h"
#include "tools/phone_info_dlg.h"
#include "tools/quick_dial_dlg.h"
#include "tools/shopping_dlg.h"
#include "tools/time_calc_dlg.h"
#include "tools/units_dlg.h"
#include "tools/world_time_dlg.h"

namespace quorlith {
namespace {

// Gives every dialog class a plain function of the one type DialogFactory, so the table can hold
// them side by side. Dialog must derive from QDialog and be constructible from a QWidget pointer.
template <typename Dialog>
std::unique_ptr<QDialog> Make(QWidget* owner) {
  return std::make_unique<Dialog>(owner);
}

// Some dialogs have two rows, one under a kCommand number and one under a kButton number; a new
// dialog reached both ways needs both. Numbers must not repeat, because FindCommand stops at the
// first match. The class name is plain text, so a renamed class needs it changed by hand.
constexpr CommandEntry kCommands[] = {
    {kCommandTimeInfo, "CTimeInfoDlg", &Make<CTimeInfoDlg>},
    {kCommandPhoneInfo, "CPhoneInfoDlg", &Make<CPhoneInfoDlg>},
    {kCommandShopping, "CShoppingDlg", &Make<CShoppingDlg>},
    {kCommandQuickDial, "CQuickDialDlg", &Make<CQuickDialDlg>},
    {kCommandUnits, "CUnitsDlg", &Make<CUnitsDlg>},
    {kCommandCurrency, "CCurrencyDlg", &Make<CCurrencyDlg>},
    {kCommandDistance, "CDistanceDlg", &Make<CDistanceDlg>},
    {kCommandMoonPhase, "CMoonPhaseDlg", &Make<CMoonPhaseDlg>},
    {kCommandWorldTime, "CWorldTimeDlg", &Make<CWorldTimeDlg>},
    {kCommandTimeCalc, "CTimeCalcDlg", &Make<CTimeCalcDlg>},
    {kCommandAboutBox, "CAboutBoxDlg", &Make<CAboutBoxDlg>},
    {kCommandSelectLocation, "CSelectLocationDlg", &Make<CSelectLocationDlg>},
    {kCommandAddCity, "CAddCityDlg", &Make<CAddCityDlg>},
    {kCommandDeleteCity, "CDeleteCityDlg", &Make<CDeleteCityDlg>},
    {kCommandChangeDate, "CChangeDateDlg", &Make<CChangeDateDlg>},
    {kCommandTwilight, "CTwilightDlg", &Make<CTwilightDlg>},
    {kCommandAddAngles, "CAddAnglesDlg", &Make<CAddAnglesDlg>},
    {kCommandCurrencyRates, "CCurrencyRatesDlg", &Make<CCurrencyRatesDlg>},
    {kCommandColorPrefs, "CColorPrefsDlg", &Make<CColorPrefsDlg>},
    {kButtonPhoneInfo, "CPhoneInfoDlg", &Make<CPhoneInfoDlg>},
    {kButtonQuickDial, "CQuickDialDlg", &Make<CQuickDialDlg>},
    {kButtonShopping, "CShoppingDlg", &Make<CShoppingDlg>},
    {kButtonUnits, "CUnitsDlg", &Make<CUnitsDlg>},
    {kButtonTimeInfo, "CTimeInfoDlg", &Make<CTimeInfoDlg>},
    {kCommandAbout, "CAboutDlg", &Make<CAboutDlg>},
};

}  // namespace

std::span<const CommandEntry> CommandTable() {
  return kCommands;
}

// The pointer leads into the constant table: it stays valid for the whole run and is not to be
// deleted.
const CommandEntry* FindCommand(int command) {
  for (const CommandEntry& entry : kCommands)
    if (entry.command == command) return &entry;
  return nullptr;
}

bool RunCommandDialog(int command, QWidget* owner) {
  const CommandEntry* entry = FindCommand(command);
  if (!entry) return false;
  std::unique_ptr<QDialog> dialog = entry->factory(owner);
  // The dialog's result is dropped: true means that it was shown, not that it was accepted, so
  // CMainFrame repaints its view after a cancelled dialog too.
  dialog->exec();
  return true;
}

}  // namespace quorlith
