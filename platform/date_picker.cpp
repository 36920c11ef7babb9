#include "platform/date_picker.h"

#include <QDateTimeEdit>
#include <QLatin1StringView>
#include <QLocale>

namespace quorlith {
namespace {

// The earliest date a handheld system time holds, and the last a picker shows.
const QDate kEarliestDate(1601, 1, 1);
const QDate kLatestDate(9999, 12, 31);

QDateTimeEdit* NewPicker(QWidget* parent, const char* format, bool showsTime) {
  auto* picker = new QDateTimeEdit(parent);
  // Wall-clock fields as they come: no zone, so no daylight-saving gap can move them.
  picker->setTimeSpec(Qt::UTC);
  // "AM" and "PM" on every machine; the date style shows digits only.
  if (showsTime) picker->setLocale(QLocale::c());
  picker->setDisplayFormat(QLatin1StringView(format));
  picker->setMinimumDate(kEarliestDate);
  picker->setMaximumDate(kLatestDate);
  SetPickerSystemTime(*picker, ActiveClock().LocalTime());
  return picker;
}

}  // namespace

QDateTimeEdit* CreateDatePicker(QWidget* parent) {
  QDateTimeEdit* picker = NewPicker(parent, kShortDateFormat, false);
  // Dates are typed or picked from a drop-down month, as on the handheld.
  picker->setCalendarPopup(true);
  return picker;
}

QDateTimeEdit* CreateTimePicker(QWidget* parent) {
  return NewPicker(parent, kTimeFormat, true);
}

SystemTime PickerSystemTime(const QDateTimeEdit& picker) {
  const QDateTime value = picker.dateTime();
  const QDate d = value.date();
  const QTime t = value.time();
  SystemTime out;
  MakeSystemTime(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), &out);
  out.wMilliseconds = uint16_t(t.msec());
  return out;
}

bool SetPickerSystemTime(QDateTimeEdit& picker, const SystemTime& time) {
  const QDate d(time.wYear, time.wMonth, time.wDay);
  const QTime t(time.wHour, time.wMinute, time.wSecond, time.wMilliseconds);
  // Not the picker's own range: one that shows only the time keeps its range on the
  // date it holds.
  if (!d.isValid() || !t.isValid() || d < kEarliestDate || d > kLatestDate) return false;
  picker.setDateTime(QDateTime(d, t, Qt::UTC));
  return true;
}

}  // namespace quorlith
