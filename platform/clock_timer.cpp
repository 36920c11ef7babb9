#include "platform/clock_timer.h"

#include <QList>
#include <QTimer>
#include <algorithm>

#include "platform/clock.h"

namespace quorlith {
namespace {

FixedClock* g_clock = nullptr;
long long g_nowMs = 0;  // elapsed time on the fixed clock's timeline
long long g_nextOrder = 0;
QList<ClockTimer*> g_timers;

}  // namespace

ClockTimer::ClockTimer(QObject* parent) : QObject(parent) {
  g_timers.append(this);
}

ClockTimer::~ClockTimer() {
  g_timers.removeOne(this);
}

void ClockTimer::Start(int intervalMs) {
  intervalMs_ = std::max(1, intervalMs);
  active_ = true;
  dueMs_ = g_nowMs + intervalMs_;
  startOrder_ = g_nextOrder++;
  if (g_clock) {
    if (timer_) timer_->stop();
    return;
  }
  if (!timer_) {
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &ClockTimer::Fire);
  }
  timer_->start(intervalMs_);
}

void ClockTimer::Stop() {
  active_ = false;
  if (timer_) timer_->stop();
}

void ClockTimer::Fire() {
  Q_EMIT timeout();
}

void SetTimerClock(FixedClock* clock) {
  g_clock = clock;
  g_nowMs = 0;
  const QList<ClockTimer*> timers = g_timers;
  for (ClockTimer* timer : timers)
    if (timer->IsActive()) timer->Start(timer->Interval());
}

FixedClock* TimerClock() {
  return g_clock;
}

void AdvanceTimerClock(long long seconds) {
  FixedClock* const clock = g_clock;
  if (!clock || seconds < 0) return;
  const long long endMs = g_nowMs + seconds * 1000;
  for (;;) {
    // The earliest due timer; among equals the one started first.
    ClockTimer* next = nullptr;
    for (ClockTimer* timer : g_timers) {
      if (!timer->active_ || timer->dueMs_ > endMs) continue;
      if (!next || timer->dueMs_ < next->dueMs_ ||
          (timer->dueMs_ == next->dueMs_ && timer->startOrder_ < next->startOrder_))
        next = timer;
    }
    if (!next) break;
    // The clock shows whole seconds: it moves on when the timeline passes a second.
    clock->Advance(next->dueMs_ / 1000 - g_nowMs / 1000);
    g_nowMs = next->dueMs_;
    next->dueMs_ += next->intervalMs_;
    next->startOrder_ = g_nextOrder++;
    next->Fire();  // may stop, restart or delete timers, or change the timer clock
    if (g_clock != clock) return;
  }
  clock->Advance(endMs / 1000 - g_nowMs / 1000);
  g_nowMs = endMs;
}

}  // namespace quorlith
