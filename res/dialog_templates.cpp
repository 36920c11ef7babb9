/*
 * Holds the layouts of the dialogs as constant tables and finds one by its number. Each control
 * array is bound to a number, caption and size in kTemplates, which FindDialogTemplate searches;
 * whoever builds the dialog then reads the controls through the span and scales their units with
 * MulDiv. Control ids are unique only within one dialog, so 1001 is an edit combo in one and a
 * plain drop-down in another. No table contains a Label, so fixed wording beside the fields has to
 * come from elsewhere.
 */
#include "res/dialog_templates.h"

#include <cstdlib>

namespace quorlith {
namespace {

// The Delete button has id 1, so it confirms the dialog just as an OK button would. The list is
// not marked sorted.
constexpr ControlTemplate kDeleteCity145[] = {
    {1030, ControlKind::ListBox, nullptr, kStyleNone, 9, 22, 125, 96},
    {1, ControlKind::Button, u"Delete", kStyleDefault, 13, 129, 50, 14},
    {2, ControlKind::Button, u"Cancel", kStyleNone, 81, 129, 50, 14},
};

// The icon's id of -1 sets it apart from the controls that are addressed by number; its text is a
// resource number, not a caption.
constexpr ControlTemplate kAboutBox169[] = {
    {-1, ControlKind::Icon, u"128", kStyleNone, 14, 14, 21, 20},
    // Two lines lower than the handheld's, for the lines of the zone rules and rates.
    {1, ControlKind::Button, u"OK", kStyleDefault, 46, 97, 50, 14},
};

// The button has id 1002 although it reads Ok, so the rule that ids 1 and 2 close a dialog does
// not cover it.
constexpr ControlTemplate kAbout100[] = {
    {-1, ControlKind::Icon, u"128", kStyleNone, 11, 17, 20, 20},
    {1002, ControlKind::Button, u"Ok", kStyleNone, 34, 67, 50, 14},
};

// Ids 1040 to 1042 are buttons here, while 1040 and 1041 are a combo and an edit in the currency
// dialogs: look an id up only within its own dialog.
constexpr ControlTemplate kColorPrefs178[] = {
    {1040, ControlKind::Button, u"Change Background Color", kStyleNone, 16, 39, 108, 14},
    {1041, ControlKind::Button, u"Change Text Color", kStyleNone, 16, 65, 108, 14},
    {1042, ControlKind::Button, u"Change Header Color", kStyleNone, 16, 91, 108, 14},
    {1, ControlKind::Button, u"OK", kStyleDefault, 18, 124, 50, 14},
    {2, ControlKind::Button, u"Cancel", kStyleNone, 72, 124, 50, 14},
};

// The list view is marked sorted, so a row's position need not be the order in which the rows were
// added.
constexpr ControlTemplate kColorPalette179[] = {
    {1060, ControlKind::ListView, nullptr, kStyleSorted, 3, 7, 132, 119},
    {1, ControlKind::Button, u"OK", kStyleDefault, 21, 137, 50, 14},
    {2, ControlKind::Button, u"Cancel", kStyleNone, 75, 137, 50, 14},
};

constexpr ControlTemplate kMoonPhase180[] = {
    {1, ControlKind::Button, u"OK", kStyleNone, 43, 132, 50, 14},
    {1046, ControlKind::Date, nullptr, kStyleNone, 41, 10, 88, 14},
};

// The list is sorted, so a selected row number is no index into the data it was filled from; go by
// the row's text.
constexpr ControlTemplate kSelectLocation130[] = {
    {1005, ControlKind::ListBox, nullptr, kStyleSorted, 7, 25, 129, 82},
    {1, ControlKind::Button, u"OK", kStyleNone, 17, 131, 50, 14},
    {2, ControlKind::Button, u"Cancel", kStyleNone, 76, 131, 50, 14},
};

// The ids match the constants of CAddCityDlg, and a change has to be made in both. Longitude is
// edit 1011 with combo 1022, latitude is edit 1012 with combo 1021, so the ids of a pair do not
// run in step. Zone combo 1001 is unsorted: AddNewLocation takes the zone as a row number into
// ZoneRows, an order that sorting would not keep.
constexpr ControlTemplate kAddCity131[] = {
    {1006, ControlKind::Edit, nullptr, kStyleNone, 53, 4, 84, 14},
    {1007, ControlKind::Edit, nullptr, kStyleNone, 53, 20, 84, 14},
    {1008, ControlKind::Edit, nullptr, kStyleNone, 53, 36, 84, 14},
    {1009, ControlKind::Edit, nullptr, kStyleNone, 53, 52, 24, 14},
    {1013, ControlKind::Edit, nullptr, kStyleNone, 114, 52, 23, 14},
    {1010, ControlKind::Edit, nullptr, kStyleNone, 53, 69, 24, 14},
    {1014, ControlKind::Edit, nullptr, kStyleNone, 114, 69, 23, 14},
    {1011, ControlKind::Edit, nullptr, kStyleNone, 53, 84, 37, 14},
    {1022, ControlKind::ComboEdit, nullptr, kStyleSorted, 96, 86, 41, 30},
    {1012, ControlKind::Edit, nullptr, kStyleNone, 53, 100, 37, 14},
    {1021, ControlKind::ComboEdit, nullptr, kStyleSorted, 96, 103, 41, 30},
    {1001, ControlKind::ComboEdit, nullptr, kStyleNone, 53, 116, 84, 30},
    {1, ControlKind::Button, u"OK", kStyleDefault, 27, 144, 40, 10},
    {2, ControlKind::Button, u"Cancel", kStyleNone, 76, 144, 40, 10},
};

// Id 1007 is a date picker here, but the country name edit in the dialog for a new city.
constexpr ControlTemplate kChangeDate132[] = {
    {1007, ControlKind::Date, nullptr, kStyleNone, 54, 12, 84, 15},
    {1, ControlKind::Button, u"OK", kStyleDefault, 15, 121, 50, 14},
    {2, ControlKind::Button, u"Cancel", kStyleNone, 75, 121, 50, 14},
};

constexpr ControlTemplate kTimeInfo133[] = {
    {1, ControlKind::Button, u"OK", kStyleDefault, 46, 132, 50, 14},
};

constexpr ControlTemplate kPhoneInfo135[] = {
    {1, ControlKind::Button, u"OK", kStyleDefault, 46, 138, 50, 14},
};

// Edit 1016 is read-only and so is filled by the program; 1010 and 1015 stand side by side on one
// line and take typing.
constexpr ControlTemplate kQuickDial137[] = {
    {1001, ControlKind::ComboEdit, nullptr, kStyleSorted, 46, 10, 88, 30},
    {1014, ControlKind::ComboEdit, nullptr, kStyleSorted, 46, 34, 88, 30},
    {1010, ControlKind::Edit, nullptr, kStyleNone, 46, 57, 22, 12},
    {1015, ControlKind::Edit, nullptr, kStyleNone, 69, 57, 64, 12},
    {1016, ControlKind::Edit, nullptr, kStyleReadOnly, 46, 82, 88, 12},
    {1, ControlKind::Button, u"OK", kStyleDefault, 45, 116, 50, 14},
};

// Combo 1001 keeps its rows in the order given. Edits 1022 and 1023 only display values, and Help
// has an id outside the closing pair 1 and 2.
constexpr ControlTemplate kTwilight141[] = {
    {1001, ControlKind::Combo, nullptr, kStyleNone, 57, 14, 77, 30},
    {1022, ControlKind::Edit, nullptr, kStyleReadOnly, 57, 39, 77, 12},
    {1023, ControlKind::Edit, nullptr, kStyleReadOnly, 57, 64, 77, 12},
    {1, ControlKind::Button, u"OK", kStyleDefault, 16, 103, 26, 14},
    {1002, ControlKind::Button, u"Help", kStyleNone, 57, 102, 26, 14},
    {2, ControlKind::Button, u"Cancel", kStyleNone, 98, 103, 26, 14},
};

// Edit 1023 takes typing here, whereas the same id is read-only in kTwilight141.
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

constexpr ControlTemplate kShopping136[] = {
    {1001, ControlKind::ComboEdit, nullptr, kStyleNone, 60, 22, 75, 30},
    {1013, ControlKind::ListBox, nullptr, kStyleNone, 7, 51, 128, 69},
    {1, ControlKind::Button, u"OK", kStyleDefault, 47, 137, 50, 14},
};

// Edit 1019 takes typing and 1020 is read-only, so a value is entered in the upper edit and shown
// in the lower one.
constexpr ControlTemplate kUnits138[] = {
    {1001, ControlKind::ComboEdit, nullptr, kStyleNone, 43, 8, 93, 30},
    {1019, ControlKind::Edit, nullptr, kStyleNone, 43, 47, 93, 12},
    {1017, ControlKind::ComboEdit, nullptr, kStyleNone, 43, 59, 93, 30},
    {1020, ControlKind::Edit, nullptr, kStyleReadOnly, 43, 87, 93, 12},
    {1018, ControlKind::ComboEdit, nullptr, kStyleNone, 43, 99, 93, 30},
    {1, ControlKind::Button, u"OK", kStyleDefault, 46, 137, 50, 14},
};

// Five rows of a combo with its edit beside it. The first row is combo 1033 with edit 1032; from
// 1034 on, the edit's id is the combo's plus one, so no single offset fits all five. A combo's cy
// of 30 reaches past the next row (18 + 30 = 48, while the next combo starts at 38), so it cannot
// be read as the row spacing.
constexpr ControlTemplate kCurrency174[] = {
    {1033, ControlKind::ComboEdit, nullptr, kStyleSorted, 1, 18, 71, 30},
    {1032, ControlKind::Edit, nullptr, kStyleNone, 75, 18, 59, 12},
    {1034, ControlKind::ComboEdit, nullptr, kStyleSorted, 1, 38, 71, 30},
    {1035, ControlKind::Edit, nullptr, kStyleNone, 75, 38, 59, 12},
    {1036, ControlKind::ComboEdit, nullptr, kStyleSorted, 1, 59, 71, 30},
    {1037, ControlKind::Edit, nullptr, kStyleNone, 75, 59, 59, 12},
    {1038, ControlKind::ComboEdit, nullptr, kStyleSorted, 1, 80, 71, 30},
    {1039, ControlKind::Edit, nullptr, kStyleNone, 75, 80, 59, 12},
    {1040, ControlKind::ComboEdit, nullptr, kStyleSorted, 1, 102, 71, 30},
    {1041, ControlKind::Edit, nullptr, kStyleNone, 75, 102, 59, 12},
    {1, ControlKind::Button, u"OK", kStyleDefault, 48, 122, 50, 14},
};

// Uses the same ids and pairing as kCurrency174, the first row's exception included, and adds a
// Cancel button.
constexpr ControlTemplate kCurrencyRates175[] = {
    {1033, ControlKind::ComboEdit, nullptr, kStyleSorted, 8, 10, 54, 30},
    {1032, ControlKind::Edit, nullptr, kStyleNone, 76, 10, 34, 12},
    {1034, ControlKind::ComboEdit, nullptr, kStyleSorted, 8, 30, 54, 30},
    {1035, ControlKind::Edit, nullptr, kStyleNone, 76, 30, 34, 12},
    {1036, ControlKind::ComboEdit, nullptr, kStyleSorted, 8, 51, 54, 30},
    {1037, ControlKind::Edit, nullptr, kStyleNone, 76, 51, 34, 12},
    {1038, ControlKind::ComboEdit, nullptr, kStyleSorted, 8, 72, 54, 30},
    {1039, ControlKind::Edit, nullptr, kStyleNone, 76, 72, 34, 12},
    {1040, ControlKind::ComboEdit, nullptr, kStyleSorted, 8, 94, 54, 30},
    {1041, ControlKind::Edit, nullptr, kStyleNone, 76, 94, 34, 12},
    {1, ControlKind::Button, u"OK", kStyleDefault, 17, 130, 50, 14},
    {2, ControlKind::Button, u"Cancel", kStyleNone, 76, 130, 50, 14},
};

// Combo 1065 alone is unsorted, so its rows stay in the order they are added.
constexpr ControlTemplate kDistance176[] = {
    {1, ControlKind::Button, u"OK", kStyleDefault, 43, 140, 50, 14},
    {1001, ControlKind::Combo, nullptr, kStyleSorted, 36, 7, 93, 30},
    {1035, ControlKind::Combo, nullptr, kStyleSorted, 36, 24, 93, 30},
    {1065, ControlKind::Combo, nullptr, kStyleNone, 36, 44, 48, 30},
    {1066, ControlKind::Combo, nullptr, kStyleSorted, 88, 44, 41, 30},
};

// The ids do not follow the layout: 1049 and 1048 form the upper row, 1050 and 1047 the lower.
constexpr ControlTemplate kWorldTime192[] = {
    {1, ControlKind::Button, u"OK", kStyleNone, 48, 136, 50, 14},
    {1049, ControlKind::Combo, nullptr, kStyleSorted, 0, 78, 66, 30},
    {1048, ControlKind::Combo, nullptr, kStyleSorted, 71, 78, 67, 30},
    {1050, ControlKind::Combo, nullptr, kStyleSorted, 0, 106, 67, 30},
    {1047, ControlKind::Combo, nullptr, kStyleSorted, 72, 106, 66, 30},
};

// Id 1048 is the time picker here, but a combo in kWorldTime192. The five combos on the left run
// from 1050 down to 1054 in order.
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

// A control array can be found only through its row here. The span takes the array's length by
// itself, so adding a control needs no count. Numbers must stay unique, since the search stops at
// the first match; their ascending order is not relied on.
constexpr DialogTemplate kTemplates[] = {
    {100, u"About Quorlith", 125, 92, kAbout100},
    {130, u"Select Location", 143, 153, kSelectLocation130},
    {131, u"AddNewCity", 144, 161, kAddCity131},
    {132, u"Change Date", 145, 145, kChangeDate132},
    {133, u"Time Information", 143, 153, kTimeInfo133},
    {135, u"Phone Information", 144, 159, kPhoneInfo135},
    {136, u"Shopping Information", 144, 158, kShopping136},
    {137, u"Quick Dial Tool", 141, 137, kQuickDial137},
    {138, u"Units Conversion", 143, 158, kUnits138},
    {141, u"Twilight Conventions", 141, 124, kTwilight141},
    {142, u"Add New Angles", 139, 121, kAddAngles142},
    {143, u"Twilight Felp", 146, 148, kTwilightHelp143},
    {145, u"Delete City", 144, 150, kDeleteCity145},
    {169, u"About Quorlith...", 144, 118, kAboutBox169},
    {174, u"Currency Conversion", 147, 143, kCurrency174},
    {175, u"Currency Rates", 153, 151, kCurrencyRates175},
    {176, u"Distance Calculator", 136, 161, kDistance176},
    {178, u"Color Preferences", 141, 145, kColorPrefs178},
    {179, u"Color Palette", 148, 158, kColorPalette179},
    {180, u"Moon Phase", 138, 153, kMoonPhase180},
    {192, u"World Time", 147, 158, kWorldTime192},
    {193, u"Time Calculator", 144, 161, kTimeCalc193},
};

}  // namespace

const DialogTemplate* FindDialogTemplate(int id) {
  // t has to be a reference: the address returned is that of the table's own row, which lasts as
  // long as the program, and not of a loop copy.
  for (const DialogTemplate& t : kTemplates)
    if (t.id == id) return &t;
  return nullptr;
}

// Works on magnitudes and puts the sign back last, so both signs round alike. A denominator of 0
// is not allowed. For 2 * 7 / 4, the product is 14 and half is 2, so 16 / 4 gives 4; -2 gives -4.
int MulDiv(int number, int numerator, int denominator) {
  // Widened before multiplying, since the product of two ints can exceed an int.
  const long long product = static_cast<long long>(number) * numerator;
  // With an odd denominator half is cut down, which still rounds correctly: for 3 it is 1, so 35
  // becomes 36 / 3 = 12, but 34 becomes 35 / 3 = 11.
  const long long half = std::llabs(denominator) / 2;
  const bool negative = (product < 0) != (denominator < 0);
  const long long magnitude = (std::llabs(product) + half) / std::llabs(denominator);
  // The quotient has to fit an int again; only the product has the wider range.
  return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace quorlith
