// What `quorlith --update-zones` writes, the home view shows at its next paint.
#include <gtest/gtest.h>

#include <QTextStream>

#include "app/bootstrap.h"
#include "app/orvanetravel_doc.h"
#include "app/orvanetravel_view.h"
#include "app/update_zones.h"
#include "store/seed_import.h"
#include "store/settings_store.h"
#include "ui/ui_test_support.h"
#include "unit/tz_fixture.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

class ZoneUpdateHomeTest : public test::WindowTest {
 protected:
  // Paints afresh at each call but with the same view_, so a changed line shows that the view has
  // read the store again.
  QString ShownZone() {
    QString zone;
    for (const PaintedText& t : CollectPaintedTexts(&view_))
      if (t.x == 91 && t.y == 241) zone = t.text;
    return zone;
  }

  // Declared before view_, whose initialiser takes its address; members are destroyed in reverse
  // order, so the document also outlives the view.
  COrvanetravelDoc document_;
  COrvanetravelView view_{&document_};
};

TEST_F(ZoneUpdateHomeTest, TheHomeViewShowsTheNewRuleAtItsNextPaint) {
  const test::ZicZoneSource zones(test::kFixtureZoneLines);
  ASSERT_TRUE(zones.Ok()) << zones.Error().toStdString();
  const QString ids = HomePath() + u"/zone_ids.tsv"_s;
  test::WriteFileBytes(ids, "4\tAmerica/Los_Angeles\n6\tAmerica/Vancouver\n");
  // Mid-January 2027 in Vancouver, with the store of a build from before 2026.
  SetClock(test::Moment(2027, 1, 15, 12), test::Moment(2027, 1, 15, 20));
  test::WriteFileBytes(SeedFilePath(SeedFamily::Cities),
                       "Seattle, WA[USA]-12233,4761,4,1,206,SEA\n"
                       "Vancouver, BC[Canada]-12312,4926,6,1,604,YVR\n");
  test::WriteFileBytes(
      SeedFilePath(SeedFamily::Zones),
      "4,Pacific Standard Time,Pacific Daylight Time,480,2,0,3,1,0,11\n"
      "6,British Columbia Standard Time,British Columbia Daylight Time,480,2,0,3,1,0,11\n");
  ASSERT_TRUE(RunStoreStartup());
  WriteString(u"CityName", u"CityName", u"Vancouver, BC");
  // The starting point: a bias of 480 minutes is UTC-8. Without this check the later -7.0 could
  // have been there from the beginning.
  EXPECT_EQ(ShownZone(), u"-8.0 British Columbia Standard Time");

  QString out, err;
  QTextStream outStream(&out), errStream(&err);
  // Runs in this process and on the same store while the view exists; 0 means success, and
  // otherwise the error stream's text explains the failure.
  ASSERT_EQ(UpdateZones(zones, QDate(2027, 1, 1), ids, outStream, errStream), 0)
      << err.toStdString();
  EXPECT_EQ(ShownZone(), u"-7.0 British Columbia Standard Time");
  // Seattle keeps -8.0, so the update changed Vancouver's rule and not every zone at 480.
  WriteString(u"CityName", u"CityName", u"Seattle, WA");
  EXPECT_EQ(ShownZone(), u"-8.0 Pacific Standard Time");
}

}  // namespace
}  // namespace quorlith
