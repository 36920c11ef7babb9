#pragma once
// Timers that follow the device clock. With the real clock a ClockTimer is a QTimer;
// while a fixed clock drives the timers (the driver, tests) nothing fires on its own:
// AdvanceTimerClock moves the clock forward and fires every timer that falls due, in
// the order they fall due, with the clock reading the moment each one fires.

#include <QObject>

class QTimer;

namespace quorlith {

class FixedClock;

class ClockTimer : public QObject {
  Q_OBJECT

 public:
  explicit ClockTimer(QObject* parent = nullptr);
  ~ClockTimer() override;

  // Starts, or restarts, firing every intervalMs milliseconds (at least 1).
  void Start(int intervalMs);
  void Stop();
  bool IsActive() const { return active_; }
  int Interval() const { return intervalMs_; }

 Q_SIGNALS:
  void timeout();

 private:
  friend void AdvanceTimerClock(long long seconds);
  void Fire();

  QTimer* timer_ = nullptr;  // only with the real clock
  bool active_ = false;
  int intervalMs_ = 0;
  long long dueMs_ = 0;  // on the fixed clock's timeline
  long long startOrder_ = 0;
};

// Not owned; nullptr returns the timers to real time. Timers running when the driving
// clock changes start again from that moment.
void SetTimerClock(FixedClock* clock);
FixedClock* TimerClock();

// Moves the timer clock forward by whole seconds (0 or more) and fires what falls due.
// Does nothing without a timer clock.
void AdvanceTimerClock(long long seconds);

}  // namespace quorlith
