/*
 * Checks the text rows that LoadTimeInfo builds from settings in the store. The fixture's helpers
 * write a city, its zone's bias, a working date and twilight angles, and the tests then compare
 * the returned rows with known days. Since the input travels through the store, these tests cover
 * the units and key names as well as the astronomy. The settings must be written before the load,
 * and each test begins with a store of its own.
 */
#include <gtest/gtest.h>

#include "astro/time_info.h"
#include "astro/twilight_methods.h"
#include "store/settings_store.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Stored units differ from the engine's: coordinates are hundredths of a degree, angles tenths of
// a degree, and the bias is in minutes with west of Greenwich positive.
class TimeInfoTest : public test::StoreTest {
 protected:
  // A city in a zone without daylight saving, so the device's date does not matter.
  void StoreCity(const QString& name, const QString& longitude, const QString& latitude, int zone,
                 const QString& bias) {
    // The city holds only a zone number; the bias lives under TimeZones in the key of that number.
    // Storing a second city with the same number would therefore change the first one's clock too.
    const QString key = u"Cities\\"_s + name;
    WriteString(key, u"Longitude", longitude);
    WriteString(key, u"Latitude", latitude);
    WriteNumber(key, u"Timezone", uint32_t(zone));
    WriteString(u"TimeZones\\"_s + QString::number(zone), u"Bias", bias);
  }
  // Stands for -122.33, 47.61 and UTC-8: a bias of 480 minutes is 8 hours behind.
  void StoreSeattle() { StoreCity(u"Seattle, WA"_s, u"-12233"_s, u"4761"_s, 4, u"480"_s); }
  // Takes the name as the user sees it, which can differ from the city's key name, as the Kolkata
  // test shows.
  void ChooseCity(const QString& shown) { WriteString(u"CityName", u"CityName", shown); }
  void SetWorkingDate(int year, int month, int day) {
    WriteNumber(u"CurrentDate", u"Day", uint32_t(day));
    WriteNumber(u"CurrentDate", u"Month", uint32_t(month));
    WriteNumber(u"CurrentDate", u"Year", uint32_t(year));
  }
  // Tenths of a degree as text: 60 means 6.0 and 180 means 18.0.
  void SetActiveAngles(const QString& dawn, const QString& dusk) {
    WriteString(u"DawnAngle", u"DawnAngle", dawn);
    WriteString(u"DuskAngle", u"DuskAngle", dusk);
  }
  // The rows joined, so that a failure reads as text.
  static std::string Rows(const TimeInfoValues& values) {
    return QStringList(values.begin(), values.end()).join(u" | "_s).toStdString();
  }
  // Joins with the same separator as the overload above, so expected and actual rows compare as
  // two plain strings.
  static std::string Rows(std::initializer_list<const char16_t*> texts) {
    QStringList rows;
    for (const char16_t* t : texts) rows << QString::fromUtf16(t);
    return rows.join(u" | "_s).toStdString();
  }
};

// Each label stands beside its own value: the handheld's labels against a worked day
// (Seattle at the winter solstice, 6 degree twilight), so a label or a value out of
// place shows as a wrong pair.
TEST_F(TimeInfoTest, LabelsInRowOrder) {
  StoreSeattle();
  ChooseCity(u"Seattle, WA"_s);
  SetWorkingDate(2001, 12, 21);
  SetActiveAngles(u"60"_s, u"60"_s);
  const TimeInfoValues values = LoadTimeInfo();
  QStringList shown;
  // Pairs label and value by the same index, which is how the two separate arrays are meant to
  // line up.
  for (int i = 0; i < kTimeInfoRows; ++i)
    shown << QString::fromUtf16(TimeInfoLabels[i]) + u": "_s + values[i];
  EXPECT_EQ(shown, (QStringList{u"Location: Seattle, WA"_s, u"Date: 21 December 2001"_s,
                                u"Dawn: 7:18 AM"_s, u"Sunrise: 7:54 AM"_s, u"Sunset: 4:20 PM"_s,
                                u"Dusk: 4:56 PM"_s, u"Day Length: 8 Hours and 25 minutes"_s}));
}

