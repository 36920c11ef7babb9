#include "res/dialog_templates.h"

#include <cstdlib>

namespace quorlith {
namespace {

constexpr ControlTemplate kAboutBox169[] = {
    {-1, ControlKind::Icon, u"128", kStyleNone, 14, 14, 21, 20},
    {1, ControlKind::Button, u"OK", kStyleDefault, 46, 73, 50, 14},
};

constexpr ControlTemplate kAbout100[] = {
    {-1, ControlKind::Icon, u"128", kStyleNone, 11, 17, 20, 20},
    {1002, ControlKind::Button, u"Ok", kStyleNone, 34, 67, 50, 14},
};

constexpr ControlTemplate kMoonPhase180[] = {
    {1, ControlKind::Button, u"OK", kStyleNone, 43, 132, 50, 14},
    {1046, ControlKind::Date, nullptr, kStyleNone, 41, 10, 88, 14},
};

constexpr ControlTemplate kTimeInfo133[] = {
    {1, ControlKind::Button, u"OK", kStyleDefault, 46, 132, 50, 14},
};

constexpr ControlTemplate kTwilight141[] = {
    {1001, ControlKind::Combo, nullptr, kStyleNone, 57, 14, 77, 30},
    {1022, ControlKind::Edit, nullptr, kStyleReadOnly, 57, 39, 77, 12},
    {1023, ControlKind::Edit, nullptr, kStyleReadOnly, 57, 64, 77, 12},
    {1, ControlKind::Button, u"OK", kStyleDefault, 16, 103, 26, 14},
    {1002, ControlKind::Button, u"Help", kStyleNone, 57, 102, 26, 14},
    {2, ControlKind::Button, u"Cancel", kStyleNone, 98, 103, 26, 14},
};

constexpr ControlTemplate kAddAngles142[] = {
    {1023, ControlKind::Edit, nullptr, kStyleNone, 55, 17, 77, 14},
    {1024, ControlKind::Edit, nullptr, kStyleNone, 55, 36, 77, 14},
    {1025, ControlKind::Edit, nullptr, kStyleNone, 55, 55, 77, 14},
    {1, ControlKind::Button, u"OK", kStyleDefault, 11, 100, 50, 14},
    {2, ControlKind::Button, u"Cancel", kStyleNone, 77, 100, 50, 14},
};

constexpr ControlTemplate kTwilightHelp143[] = {
    {1, ControlKind::Button, u"OK", kStyleDefault, 45, 127, 50, 14},
};

constexpr ControlTemplate kDistance176[] = {
    {1, ControlKind::Button, u"OK", kStyleDefault, 43, 140, 50, 14},
    {1001, ControlKind::Combo, nullptr, kStyleSorted, 36, 7, 93, 30},
    {1035, ControlKind::Combo, nullptr, kStyleSorted, 36, 24, 93, 30},
    {1065, ControlKind::Combo, nullptr, kStyleNone, 36, 44, 48, 30},
    {1066, ControlKind::Combo, nullptr, kStyleSorted, 88, 44, 41, 30},
};

constexpr ControlTemplate kWorldTime192[] = {
    {1, ControlKind::Button, u"OK", kStyleNone, 48, 136, 50, 14},
    {1049, ControlKind::Combo, nullptr, kStyleSorted, 0, 78, 66, 30},
    {1048, ControlKind::Combo, nullptr, kStyleSorted, 71, 78, 67, 30},
    {1050, ControlKind::Combo, nullptr, kStyleSorted, 0, 106, 67, 30},
    {1047, ControlKind::Combo, nullptr, kStyleSorted, 72, 106, 66, 30},
};

constexpr ControlTemplate kTimeCalc193[] = {
    {1, ControlKind::Button, u"OK", kStyleNone, 46, 140, 50, 14},
    {1055, ControlKind::Date, nullptr, kStyleNone, 72, 28, 65, 16},
    {1048, ControlKind::Time, nullptr, kStyleNone, 3, 28, 65, 16},
    {1049, ControlKind::Combo, nullptr, kStyleSorted, 72, 9, 65, 30},
    {1050, ControlKind::Combo, nullptr, kStyleSorted, 1, 66, 68, 30},
    {1051, ControlKind::Combo, nullptr, kStyleSorted, 1, 80, 68, 30},
    {1052, ControlKind::Combo, nullptr, kStyleSorted, 1, 94, 68, 30},
    {1053, ControlKind::Combo, nullptr, kStyleSorted, 1, 107, 68, 30},
    {1054, ControlKind::Combo, nullptr, kStyleSorted, 1, 122, 68, 30},
};

constexpr DialogTemplate kTemplates[] = {
    {100, u"About Quorlith", 125, 92, kAbout100},
    {133, u"Time Information", 143, 153, kTimeInfo133},
    {141, u"Twilight Conventions", 141, 124, kTwilight141},
    {142, u"Add New Angles", 139, 121, kAddAngles142},
    {143, u"Twilight Felp", 146, 148, kTwilightHelp143},
    {169, u"About Quorlith...", 144, 94, kAboutBox169},
    {176, u"Distance Calculator", 136, 161, kDistance176},
    {180, u"Moon Phase", 138, 153, kMoonPhase180},
    {192, u"World Time", 147, 158, kWorldTime192},
    {193, u"Time Calculator", 144, 161, kTimeCalc193},
};

}  // namespace

const DialogTemplate* FindDialogTemplate(int id) {
  for (const DialogTemplate& t : kTemplates)
    if (t.id == id) return &t;
  return nullptr;
}

int MulDiv(int number, int numerator, int denominator) {
  const long long product = static_cast<long long>(number) * numerator;
  const long long half = std::llabs(denominator) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  const long long magnitude = (std::llabs(product) + half) / std::llabs(denominator);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace quorlith
