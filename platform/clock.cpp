/*
 * Converts between SystemTime and Qt's date-time types and holds the program-wide choice of clock.
 * ActiveClock falls back to the static real clock while the installed pointer is null. Moving a
 * fixed clock goes out to QDateTime and back, so Qt carries seconds into days, months and years
 * and works out the weekday again.
 */
#include "platform/clock.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

namespace quorlith {
namespace {

SystemTime FromQDateTime(const QDateTime& dt) {
  SystemTime t;
  const QDate d = dt.date();
  const QTime tm = dt.time();
  t.wYear = uint16_t(d.year());
  t.wMonth = uint16_t(d.month());
  t.wDay = uint16_t(d.day());
  // Qt counts 1 = Monday to 7 = Sunday; the remainder turns Sunday into 0 and leaves the other
  // days as they are.
  t.wDayOfWeek = uint16_t(d.dayOfWeek() % 7);
  t.wHour = uint16_t(tm.hour());
  t.wMinute = uint16_t(tm.minute());
  t.wSecond = uint16_t(tm.second());
  t.wMilliseconds = uint16_t(tm.msec());
  return t;
}

// Local readings are labelled UTC too, so adding seconds never meets a daylight-saving jump.
QDateTime ToQDateTime(const SystemTime& t) {
  return QDateTime(QDate(t.wYear, t.wMonth, t.wDay),
                   QTime(t.wHour, t.wMinute, t.wSecond, t.wMilliseconds), Qt::UTC);
}

RealClock g_realClock;
DeviceClock* g_activeClock = nullptr;

}  // namespace

SystemTime RealClock::LocalTime() const {
  return FromQDateTime(QDateTime::currentDateTime());
}
SystemTime RealClock::UtcTime() const {
  return FromQDateTime(QDateTime::currentDateTimeUtc());
}

FixedClock::FixedClock(const SystemTime& local, const SystemTime& utc) : local_(local), utc_(utc) {}

void FixedClock::Set(const SystemTime& local, const SystemTime& utc) {
  local_ = local;
  utc_ = utc;
}

void FixedClock::Advance(long long seconds) {
  local_ = FromQDateTime(ToQDateTime(local_).addSecs(seconds));
  utc_ = FromQDateTime(ToQDateTime(utc_).addSecs(seconds));
}

DeviceClock& ActiveClock() {
  return g_activeClock ? *g_activeClock : g_realClock;
}
void SetActiveClock(DeviceClock* clock) {
  g_activeClock = clock;
}
DeviceClock* InstalledClock() {
  return g_activeClock;
}

bool MakeSystemTime(int year, int month, int day, int hour, int minute, int second,
                    SystemTime* out) {
  const QDate d(year, month, day);
  const QTime tm(hour, minute, second);
  // wYear is an unsigned 16-bit field, which sets the upper limit. On failure *out is left
  // untouched.
  if (!d.isValid() || !tm.isValid() || year < 1 || year > 65535) return false;
  *out = FromQDateTime(QDateTime(d, tm, Qt::UTC));
  return true;
}

}  // namespace quorlith
