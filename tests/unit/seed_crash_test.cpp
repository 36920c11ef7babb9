/*
 * Replaces a stored family of 40 cities by 5000 from a seed file in a child process, kills that
 * child at random moments and checks what the store then holds. One undisturbed run gives the time
 * an import takes, and 24 further runs draw their kill moments from it. Each run first restores
 * the old family and the file, since an earlier import may have replaced the one and deleted the
 * other.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "platform/home.h"
#include "store/seed_import.h"
#include "store/settings_store.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

constexpr int kOldCities = 40;
constexpr int kNewCities = 5000;

class SeedCrashTest : public test::StoreTest {
 protected:
  void WriteOldFamily() {
    DeleteKey(u"Cities");
    for (int i = 0; i < kOldCities; ++i)
      WriteString(u"Cities\\Old %1"_s.arg(i), u"Country", u"Before");
    WriteNumber(u"Cities", u"Count", kOldCities);
  }
  void PutNewFile() {
    QByteArray file;
    for (int i = 0; i < kNewCities; ++i)
      file += "New " + QByteArray::number(i) + "[After]-12233,4761,4,1,206,SEA\n";
    test::WriteFileBytes(SeedFilePath(SeedFamily::Cities), file);
  }
  // Runs the start-up's cities step in a child process, killed after delay (or never).
  void RunChild(std::chrono::microseconds delay, bool kill) {
    // An SQLite connection must not be carried across fork(), so the parent closes its store first
    // and opens it again once the child has been reaped.
    CloseStore();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      QString error;
      auto registry = Registry::Open(StoreFilePath(), &error);
      const ScopedRegistry installed(registry.get());
      // _exit() leaves without running destructors or the exit handlers that the child inherited
      // from the test program.
      _exit(registry && ReplaceFamilyFromSeed(SeedFamily::Cities).Succeeded() ? 0 : 1);
    }
    if (kill) {
      // A child that has already finished stays a zombie until waitpid(), so its pid cannot have
      // passed to another process.
      std::this_thread::sleep_for(delay);
      ::kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ReopenStore();
  }
  int CityKeys() { return int(SubKeys(u"Cities"_s).size()); }
};

TEST_F(SeedCrashTest, AKilledImportLeavesTheOldFamilyOrTheWholeNewOne) {
  WriteOldFamily();
  PutNewFile();
  const auto start = std::chrono::steady_clock::now();
  RunChild({}, false);
  const auto importTime = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);
  ASSERT_EQ(CityKeys(), kNewCities);

  std::mt19937 random(20261222);
  // Delays run up to 110% of the measured time, so a kill can also come after the import is done:
  // 200000 microseconds measured give 0 to 220000.
  std::uniform_int_distribution<long> moment(0, importTime.count() * 11 / 10);
  int oldSeen = 0, newSeen = 0;
  for (int run = 0; run < 24; ++run) {
    WriteOldFamily();
    PutNewFile();
    RunChild(std::chrono::microseconds(moment(random)), true);

    QString detail;
    ASSERT_TRUE(registry_->CheckIntegrity(&detail)) << detail.toStdString();
    uint32_t count = 0;
    ReadNumber(u"Cities", u"Count", count);
    const int keys = CityKeys();
    QString first;
    EnumKey(u"Cities", 0, first);
    if (keys == kOldCities) {
      ++oldSeen;
      EXPECT_EQ(count, uint32_t(kOldCities)) << run;
      EXPECT_EQ(first, u"Old 0") << run;
      EXPECT_TRUE(test::FileExists(SeedFilePath(SeedFamily::Cities)))
          << "the file stays until its import has landed";
    } else {
      ++newSeen;
      ASSERT_EQ(keys, kNewCities) << "run " << run << " left a partial family";
      EXPECT_EQ(count, uint32_t(kNewCities)) << run;
      EXPECT_EQ(first, u"New 0") << run;
    }
  }
  RecordProperty("old", oldSeen);
  RecordProperty("new", newSeen);
  EXPECT_GT(oldSeen, 0) << "no kill landed during an import";
}

}  // namespace
}  // namespace quorlith
