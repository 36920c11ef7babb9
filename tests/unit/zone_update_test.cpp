// `quorlith --update-zones` on a zoneinfo fixture compiled with zic.
#include <gtest/gtest.h>

#include <QTextStream>
#include <functional>

#include "app/update_zones.h"
#include "platform/home.h"
#include "platform/registry_test_hooks.h"
#include "store/seed_import.h"
#include "store/settings_store.h"
#include "store/zone_rules_update.h"
#include "unit/test_support.h"
#include "unit/tz_fixture.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// The rows cover each outcome of a run: 4, 6 and 88 name zones the fixture has, 99 names one it
// lacks, and 150 is left out altogether. The numbers are the first fields of kStoredZones, and a
// line beginning with # counts as no entry.
const QByteArray kZoneIds =
    "# zone number\ttz zone\n"
    "4\tAmerica/Los_Angeles\n"
    "6\tAmerica/Vancouver\n"
    "88\tAsia/Tokyo\n"
    "99\tPacific/Nowhere\n";

// The store as an older build left it: British Columbia still on the US rules. Zone 99's
// tz zone is not in the fixture, and zone 150 has none, so both stay as they are,
// whatever they hold.
const QByteArray kStoredZones =
    "4,Pacific Standard Time,Pacific Daylight Time,480,2,0,3,1,0,11\n"
    "6,British Columbia Standard Time,British Columbia Daylight Time,480,2,0,3,1,0,11\n"
    "88,Tokyo Standard Time,Tokyo Daylight Time,-540,0,0,0,0,0,0\n"
    "99,Nowhere Standard Time,Nowhere Daylight Time,0,1,0,4,5,0,10\n"
    "150,Local Standard Time,Local Daylight Time, 60 minutes,0,0,0,0,0,0\n";

// Fills a store through the real seed import, runs the update on it with captured output, and
// reads the store back in the seed file's own form. Tests can therefore compare whole stores as
// bytes.
class ZoneUpdateTest : public test::StoreTest {
 protected:
  void SetUp() override {
    test::StoreTest::SetUp();
    ASSERT_TRUE(zones_.Ok()) << zones_.Error().toStdString();
    // The path is a member rather than a constant so that a failure case can clear it, or rewrite
    // the file behind it, between SetUp and Update.
    idsPath_ = HomePath() + u"/zone_ids.tsv"_s;
    test::WriteFileBytes(idsPath_, kZoneIds);
    Seed(kStoredZones);
  }

  // The import must leave no file behind: a waiting file would make the next Update print its
  // "Imported" line first, and the exact output expected below would no longer match. A fatal
  // failure here during SetUp keeps the test body from running.
  void Seed(const QByteArray& zonesFile) {
    test::WriteFileBytes(SeedFilePath(SeedFamily::Zones), zonesFile);
    ASSERT_EQ(ReplaceFamilyFromSeed(SeedFamily::Zones).status, SeedImportResult::Status::Imported);
  }

  // Returns the exit status, 0 or 1. Both texts are emptied first, so after several runs in one
  // test they hold the last run's output alone. The default start gives a year that lies wholly
  // after the change of March 2026.
  int Update(QDate start = QDate(2027, 1, 1)) {
    out_.clear();
    err_.clear();
    QTextStream out(&out_), err(&err_);
    return UpdateZones(zones_, start, idsPath_, out, err);
  }

  // The store's zones as seed lines, in enumeration order.
  static QByteArray Stored() {
    QByteArray lines;
    for (const StoredZone& zone : ReadStoredZones()) lines += ZoneSeedLine(zone).toUtf8() + '\n';
    return lines;
  }

  test::ZicZoneSource zones_{test::kFixtureZoneLines};
  QString idsPath_;
  QString out_, err_;
};

