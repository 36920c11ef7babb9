#pragma once
// Command numbers of menu 128 and toolbar 128. The toolbar buttons have numbers of
// their own and open the same dialogs as their menu twins.

namespace quorlith {

// "&Tools"
inline constexpr int kCommandTimeInfo = 32772;
inline constexpr int kCommandPhoneInfo = 32773;
inline constexpr int kCommandShopping = 32776;
inline constexpr int kCommandQuickDial = 32775;
inline constexpr int kCommandUnits = 32774;
inline constexpr int kCommandCurrency = 32790;
inline constexpr int kCommandDistance = 32791;
inline constexpr int kCommandMoonPhase = 32794;
inline constexpr int kCommandWorldTime = 32795;
inline constexpr int kCommandTimeCalc = 32796;
inline constexpr int kCommandAboutBox = 32789;
inline constexpr int kCommandExit = 57665;

// "Settings"
inline constexpr int kCommandSelectLocation = 32778;
inline constexpr int kCommandAddCity = 32779;
inline constexpr int kCommandDeleteCity = 32784;
inline constexpr int kCommandChangeDate = 32777;
inline constexpr int kCommandTwilight = 32780;
inline constexpr int kCommandAddAngles = 32781;
inline constexpr int kCommandCurrencyRates = 32792;
inline constexpr int kCommandColorPrefs = 32793;

// Toolbar buttons, left to right.
inline constexpr int kButtonPhoneInfo = 32783;
inline constexpr int kButtonQuickDial = 32786;
inline constexpr int kButtonShopping = 32785;
inline constexpr int kButtonUnits = 32787;
inline constexpr int kButtonTimeInfo = 32788;

// The application's own about dialog, handled by the application object, not the frame.
inline constexpr int kCommandAbout = 57664;

}  // namespace quorlith
