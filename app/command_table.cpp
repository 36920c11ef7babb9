/*
 * Maps command numbers to dialogs through one constant table, searched from the top by
 * FindCommand. Availability and running both go through that search, so a command reported as
 * available is one that RunCommandDialog can build. Each run builds a new dialog, and none is kept
 * between runs.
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

// Gives every dialog class a function of the one DialogFactory type, so that the table can hold
// them side by side. Dialog must derive from QDialog and be constructible from an owner pointer,
// and its full definition is needed here, hence the dialog headers above.
template <typename Dialog>
std::unique_ptr<QDialog> Make(QWidget* owner) {
  return std::make_unique<Dialog>(owner);
}

// Several dialogs have two rows, one under a kCommand number and one under a kButton number;
// template 135, for instance, is reached from both. Command numbers must be unique, as a second
// row with the same number would never be found. The template number is not passed to the factory:
// 169 and 100 repeat the kTemplate of the two about classes and have to be changed together with
// them.
constexpr CommandEntry kCommands[] = {
    {kCommandTimeInfo, u"Time Information", 133, "CTimeInfoDlg", &Make<CTimeInfoDlg>},
    {kCommandPhoneInfo, u"Phone Information", 135, "CPhoneInfoDlg", &Make<CPhoneInfoDlg>},
    {kCommandShopping, u"Shopping Information", 136, "CShoppingDlg", &Make<CShoppingDlg>},
    {kCommandQuickDial, u"Quick Dial Tool", 137, "CQuickDialDlg", &Make<CQuickDialDlg>},
    {kCommandUnits, u"Units Conversion", 138, "CUnitsDlg", &Make<CUnitsDlg>},
    {kCommandCurrency, u"Currency Conversion", 174, "CCurrencyDlg", &Make<CCurrencyDlg>},
    {kCommandDistance, u"Distance Calculator", 176, "CDistanceDlg", &Make<CDistanceDlg>},
    {kCommandMoonPhase, u"Moon Phase", 180, "CMoonPhaseDlg", &Make<CMoonPhaseDlg>},
    {kCommandWorldTime, u"World Time", 192, "CWorldTimeDlg", &Make<CWorldTimeDlg>},
    {kCommandTimeCalc, u"Time Calculator", 193, "CTimeCalcDlg", &Make<CTimeCalcDlg>},
    {kCommandAboutBox, u"About Quorlith...", 169, "CAboutBoxDlg", &Make<CAboutBoxDlg>},
    {kCommandSelectLocation, u"Select Location", 130, "CSelectLocationDlg",
     &Make<CSelectLocationDlg>},
    {kCommandAddCity, u"AddNewCity", 131, "CAddCityDlg", &Make<CAddCityDlg>},
    {kCommandDeleteCity, u"Delete City", 145, "CDeleteCityDlg", &Make<CDeleteCityDlg>},
    {kCommandChangeDate, u"Change Date", 132, "CChangeDateDlg", &Make<CChangeDateDlg>},
    {kCommandTwilight, u"Twilight Conventions", 141, "CTwilightDlg", &Make<CTwilightDlg>},
    {kCommandAddAngles, u"Add New Angles", 142, "CAddAnglesDlg", &Make<CAddAnglesDlg>},
    {kCommandCurrencyRates, u"Currency Rates", 175, "CCurrencyRatesDlg", &Make<CCurrencyRatesDlg>},
    {kCommandColorPrefs, u"Color Preferences", 178, "CColorPrefsDlg", &Make<CColorPrefsDlg>},
    {kButtonPhoneInfo, u"Phone Information", 135, "CPhoneInfoDlg", &Make<CPhoneInfoDlg>},
    {kButtonQuickDial, u"Quick Dial Tool", 137, "CQuickDialDlg", &Make<CQuickDialDlg>},
    {kButtonShopping, u"Shopping Information", 136, "CShoppingDlg", &Make<CShoppingDlg>},
    {kButtonUnits, u"Units Conversion", 138, "CUnitsDlg", &Make<CUnitsDlg>},
    {kButtonTimeInfo, u"Time Information", 133, "CTimeInfoDlg", &Make<CTimeInfoDlg>},
    {kCommandAbout, u"About Quorlith", 100, "CAboutDlg", &Make<CAboutDlg>},
};

}  // namespace

// The span views a constant array that lasts for the whole run, so callers may keep it.
std::span<const CommandEntry> CommandTable() {
  return kCommands;
}

// The result points into the table itself and must not be deleted.
const CommandEntry* FindCommand(int command) {
  for (const CommandEntry& entry : kCommands)
    if (entry.command == command) return &entry;
  return nullptr;
}

// False both for a number without a row and for a row whose factory is null.
bool IsCommandAvailable(int command) {
  const CommandEntry* entry = FindCommand(command);
  return entry && entry->factory;
}

bool RunCommandDialog(int command, QWidget* owner) {
  const CommandEntry* entry = FindCommand(command);
  if (!entry || !entry->factory) return false;
  // The dialog is owned here as well as parented to owner; deleting it on return also takes it off
  // the owner's list of children, so it is not deleted twice.
  std::unique_ptr<QDialog> dialog = entry->factory(owner);
  // Blocks until the dialog closes. Its result is dropped, so true means that a dialog ran, not
  // that the user accepted it.
  dialog->exec();
  return true;
}

}  // namespace quorlith