TEST_F(TimeInfoTest, WorkingDateComesFromTheStoreWithNoTimeOfDay) {
  SetWorkingDate(2001, 12, 21);
  const SystemTime date = ReadWorkingDate();
  EXPECT_EQ(date.wYear, 2001);
  EXPECT_EQ(date.wMonth, 12);
  EXPECT_EQ(date.wDay, 21);
  EXPECT_EQ(date.wHour + date.wMinute + date.wSecond, 0);

  // 0x10000 + 2004 is 67540; its low 16 bits are 2004 again.
  WriteNumber(u"CurrentDate", u"Year", 0x10000u + 2004u);  // only 16 bits are kept
  EXPECT_EQ(ReadWorkingDate().wYear, 2004);
}

// The engine's worked rows, reached through the store as the dialog reaches them.
TEST_F(TimeInfoTest, WorkedRowsThroughTheStore) {
  StoreSeattle();
  ChooseCity(u"Seattle, WA"_s);
  SetWorkingDate(2001, 12, 21);
  SetActiveAngles(u"60"_s, u"60"_s);
  EXPECT_EQ(Rows(LoadTimeInfo()), Rows({u"Seattle, WA", u"21 December 2001", u"7:18 AM", u"7:54 AM",
                                        u"4:20 PM", u"4:56 PM", u"8 Hours and 25 minutes"}));

  // A second city under its own zone number, chosen in the same store, shows that the load follows
  // the current choice. The angles 120 and 90 mean 12.0 and 9.0 degrees, so dusk is the fixed 1.5
  // hours after sunset.
  StoreCity(u"Greenwich"_s, u"0"_s, u"5148"_s, 7, u"0"_s);
  ChooseCity(u"Greenwich"_s);
  SetWorkingDate(2001, 3, 20);
  SetActiveAngles(u"120"_s, u"90"_s);
  EXPECT_EQ(Rows(LoadTimeInfo()), Rows({u"Greenwich", u"20 March 2001", u"4:49 AM", u"6:02 AM",
                                        u"6:12 PM", u"7:42 PM", u"12 Hours and 10 minutes"}));
}

// SetActiveAngles is left out here, so missing angles must read as 0 and still give a dawn and a
// dusk.
TEST_F(TimeInfoTest, WithoutAChosenMethodBothAnglesAreZero) {
  StoreSeattle();
  ChooseCity(u"Seattle, WA"_s);
  SetWorkingDate(2001, 12, 21);
  // The sun's centre reaches the horizon after the -0.8333 degree sunrise.
  EXPECT_EQ(Rows(LoadTimeInfo()), Rows({u"Seattle, WA", u"21 December 2001", u"8:00 AM", u"7:54 AM",
                                        u"4:20 PM", u"4:14 PM", u"8 Hours and 25 minutes"}));

  // The choices are loaded before one is picked. City and date stay as they were, so dawn (row 2)
  // and dusk (row 5) move to the 6 degree times through the chosen method alone.
  LoadTwilightChoices(nullptr);
  ChooseTwilightMethod(nullptr, 1, u"Civil Twilight"_s);
  const TimeInfoValues civil = LoadTimeInfo();
  EXPECT_EQ(civil[2], u"7:18 AM");
  EXPECT_EQ(civil[5], u"4:56 PM");
}

TEST_F(TimeInfoTest, KolkataIsLookedUpUnderItsKeyName) {
  StoreCity(u"Kolkata (Calcutta)"_s, u"8836"_s, u"2257"_s, 9, u"-330"_s);
  // Chosen with square brackets but stored with round ones; the lookup has to translate, and row 0
  // then shows the key's form. The bias of -330 also tests a zone that is not a whole hour,
  // UTC+5:30.
  ChooseCity(u"Kolkata [Calcutta]"_s);
  SetWorkingDate(2001, 12, 21);
  SetActiveAngles(u"180"_s, u"180"_s);
  const TimeInfoValues values = LoadTimeInfo();
  EXPECT_EQ(values[0], u"Kolkata (Calcutta)");
  EXPECT_EQ(values[3], u"6:12 AM");
  EXPECT_EQ(values[4], u"4:57 PM");
}

TEST_F(TimeInfoTest, EventsOffTheDayOrMissingAreSaid) {
  StoreCity(u"Seattle, WA"_s, u"-12233"_s, u"4761"_s, 4, u"420"_s);  // daylight time as a bias
  StoreCity(u"Longyearbyen"_s, u"1564"_s, u"7822"_s, 5, u"-60"_s);
  ChooseCity(u"Seattle, WA"_s);
  SetWorkingDate(2001, 6, 21);
  SetActiveAngles(u"180"_s, u"180"_s);
  // The engine's dusk of about 24.32 hours reaches the user as a clock time with its day in words.
  EXPECT_EQ(LoadTimeInfo()[5], u"12:19 AM (next day)");

  ChooseCity(u"Longyearbyen"_s);
  SetWorkingDate(2001, 12, 21);
  const TimeInfoValues night = LoadTimeInfo();
  // A missing sunrise is replaced by a sentence, while the day length keeps its usual form with
  // zeros.
  EXPECT_EQ(night[3], u"Sun does not rise");
  EXPECT_EQ(night[6], u"0 Hours and 0 minutes");
}

