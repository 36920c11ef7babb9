// The zones follow the system's tz database by themselves: a start whose tz version is
// not the recorded one derives the rules after the first frame, writes the changed
// records, and says so once when a clock in use changed.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "app/application.h"
#include "app/bootstrap.h"
#include "app/main_frame.h"
#include "app/orvanetravel_view.h"
#include "platform/paint.h"
#include "store/seed_import.h"
#include "store/settings_store.h"
#include "store/zone_rules_update.h"
#include "ui/ui_test_support.h"
#include "unit/tz_fixture.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Each line is a stored zone number, a tab and a tz identifier. The numbers are the first fields
// of kZones, which is how a derived rule finds the record it belongs to.
const QByteArray kZoneIds = "4\tAmerica/Los_Angeles\n6\tAmerica/Vancouver\n88\tAsia/Tokyo\n";
// A store of a build from before 2026: British Columbia still on the US rules.
const QByteArray kZones =
    "4,Pacific Standard Time,Pacific Daylight Time,480,2,0,3,1,0,11\n"
    "6,British Columbia Standard Time,British Columbia Daylight Time,480,2,0,3,1,0,11\n"
    "88,Tokyo Standard Time,Tokyo Daylight Time,-540,0,0,0,0,0,0\n";
// Name, country in brackets, longitude and latitude in hundredths of a degree with west negative,
// then the zone number: Seattle's -12233,4761,4 is 122.33 West, 47.61 North, zone 4.
const QByteArray kCities =
    "Seattle, WA[USA]-12233,4761,4,1,206,SEA\n"
    "Tokyo[Japan]13969,3569,88,81,3,HND\n"
    "Vancouver, BC[Canada]-12312,4926,6,1,604,YVR\n";
// Built from kZones, so it has to stay defined after it. Only zone 6 differs: 420 minutes west is
// UTC-7, and the zeros leave it without daylight time.
const QByteArray kNewZones = QByteArray(kZones).replace(
    "6,British Columbia Standard Time,British Columbia Daylight Time,480,2,0,3,1,0,11",
    "6,British Columbia Standard Time,British Columbia Daylight Time,420,0,0,0,0,0,0");

class ZoneRefreshStartupTest : public test::WindowTest {
 protected:
  void SetUp() override {
    test::WindowTest::SetUp();
    ASSERT_TRUE(zones_.Ok()) << zones_.Error().toStdString();
    idsPath_ = HomePath() + u"/zone_ids.tsv"_s;
    test::WriteFileBytes(idsPath_, kZoneIds);
    // January tells the two rules apart: the stored one gives Vancouver UTC-8, the new one UTC-7.
    // In July both would give UTC-7.
    SetClock(test::Moment(2027, 1, 15, 12), test::Moment(2027, 1, 15, 20));
    Seed(kCities, u"Vancouver, BC"_s);
  }

  // The seed files must be in place before RunStoreStartup, which brings them into the store; the
  // current city is a setting and is written afterwards. A test may call this again to replace
  // what SetUp seeded.
  void Seed(const QByteArray& cities, const QString& current) {
    test::WriteFileBytes(SeedFilePath(SeedFamily::Cities), cities);
    test::WriteFileBytes(SeedFilePath(SeedFamily::Zones), kZones);
    ASSERT_TRUE(RunStoreStartup());
    WriteString(u"CityName", u"CityName", current);
  }

