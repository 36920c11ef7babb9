#pragma once
// The date-time picker: like the handheld's, it holds a full date and time of day
// while showing only the date, and opens on the device's local date and time.

#include "platform/clock.h"

class QDateTimeEdit;
class QWidget;

namespace quorlith {

// Shown as "d/M/yyyy" whatever the user's locale, so every machine reads the same.
inline constexpr char kShortDateFormat[] = "d/M/yyyy";

// A picker in the short-date style, set to ActiveClock().LocalTime().
QDateTimeEdit* CreateDatePicker(QWidget* parent);

// The picker's date and time, field for field (weekday filled in, milliseconds kept).
SystemTime PickerSystemTime(const QDateTimeEdit& picker);
// False, leaving the picker as it was, for a date the picker cannot hold.
bool SetPickerSystemTime(QDateTimeEdit& picker, const SystemTime& time);

}  // namespace quorlith
