#pragma once
// The date-time picker: like the handheld's, it holds a full date and time of day
// while showing only the date, or only the time, and opens on the device's local date
// and time.

#include "platform/clock.h"

class QDateTimeEdit;
class QWidget;

namespace quorlith {

// Shown as "M/d/yyyy" whatever the user's locale, so every machine reads the same, and
// month first like the program's own clock texts ("7/15 2:00 PM").
inline constexpr char kShortDateFormat[] = "M/d/yyyy";

// The time style shows hours and minutes on the 12-hour clock, "12:05 AM".
inline constexpr char kTimeFormat[] = "h:mm AP";

// A picker in the short-date style, set to ActiveClock().LocalTime().
QDateTimeEdit* CreateDatePicker(QWidget* parent);
// A picker in the time style, set to ActiveClock().LocalTime(); it holds the date too.
QDateTimeEdit* CreateTimePicker(QWidget* parent);

// The picker's date and time, field for field (weekday filled in, milliseconds kept).
SystemTime PickerSystemTime(const QDateTimeEdit& picker);
// False, leaving the picker as it was, for a date the picker cannot hold.
bool SetPickerSystemTime(QDateTimeEdit& picker, const SystemTime& time);

}  // namespace quorlith
