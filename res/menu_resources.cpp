/*
 * Holds the main frame's menus and toolbar as constant tables and hands them out as spans. The
 * popups view the item tables, and the accessors view the popups and buttons, all in static
 * storage, so callers need no copy. Each span takes its length from its array, so a new row needs
 * no count changed elsewhere.
 */
#include "res/menu_resources.h"

namespace quorlith {
namespace {

// Separator rows have a null text, so code that walks the items has to test for them before
// reading the text.
constexpr MenuItem kToolsMenu[] = {
    {u"Time Information", kCommandTimeInfo},
    {u"Phone Information", kCommandPhoneInfo},
    {u"Shopping information", kCommandShopping},
    {nullptr, kSeparator},
    {u"Quick Dial Tool", kCommandQuickDial},
    {u"Units Conversion Tool", kCommandUnits},
    {u"Currency Conversion Tool", kCommandCurrency},
    {u"Distance Calculator", kCommandDistance},
    {u"Moon Phase", kCommandMoonPhase},
    {u"World Time", kCommandWorldTime},
    {u"Time Calculator", kCommandTimeCalc},
    {nullptr, kSeparator},
    {u"About Quorlith...", kCommandAboutBox},
    {nullptr, kSeparator},
    {u"E&xit", kCommandExit},
};

constexpr MenuItem kSettingsMenu[] = {
    {u"Change Location", kCommandSelectLocation},
    {u"Add New Location", kCommandAddCity},
    {u"Delete Location", kCommandDeleteCity},
    {nullptr, kSeparator},
    {u"Change Date", kCommandChangeDate},
    {nullptr, kSeparator},
    {u"Change Twilight Angles", kCommandTwilight},
    {u"Add New Angles", kCommandAddAngles},
    {nullptr, kSeparator},
    {u"Update Currency Rates", kCommandCurrencyRates},
    {nullptr, kSeparator},
    {u"&Preferences...", kCommandColorPrefs},
};

constexpr MenuPopup kMenu[] = {
    {u"&Tools", kToolsMenu},
    {u"Settings", kSettingsMenu},
};

// The second value picks the picture and has to move with its row when buttons are reordered.
constexpr ToolbarButton kToolbar[] = {
    {kButtonPhoneInfo, 0, u"Phone Information"},   {kButtonQuickDial, 1, u"Quick Dial Tool"},
    {kButtonShopping, 2, u"Shopping Information"}, {kButtonUnits, 3, u"Units Conversion"},
    {kButtonTimeInfo, 4, u"Time Information"},
};

}  // namespace

std::span<const MenuPopup> MainMenu() {
  return kMenu;
}
std::span<const ToolbarButton> MainToolbar() {
  return kToolbar;
}

}  // namespace quorlith
