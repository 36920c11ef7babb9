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

constexpr DialogTemplate kTemplates[] = {
    {100, u"About Quorlith", 125, 92, kAbout100},
    {169, u"About Quorlith...", 144, 94, kAboutBox169},
    {180, u"Moon Phase", 138, 153, kMoonPhase180},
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
