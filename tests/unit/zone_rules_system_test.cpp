// The rule choice on this machine's tz database, read through QTimeZone, against the
// seed build's own choice (data/build/tzrules.py, reading the same database through
// Python's zoneinfo): both must agree on every shipped zone.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include "store/zone_rules.h"
#include "store/zone_rules_update.h"
#include "store/zone_source.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

const QString kSourceDir = QStringLiteral(QUORLITH_SOURCE_DIR);
// Debian's Python: its zoneinfo reads /usr/share/zoneinfo, as QTimeZone does.
const QString kSystemPython = u"/usr/bin/python3"_s;

// Answers each input line with one output line in the same order. The printed fields must match
// RuleLine's, since the two sides are compared as text.
const char kBuildChoice[] = R"(
import datetime, sys
sys.path.insert(0, sys.argv[1])
import tzrules
for line in sys.stdin:
    tz, start = line.split()
    rule, _ = tzrules.derive_rule(tz, datetime.date.fromisoformat(start))
    print(tz, start, rule[0], *rule[1], *rule[2])
)";

// Each rule is written as occurrence, weekday, month, unlike ZoneRule's own order, and daylight
// time comes first. US Pacific rules from 1 January 2026 end in "2026-01-01 480 2 0 3 1 0 11".
QString RuleLine(const QByteArray& tz, QDate start, const YearlyRule& r) {
  const ZoneRule& d = r.daylightBegins;
  const ZoneRule& s = r.standardBegins;
  return QStringList{
      QString::fromLatin1(tz),       start.toString(Qt::ISODate), QString::number(r.bias),
      QString::number(d.occurrence), QString::number(d.weekday),  QString::number(d.month),
      QString::number(s.occurrence), QString::number(s.weekday),  QString::number(s.month)}
      .join(u' ');
}

TEST(ZoneRulesSystemTest, AgreesWithTheSeedBuildOnEveryShippedZone) {
  if (!QFileInfo::exists(kSystemPython)) GTEST_SKIP() << "no " << kSystemPython.toStdString();
  QFile idsFile(kSourceDir + u"/data/zone_ids.tsv"_s);
  ASSERT_TRUE(idsFile.open(QIODevice::ReadOnly));
  QString why;
  const std::optional<ZoneIds> ids = ParseZoneIds(idsFile.readAll(), &why);
  ASSERT_TRUE(ids) << why.toStdString();
  QList<QByteArray> zones = ids->values();
  // Sorting gives the requests, and so any failures, a steady order.
  std::sort(zones.begin(), zones.end());
  // Guards against a nearly empty list, with which the loops below would compare little and still
  // pass.
  ASSERT_GE(zones.size(), 100);

  // Both seed years from their first day, and twelve months across a new year.
  const QDate starts[] = {QDate(2026, 1, 1), QDate(2027, 1, 1), QDate(2026, 7, 15)};
  const SystemZoneSource system;
  QStringList ours;
  QByteArray requests;
  for (const QByteArray& tz : zones) {
    for (QDate start : starts) {
      // The clock covers two years before the start to ten years after it: for 1 January 2026,
      // from 2024 to 2036.
      const OffsetAtUtc clock =
          system.Zone(tz, QDateTime(start.addYears(-2), QTime(0, 0), Qt::UTC).toSecsSinceEpoch(),
                      QDateTime(start.addYears(10), QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
      ASSERT_TRUE(clock) << tz.constData() << " is not in this machine's tz database";
      ours << RuleLine(tz, start, ChooseYearlyRule(clock, start).rule);
      // Grows in step with ours, so that answer i belongs to line i.
      requests += tz + ' ' + start.toString(Qt::ISODate).toLatin1() + '\n';
    }
  }

  QProcess python;
  python.start(kSystemPython,
               {u"-c"_s, QString::fromUtf8(kBuildChoice), kSourceDir + u"/data/build"_s});
  ASSERT_TRUE(python.waitForStarted());
  python.write(requests);
  // The script reads until its input ends; left open, it would wait until the time limit below.
  python.closeWriteChannel();
  ASSERT_TRUE(python.waitForFinished(300000));
  ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
  // Dropping empty parts removes the one after the final newline, which would upset the count.
  const QStringList theirs =
      QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  // Stops the test on a mismatch, as the loop indexes both lists by the size of ours.
  ASSERT_EQ(theirs.size(), ours.size());
  for (qsizetype i = 0; i < ours.size(); ++i) EXPECT_EQ(ours[i], theirs[i]);
}

}  // namespace
}  // namespace quorlith
