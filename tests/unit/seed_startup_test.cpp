// The seed imports as the start-up runs them: what is left out, kept or told.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "app/bootstrap.h"
#include "app/startup_texts.h"
#include "platform/home.h"
#include "store/seed_import.h"
#include "store/settings_store.h"
#include "unit/seed_test.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Shared helpers for tests that plant a city family in the store, put seed files beside it and
// then run the start-up imports. The planted family makes a replaced family tell itself apart from
// a kept one.
class SeedStartupTest : public test::SeedTest {
 protected:
  // ReadNumber leaves its target as it is when nothing is stored, so a missing Count comes back as
  // 0.
  uint32_t Count(const QString& key) {
    uint32_t count = 0;
    ReadNumber(key, u"Count", count);
    return count;
  }
  // One city, Old, with a Count of 1, so the planted family agrees with itself. A later check for
  // Old shows whether an import replaced the family or left it.
  void KeepOldCities() {
    WriteString(u"Cities\\Old", u"Country", u"Before");
    WriteNumber(u"Cities", u"Count", 1);
  }
  QString Report(const StartupReport& report) { return StartupReportText(report); }
};

// The whole path of a partly bad file: good lines imported, the bad one reported by its number,
// and the file deleted because something was taken from it.
TEST_F(SeedStartupTest, OneBadByteLeavesOutItsLineAndTheRestStaysUtf8) {
  QByteArray file;
  for (int i = 0; i < 801; ++i)
    file += u"Bogot\u00e1 %1[Colombia]-7408,461,1,57,1,BOG\n"_s.arg(i).toUtf8();
  file.insert(file.indexOf("Bogot\xC3\xA1 400"), "Asunci\xF3n[Paraguay]-5763,-2528,1,595,21,ASU\n");
  Put(SeedFamily::Cities, file);
  StartupReport report;
  ASSERT_TRUE(RunStoreStartup(&report));
  EXPECT_EQ(Count(u"Cities"_s), 801u);
  // Looked up by the accented name on either side of the bad line. If one bad byte changed how the
  // whole file is decoded, the keys would carry other names and both reads would come back empty.
  EXPECT_EQ(Str(u"Cities\\Bogot\u00e1 0"_s, u"Country"_s), u"Colombia");
  EXPECT_EQ(Str(u"Cities\\Bogot\u00e1 800"_s, u"Country"_s), u"Colombia");
  EXPECT_FALSE(Present(SeedFamily::Cities));
  EXPECT_EQ(report, QStringList{u"%1\nLine 401 could not be read and was left out."_s.arg(
                        SeedFilePath(SeedFamily::Cities))});
  EXPECT_TRUE(messages_.messages.empty()) << "told later, once the window is shown";
}

// Contents that can be read but give no city; the name in what also labels the test.
struct NothingValidCase {
  const char* what;
  QByteArray bytes;
};

class NothingValidTest : public SeedStartupTest,
                         public testing::WithParamInterface<NothingValidCase> {};

// With no valid line there is nothing to put in place of the stored cities, so an import that
// cleared the family first would lose them. The file has to stay too, since its contents went
// nowhere.
TEST_P(NothingValidTest, KeepsTheOldFamilyAndTheFileAndSaysSo) {
  KeepOldCities();
  Put(SeedFamily::Cities, GetParam().bytes);
  StartupReport report;
  ASSERT_TRUE(RunStoreStartup(&report));
  EXPECT_EQ(SubKeys(u"Cities"_s), QStringList{u"Old"_s});
  EXPECT_EQ(Count(u"Cities"_s), 1u);
  EXPECT_TRUE(Present(SeedFamily::Cities));
  ASSERT_EQ(report.size(), 1);
  EXPECT_TRUE(report[0].startsWith(SeedFilePath(SeedFamily::Cities) +
                                   u"\nholds no line that Quorlith can read"_s))
      << report[0].toStdString();
  EXPECT_TRUE(report[0].contains(u"the cities stored before are kept"_s));
}

// What is no seed file at all: a FIFO no one writes, endless devices, a file larger than
// any seed file. Each is left in place and told, and the start-up goes on at once.
struct NotASeedFileCase {
  const char* what;
  // Puts the object at the path, which the test has freed beforehand.
  std::function<void(const QString& path)> make;
  // The reason as it stands in the middle of the reported sentence, between the path and what was
  // kept.
  const char16_t* told;
};