  // One start of the program up to its first frame; what the store holds then, and
  // afterwards once the derivation is done and its result handled.
  struct Start {
    QByteArray zonesAtFirstFrame, zonesAfter;
    QString shownZone;  // the home view's zone line after the refresh
  };
  // The source is handed over by address, so the caller's object has to outlive the app made here.
  // The method can be called repeatedly in one test, each call being a further start on the same
  // store.
  Start RunStart(const test::ZicZoneSource& source, const QString& ids) {
    Start start;
    {
      COrvanetravelApp app;
      app.SetZoneRules(&source, ids);
      EXPECT_TRUE(app.InitInstance());
      // Read before this method pumps the event loop, so it shows what the store held when
      // InitInstance returned.
      start.zonesAtFirstFrame = Stored();
      QElapsedTimer waited;
      waited.start();
      // The refresh finishes through the event loop, so events are processed until it is no longer
      // pending. The 30 second limit turns a hang into a failed expectation below.
      while (app.ZoneRefreshPending() && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      EXPECT_FALSE(app.ZoneRefreshPending());
      start.zonesAfter = Stored();
      // The zone line is recognised by its paint position alone. If nothing is painted at 91, 241,
      // shownZone stays empty and the comparison in the test fails.
      for (const PaintedText& t : CollectPaintedTexts(app.MainFrame()->View()))
        if (t.x == 91 && t.y == 241) start.shownZone = t.text;
    }
    // The block above has destroyed the app by now, so the caller's checks read the store through
    // a newly opened connection.
    ReopenStore();
    return start;
  }

  // Turns the records back into seed lines, so that a test can compare the whole store with kZones
  // or kNewZones byte for byte.
  static QByteArray Stored() {
    QByteArray lines;
    for (const StoredZone& zone : ReadStoredZones()) lines += ZoneSeedLine(zone).toUtf8() + '\n';
    return lines;
  }

  QStringList Messages() const {
    QStringList texts;
    for (const test::RecordedMessage& m : messages_.messages) texts << m.text;
    return texts;
  }

  test::ZicZoneSource zones_{test::kFixtureZoneLines, u"2026f"_s};
  QString idsPath_;
};

// The date is the day set by SetClock, and UTC-07:00 is the new bias of 420 minutes.
const char16_t kVancouverMessage[] =
    u"Quorlith has brought its time zones up to date with the system's tz database 2026f. "
    u"These clocks you use change:\n\n"
    u"Zone 6 British Columbia Standard Time (Vancouver, BC): from 15 Jan 2027, UTC-07:00 all "
    u"year.";

TEST_F(ZoneRefreshStartupTest, AnOlderVersionRewritesExactlyTheChangedZoneAfterTheFirstFrame) {
  WriteString(u"TimeZones", u"TzVersion", u"2025b");
  const Start start = RunStart(zones_, idsPath_);
  EXPECT_EQ(start.zonesAtFirstFrame, kZones) << "the first frame is not kept waiting";
  EXPECT_EQ(start.zonesAfter, kNewZones);
  EXPECT_EQ(start.shownZone, u"-7.0 British Columbia Standard Time");
  EXPECT_EQ(StoredZoneRulesVersion(), u"2026f");
  EXPECT_EQ(Messages(), QStringList{QString::fromUtf16(kVancouverMessage)});

  // Said once: the next start finds its version recorded and touches no record, not
  // even one that is wrong.
  messages_.messages.clear();
  // A wrong value put in on purpose: a second derivation would set 420 again, so finding 480
  // afterwards proves that the record was left alone.
  WriteString(u"TimeZones\\6", u"Bias", u"480");
  // The pattern with 420 occurs only in zone 6's line, so the expected text differs from kNewZones
  // in that one bias.
  EXPECT_EQ(RunStart(zones_, idsPath_).zonesAfter,
            QByteArray(kNewZones).replace("Daylight Time,420,", "Daylight Time,480,"));
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
}

TEST_F(ZoneRefreshStartupTest, NoRecordedVersionCountsAsAnother) {
  // Guards the premise: seeding the store must not record a version by itself.
  ASSERT_TRUE(StoredZoneRulesVersion().isEmpty());
  EXPECT_EQ(RunStart(zones_, idsPath_).zonesAfter, kNewZones);
  EXPECT_EQ(StoredZoneRulesVersion(), u"2026f");
}

struct QuietCase {
  const char* what;
  const char16_t* recorded;  // the version the store records
  const char16_t* system;    // the system's, as its tzdata.zi says
  bool idsTable;
};

class ZoneRefreshQuietTest : public ZoneRefreshStartupTest,
                             public testing::WithParamInterface<QuietCase> {};

TEST_P(ZoneRefreshQuietTest, ChangesNothingAndSaysNothing) {
  const QuietCase& c = GetParam();
  WriteString(u"TimeZones", u"TzVersion", QString::fromUtf16(c.recorded));
  const test::ZicZoneSource source(test::kFixtureZoneLines, QString::fromUtf16(c.system));
  ASSERT_TRUE(source.Ok());
  // Without the table the path names a file that was never written.
  EXPECT_EQ(RunStart(source, c.idsTable ? idsPath_ : HomePath() + u"/none.tsv"_s).zonesAfter,
            kZones);
  // The old version stays recorded, so 2025b still differs from 2026f and a later start can try
  // again.
  EXPECT_EQ(StoredZoneRulesVersion(), QString::fromUtf16(c.recorded));
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Quiet, ZoneRefreshQuietTest,
    testing::Values(QuietCase{"the recorded version", u"2026f", u"2026f", true},
                    QuietCase{"a system without a version", u"2025b", u"", true},
                    QuietCase{"no zone id table", u"2025b", u"2026f", false}),
    test::NameFromWhat());

struct InUseCase {
  const char* what;
  QByteArray extraCity;   // a seed line added to the cities
  const char16_t* city3;  // World Time's third city
  const char16_t* current;
  const char16_t* cities;  // the message's cities of zone 6; empty: no message
};

class ZoneRefreshInUseTest : public ZoneRefreshStartupTest,
                             public testing::WithParamInterface<InUseCase> {};

TEST_P(ZoneRefreshInUseTest, SaysSoOnlyWhenAClockInUseChanged) {
  const InUseCase& c = GetParam();
  // Seeds again over SetUp's store, now with the extra city and the case's own current city.
  Seed(kCities + c.extraCity, QString::fromUtf16(c.current));
  WriteString(u"City3", u"City3", QString::fromUtf16(c.city3));
  // The size is enough to tell old from new: zone 6's last field shrinks from 11 to 0, which makes
  // the new text one byte shorter.
  EXPECT_EQ(RunStart(zones_, idsPath_).zonesAfter.size(), kNewZones.size());
  EXPECT_EQ(StoredZoneRulesVersion(), u"2026f");
  const QString cities = QString::fromUtf16(c.cities);
  if (cities.isEmpty()) {
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(u'|').toStdString();
  } else {
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(u"Zone 6 British Columbia Standard Time ("_s + cities +
                                       u"): from 15 Jan 2027"_s))
        << Messages()[0].toStdString();
  }
}

// Abbotsford is neither the current city nor City3, yet it is reported, because it comes first in
// alphabetical order. Without it that place falls to Seattle in zone 4, whose rule does not
// change. With two cities the current one is named first.
INSTANTIATE_TEST_SUITE_P(
    InUse, ZoneRefreshInUseTest,
    testing::Values(
        InUseCase{"no clock in use", "", u"Tokyo", u"Seattle, WA", u""},
        InUseCase{"the current location", "", u"Tokyo", u"Vancouver, BC", u"Vancouver, BC"},
        InUseCase{"a World Time city", "", u"Vancouver, BC", u"Seattle, WA", u"Vancouver, BC"},
        InUseCase{"the Time Calculator's first city",
                  "Abbotsford, BC[Canada]-12231,4905,6,1,604,YXX\n", u"Tokyo", u"Seattle, WA",
                  u"Abbotsford, BC"},
        InUseCase{"two cities of the zone", "Victoria, BC[Canada]-12337,4843,6,1,250,YYJ\n",
                  u"Victoria, BC", u"Vancouver, BC", u"Vancouver, BC; Victoria, BC"}),
    test::NameFromWhat());

}  // namespace
}  // namespace quorlith
