#pragma once
// The device clock. Nothing else in the program reads the time: the real clock reads
// the operating system's clock and local zone, tests and the driver install a fixed one.

#include <cstdint>

namespace quorlith {

// A calendar date and time of day, field for field as the handheld keeps it.
// wDayOfWeek is 0 = Sunday to 6 = Saturday.
struct SystemTime {
  uint16_t wYear = 0;
  uint16_t wMonth = 0;
  uint16_t wDayOfWeek = 0;
  uint16_t wDay = 0;
  uint16_t wHour = 0;
  uint16_t wMinute = 0;
  uint16_t wSecond = 0;
  uint16_t wMilliseconds = 0;

  friend bool operator==(const SystemTime&, const SystemTime&) = default;
};

class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual SystemTime LocalTime() const = 0;
  virtual SystemTime UtcTime() const = 0;
};

class RealClock final : public DeviceClock {
 public:
  SystemTime LocalTime() const override;
  SystemTime UtcTime() const override;
};

// A clock that stands still until it is set or advanced.
class FixedClock final : public DeviceClock {
 public:
  FixedClock(const SystemTime& local, const SystemTime& utc);
  SystemTime LocalTime() const override { return local_; }
  SystemTime UtcTime() const override { return utc_; }
  void Set(const SystemTime& local, const SystemTime& utc);
  // Moves both readings forward by whole seconds (negative goes back).
  void Advance(long long seconds);

 private:
  SystemTime local_;
  SystemTime utc_;
};

// The clock in use; the real clock unless another was installed. The installed
// clock is not owned and must outlive its use; nullptr restores the real clock.
DeviceClock& ActiveClock();
void SetActiveClock(DeviceClock* clock);
// The clock installed by SetActiveClock; nullptr while the real clock is in use.
DeviceClock* InstalledClock();

// Builds a SystemTime from a calendar date and time, with its weekday filled in.
// False when the date does not exist.
bool MakeSystemTime(int year, int month, int day, int hour, int minute, int second,
                    SystemTime* out);

}  // namespace quorlith
