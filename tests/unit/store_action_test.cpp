// Each OK is one store action: killed at any of its writes, refused under another
// program's lock, or run by two instances at once, the store holds the state before it
// or after it, and every city key is listed.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QObject>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include "app/bootstrap.h"
#include "astro/twilight_methods.h"
#include "display/color_choices.h"
#include "platform/home.h"
#include "platform/registry_test_hooks.h"
#include "store/add_location.h"
#include "store/city_queries.h"
#include "store/location_choice.h"
#include "store/settings_store.h"
#include "store/store_action.h"
#include "store/working_date.h"
#include "tools/currency.h"
#include "tools/world_time_cities.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

NewLocationEntry Location(const QString& city, const QString& country) {
  NewLocationEntry e;
  e.cityName = city;
  e.countryName = country;
  e.airportCode = u"OSL"_s;
  e.countryCode = u"47"_s;
  e.areaCode = u"22"_s;
  e.longitude = u"10.75"_s;
  e.latitude = u"59.91"_s;
  e.zoneRow = 0;
  return e;
}

ZoneRows Rows() {
  ZoneRows rows{};
  rows[0] = 4;
  return rows;
}

// The store calls behind each dialog's OK; true when the OK stored and closes.
struct OkCase {
  const char* what;
  std::function<bool()> ok;
};

void PrintTo(const OkCase& c, std::ostream* os) {
  *os << c.what;
}

const OkCase kOks[] = {
    {"Add New Location of a new country",
     [] { return AddNewLocation(nullptr, Location(u"Oslo"_s, u"Norway"_s), Rows()); }},
    {"Add New Location in a stored country",
     [] { return AddNewLocation(nullptr, Location(u"Lyon"_s, u"France"_s), Rows()); }},
    {"Delete City",
     [] { return DeleteLocation(nullptr, u"Paris (France)") == DeleteOutcome::Close; }},
    {"Select Location", [] { return ChooseLocation(nullptr, u"Paris (France)"); }},
    {"Change Date", [] { return ChangeWorkingDate(nullptr, test::Moment(2004, 2, 29)); }},
    {"Twilight Conventions", [] { return ChooseTwilightMethod(nullptr, 1, u"Civil Twilight"_s); }},
    {"Add New Angles",
     [] { return AddTwilightMethod(nullptr, u"Test", u"19.5", u"9") == AddMethodOutcome::Close; }},
    {"Color Preferences",
     [] {
       PendingColorChoices() = {1, 2, 3};
       return ApplyPendingColors(nullptr);
     }},
    {"World Time",
     [] {
       return StoreWorldTimeCities(nullptr,
                                   {u"Paris"_s, u"Seattle, WA"_s, u"Kolkata [Calcutta]"_s, u""_s});
     }},
    {"Currency",
     [] {
       return StoreCurrencyPositions(nullptr, {1, 2, 0, 1, 2});
     }},
    {"Currency Rates",
     [] {
       const QString france = CurrencyEntryText(u"France", u"Euro");
       const QString usa = CurrencyEntryText(u"USA", u"US Dollar");
       return SaveSelectedRates(nullptr, {{{france, u"0.95"_s},
                                           {usa, u"1.01"_s},
                                           {france, u"0.96"_s},
                                           {QString(), u"7"_s},
                                           {usa, u"1.02"_s}}});
     }},
};

class StoreActionTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    const struct {
      QStringView city;
      QStringView country;
    } cities[] = {
        {u"Seattle, WA", u"USA"}, {u"Paris", u"France"}, {u"Kolkata (Calcutta)", u"India"}};
    for (const auto& c : cities) {
      WriteString(u"Cities\\"_s + c.city.toString(), u"Country", c.country);
      WriteNumber(u"Cities\\"_s + c.city.toString(), u"Timezone", 4);
    }
    WriteNumber(u"Cities", u"Count", 3);
    for (const auto& [country, currency] :
         {std::pair{u"France", u"Euro"}, std::pair{u"USA", u"US Dollar"}}) {
      WriteString(u"Countries\\"_s + QString::fromUtf16(country), u"IDD", u"00");
      WriteString(u"Countries\\"_s + QString::fromUtf16(country), u"Currency", currency);
      WriteString(u"Countries\\"_s + QString::fromUtf16(country), u"Rate", u"1");
    }
    WriteNumber(u"Countries", u"Count", 2);
    WriteString(u"CityName", u"CityName", u"Seattle, WA");
    LoadTwilightChoices(nullptr);
    ChooseTwilightMethod(nullptr, 0, u"Astronomical Twilight"_s);
    ASSERT_TRUE(messages_.messages.empty());
  }

  // Every key and value of the store, a line each, in enumeration order.
  QString Dump() {
    QString out;
    const std::function<void(Registry::KeyId, const QString&)> walk = [&](Registry::KeyId id,
                                                                          const QString& path) {
      for (const auto& [name, value] : registry_->Values(id))
        out += path + u" "_s + name + u"="_s +
               (value.type == RegistryValue::Type::Number ? QString::number(value.number)
                                                          : u'"' + value.text + u'"') +
               u'\n';
      for (const QString& child : registry_->SubKeyNames(id))
        walk(*registry_->OpenKey(path.isEmpty() ? child : path + u'\\' + child),
             path.isEmpty() ? child : path + u'\\' + child);
    };
    walk(0, QString());
    return out;
  }

  void ExpectEveryCityListed() {
    uint32_t count = 0;
    ReadNumber(u"Cities", u"Count", count);
    EXPECT_EQ(count, CountSubKeys(u"Cities"));
    EXPECT_EQ(ListCityDisplayNames().size(), qsizetype(CountSubKeys(u"Cities")));
  }

  // A child process that holds the store's write lock until it is killed.
  pid_t HoldLock() {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
      close(ready[0]);
      auto registry = Registry::Open(StoreFilePath(), static_cast<QString*>(nullptr));
      const ScopedRegistry installed(registry.get());
      Registry::Transaction held(*registry);
      WriteString(u"Held", u"Held", u"by another program");
      if (write(ready[1], "x", 1) != 1) _exit(1);
      for (;;) pause();
    }
    close(ready[1]);
    char byte = 0;
    const bool said = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    return said ? child : -1;
  }
};

class EveryOkTest : public StoreActionTest, public testing::WithParamInterface<OkCase> {};

// Killed before each of its writes in turn (the write hook raises SIGKILL), the OK
// leaves the store as it was; the one run that is not killed changes it.
TEST_P(EveryOkTest, AKillAtAnyWriteLeavesTheStoreAsItWas) {
  const QString before = Dump();
  CloseStore();
  const QString file = StoreFilePath();
  ASSERT_TRUE(QFile::copy(file, file + u".before"_s));
  int killed = 0;
  for (int point = 1;; ++point) {
    ASSERT_LT(point, 200) << "the OK never ran to its end";
    QFile::remove(file);
    QFile::remove(file + u"-wal"_s);
    QFile::remove(file + u"-shm"_s);
    ASSERT_TRUE(QFile::copy(file + u".before"_s, file));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto registry = Registry::Open(file, static_cast<QString*>(nullptr));
      const ScopedRegistry installed(registry.get());
      int writes = 0;
      RegistryTestHooks::SetWriteFault(*registry, [&](Registry::KeyId, QStringView) {
        if (++writes == point) raise(SIGKILL);
        return false;
      });
      _exit(GetParam().ok() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ReopenStore();
    if (WIFSIGNALED(status)) {
      ++killed;
      EXPECT_EQ(Dump(), before) << "killed at write " << point;
      ExpectEveryCityListed();
      CloseStore();
      continue;
    }
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the OK did not store";
    EXPECT_NE(Dump(), before) << "the OK stored nothing";
    ExpectEveryCityListed();
    break;
  }
  EXPECT_GT(killed, 0);
  RecordProperty("kill_points", killed);
}

// With another program in a write transaction, the OK gives up after one wait for all
// its writes, names that program, stores nothing and keeps the dialog open. The wait is
// shortened here; the end-to-end lock test sits out the user's whole wait.
TEST_P(EveryOkTest, AHeldLockIsOneBoundedRefusalThatStoresNothing) {
  constexpr std::chrono::milliseconds kWait(400);
  RegistryTestHooks::ShortenLockWaits(*registry_, int(kWait.count()));
  const QString before = Dump();
  const pid_t holder = HoldLock();
  ASSERT_GT(holder, 0);
  const auto start = std::chrono::steady_clock::now();
  const bool closes = GetParam().ok();
  const auto waited = std::chrono::steady_clock::now() - start;
  ::kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_FALSE(closes) << "the dialog closed as if it had stored";
  EXPECT_GE(waited, kWait) << "did not wait for the lock";
  EXPECT_LT(waited, 2 * kWait) << "waited more than once";
  ASSERT_EQ(messages_.messages.size(), 1u);
  const QString& text = messages_.messages[0].text;
  EXPECT_TRUE(text.contains(u"in use by another program ("_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"process %1)"_s.arg(holder))) << text.toStdString();
  EXPECT_TRUE(text.contains(u"Nothing was stored"_s));
  EXPECT_EQ(Dump(), before);
  // Once the lock is let go, the same OK goes through.
  messages_.messages.clear();
  EXPECT_TRUE(GetParam().ok());
  EXPECT_TRUE(messages_.messages.empty());
  EXPECT_NE(Dump(), before);
}

INSTANTIATE_TEST_SUITE_P(Oks, EveryOkTest, testing::ValuesIn(kOks), test::NameFromWhat());

// A transaction that could not take the lock refuses every write in its scope, also once
// the lock is free again: a write that went on would land outside it, on its own.
TEST_F(StoreActionTest, NoWriteLandsInATransactionThatDidNotGetTheLock) {
  const pid_t holder = HoldLock();
  ASSERT_GT(holder, 0);
  {
    Registry::Transaction refused(*registry_, Registry::Atomicity::KeepEarlierWrites, 100);
    EXPECT_FALSE(refused.IsActive());
    EXPECT_EQ(registry_->LastErrorCode(), Registry::StoreError::Busy);
    ASSERT_TRUE(registry_->RefusingLockHolder());
    EXPECT_EQ(registry_->RefusingLockHolder()->pid, holder);
    ::kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(WriteString(u"Late", u"Late", u"landed"), 0);
    EXPECT_FALSE(WriteNumber(u"Late", u"Number", 1));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500))
        << "waited again";
    EXPECT_FALSE(refused.Commit());
  }
  EXPECT_FALSE(KeyExists(u"Late"));
  EXPECT_EQ(WriteString(u"Late", u"Late", u"now"), 1) << "the next transaction takes the lock";
}

