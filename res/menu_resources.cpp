#include "res/menu_resources.h"

namespace quorlith {
namespace {

constexpr MenuItem kToolsMenu[] = {
    {u"Time Information", 32772},
    {u"Phone Information", 32773},
    {u"Shopping information", 32776},
    {nullptr, kSeparator},
    {u"Quick Dial Tool", 32775},
    {u"Units Conversion Tool", 32774},
    {u"Currency Conversion Tool", 32790},
    {u"Distance Calculator", 32791},
    {u"Moon Phase", 32794},
    {u"World Time", 32795},
    {u"Time Calculator", 32796},
    {nullptr, kSeparator},
    {u"About Quorlith...", 32789},
    {nullptr, kSeparator},
    {u"E&xit", kCommandExit},
};

constexpr MenuItem kSettingsMenu[] = {
    {u"Change Location", 32778},
    {u"Add New Location", 32779},
    {u"Delete Location", 32784},
    {nullptr, kSeparator},
    {u"Change Date", 32777},
    {nullptr, kSeparator},
    {u"Change Twilight Angles", 32780},
    {u"Add New Angles", 32781},
    {nullptr, kSeparator},
    {u"Update Currency Rates", 32792},
    {nullptr, kSeparator},
    {u"&Preferences...", 32793},
};

constexpr MenuPopup kMenu[] = {
    {u"&Tools", kToolsMenu},
    {u"Settings", kSettingsMenu},
};

constexpr ToolbarButton kToolbar[] = {
    {32783, 0, u"Phone Information"},    {32786, 1, u"Quick Dial Tool"},
    {32785, 2, u"Shopping Information"}, {32787, 3, u"Units Conversion"},
    {32788, 4, u"Time Information"},
};

}  // namespace

std::span<const MenuPopup> MainMenu() {
  return kMenu;
}
std::span<const ToolbarButton> MainToolbar() {
  return kToolbar;
}

}  // namespace quorlith
