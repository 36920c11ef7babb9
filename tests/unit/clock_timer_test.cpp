/*
 * Drives timers by hand on a fixed clock, so that no test waits for real time. Each test starts
 * its timers in milliseconds, moves the clock on in whole seconds with AdvanceTimerClock, and
 * compares the recorded timeouts with the local time each one saw.
 */
#include "platform/clock_timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/clock.h"
#include "unit/test_support.h"

namespace quorlith {
namespace {

// The clock is declared before the scope that installs it, so the scope ends first and the timers
// never hold a destroyed clock.
class ClockTimerTest : public testing::Test {
 protected:
  // Records, for every timeout, which timer fired and the local time it read.
  void Watch(ClockTimer& timer, int tag) {
    QObject::connect(&timer, &ClockTimer::timeout, [this, tag] {
      const SystemTime t = clock_.LocalTime();
      fired_.push_back({tag, t.wHour * 3600 + t.wMinute * 60 + t.wSecond});
    });
  }

  struct Firing {
    int tag;
    int secondOfDay;
    friend bool operator==(const Firing&, const Firing&) = default;
  };

  FixedClock clock_{test::Moment(2026, 7, 15, 5), test::Moment(2026, 7, 15, 12)};
  const ScopedTimerClock timerClock_{&clock_};
  std::vector<Firing> fired_;
};

// Local start time of the fixture's clock, in seconds of the day.
constexpr int k5am = 5 * 3600;

TEST_F(ClockTimerTest, NothingFiresUntilTheClockIsAdvanced) {
  ClockTimer timer;
  Watch(timer, 1);
  timer.Start(30000);
  AdvanceTimerClock(29);
  EXPECT_TRUE(fired_.empty());
  AdvanceTimerClock(1);
  EXPECT_EQ(fired_, (std::vector<Firing>{{1, k5am + 30}}));
}

// The clock steps to each due moment instead of jumping to 65. At second 60 both timers are due
// and slow fires first.
TEST_F(ClockTimerTest, EveryDueTimeoutFiresInOrderWithTheClockAtThatMoment) {
  ClockTimer slow;
  ClockTimer fast;
  Watch(slow, 1);
  Watch(fast, 2);
  slow.Start(30000);
  fast.Start(20000);
  AdvanceTimerClock(65);
  EXPECT_EQ(fired_,
            (std::vector<Firing>{
                {2, k5am + 20}, {1, k5am + 30}, {2, k5am + 40}, {1, k5am + 60}, {2, k5am + 60}}));
  EXPECT_EQ(clock_.LocalTime(), test::Moment(2026, 7, 15, 5, 1, 5));
  EXPECT_EQ(clock_.UtcTime(), test::Moment(2026, 7, 15, 12, 1, 5));
}

TEST_F(ClockTimerTest, StoppedOrDeletedTimersDoNotFire) {
  auto doomed = std::make_unique<ClockTimer>();
  ClockTimer stopped;
  ClockTimer stopper;
  Watch(*doomed, 1);
  Watch(stopped, 2);
  Watch(stopper, 3);
  // Runs at second 1, inside an advance that would have reached both victims at 1.5.
  QObject::connect(&stopper, &ClockTimer::timeout, [&] {
    doomed.reset();
    stopped.Stop();
  });
  stopper.Start(1000);
  doomed->Start(1500);
  stopped.Start(1500);
  AdvanceTimerClock(3);
  EXPECT_EQ(fired_, (std::vector<Firing>{{3, k5am + 1}, {3, k5am + 2}, {3, k5am + 3}}));
  EXPECT_FALSE(stopped.IsActive());
}

// The first start would have fired at second 10; the restart at 8 moves that to 18.
TEST_F(ClockTimerTest, RestartCountsFromTheRestart) {
  ClockTimer timer;
  Watch(timer, 1);
  timer.Start(10000);
  AdvanceTimerClock(8);
  timer.Start(10000);
  AdvanceTimerClock(8);
  EXPECT_TRUE(fired_.empty());
  AdvanceTimerClock(2);
  EXPECT_EQ(fired_, (std::vector<Firing>{{1, k5am + 18}}));
}

// The wait is counted in time advanced, so a clock set from 5:00 to 9:00 neither fires nor delays
// the timer.
TEST_F(ClockTimerTest, SettingTheClockMovesNoTimer) {
  ClockTimer timer;
  Watch(timer, 1);
  timer.Start(30000);
  clock_.Set(test::Moment(2026, 7, 15, 9), test::Moment(2026, 7, 15, 16));
  AdvanceTimerClock(30);
  EXPECT_EQ(fired_, (std::vector<Firing>{{1, 9 * 3600 + 30}}));
}

}  // namespace
}  // namespace quorlith
