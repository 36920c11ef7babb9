/*
 * Runs the first-start copy of seed files against a temporary root that holds two seed files and,
 * at first, no home folder. The home folder itself marks a start as done: when it exists nothing
 * is copied, so a failed copy has to take it away again. The last test covers the step before,
 * finding the seed folder to hand over.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/first_start.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

class FirstStartTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    seeds_ = root_.path() + u"/seed"_s;
    test::WriteFileBytes(seeds_ + u"/OrvanePhone.txt"_s, "phone");
    test::WriteFileBytes(seeds_ + u"/OrvaneZones.txt"_s, "zones");
  }
  QString Home() const { return root_.path() + u"/home/quorlith"_s; }

  QTemporaryDir root_;
  QString seeds_;
};

TEST_F(FirstStartTest, CopiesTheSeedFilesThatExist) {
  const FirstStartResult result = InstallSeedFilesOnFirstStart(Home(), seeds_);
  EXPECT_TRUE(result.installed);
  EXPECT_TRUE(result.error.isEmpty());
  QFile phone(Home() + u"/windows/OrvanePhone.txt"_s);
  ASSERT_TRUE(phone.open(QIODevice::ReadOnly));
  EXPECT_EQ(phone.readAll(), "phone");
  EXPECT_TRUE(test::FileExists(Home() + u"/windows/OrvaneZones.txt"_s));
  // A seed file the package does not have is skipped without an error.
  EXPECT_FALSE(test::FileExists(Home() + u"/windows/OrvaneCities.txt"_s));
  EXPECT_TRUE(test::FileExists(seeds_ + u"/OrvanePhone.txt"_s)) << "the package keeps its files";
}

TEST_F(FirstStartTest, AnExistingHomeIsLeftAlone) {
  // An empty home folder is enough to count as a later start.
  ASSERT_TRUE(QDir().mkpath(Home()));
  EXPECT_FALSE(InstallSeedFilesOnFirstStart(Home(), seeds_).installed);
  EXPECT_FALSE(test::FileExists(Home() + u"/windows"_s));
}

TEST_F(FirstStartTest, NoSeedFolderInstallsNothing) {
  // An empty folder name is also what PackagedSeedFolder returns when it finds no seeds. Not even
  // the home folder may be made then.
  EXPECT_FALSE(InstallSeedFilesOnFirstStart(Home(), QString()).installed);
  EXPECT_FALSE(test::FileExists(Home()));
}

TEST_F(FirstStartTest, AFailedCopyRemovesWhatItCreated) {
  // A folder where a seed file should be cannot be copied, even with every right.
  ASSERT_TRUE(QDir().mkpath(seeds_ + u"/OrvaneCities.txt"_s));
  const FirstStartResult result = InstallSeedFilesOnFirstStart(Home(), seeds_);
  EXPECT_FALSE(result.installed);
  EXPECT_TRUE(result.error.contains(u"OrvaneCities.txt"_s)) << result.error.toStdString();
  EXPECT_FALSE(test::FileExists(root_.path() + u"/home"_s)) << "the next start must try again";
}

TEST_F(FirstStartTest, FindsTheInstalledSeedsBeforeTheSourceTree) {
  const QString prefix = root_.path() + u"/prefix"_s;
  test::WriteFileBytes(prefix + u"/share/quorlith/seed/OrvaneCities.txt"_s, "c");
  EXPECT_EQ(PackagedSeedFolder(prefix + u"/bin"_s, seeds_),
            QDir::cleanPath(prefix + u"/share/quorlith/seed"_s));
  EXPECT_EQ(PackagedSeedFolder(root_.path() + u"/elsewhere/bin"_s, seeds_), seeds_);
  // The root exists but holds no seed file directly, so the existence of a folder alone does not
  // make it the answer.
  EXPECT_EQ(PackagedSeedFolder(root_.path() + u"/elsewhere/bin"_s, root_.path()), QString());
}

}  // namespace
}  // namespace quorlith
