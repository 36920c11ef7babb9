#include "app/command_table.h"

#include <QDialog>

#include "app/about_box_dlg.h"
#include "app/about_dlg.h"
#include "astro/add_angles_dlg.h"
#include "astro/moon_phase_dlg.h"
#include "astro/time_info_dlg.h"
#include "astro/twilight_dlg.h"
#include "tools/distance_dlg.h"
#include "tools/time_calc_dlg.h"
#include "tools/world_time_dlg.h"

namespace quorlith {
namespace {

template <typename Dialog>
std::unique_ptr<QDialog> Make(QWidget* owner) {
  return std::make_unique<Dialog>(owner);
}

constexpr CommandEntry kCommands[] = {
    {32772, u"Time Information", 133, "CTimeInfoDlg", &Make<CTimeInfoDlg>},
    {32773, u"Phone Information", 135, "CPhoneInfoDlg", nullptr},
    {32776, u"Shopping Information", 136, "CShoppingDlg", nullptr},
    {32775, u"Quick Dial Tool", 137, "CQuickDialDlg", nullptr},
    {32774, u"Units Conversion", 138, "CUnitsDlg", nullptr},
    {32790, u"Currency Conversion", 174, "CCurrencyDlg", nullptr},
    {32791, u"Distance Calculator", 176, "CDistanceDlg", &Make<CDistanceDlg>},
    {32794, u"Moon Phase", 180, "CMoonPhaseDlg", &Make<CMoonPhaseDlg>},
    {32795, u"World Time", 192, "CWorldTimeDlg", &Make<CWorldTimeDlg>},
    {32796, u"Time Calculator", 193, "CTimeCalcDlg", &Make<CTimeCalcDlg>},
    {32789, u"About Quorlith...", 169, "CAboutBoxDlg", &Make<CAboutBoxDlg>},
    {32778, u"Select Location", 130, "CSelectLocationDlg", nullptr},
    {32779, u"AddNewCity", 131, "CAddCityDlg", nullptr},
    {32784, u"Delete City", 145, "CDeleteCityDlg", nullptr},
    {32777, u"Change Date", 132, "CChangeDateDlg", nullptr},
    {32780, u"Twilight Conventions", 141, "CTwilightDlg", &Make<CTwilightDlg>},
    {32781, u"Add New Angles", 142, "CAddAnglesDlg", &Make<CAddAnglesDlg>},
    {32792, u"Currency Rates", 175, "CCurrencyRatesDlg", nullptr},
    {32793, u"Color Preferences", 178, "CColorPrefsDlg", nullptr},
    {32783, u"Phone Information", 135, "CPhoneInfoDlg", nullptr},
    {32786, u"Quick Dial Tool", 137, "CQuickDialDlg", nullptr},
    {32785, u"Shopping Information", 136, "CShoppingDlg", nullptr},
    {32787, u"Units Conversion", 138, "CUnitsDlg", nullptr},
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
