/*
 * Checks the date and time pickers against a clock fixed just before midnight on a leap day. A
 * picker holds a full moment though its text shows just a date or a time of day, so the tests look
 * at the text and at PickerSystemTime separately. The last test writes moments through
 * SetPickerSystemTime at the edges of its range.
 */
#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <ctime>
#include <memory>

#include "platform/date_picker.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

class DatePickerTest : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Local time is still 29 February while UTC, eight hours on, is already 1 March, so a picker
    // opened on UTC would show the wrong day. The clock is set first because the picker takes its
    // opening value from it.
    SetClock(test::Moment(2004, 2, 29, 23, 59, 58), test::Moment(2004, 3, 1, 7, 59, 58));
    picker_.reset(CreateDatePicker(nullptr));
  }
  std::unique_ptr<QDateTimeEdit> picker_;
};

TEST_F(DatePickerTest, OpensOnTheLocalDateAndTimeShowingOnlyTheDate) {
  EXPECT_EQ(picker_->text(), u"2/29/2004");
  EXPECT_EQ(PickerSystemTime(*picker_), test::Moment(2004, 2, 29, 23, 59, 58));
  EXPECT_EQ(PickerSystemTime(*picker_).wDayOfWeek, 0);  // a Sunday
}

TEST_F(DatePickerTest, TimePickerShowsHoursAndMinutesOfTheLocalTimeAndHoldsTheDate) {
  std::unique_ptr<QDateTimeEdit> time(CreateTimePicker(nullptr));
  EXPECT_EQ(time->text(), u"11:59 PM");
  EXPECT_EQ(PickerSystemTime(*time), test::Moment(2004, 2, 29, 23, 59, 58));
  ASSERT_TRUE(SetPickerSystemTime(*time, test::Moment(2004, 3, 1, 0, 5, 0)));
  EXPECT_EQ(time->text(), u"12:05 AM");
}

// A zone that skips 02:00 to 03:00 on 25 March 2001, for the time of this test.
class BerlinZone {
 public:
  BerlinZone() : saved_(qgetenv("TZ")), wasSet_(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", "Europe/Berlin");
    // The C library rereads TZ when tzset is called; the destructor does the same after restoring
    // it.
    tzset();
  }
  ~BerlinZone() {
    if (wasSet_)
      qputenv("TZ", saved_);
    else
      qunsetenv("TZ");
    tzset();
  }

 private:
  QByteArray saved_;
  bool wasSet_;
};

TEST_F(DatePickerTest, TakesEveryDateItCanHoldAndRefusesTheRest) {
  BerlinZone zone;
  const struct {
    SystemTime time;
    bool taken;
  } cases[] = {
      {test::Moment(1601, 1, 1, 0, 0, 0), true},       // the earliest
      {test::Moment(9999, 12, 31, 23, 59, 59), true},  // the latest
      {test::Moment(1582, 10, 15, 6, 30, 0), false},   // before 1601
      // In the hour the local zone skips: held as written all the same.
      {test::Moment(2001, 3, 25, 2, 30, 0), true},
      {SystemTime{2001, 2, 0, 30, 12, 0, 0, 0}, false},  // no 30 February
      {SystemTime{2001, 1, 1, 1, 24, 0, 0, 0}, false},   // no hour 24
  };
  for (const auto& c : cases) {
    // A refused moment must leave the picker on the one it held before: 1582 leaves it at the end
    // of 9999.
    const SystemTime before = PickerSystemTime(*picker_);
    EXPECT_EQ(SetPickerSystemTime(*picker_, c.time), c.taken) << c.time.wYear;
    EXPECT_EQ(PickerSystemTime(*picker_), c.taken ? c.time : before) << c.time.wYear;
  }
}

}  // namespace
}  // namespace quorlith