class NotASeedFileTest : public SeedStartupTest,
                         public testing::WithParamInterface<NotASeedFileCase> {
 protected:
  // The start-up's imports in a child, killed if they take longer than the bound.
  bool EndsWithin(std::chrono::seconds bound) {
    // An SQLite connection must not be carried across a fork, so the store is closed here and the
    // child opens its own. Each way out of the parent's wait reopens it for the checks that
    // follow.
    CloseStore();
    const pid_t child = fork();
    if (child == 0) {
      auto registry = Registry::Open(StoreFilePath(), static_cast<QString*>(nullptr));
      const ScopedRegistry installed(registry.get());
      // _exit ends the child at once, without the exit handlers it shares with the parent and
      // without going on to run further tests. A store that did not open counts as a failure, as
      // does a failed start-up.
      _exit(registry && RunStoreStartup() ? 0 : 1);
    }
    const auto deadline = std::chrono::steady_clock::now() + bound;
    int status = 0;
    // With WNOHANG waitpid answers 0 while the child still runs, so the loop can look at the clock
    // every 20 ms instead of blocking as long as the child does.
    while (waitpid(child, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(child, SIGKILL);
        // This wait blocks until the killed child is gone, so it is reaped and no longer has the
        // store open when the parent reopens it.
        waitpid(child, &status, 0);
        ReopenStore();
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ReopenStore();
    // A child ended by a signal has no exit code, so WIFEXITED has to be asked first.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
};

TEST_P(NotASeedFileTest, IsLeftInPlaceAndToldWhileTheStartUpGoesOn) {
  KeepOldCities();
  const QString path = SeedFilePath(SeedFamily::Cities);
  // A valid zone file beside the bad cities file: its import shows that the start-up went past the
  // cities.
  Put(SeedFamily::Zones, "4,Pacific Standard Time,Pacific Daylight Time,480,2,0,3,1,0,11\n");
  // The name must be free, as mkfifo and QFile::link both fail on a path that exists. The result
  // is ignored because there may be nothing to remove.
  QFile::remove(path);
  GetParam().make(path);
  // The first run is in a child because opening a FIFO without a writer can block for good, and a
  // device such as /dev/zero has no end. Once it has ended in time, the same imports can run in
  // this process.
  ASSERT_TRUE(EndsWithin(std::chrono::seconds(5))) << "the start-up hung on the file";
  // The zones were imported by the child; the next start reports the cities again.
  EXPECT_FALSE(Present(SeedFamily::Zones));
  StartupReport report;
  ASSERT_TRUE(RunStoreStartup(&report));
  EXPECT_EQ(SubKeys(u"Cities"_s), QStringList{u"Old"_s});
  EXPECT_EQ(Count(u"Cities"_s), 1u);
  // exists() follows a link to its target, so isSymLink() also accepts a link whose target is not
  // there.
  EXPECT_TRUE(QFileInfo(path).exists() || QFileInfo(path).isSymLink()) << "left in place";
  ASSERT_EQ(report.size(), 1);
  EXPECT_EQ(report[0],
            u"%1\n%2, so it was not imported: the cities stored before are kept, "
            u"and the file is left in place."_s.arg(path, QString::fromUtf16(GetParam().told)));
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotASeedFileTest,
    testing::Values(NotASeedFileCase{"a FIFO",
                                     [](const QString& path) {
                                       // ASSERT_EQ returns from the function it stands in, so it
                                       // needs one that returns void, as this lambda does.
                                       ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600),
                                                 0);
                                     },
                                     u"is not a regular file"},
                    NotASeedFileCase{"a link to /dev/zero",
                                     [](const QString& path) { QFile::link(u"/dev/zero"_s, path); },
                                     u"is not a regular file"},
                    NotASeedFileCase{
                        "a link to /dev/urandom",
                        [](const QString& path) { QFile::link(u"/dev/urandom"_s, path); },
                        u"is not a regular file"},
                    NotASeedFileCase{"a folder", [](const QString& path) { QDir().mkpath(path); },
                                     u"is not a regular file"},
                    NotASeedFileCase{"a file past the size limit",
                                     [](const QString& path) {
                                       QFile file(path);
                                       ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                       // resize() sets the length without the test writing 16 MB:
                                       // one byte past the bound is enough to be refused.
                                       ASSERT_TRUE(file.resize(kMaxSeedFileBytes + 1));
                                     },
                                     u"is larger than any seed file (16 MB)"}),
    test::NameFromWhat());

// The 8 MB line is below the size limit, so it is refused as a line and not as a file. After an
// empty first line the import stops, so the valid Alpha line does not count. A lone line end is
// not an empty file, which the next test treats differently.
INSTANTIATE_TEST_SUITE_P(
    Files, NothingValidTest,
    testing::Values(NothingValidCase{"one 8 MB line", QByteArray(8 << 20, 'x') + "\n"},
                    NothingValidCase{"only malformed lines", "Short[X]1,2\nBad[X\n"},
                    NothingValidCase{"an empty first line", "\nAlpha[X]1,2,3,4,5,AAA\n"},
                    NothingValidCase{"a lone line end", "\r\n"}),
    test::NameFromWhat());

// A file of zero bytes is a valid family with no members: it replaces the old cities, is deleted
// and leaves nothing to tell. A file holding just a line end keeps them instead.
TEST_F(SeedStartupTest, AnEmptyFileStillGivesAnEmptyFamily) {
  KeepOldCities();
  Put(SeedFamily::Cities, "");
  StartupReport report;
  ASSERT_TRUE(RunStoreStartup(&report));
  EXPECT_EQ(SubKeys(u"Cities"_s), QStringList{});
  EXPECT_FALSE(Present(SeedFamily::Cities));
  EXPECT_TRUE(report.isEmpty());
}

TEST_F(SeedStartupTest, ANameTooLongForAKeyIsLeftOutNotAFailedStart) {
  const QByteArray longName = QByteArray(979, 'L') + "[X]1,2,3,4,5,LNG";  // 995 characters
  Put(SeedFamily::Cities,
      "Alpha[X]1,2,3,4,5,AAA\n" + QByteArray(20, 'N') + longName + "\n" + "Beta[X]1,2,3,4,5,BBB\n");
  StartupReport report;
  ASSERT_TRUE(RunStoreStartup(&report));
  EXPECT_TRUE(messages_.messages.empty());
  EXPECT_EQ(SubKeys(u"Cities"_s), (QStringList{u"Alpha"_s, u"Beta"_s}));
  // One entry, for the long name; Alpha before it and Beta after it are imported.
  EXPECT_EQ(report.size(), 1);
  EXPECT_FALSE(Present(SeedFamily::Cities)) << "not imported again at every start";
}

TEST_F(SeedStartupTest, SkippedLinesAndLinesNeverReadAreCountedByFile) {
  QByteArray cities = "Alpha[X]1,2,3,4,5,AAA\n";
  for (int i = 0; i < 12; ++i) cities += "Short[X]1,2\n";
  cities += "\nBeta[X]1,2,3,4,5,BBB\nGamma[X]1,2,3,4,5,CCC\n  \n";
  Put(SeedFamily::Cities, cities);
  // 1e309 is beyond a double and 1441 is one past 1440, so both lines are left out, while -1440 is
  // still accepted.
  Put(SeedFamily::Zones,
      "1,S,D,1e309,1,0,4,5,0,10\n2,S,D,1441,1,0,4,5,0,10\n3,S,D,-1440,1,0,4,5,0,10\n");
  // 1e39 is beyond a float and -1 is negative, so A and B are left out and C, with 0.5, is kept.
  Put(SeedFamily::Phone, "A,1,2,3,4,Cur,1e39\nB,1,2,3,4,Cur,-1\nC,1,2,3,4,Cur,0.5\n");
  StartupReport report;
  ASSERT_TRUE(RunStoreStartup(&report));
  const QString phone = SeedFilePath(SeedFamily::Phone);
  const QString cityFile = SeedFilePath(SeedFamily::Cities);
  const QString zones = SeedFilePath(SeedFamily::Zones);
  // One entry for each file, in the order phone, cities, zones. At most ten line numbers are
  // listed: of twelve skipped lines, the last two become "and 2 more".
  EXPECT_EQ(
      report,
      (QStringList{phone + u"\n2 lines could not be read and were left out (lines 1 and 2)."_s,
                   cityFile +
                       u"\n12 lines could not be read and were left out (lines 2, 3, 4, 5, 6, 7, "
                       u"8, 9, 10, 11 and 2 more). The import stopped at line 14, which holds no "
                       u"record; the 2 lines after it were not read."_s,
                   zones + u"\n2 lines could not be read and were left out (lines 1 and 2)."_s}));
  EXPECT_EQ(SubKeys(u"TimeZones"_s), QStringList{u"3"_s});
  EXPECT_EQ(Str(u"Countries\\C"_s, u"Rate"_s), u"0.5");
  EXPECT_FALSE(Str(u"Countries\\A"_s, u"Rate"_s).size());
  EXPECT_TRUE(Report(report).startsWith(u"While importing its seed files, Quorlith found:\n\n"_s));
}

// Deleting a file needs write permission on its folder, so a folder without it lets the import
// succeed and the deletion fail. Root is not held back by permission bits, hence the unprivileged
// child.
TEST_F(SeedStartupTest, AFileThatCannotBeDeletedIsSaidToBeImportedAgain) {
  const QString home = HomePath();
  const QString windows = home + u"/windows"_s;
  // The active pointer is cleared before its registry is destroyed, so it does not dangle. The old
  // store file is removed as well, and the child makes one that it can write.
  SetActiveRegistry(nullptr);
  registry_.reset();
  QFile::remove(StoreFilePath());
  Put(SeedFamily::Zones, "2,New Standard,New Daylight,0,5,0,3,5,0,10\n");
  ASSERT_EQ(chmod(QFile::encodeName(home).constData(), 0777), 0);
  // Readable and searchable but not writable: the child can open the seed file but not unlink it.
  ASSERT_EQ(chmod(QFile::encodeName(windows).constData(), 0555), 0);
  const std::optional<QString> said = test::RunUnprivileged([] {
    QString error;
    std::unique_ptr<Registry> registry = Registry::Open(StoreFilePath(), &error);
    if (!registry) return u"no store: "_s + error;
    SetActiveRegistry(registry.get());
    StartupReport report;
    const bool started = RunStoreStartup(&report);
    uint32_t count = 0;
    ReadNumber(u"TimeZones", u"Count", count);
    SetActiveRegistry(nullptr);
    // Joining the entries means a second one would show up in the comparison below. The count of 1
    // proves the zones were imported although the file stayed.
    return started && count == 1 ? report.join(u"|"_s) : u"not imported"_s;
  });
  // Done before the skip, which leaves the test, so that the folder can be emptied again in either
  // case.
  chmod(QFile::encodeName(windows).constData(), 0755);
  if (!said) GTEST_SKIP() << "no unprivileged child can be made here";
  EXPECT_EQ(*said, SeedFilePath(SeedFamily::Zones) +
                       u"\nIt was imported but cannot be deleted (Permission denied), so it will "
                       u"be imported again at every start, replacing the time zones changed "
                       u"since. Delete the file, or make its folder writable."_s);
  ReopenStore();
}

struct FailureCase {
  const char* what;
  Registry::StoreError cause;
  const char16_t* begins;  // empty: nothing is said
};

class SeedFailureTextTest : public testing::TestWithParam<FailureCase> {};

// The result is filled in by hand, so the wording is checked for causes that would be hard to
// bring about, such as a full disk, without a store or a seed file.
TEST_P(SeedFailureTextTest, NamesTheRealCause) {
  SeedImportResult result;
  result.status = SeedImportResult::Status::WriteFailed;
  result.family = SeedFamily::Cities;
  result.path = u"/home/x/windows/OrvaneCities.txt"_s;
  result.cause = GetParam().cause;
  const QString text = SeedFailureText(result, u"/home/x/registry.sqlite3"_s);
  const QString begins = QString::fromUtf16(GetParam().begins);
  if (begins.isEmpty())
    EXPECT_TRUE(text.isEmpty()) << text.toStdString();
  else
    EXPECT_TRUE(text.startsWith(begins)) << text.toStdString();
}

// A full disk gives the general seed message, while a damaged or read-only store is named with its
// path. Busy gives an empty text, as the user has already chosen to quit by then.
INSTANTIATE_TEST_SUITE_P(
    Causes, SeedFailureTextTest,
    testing::Values(
        FailureCase{"full disk", Registry::StoreError::Full, kSeedMessage},
        FailureCase{"damaged store", Registry::StoreError::Damaged,
                    u"The cities in Quorlith's data file\n/home/x/registry.sqlite3\ncannot be "
                    u"replaced: the file is damaged."},
        FailureCase{"read-only store", Registry::StoreError::ReadOnly,
                    u"The cities in Quorlith's data file\n/home/x/registry.sqlite3\ncannot be "
                    u"replaced: the file or its folder cannot be written."},
        FailureCase{"the user chose to quit", Registry::StoreError::Busy, u""}),
    test::NameFromWhat());

}  // namespace
}  // namespace quorlith