TEST_F(TimeInfoTest, ABiasNoClockCanHaveReadsAsNone) {
  // The first two overflow a double, the third is a finite number far too large, and 1441 is one
  // minute more than a day holds.
  for (const QString& bias : {u"1e309"_s, u"-1e309"_s, u"130000000000"_s, u"1441"_s}) {
    StoreCity(u"Seattle, WA"_s, u"-12233"_s, u"4761"_s, 4, bias);
    ChooseCity(u"Seattle, WA"_s);
    SetWorkingDate(2001, 12, 21);
    SetActiveAngles(u"60"_s, u"60"_s);
    // Computed on UTC, as for a zone without a bias: Seattle's sun is up from 15:54.
    EXPECT_EQ(Rows(LoadTimeInfo()),
              Rows({u"Seattle, WA", u"21 December 2001", u"3:18 PM", u"3:54 PM",
                    u"12:20 AM (next day)", u"12:56 AM (next day)", u"8 Hours and 25 minutes"}))
        << bias.toStdString();
  }
}

// Inputs are in the store's own units and text form, followed by the seven rows in display order.
struct DateLineCase {
  const char* what;
  const char16_t* longitude;
  const char16_t* latitude;
  const char16_t* bias;
  std::array<const char16_t*, kTimeInfoRows> rows;
};

// Adds only the parameter interface, because TestWithParam would bring in testing::Test a second
// time beside the one from the fixture.
class TimeInfoDateLineTest : public TimeInfoTest,
                             public testing::WithParamInterface<DateLineCase> {};

// A clock a day away from its longitude's sun still shows the working date's morning
// and evening, not the next or the previous day's.
TEST_P(TimeInfoDateLineTest, EventsFallOnTheWorkingDate) {
  const DateLineCase& c = GetParam();
  // The zone number 99 is just a key linking the city to its bias; it has no bearing on the hours.
  StoreCity(u"Place"_s, QString::fromUtf16(c.longitude), QString::fromUtf16(c.latitude), 99,
            QString::fromUtf16(c.bias));
  ChooseCity(u"Place"_s);
  SetWorkingDate(2026, 6, 21);
  SetActiveAngles(u"180"_s, u"180"_s);
  QStringList expected;
  for (const char16_t* row : c.rows) expected << QString::fromUtf16(row);
  EXPECT_EQ(Rows(LoadTimeInfo()), expected.join(u" | "_s).toStdString());
}

// Apia's sun runs 171.77 / 15 = 11.45 hours behind UTC and its clock 13 ahead, 24.45 hours apart.
// Unadjusted, the events would land a day late; the mirror case, 22.67 hours the other way, would
// land them a day early.
INSTANTIATE_TEST_SUITE_P(Entries, TimeInfoDateLineTest,
                         testing::Values(
                             // Apia: 171.77 degrees west on UTC+13.
                             DateLineCase{"Apia west of the line ahead",
                                          u"-17177",
                                          u"-1383",
                                          u"-780",
                                          {u"Place", u"21 June 2026", u"5:33 AM", u"6:49 AM",
                                           u"6:07 PM", u"7:24 PM", u"11 Hours and 18 minutes"}},
                             // Its mirror: 175 degrees east on UTC-11.
                             DateLineCase{"East of the line behind",
                                          u"17500",
                                          u"-1383",
                                          u"660",
                                          {u"Place", u"21 June 2026", u"6:26 AM", u"7:42 AM",
                                           u"7:01 PM", u"8:17 PM", u"11 Hours and 18 minutes"}}),
                         test::NameFromWhat());

// Nothing is written first, so this covers missing values: the date parts read as 0, and loading
// must not raise a message box.
TEST_F(TimeInfoTest, EmptyStoreShowsNoLocation) {
  const TimeInfoValues values = LoadTimeInfo();
  EXPECT_EQ(values[0], u"");
  EXPECT_EQ(values[1], u"0 0 0");
  EXPECT_TRUE(messages_.messages.empty());
}

}  // namespace
}  // namespace quorlith
