#pragma once
// Dialog templates: caption, size and controls of every dialog, in dialog units.
// Dialog units become pixels as the handheld converts them: x * 5 / 3 and y * 7 / 4,
// rounded half away from zero.

#include <cstdint>
#include <span>

namespace quorlith {

enum class ControlKind {
  Button,     // push button; ids 1 (OK) and 2 (Cancel) close the dialog
  Icon,       // static icon; text holds the icon resource number
  Label,      // static text
  Edit,       // single-line edit
  Combo,      // drop-down list: a non-editable combo box
  ComboEdit,  // drop-down combo with an edit part
  ListBox,
  ListView,  // list view with large icons
  Date,      // date-time picker showing the date
  Time,      // time picker
};

// Style bits that change how a control is built.
enum ControlStyle : uint32_t {
  kStyleNone = 0,
  kStyleDefault = 1u << 0,   // the default push button
  kStyleReadOnly = 1u << 1,  // edit that cannot be typed into
  kStyleSorted = 1u << 2,    // combo or list box that keeps its rows sorted
  kStyleDisabled = 1u << 3,
  kStyleNumber = 1u << 4,  // edit that takes digits only
};

struct ControlTemplate {
  int id;
  ControlKind kind;
  const char16_t* text;
  uint32_t styles;
  int x, y, cx, cy;  // dialog units
};

struct DialogTemplate {
  int id;
  const char16_t* caption;
  int cx, cy;  // dialog units
  std::span<const ControlTemplate> controls;
};

// nullptr for an unknown template number.
const DialogTemplate* FindDialogTemplate(int id);

// Rounds number * numerator / denominator half away from zero, in 64-bit arithmetic.
int MulDiv(int number, int numerator, int denominator);
inline int DialogUnitsToPixelsX(int x) {
  return MulDiv(x, 5, 3);
}
inline int DialogUnitsToPixelsY(int y) {
  return MulDiv(y, 7, 4);
}

}  // namespace quorlith
