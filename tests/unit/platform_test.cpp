/*
 * Exercises the platform layer: times as day numbers and back, a clock moved by hand, objects
 * installed for a scope, and handheld paths mapped below a home folder. The clock, the message
 * presenter, the home folder and the environment variables are shared by the whole process. Tests
 * that change them therefore undo it, through scope objects or by setting the home folder back to
 * empty, so that the order of the tests does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/clock.h"
#include "platform/home.h"
#include "platform/message.h"
#include "platform/scoped_install.h"
#include "platform/variant_time.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// A calendar time and its day number: whole days from 30 December 1899, with the time of day as
// the fraction.
struct VariantCase {
  const char* what;
  int year, month, day, hour, minute, second;
  double variant;
};

class VariantTimeTest : public testing::TestWithParam<VariantCase> {};

TEST_P(VariantTimeTest, ConvertsBothWays) {
  const VariantCase& c = GetParam();
  const SystemTime t = test::Moment(c.year, c.month, c.day, c.hour, c.minute, c.second);
  double v = 0;
  ASSERT_TRUE(SystemTimeToVariantTime(t, &v));
  // DOUBLE_EQ allows for the last few bits, as a time of day need not be an exact binary fraction.
  EXPECT_DOUBLE_EQ(v, c.variant);
  SystemTime back;
  ASSERT_TRUE(VariantTimeToSystemTime(c.variant, &back));
  EXPECT_EQ(back, t);
}

// Before the epoch the fraction still counts forward from midnight: -1.25 is day -1, 29 December,
// plus a quarter day, so 6h. Read as a plain number it would be 28 December at 18h. After the
// epoch the parts simply add up: 18h is 18/24, the .75 of 46387.75.
INSTANTIATE_TEST_SUITE_P(
    Dates, VariantTimeTest,
    testing::Values(VariantCase{"epoch", 1899, 12, 30, 0, 0, 0, 0.0},
                    VariantCase{"1900-01-01", 1900, 1, 1, 0, 0, 0, 2.0},
                    VariantCase{"day after the epoch at 6h", 1899, 12, 31, 6, 0, 0, 1.25},
                    VariantCase{"day before the epoch at 6h", 1899, 12, 29, 6, 0, 0, -1.25},
                    VariantCase{"leap day noon", 2004, 2, 29, 12, 0, 0, 38046.5},
                    VariantCase{"2026-12-31 18h", 2026, 12, 31, 18, 0, 0, 46387.75}),
    test::NameFromWhat());

// 23:30 is 47/48 of a day, which has no exact binary form, so the way back has to round to land on
// the exact minute.
TEST(VariantTimeTest, OneDayStepsCrossMonthsAndLeapDays) {
  double v = 0;
  ASSERT_TRUE(SystemTimeToVariantTime(test::Moment(2004, 2, 28, 23, 30), &v));
  SystemTime next;
  ASSERT_TRUE(VariantTimeToSystemTime(v + 1.0, &next));
  EXPECT_EQ(next, test::Moment(2004, 2, 29, 23, 30));
  ASSERT_TRUE(VariantTimeToSystemTime(v + 2.0, &next));
  EXPECT_EQ(next, test::Moment(2004, 3, 1, 23, 30));
  EXPECT_EQ(next.wDayOfWeek, 1) << "1 March 2004 was a Monday";
}

TEST(VariantTimeTest, RefusesWhatIsNoDate) {
  SystemTime t;
  EXPECT_FALSE(VariantTimeToSystemTime(std::nan(""), &t));
  // Three million days from the epoch lie beyond the year 9999.
  EXPECT_FALSE(VariantTimeToSystemTime(3e6, &t));
  double v = 0;
  SystemTime bad = test::Moment(2026, 1, 1);
  // Spoiled after a valid moment was made, so that the month is the only thing wrong.
  bad.wMonth = 13;
  EXPECT_FALSE(SystemTimeToVariantTime(bad, &v));
}

// The two readings are set separately, here eight hours apart, and one step moves both: 45 seconds
// take the local time into the new year and UTC just past 8h. The weekday must follow the date.
TEST(FixedClockTest, AdvancesBothReadingsAcrossMidnight) {
  FixedClock clock(test::Moment(2026, 12, 31, 23, 59, 30), test::Moment(2027, 1, 1, 7, 59, 30));
  clock.Advance(45);
  EXPECT_EQ(clock.LocalTime(), test::Moment(2027, 1, 1, 0, 0, 15));
  EXPECT_EQ(clock.UtcTime(), test::Moment(2027, 1, 1, 8, 0, 15));
  EXPECT_EQ(clock.LocalTime().wDayOfWeek, 5) << "1 January 2027 is a Friday";
  {
    const ScopedClock installed(&clock);
    EXPECT_EQ(ActiveClock().LocalTime().wYear, 2027);
  }
  EXPECT_EQ(InstalledClock(), nullptr) << "the real clock is back";
}

TEST(ScopedInstallTest, PutsBackWhatWasInstalledBefore) {
  // Compared at the end instead of null, since a presenter may already be installed when the test
  // starts.
  MessagePresenter* const before = CurrentMessagePresenter();
  // Declared outside the scopes, so that the recorders outlive their installation and can be read
  // afterwards.
  test::MessageRecorder outer, inner;
  {
    const ScopedMessagePresenter first(&outer);
    {
      const ScopedMessagePresenter second(&inner);
      ShowMessage(nullptr, u"inner"_s);
      // Null can be installed like any presenter. It hides the inner one until the scope ends, so
      // "dropped" must reach neither recorder.
      const ScopedMessagePresenter none(nullptr);
      ShowMessage(nullptr, u"dropped"_s);
    }
    EXPECT_EQ(CurrentMessagePresenter(), &outer);
    ShowMessage(nullptr, u"outer"_s);
  }
  EXPECT_EQ(CurrentMessagePresenter(), before);
  ASSERT_EQ(inner.messages.size(), 1u);
  EXPECT_EQ(inner.messages[0].text, u"inner");
  ASSERT_EQ(outer.messages.size(), 1u);
  EXPECT_EQ(outer.messages[0].text, u"outer");
}

TEST(HomeFolderTest, MapsHandheldPathsBelowHomeOnly) {
  SetHomeFolder(u"/data/home"_s);
  EXPECT_EQ(DevicePath(u"\\windows\\OrvanePhone.txt"), u"/data/home/windows/OrvanePhone.txt");
  EXPECT_EQ(StoreFilePath(), u"/data/home/registry.sqlite3");
  // A path that climbs with ".." is refused as a whole, giving an empty string, not a shortened
  // path.
  EXPECT_EQ(DevicePath(u"\\windows\\..\\..\\etc\\passwd"), QString());
  // A forward slash within a part would act as a separator on the host, so it is refused as well.
  EXPECT_EQ(DevicePath(u"\\windows\\a/b"), QString());
  SetHomeFolder(QString());
}

// Sets an environment variable (or unsets it, for nullptr) for a scope, and puts back
// what was there before.
class ScopedEnvironment {
 public:
  // The old state is read in the initialisers, before the body changes the variable. Whether it
  // was set is kept apart from its value, because a variable set to nothing and an unset one are
  // put back differently.
  ScopedEnvironment(const char* name, const char* value)
      : name_(name), was_(qEnvironmentVariableIsSet(name)), before_(qgetenv(name)) {
    if (value)
      qputenv(name, value);
    else
      qunsetenv(name);
  }
  ~ScopedEnvironment() {
    if (was_)
      qputenv(name_, before_);
    else
      qunsetenv(name_);
  }
  // A copy would restore the variable a second time, at the end of its own scope.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
  const char* name_;
  bool was_;
  QByteArray before_;
};

TEST(HomeFolderTest, IsQuorlithHomeElseBelowXdgDataHome) {
  SetHomeFolder(QString());
  {
    // Wins over XDG_DATA_HOME, which is set as well, and loses its trailing slash.
    const ScopedEnvironment home("QUORLITH_HOME", "/x/y/");
    const ScopedEnvironment xdg("XDG_DATA_HOME", "/xdg");
    EXPECT_EQ(HomeFolder(), u"/x/y");
  }
  // Unset explicitly, in case the tests are run with it set. Only the XDG folder gets "quorlith"
  // appended.
  const ScopedEnvironment home("QUORLITH_HOME", nullptr);
  const ScopedEnvironment xdg("XDG_DATA_HOME", "/xdg");
  EXPECT_EQ(HomeFolder(), u"/xdg/quorlith");
}

}  // namespace
}  // namespace quorlith