TEST_F(ZoneUpdateTest, RewritesTheChangedZoneAndRecordsTheVersion) {
  ASSERT_EQ(Update(), 0) << err_.toStdString();
  // Only zone 6's line is replaced, so the comparison also proves that the other records survive
  // byte for byte, including the bias " 60 minutes" of zone 150. Bias counts minutes west of UTC:
  // 480 is UTC-8 and 420 is UTC-7, with zeros for no daylight time.
  QByteArray expected = kStoredZones;
  expected.replace(
      "6,British Columbia Standard Time,British Columbia Daylight Time,480,2,0,3,1,0,11",
      "6,British Columbia Standard Time,British Columbia Daylight Time,420,0,0,0,0,0,0");
  EXPECT_EQ(Stored(), expected);
  EXPECT_EQ(StoredZoneRulesVersion(), u"fixture");
  // A zones file found here is imported before the next run plans anything, which would bring its
  // older rules back.
  EXPECT_FALSE(test::FileExists(SeedFilePath(SeedFamily::Zones)));
  // The counts add up to the five stored zones: 6 changed, 4 and 88 unchanged, 99 and 150 kept.
  EXPECT_EQ(out_,
            u"Zone 6 British Columbia Standard Time (America/Vancouver): was UTC-08:00, UTC-07:00 "
            "from the 2nd Sunday of March (14 Mar 2027) to the 1st Sunday of November "
            "(7 Nov 2027); now UTC-07:00 all year; wrong on 127 days of the coming year "
            "before, 0 now.\n"
            "Zone 99 Nowhere Standard Time: the system's tz database has no zone "
            "Pacific/Nowhere; kept as it was.\n"
            "Zone 150 Local Standard Time: no tz zone is known for this number; kept as it "
            "was.\n"
            "5 zones for 2027-01-01 to 2027-12-31 from the tz database fixture: 1 changed, 2 "
            "unchanged, 2 kept as they were.\n"
            "Wrote 1 zone to the store; a running Quorlith shows the new clocks at its next "
            "paint.\n"_s);
  EXPECT_TRUE(err_.isEmpty()) << err_.toStdString();
}

TEST_F(ZoneUpdateTest, BeforeTheChangeTheOldRuleIsTheBest) {
  // For 2026 the US rules are wrong from 1 November on (61 days); UTC-7 all year would
  // be wrong up to 7 March (66 days).
  ASSERT_EQ(Update(QDate(2026, 1, 1)), 0) << err_.toStdString();
  EXPECT_EQ(Stored(), kStoredZones);
  EXPECT_EQ(StoredZoneRulesVersion(), u"fixture") << "on demand, an unchanged run records it too";
  // Zone 6 moves from changed to unchanged, so the 1, 2 and 2 of a 2027 run become 0, 3 and 2.
  EXPECT_TRUE(out_.contains(u": 0 changed, 3 unchanged, 2 kept as they were."_s))
      << out_.toStdString();
}

// Three runs: the first corrects zone 6, the second imports the old rules and corrects them again
// in the same run, and the third finds neither a file nor a difference.
TEST_F(ZoneUpdateTest, AWaitingZonesFileIsImportedFirstAndASecondRunChangesNothing) {
  ASSERT_EQ(Update(), 0);
  const QByteArray first = Stored();
  // The old zones wait in <home>/windows/, as a package upgrade may leave them.
  test::WriteFileBytes(SeedFilePath(SeedFamily::Zones), kStoredZones);
  ASSERT_EQ(Update(), 0) << err_.toStdString();
  EXPECT_TRUE(out_.startsWith(u"Imported the zones file that was waiting in "_s))
      << out_.toStdString();
  EXPECT_FALSE(test::FileExists(SeedFilePath(SeedFamily::Zones)));
  // The import put 480 back for zone 6, so equality with the first result shows that planning read
  // the store after the import, not before it.
  EXPECT_EQ(Stored(), first);
  ASSERT_EQ(Update(), 0) << err_.toStdString();
  EXPECT_TRUE(out_.contains(u": 0 changed, 3 unchanged, 2 kept as they were.\nWrote 0 zones "_s))
      << out_.toStdString();
  EXPECT_EQ(Stored(), first);
}

