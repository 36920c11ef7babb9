#pragma once
// What Add New Angles refuses and the message it shows, one table for both levels that
// check it: the store-level call (unit/twilight_methods_test.cpp) and the dialog
// (ui/twilight_dlg_test.cpp).

namespace quorlith::test {

struct AngleRefusalCase {
  const char* what;
  const char16_t* name;
  const char16_t* dawn;
  const char16_t* dusk;
  const char16_t* message;
  bool keepsDialog;  // a text to correct keeps the dialog and what was typed
};

inline constexpr AngleRefusalCase kAngleRefusals[] = {
    {"NoName", u"", u"18", u"18", u"Your method cannot be added!  You must enter a Method Name",
     false},
    {"NoDawn", u"Test", u"", u"18",
     u"Your method cannot be added!  You must enter the Dawn Twilight Angle", false},
    {"NoDusk", u"Test", u"18", u"",
     u"Your method cannot be added!  You must enter the Dusk Twilight Angle", false},
    {"DawnNotANumber", u"Test", u"dark", u"18",
     u"Your method cannot be added!  The Dawn Twilight Angle must be a number", true},
    {"DuskNotANumber", u"Test", u"18", u"late",
     u"Your method cannot be added!  The Dusk Twilight Angle must be a number", true},
    {"DuskSignAlone", u"Test", u"18", u"-",
     u"Your method cannot be added!  The Dusk Twilight Angle must be a number", true},
    {"DawnOutOfRange", u"Test", u"1e30", u"18",
     u"Your method cannot be added!  The Dawn Twilight Angle is out of range", true},
    // The name is checked first, the dawn angle before the dusk angle.
    {"NameBeforeAngles", u"", u"", u"x",
     u"Your method cannot be added!  You must enter a Method Name", false},
    {"DawnBeforeDusk", u"Test", u"x", u"",
     u"Your method cannot be added!  The Dawn Twilight Angle must be a number", true},
};

}  // namespace quorlith::test
