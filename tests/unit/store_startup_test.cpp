// Opening the store at start-up: a damaged page, a foreign file, a lock held by another
// process, a folder that cannot be written.

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/bootstrap.h"
#include "app/startup_texts.h"
#include "platform/home.h"
#include "store/seed_import.h"
#include "store/settings_store.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Puts the store file into a known state, sound, damaged, foreign, locked or replaced, then opens
// it and checks three things: whether a registry comes back, what the user is told, and which
// bytes are left on disk. The fixture writes through the active registry and closes it first, so
// that a test can alter or copy the whole file. Messages land in the fixture's recorder, whose
// answer callback picks a button by its index. OpenStoreAtStartup only hands back a registry; a
// test makes it active before RunStoreStartup and clears it again before the registry is
// destroyed.
QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class StoreStartupTest : public test::StoreTest {
 protected:
  // A store of a few hundred cities, closed, as a previous run leaves it.
  void FillAndClose() {
    {
      // All 1200 writes share one transaction instead of being stored one by one. The block ends
      // it before CloseStore destroys the registry it refers to.
      Registry::Transaction t(*registry_);
      for (int i = 0; i < 400; ++i) {
        const QString key = u"Cities\\City %1"_s.arg(i);
        WriteString(key, u"Country", u"Somewhere with a long name");
        WriteString(key, u"Longitude", QString::number(i));
        WriteString(key, u"Latitude", QString::number(i));
      }
      t.Commit();
    }
    CloseStore();
  }
  void CloseStore() {
    // The active pointer is cleared first, so it never points at a destroyed registry.
    SetActiveRegistry(nullptr);
    registry_.reset();
  }
  // What a crash or a bad disk leaves: 8 KB of garbage in the middle of the file.
  void DamageMiddle() {
    QFile f(StoreFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_GT(f.size(), 64 * 1024);
    // Rounds the middle down to a 4096-byte boundary: a size of 102400 gives 51200, then 12 * 4096
    // = 49152. With more than 64 KB in the file the offset is at least 32768, so the file's header
    // stays intact and the store is still recognised as one.
    f.seek(f.size() / 2 / 4096 * 4096);
    f.write(QByteArray(8192, '\x5A'));
  }
  QStringList AsidesInHome() const {
    return QDir(HomePath()).entryList({u"registry.sqlite3.damaged-*"_s}, QDir::Files);
  }
  const test::RecordedMessage& OnlyMessage() {
    // The result refers into the recorder's list, so call this after the last step that may add a
    // message.
    EXPECT_EQ(messages_.messages.size(), 1u);
    return messages_.messages.back();
  }
};

TEST_F(StoreStartupTest, ASoundStoreOpensWithoutAWord) {
  FillAndClose();
  std::unique_ptr<Registry> registry = OpenStoreAtStartup(QString());
  ASSERT_TRUE(registry);
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(StoreStartupTest, ADamagedPageIsFoundAndQuitLeavesTheFileAsItIs) {
  FillAndClose();
  DamageMiddle();
  // Taken after the damage, so the comparison below shows that the refused start wrote nothing to
  // the file.
  const QByteArray damaged = ReadBytes(StoreFilePath());
  EXPECT_FALSE(OpenStoreAtStartup(QString()));
  const test::RecordedMessage& m = OnlyMessage();
  EXPECT_EQ(m.caption, u"Quorlith");
  EXPECT_TRUE(m.text.contains(StoreFilePath())) << m.text.toStdString();
  EXPECT_TRUE(m.text.contains(u"is damaged"_s)) << m.text.toStdString();
  // The order matters: an answer is an index into this list, so 0 means Start Afresh.
  EXPECT_EQ(m.buttons, (QStringList{u"Start Afresh"_s, u"Quit"_s}));
  EXPECT_EQ(ReadBytes(StoreFilePath()), damaged);
  EXPECT_TRUE(AsidesInHome().isEmpty());
}

TEST_F(StoreStartupTest, StartingAfreshPutsTheFileAsideAndSeedsANewStore) {
  FillAndClose();
  DamageMiddle();
  const QByteArray damaged = ReadBytes(StoreFilePath());
  QTemporaryDir packaged;
  test::WriteFileBytes(packaged.path() + u"/OrvaneCities.txt"_s, "Alpha[X]1,2,3,4,5,AAA\n");
  // The aside's name carries the clock's time, zero-padded: 22 December 2026, 9:30:05 becomes
  // 20261222-093005.
  SetClock(test::Moment(2026, 12, 22, 9, 30, 5));
  messages_.answer = [](const test::RecordedMessage&) { return 0; };

  std::unique_ptr<Registry> registry = OpenStoreAtStartup(packaged.path());
  ASSERT_TRUE(registry);
  EXPECT_TRUE(OnlyMessage().text.contains(u"registry.sqlite3.damaged-20261222-093005"_s));
  EXPECT_EQ(AsidesInHome(), QStringList{u"registry.sqlite3.damaged-20261222-093005"_s});
  EXPECT_EQ(ReadBytes(HomePath() + u"/registry.sqlite3.damaged-20261222-093005"_s), damaged)
      << "put aside, byte for byte";
  SetActiveRegistry(registry.get());
  ASSERT_TRUE(RunStoreStartup());
  // Alpha alone proves a new store: none of the 400 earlier cities came along.
  EXPECT_EQ(SubKeys(u"Cities"_s), QStringList{u"Alpha"_s});
  SetActiveRegistry(nullptr);
}

TEST_F(StoreStartupTest, AFamilyThatCannotBeDeletedIsNotMergedInto) {
  FillAndClose();
  DamageMiddle();
  // Reopening through the fixture bypasses OpenStoreAtStartup, so the damage is first met while
  // the seed is being imported.
  ReopenStore();  // as a damage that appears after the start-up's check
  test::WriteFileBytes(SeedFilePath(SeedFamily::Cities), "Alpha[X]1,2,3,4,5,AAA\n");
  EXPECT_FALSE(RunStoreStartup());
  const test::RecordedMessage& m = OnlyMessage();
  EXPECT_TRUE(m.text.startsWith(u"The cities in Quorlith's data file\n"_s)) << m.text.toStdString();
  EXPECT_TRUE(m.text.contains(u"the file is damaged"_s));
  // The seed file must outlast the failed import, or its cities would be gone from both places.
  EXPECT_TRUE(test::FileExists(SeedFilePath(SeedFamily::Cities)));
  QString country;
  ReadString(u"Cities\\Alpha", u"Country", country);
  EXPECT_EQ(country, u"") << "nothing merged into the old family";
}

TEST_F(StoreStartupTest, AForeignFileIsNamedForWhatItIs) {
  CloseStore();
  QFile::remove(StoreFilePath());
  // 19 bytes repeated 64 times make 1216, more than the 100-byte header of an SQLite file, so the
  // content and not a lack of bytes decides.
  test::WriteFileBytes(StoreFilePath(), QByteArray("not a store at all\n").repeated(64));
  EXPECT_FALSE(OpenStoreAtStartup(QString()));
  EXPECT_TRUE(OnlyMessage().text.contains(u"is not a Quorlith data file"_s));
}

// The quick check made ahead, on a thread of its own while the display opens: it vouches
// only for a sound store of ours, and only for that same file.
TEST_F(StoreStartupTest, TheCheckAheadVouchesOnlyForASoundStore) {
  FillAndClose();
  const QString path = StoreFilePath();
  const QByteArray sound = ReadBytes(path);
  // A successful check returns the identity of the file it read, which Open can later compare with
  // the file it finds.
  EXPECT_EQ(Registry::CheckAhead(path), Registry::FileIdentity(path)) << "a sound store";
  struct Case {
    const char* what;
    QByteArray bytes;  // the file's content; none at all where null
  };
  QByteArray damaged = sound;
  damaged.replace(damaged.size() / 2 / 4096 * 4096, 8192, QByteArray(8192, '\x5A'));
  const Case cases[] = {{"a damaged page", damaged},
                        {"a foreign file", QByteArray("not a store\n").repeated(400)},
                        {"an empty file", QByteArray("")},
                        {"no file", QByteArray()}};
  for (const Case& c : cases) {
    QFile::remove(path);
    if (!c.bytes.isNull()) test::WriteFileBytes(path, c.bytes);
    EXPECT_EQ(Registry::CheckAhead(path), std::nullopt) << c.what;
    EXPECT_EQ(ReadBytes(path), c.bytes) << c.what << ": left as it was";
    // QByteArray compares null and empty as equal, so the byte comparison cannot tell a missing
    // file from an empty one; this check does.
    EXPECT_EQ(test::FileExists(path), !c.bytes.isNull()) << c.what << ": never made";
  }
}

TEST_F(StoreStartupTest, ADamagedFilePutInPlaceOfTheCheckedOneIsStillFound) {
  FillAndClose();
  const QString path = StoreFilePath();
  const std::optional<Registry::SoundFile> checked = Registry::CheckAhead(path);
  ASSERT_TRUE(checked);
  QByteArray damaged = ReadBytes(path);
  damaged.replace(damaged.size() / 2 / 4096 * 4096, 8192, QByteArray(8192, '\x5A'));
  test::WriteFileBytes(path + u".new"_s, damaged);
  // POSIX rename replaces an existing target, which QFile::rename refuses to do. The path stays
  // the same but now leads to another file.
  ASSERT_EQ(::rename(QFile::encodeName(path + u".new"_s).constData(),
                     QFile::encodeName(path).constData()),
            0);
  Registry::OpenFailure failure;
  // The identity passed in belongs to the replaced file. If the path alone were compared, the
  // quick check would be skipped and the damage missed.
  EXPECT_FALSE(Registry::Open(path, &failure, nullptr, 0,
                              {.quickCheckFirst = true, .checkedAhead = checked}));
  EXPECT_EQ(failure.code, Registry::StoreError::Damaged);
  EXPECT_EQ(ReadBytes(path), damaged);
}

TEST_F(StoreStartupTest, AStoreCheckedAheadOpensWithoutAWord) {
  FillAndClose();
  StartStoreCheckAhead();
  std::unique_ptr<Registry> registry = OpenStoreAtStartup(QString());
  ASSERT_TRUE(registry);
  EXPECT_TRUE(messages_.messages.empty());
}

// Another process holds the write lock, as a program editing the file would.
class LockedStoreTest : public StoreStartupTest {
 protected:
  // Two pipes keep the processes in step: the child reports on ready that it has the lock, then
  // blocks on release_ until Release writes a byte. The store is closed before the fork because an
  // SQLite connection must not be carried into a child.
  void HoldLockInChild() {
    CloseStore();
    ASSERT_EQ(pipe(release_), 0);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    holder_ = fork();
    ASSERT_GE(holder_, 0);
    if (holder_ == 0) {
      QString error;
      std::unique_ptr<Registry> other = Registry::Open(StoreFilePath(), &error);
      if (!other) _exit(2);
      Registry::Transaction hold(*other);
      (void)!write(ready[1], "x", 1);
      char c;
      (void)!read(release_[0], &c, 1);
      // Leaves without running destructors or the test runner's exit handlers; the system drops
      // the lock as the process ends.
      _exit(0);
    }
    char c;
    // Without this wait the test could open the store before the child has locked it.
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    close(ready[1]);
  }
  // May be called twice, by a test and again by TearDown: holder_ is 0 after the first call.
  // Waiting for the child to end ensures the lock is gone on return.
  void Release() {
    if (holder_ <= 0) return;
    (void)!write(release_[1], "x", 1);
    waitpid(holder_, nullptr, 0);
    holder_ = 0;
    close(release_[0]);
    close(release_[1]);
  }
  void TearDown() override {
    Release();
    StoreStartupTest::TearDown();
  }
  pid_t holder_ = 0;
  int release_[2] = {-1, -1};
};

TEST_F(LockedStoreTest, SaysWhoHoldsItAndQuitEndsTheStart) {
  HoldLockInChild();
  EXPECT_FALSE(OpenStoreAtStartup(QString()));
  const test::RecordedMessage& m = OnlyMessage();
  EXPECT_EQ(m.buttons, (QStringList{u"Wait"_s, u"Quit"_s}));
  EXPECT_TRUE(m.text.contains(u"process %1)"_s.arg(holder_))) << m.text.toStdString();
  // The child is forked without an exec, so it still bears the test program's name.
  EXPECT_TRUE(m.text.contains(u"quorlith_unit"_s)) << "the program's name";
  EXPECT_TRUE(m.text.contains(StoreFilePath()));
}

TEST_F(LockedStoreTest, WaitingGoesOnOnceTheOtherProgramLetsGo) {
  HoldLockInChild();
  // The lock is let go while the message is being answered, and 0 picks Wait. A single message in
  // the end shows that the next attempt got through.
  messages_.answer = [this](const test::RecordedMessage&) {
    Release();
    return 0;
  };
  std::unique_ptr<Registry> registry = OpenStoreAtStartup(QString());
  ASSERT_TRUE(registry);
  EXPECT_EQ(messages_.messages.size(), 1u);
  SetActiveRegistry(registry.get());
  EXPECT_TRUE(RunStoreStartup());
  SetActiveRegistry(nullptr);
}

TEST_F(StoreStartupTest, AReadOnlyFolderIsNamedAsTheCause) {
  FillAndClose();
  const QString home = HomePath();
  // The file itself is made writable for everyone, which leaves the folder as the only obstacle:
  // SQLite has to create its journal files beside the store.
  ASSERT_EQ(chmod(QFile::encodeName(StoreFilePath()).constData(), 0666), 0);
  ASSERT_EQ(chmod(QFile::encodeName(home).constData(), 0555), 0);
  // Root ignores permission bits, so the opening runs in an unprivileged child. What that child
  // records does not reach this process's messages_, hence its own recorder and the text handed
  // back.
  const std::optional<QString> said = test::RunUnprivileged([] {
    test::MessageRecorder recorder;
    SetMessagePresenter(&recorder);
    const bool opened = OpenStoreAtStartup(QString()) != nullptr;
    SetMessagePresenter(nullptr);
    if (opened || recorder.messages.size() != 1) return u"unexpected"_s;
    return recorder.messages[0].text;
  });
  // Restored before the skip and the checks, so that the folder can be cleaned up however the test
  // ends.
  chmod(QFile::encodeName(home).constData(), 0755);
  if (!said) GTEST_SKIP() << "no unprivileged child can be made here";
  EXPECT_TRUE(said->contains(u"The folder %1 is read-only"_s.arg(home))) << said->toStdString();
  EXPECT_FALSE(said->contains(u"damaged"_s));
}

}  // namespace
}  // namespace quorlith