// Planning and applying are separate steps, and the record is altered between them. The plan was
// made from a bias of 480, so it no longer fits what the store holds.
TEST_F(ZoneUpdateTest, ARecordChangedMeanwhileStands) {
  const std::vector<StoredZone> zones = ReadStoredZones();
  const ZoneUpdatePlan plan =
      PlanZoneUpdate(zones, *ParseZoneIds(kZoneIds, nullptr), zones_, QDate(2027, 1, 1));
  // 470 is neither the old 480 nor the planned 420, so the value read at the end shows which write
  // won.
  WriteString(u"TimeZones\\6", u"Bias", u"470");
  const std::optional<QStringList> written = ApplyZoneUpdate(plan, u"2026g");
  ASSERT_TRUE(written);
  // The result is present but empty: skipping a record that has changed is no failure, there is
  // just no zone written.
  EXPECT_TRUE(written->isEmpty());
  QString bias;
  ReadString(u"TimeZones\\6", u"Bias", bias);
  EXPECT_EQ(bias, u"470");
}

// arrange runs after SetUp has filled the store and before Update. It gets the store and the path
// by reference so that it can spoil either one.
struct FailureCase {
  const char* what;
  std::function<void(Registry& store, QString& idsPath)> arrange;
  const char16_t* message;  // part of what err says
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one ZoneUpdateTest already has.
class ZoneUpdateFailureTest : public ZoneUpdateTest,
                              public testing::WithParamInterface<FailureCase> {};

TEST_P(ZoneUpdateFailureTest, SaysWhyAndWritesNothing) {
  const FailureCase& c = GetParam();
  c.arrange(*registry_, idsPath_);
  EXPECT_EQ(Update(), 1);
  EXPECT_TRUE(err_.startsWith(u"quorlith: "_s) && err_.contains(QString::fromUtf16(c.message)))
      << err_.toStdString();
  // One case deletes the zones itself, so nothing is left to compare with there. It is recognised
  // by its message, and the string view makes that a comparison of text rather than of pointers.
  EXPECT_EQ(Stored(), c.message == std::u16string_view(u"no time zones") ? "" : kStoredZones);
  EXPECT_EQ(StoredZoneRulesVersion(), u"");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ZoneUpdateFailureTest,
    testing::Values(
        FailureCase{"no zone id table", [](Registry&, QString& ids) { ids.clear(); },
                    u"zone_ids.tsv, shipped with the seed files, cannot be read"},
        FailureCase{"a line of the table that is not a number and a zone",
                    [](Registry&, QString& ids) {
                      test::WriteFileBytes(ids, "4\tAmerica/Los_Angeles\n6 America/Vancouver\n");
                    },
                    u"line 2 is not a zone number, a tab and a tz zone"},
        FailureCase{"no zone in the store", [](Registry&, QString&) { DeleteKey(u"TimeZones"); },
                    u"no time zones"},
        FailureCase{"no zone known to the system",
                    [](Registry&, QString& ids) {
                      // A single unknown zone, like 99 above, is merely kept and the run succeeds;
                      // the run fails when every zone looked up is unknown. The 2 counts the zones
                      // named in this table, not the five stored.
                      test::WriteFileBytes(ids, "4\tEurope/Nowhere\n6\tAsia/Nowhere\n");
                    },
                    u"the system has no tz database: none of the 2 zones is known to it"},
        FailureCase{"no zone named in the table",
                    [](Registry&, QString& ids) { test::WriteFileBytes(ids, "# none\n"); },
                    u"names the tz zone of none of the store's 5 zones"},
        FailureCase{"a store that refuses the write",
                    [](Registry& store, QString&) {
                      // The hook answers true for every key and value, so the very first write is
                      // refused.
                      RegistryTestHooks::SetWriteFault(
                          store, [](Registry::KeyId, QStringView) { return true; });
                    },
                    u"could not be written; the zones are as they were."}),
    test::NameFromWhat());

}  // namespace
}  // namespace quorlith