// Two instances adding cities at once on a slow disk (5 ms a write): no add is lost
// from "Count", so every city is listed.
TEST_F(StoreActionTest, TwoInstancesAddingAtOnceLoseNoCount) {
  constexpr int kAddsEach = 30;
  CloseStore();
  pid_t children[2];
  for (int instance = 0; instance < 2; ++instance) {
    children[instance] = fork();
    ASSERT_GE(children[instance], 0);
    if (children[instance] == 0) {
      auto registry = Registry::Open(StoreFilePath(), static_cast<QString*>(nullptr));
      const ScopedRegistry installed(registry.get());
      RegistryTestHooks::SetWriteFault(*registry, [](Registry::KeyId, QStringView) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return false;
      });
      bool all = true;
      for (int i = 0; i < kAddsEach; ++i)
        all = AddCity(u"City %1-%2"_s.arg(instance).arg(i), u"Norway", u"OSL", u"47", u"22",
                      u"1075", u"5991", 4, nullptr) == 0 &&
              all;
      _exit(all ? 0 : 1);
    }
  }
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  ReopenStore();
  EXPECT_EQ(CountSubKeys(u"Cities"), 3u + 2 * kAddsEach);
  ExpectEveryCityListed();
}

// What a cut-short add of an older build left ("Count" below the keys), or a failed one
// of the handheld's (above them): the next start lists exactly the stored cities.
TEST_F(StoreActionTest, TheStartRepairsACountThatDriftedFromTheKeys) {
  for (const uint32_t drifted : {2u, 0u, 7u}) {
    WriteNumber(u"Cities", u"Count", drifted);
    ASSERT_TRUE(RunStoreStartup());
    uint32_t count = 0;
    ReadNumber(u"Cities", u"Count", count);
    EXPECT_EQ(count, 3u) << drifted;
    EXPECT_EQ(ListCityDisplayNames(), (QStringList{u"Seattle, WA (USA)"_s, u"Paris (France)"_s,
                                                   u"Kolkata [Calcutta] (India)"_s}));
  }
  EXPECT_TRUE(messages_.messages.empty());
}

}  // namespace
}  // namespace quorlith
