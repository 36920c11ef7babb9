#include "app/command_table.h"

#include <QDialog>

#include "app/about_box_dlg.h"
#include "app/about_dlg.h"
#include "astro/add_angles_dlg.h"
#include "astro/moon_phase_dlg.h"
#include "astro/time_info_dlg.h"
#include "astro/twilight_dlg.h"
#include "display/color_prefs_dlg.h"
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

template <typename Dialog>
std::unique_ptr<QDialog> Make(QWidget* owner) {
  return std::make_unique<Dialog>(owner);
}

constexpr CommandEntry kCommands[] = {
    {32772, u"Time Information", 133, "CTimeInfoDlg", &Make<CTimeInfoDlg>},
    {32773, u"Phone Information", 135, "CPhoneInfoDlg", &Make<CPhoneInfoDlg>},
    {32776, u"Shopping Information", 136, "CShoppingDlg", &Make<CShoppingDlg>},
    {32775, u"Quick Dial Tool", 137, "CQuickDialDlg", &Make<CQuickDialDlg>},
    {32774, u"Units Conversion", 138, "CUnitsDlg", &Make<CUnitsDlg>},
    {32790, u"Currency Conversion", 174, "CCurrencyDlg", &Make<CCurrencyDlg>},
    {32791, u"Distance Calculator", 176, "CDistanceDlg", &Make<CDistanceDlg>},
    {32794, u"Moon Phase", 180, "CMoonPhaseDlg", &Make<CMoonPhaseDlg>},
    {32795, u"World Time", 192, "CWorldTimeDlg", &Make<CWorldTimeDlg>},
    {32796, u"Time Calculator", 193, "CTimeCalcDlg", &Make<CTimeCalcDlg>},
    {32789, u"About Quorlith...", 169, "CAboutBoxDlg", &Make<CAboutBoxDlg>},
    {32778, u"Select Location", 130, "CSelectLocationDlg", &Make<CSelectLocationDlg>},
    {32779, u"AddNewCity", 131, "CAddCityDlg", &Make<CAddCityDlg>},
    {32784, u"Delete City", 145, "CDeleteCityDlg", &Make<CDeleteCityDlg>},
    {32777, u"Change Date", 132, "CChangeDateDlg", &Make<CChangeDateDlg>},
    {32780, u"Twilight Conventions", 141, "CTwilightDlg", &Make<CTwilightDlg>},
    {32781, u"Add New Angles", 142, "CAddAnglesDlg", &Make<CAddAnglesDlg>},
    {32792, u"Currency Rates", 175, "CCurrencyRatesDlg", &Make<CCurrencyRatesDlg>},
    {32793, u"Color Preferences", 178, "CColorPrefsDlg", &Make<CColorPrefsDlg>},
    {32783, u"Phone Information", 135, "CPhoneInfoDlg", &Make<CPhoneInfoDlg>},
    {32786, u"Quick Dial Tool", 137, "CQuickDialDlg", &Make<CQuickDialDlg>},
    {32785, u"Shopping Information", 136, "CShoppingDlg", &Make<CShoppingDlg>},
    {32787, u"Units Conversion", 138, "CUnitsDlg", &Make<CUnitsDlg>},
    {32788, u"Time Information", 133, "CTimeInfoDlg", &Make<CTimeInfoDlg>},
    {57664, u"About Quorlith", 100, "CAboutDlg", &Make<CAboutDlg>},
};

}  // namespace

std::span<const CommandEntry> CommandTable() {
  return kCommands;
}

const CommandEntry* FindCommand(int command) {
  for (const CommandEntry& entry : kCommands)
    if (entry.command == command) return &entry;
  return nullptr;
}

bool IsCommandAvailable(int command) {
  const CommandEntry* entry = FindCommand(command);
  return entry && entry->factory;
}

bool RunCommandDialog(int command, QWidget* owner) {
  const CommandEntry* entry = FindCommand(command);
  if (!entry || !entry->factory) return false;
  std::unique_ptr<QDialog> dialog = entry->factory(owner);
  dialog->exec();
  return true;
}

}  // namespace quorlith
