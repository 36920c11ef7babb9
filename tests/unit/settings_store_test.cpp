/*
 * Checks the settings store, a tree of keys with string and number values kept in an SQLite file.
 * Most tests go through free functions that work on the active registry: reads fill a variable and
 * leave its preset when nothing fits, while writes answer with a code or a bool. Tests that need
 * transactions, write faults or names the store refuses use the fixture's registry directly.
 * Reopening the store drops what is held in memory, so that later reads show what the file holds.
 * The last tests open registries on files of their own, without the fixture.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>

#include "platform/home.h"
#include "platform/registry_test_hooks.h"
#include "store/settings_store.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

using SettingsStoreTest = test::StoreTest;

// The two calls number their answers differently. WriteString gives 1 when it made the key and 2
// when the key was there; CreateKey gives 0 for a new key and 1 for one that was there. Failure is
// 0 for WriteString and 2 for CreateKey.
TEST_F(SettingsStoreTest, WriteStringAndCreateKeyAnswerNewAndExisting) {
  EXPECT_EQ(WriteString(u"Countries\\France", u"check", u""), 1);
  EXPECT_EQ(WriteString(u"Countries\\France", u"NDD", u"0"), 2);
  EXPECT_EQ(CreateKey(u"Countries\\France"), 1);
  EXPECT_EQ(CreateKey(u"MethodCounter"), 0);
  EXPECT_EQ(CreateKey(u"MethodCounter"), 1);
}

// Callers set their defaults before reading, so a missing key, a missing value and a value of the
// wrong type must all leave the variable alone.
TEST_F(SettingsStoreTest, MissingKeysAndValuesLeaveThePresets) {
  WriteString(u"CityName", u"CityName", u"Seattle, WA");
  QString text = u"preset"_s;
  ReadString(u"CityName", u"Other", text);
  EXPECT_EQ(text, u"preset");
  ReadString(u"NoSuchKey", u"CityName", text);
  EXPECT_EQ(text, u"preset");
  uint32_t number = 77;
  ReadNumber(u"CityName", u"CityName", number);  // a string is not a number
  ReadNumber(u"Nowhere", u"Count", number);
  EXPECT_EQ(number, 77u);
  QString name = u"unchanged"_s;
  EnumKey(u"CityName", 0, name);
  EnumKey(u"Nowhere", 0, name);
  EXPECT_EQ(name, u"unchanged");
  {
    // Several values read through one lookup of their key, alike.
    const KeyValues city(u"CityName");
    city.ReadString(u"Other", text);
    city.ReadNumber(u"CityName", number);
    KeyValues(u"Nowhere").ReadString(u"CityName", text);
    EXPECT_EQ(text, u"preset");
    EXPECT_EQ(number, 77u);
    // Value names ignore case through KeyValues too.
    city.ReadString(u"CITYNAME", text);
    EXPECT_EQ(text, u"Seattle, WA");
  }
  // An answer of 0 means the key was made just now, so none of the reads above had made it.
  EXPECT_EQ(CreateKey(u"Nowhere"), 0) << "reads must not create keys";
}

TEST_F(SettingsStoreTest, NamesCompareWithoutCaseAcrossUnicode) {
  WriteString(u"Cities\\Zürich", u"Areacode", u"44");
  WriteString(u"TimeZones\\4", u"Stdname", u"Pacific Standard Time");
  QString area, std;
  ReadString(u"CITIES\\ZÜRICH", u"AreaCode", area);
  ReadString(u"timezones\\4", u"StdName", std);
  EXPECT_EQ(area, u"44");
  EXPECT_EQ(std, u"Pacific Standard Time");
  // The 2 shows that the other spelling found the existing key. The reads below then get the new
  // text under the old spelling, so there is one value and not two.
  EXPECT_EQ(WriteString(u"cities\\zürich", u"AREACODE", u"43"), 2);
  QString first;
  EnumKey(u"Cities", 0, first);
  EXPECT_EQ(first, u"Zürich") << "a key keeps the name it was first written with";
  ReadString(u"Cities\\Zürich", u"Areacode", area);
  EXPECT_EQ(area, u"43");
}

// Order is that of creation, not of the alphabet. Athens was written second, but being deleted and
// written again puts it last.
TEST_F(SettingsStoreTest, EnumeratesSubkeysInCreationOrder) {
  const QStringList names = {u"Seattle, WA"_s, u"Athens"_s, u"Zagreb"_s, u"Berlin"_s};
  for (const QString& n : names) WriteString(u"Cities\\"_s + n, u"Country", u"X");
  DeleteKey(u"Cities\\Athens");
  WriteString(u"Cities\\Athens", u"Country", u"Greece");
  const QStringList expected = {u"Seattle, WA"_s, u"Zagreb"_s, u"Berlin"_s, u"Athens"_s};
  // The second pass starts again at index 0 after the first has reached the end, so an answer must
  // not depend on the index asked for before it.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < expected.size(); ++i) {
      QString name;
      EnumKey(u"Cities", i, name);
      EXPECT_EQ(name, expected[i]) << i;
    }
  }
  QString past = u"preset"_s;
  // Index 4 is one past the last of four keys; the untouched preset is how a caller learns that
  // the list has ended.
  EnumKey(u"Cities", int(expected.size()), past);
  EXPECT_EQ(past, u"preset");
  QString backwards;
  // A step back, from index 4 to 1, must work as well as counting up.
  EnumKey(u"Cities", 1, backwards);
  EXPECT_EQ(backwards, u"Zagreb");
}

// Both the subkeys and the key's own values must go, while a key outside the subtree keeps its
// value.
TEST_F(SettingsStoreTest, DeleteKeyRemovesTheWholeSubtree) {
  WriteString(u"Cities\\Seattle, WA", u"Country", u"USA");
  WriteString(u"Cities\\Paris", u"Country", u"France");
  WriteNumber(u"Cities", u"Count", 2);
  WriteString(u"0\\Dawn", u"DawnAngle", u"180");
  DeleteKey(u"Cities");
  uint32_t count = 99;
  ReadNumber(u"Cities", u"Count", count);
  EXPECT_EQ(count, 99u);
  // 0 means newly made, so the old Paris was gone.
  EXPECT_EQ(CreateKey(u"Cities\\Paris"), 0);
  QString angle;
  ReadString(u"0\\Dawn", u"DawnAngle", angle);
  EXPECT_EQ(angle, u"180");
}

TEST_F(SettingsStoreTest, StringsUpTo1023UnitsRoundTrip) {
  // The limit counts UTF-16 units, not bytes: 1023 of these letters take 2046 bytes in UTF-8 and
  // must still fit.
  const QString longest(1023, u'é');
  EXPECT_EQ(WriteString(u"Long", u"Text", longest), 1);
  QString back;
  ReadString(u"Long", u"Text", back);
  EXPECT_EQ(back, longest);
  // One more unit does not fit the read-back buffer, so the write reports failure.
  EXPECT_EQ(WriteString(u"Long", u"Text", QString(1024, u'x')), 0);
  ReadString(u"Long", u"Text", back);
  EXPECT_EQ(back.size(), 1023);
}

// Stored strings and control texts alike: a buffer holds 1023 units, and a NUL ends it.
TEST(AsBufferTest, KeepsUpToTheFirstNulAndAtMost1023Units) {
  // The NUL is at index 1023, just past the last unit the buffer holds, so the length limit ends
  // the text before the NUL can.
  const QString nulAt1023 = QString(1023, u'a') + QChar(0) + u"b"_s;
  const struct {
    const char* what;
    QString text;
    QString held;
  } rows[] = {
      {"short text whole", u"Paris"_s, u"Paris"_s},
      {"empty", QString(), QString()},
      {"NUL ends it", u"Te"_s + QChar(0) + u"st"_s, u"Te"_s},
      {"NUL first", QString(QChar(0)) + u"x"_s, QString()},
      {"1023 units whole", QString(1023, u'k'), QString(1023, u'k')},
      {"1024 units cut", QString(1024, u'k'), QString(1023, u'k')},
      {"NUL past the buffer", nulAt1023, QString(1023, u'a')},
      // Half a character of two units is no text: stored, it is bytes no UTF-8 reader takes.
      {"a character of two units across the cut is left out whole",
       QString(1022, u'a') + u"\U0001F600"_s, QString(1022, u'a')},
      {"one of two units ending at the cut stays", QString(1021, u'a') + u"\U0001F600b"_s,
       QString(1021, u'a') + u"\U0001F600"_s},
  };
  // For the pair across the cut, units 0 to 1022 would hold 1022 letters and the first half of the
  // character, so 1022 units are kept. With 1021 letters the pair fills units 1021 and 1022, fits
  // whole, and just the b is dropped.
  for (const auto& r : rows) EXPECT_EQ(AsBuffer(r.text), r.held) << r.what;
}

// The one-statement read gives what EnumKey and ReadString give index by index, for
// every value name asked for, whatever the subkeys hold, names their buffers cut short
// included, and stops after the first limit keys.
TEST_F(SettingsStoreTest, SubKeyStringsAreWhatEnumerationAndReadsGive) {
  WriteString(u"Cities\\Paris", u"Country", u"France");
  WriteString(u"Cities\\Paris", u"Code", u"33");
  WriteString(u"Cities\\Oslo", u"COUNTRY", u"Norway");
  // A number under a name that is asked for as a string, which must read as empty while the string
  // beside it is still found.
  WriteNumber(u"Cities\\Lima", u"Country", 51);
  WriteString(u"Cities\\Lima", u"code", u"51");
  CreateKey(u"Cities\\Nowhere");
  WriteString(u"Cities\\Kolkata (Calcutta)", u"Country", QString(1023, u'i'));
  // A name longer than any path buffer holds, made below the store's own checks (a name
  // holding a NUL the registry itself refuses now).
  const QString root = StoreRoot() + u"Cities\\"_s;
  // With the root this makes a path of 1028 units, five more than the buffer of 1023. WriteString
  // would refuse it, so the key and its values are made through the registry.
  const QString longName(1023 - root.size() + 5, u'L');
  const std::optional<Registry::KeyId> key = registry_->CreateKey(root + longName);
  ASSERT_TRUE(key);
  registry_->SetString(*key, u"Country", u"Far away");
  registry_->SetString(*key, u"Code", u"0");
  ASSERT_FALSE(registry_->CreateKey(root + u"Nul"_s + QChar(0) + u"Name"_s));
  WriteString(u"Cities\\Nul", u"Country", u"Short");

  using Row = std::pair<QString, QStringList>;
  std::vector<Row> expected;
  // The expected rows come from the slow way itself, so the two ways are compared with each other.
  // EnumKey leaves the name empty past the last key, which ends the loop.
  for (int i = 0;; ++i) {
    QString name;
    EnumKey(u"Cities", i, name);
    if (name.isEmpty()) break;
    QString country;
    QString code;
    ReadString(u"Cities\\"_s + name, u"Country", country);
    ReadString(u"Cities\\"_s + name, u"Code", code);
    expected.push_back({name, {country, code}});
  }
  // Paris, Oslo, Lima, Nowhere, Kolkata, the long name and Nul. Without this check the comparison
  // would also pass on two lists that lack the same key.
  ASSERT_EQ(expected.size(), 7u);
  EXPECT_EQ(expected[2].second, (QStringList{u""_s, u"51"_s}));  // a number is no string
  auto read = [](int64_t limit) {
    std::vector<Row> rows;
    for (const SubKeyStrings& row : ReadSubKeyStrings(u"Cities", {u"Country", u"Code"}, limit))
      rows.push_back({row.name, row.texts});
    return rows;
  };
  // A limit of -1 means no limit, 3 gives the first three in creation order, and 0 gives none.
  EXPECT_EQ(read(-1), expected);
  EXPECT_EQ(read(3), std::vector<Row>(expected.begin(), expected.begin() + 3));
  EXPECT_TRUE(read(0).empty());
  EXPECT_TRUE(ReadSubKeyStrings(u"Nowhere", {u"Country"}).isEmpty());
}

TEST_F(SettingsStoreTest, NumbersAreUnsignedWordsThatSignedCallersConvert) {
  WriteNumber(u"CurrentDate", u"Year", 2026);
  // Stored as the unsigned word 4294967291, which becomes -5 again when read into an int.
  WriteNumber(u"Cities\\X", u"Timezone", uint32_t(-5));
  uint32_t year = 0;
  int zone = 0;
  ReadNumber(u"CurrentDate", u"Year", year);
  ReadNumber(u"Cities\\X", u"Timezone", zone);
  EXPECT_EQ(year, 2026u);
  EXPECT_EQ(zone, -5);
}

// The queries that tell a missing value apart from a stored one, without creating.
TEST_F(SettingsStoreTest, QueryNumberAndKeyExistsTellWhatIsThere) {
  // ReadNumber with a preset of 0 could not tell this stored zero from a missing value;
  // QueryNumber answers 0 here and nullopt there.
  WriteNumber(u"MethodCounter", u"NumMethods", 0);
  WriteNumber(u"Cities", u"Count", uint32_t(-1));
  WriteString(u"CityName", u"CityName", u"Paris");
  struct {
    const char* what;
    QStringView key, value;
    std::optional<uint32_t> number;
  } const rows[] = {
      {"a stored zero", u"MethodCounter", u"NumMethods", 0u},
      {"the whole word", u"Cities", u"COUNT", UINT32_MAX},
      {"a string", u"CityName", u"CityName", std::nullopt},
      {"a missing value", u"Cities", u"Other", std::nullopt},
      {"a missing key", u"Nowhere", u"Count", std::nullopt},
  };
  for (const auto& r : rows) EXPECT_EQ(QueryNumber(r.key, r.value), r.number) << r.what;

  EXPECT_TRUE(KeyExists(u"cities"));
  EXPECT_TRUE(KeyExists(u"")) << "the root";
  EXPECT_FALSE(KeyExists(u"Nowhere"));
  EXPECT_FALSE(KeyExists(u"Cities\\\\")) << "an empty part";
  // Together with the root this is 1024 units, one more than a path may have.
  EXPECT_FALSE(KeyExists(QString(1023 - StoreRoot().size() + 1, u'k')));
  EXPECT_EQ(CreateKey(u"Nowhere"), 0) << "asking made no key";

  // Takes the active registry away for the rest of the test; the queries must then answer as if
  // nothing were stored.
  const ScopedRegistry none(nullptr);
  EXPECT_EQ(QueryNumber(u"Cities", u"Count"), std::nullopt);
  EXPECT_FALSE(KeyExists(u"Cities"));
  EXPECT_FALSE(WriteNumber(u"Cities", u"Count", 1));
}

TEST_F(SettingsStoreTest, WriteNumberSaysWhetherTheNumberWasStored) {
  EXPECT_TRUE(WriteNumber(u"Color", u"Bg", 3));
  // Fails writes of the value Txt and lets others through, so the write of Hr after it shows that
  // one failure does not block the next write.
  RegistryTestHooks::SetWriteFault(
      *registry_, [](Registry::KeyId, QStringView name) { return name == u"Txt"; });
  EXPECT_FALSE(WriteNumber(u"Color", u"Txt", 4));
  EXPECT_TRUE(WriteNumber(u"Color", u"Hr", 5));
  RegistryTestHooks::SetWriteFault(*registry_, nullptr);
  // The fault is lifted by now, so this failure comes from the path, which is 1024 units long with
  // the root.
  EXPECT_FALSE(WriteNumber(QString(1023 - StoreRoot().size() + 1, u'k'), u"v", 1));
  // A write that reported failure must leave no value behind.
  EXPECT_EQ(QueryNumber(u"Color", u"Txt"), std::nullopt);
  EXPECT_EQ(QueryNumber(u"Color", u"Hr"), 5u);
}

TEST_F(SettingsStoreTest, PathsThatCannotBeKeysFail) {
  // One unit over the limit with the root counted. The key made below with one unit less comes to
  // exactly 1023 and is accepted.
  const QString tooLong(1023 - StoreRoot().size() + 1, u'k');
  EXPECT_EQ(WriteString(tooLong, u"v", u"t"), 0);
  EXPECT_EQ(CreateKey(tooLong), 2);
  EXPECT_EQ(CreateKey(QString(1023 - StoreRoot().size(), u'k')), 0);
  EXPECT_EQ(WriteString(u"Cities\\\\Paris", u"Country", u"France"), 0);
  EXPECT_EQ(CreateKey(u"Cities\\\\Paris"), 2);
  const QString withNul = u"Cities\\Pa"_s + QChar(0) + u"ris"_s;
  EXPECT_EQ(WriteString(withNul, u"Country", u"France"), 0) << "a key name ends at a NUL";
  // Names the file would give back changed, so that the key could not be found again.
  for (const char16_t c : {char16_t(0xFFFF), char16_t(0xFFFE), char16_t(0xD800), char16_t(0xDC00)})
    EXPECT_EQ(WriteString(u"Cities\\Pa"_s + QChar(c), u"Country", u"France"), 0) << int(c);
  EXPECT_EQ(WriteString(u"Cities\\\uFEFFParis", u"Country", u"France"), 0) << "a leading mark";
  // None of the refused names may leave a key, not even one cut short such as Pa, which the NUL
  // could have ended.
  EXPECT_EQ(SubKeys(u"Cities"_s), QStringList{});
  // Made of two surrogates like those refused above, but as a proper pair it is one character and
  // can be stored as UTF-8.
  EXPECT_EQ(WriteString(u"Cities\\\U0001F600", u"Country", u"Smile"), 1) << "a pair is fine";
}

// Every spelling of a path that names a key finds the same one, case folded across
// Unicode in any part (characters beyond the BMP included); an empty part names none.
TEST_F(SettingsStoreTest, PathSpellingsFindTheSameKey) {
  // Made through the registry, so the path starts at the top of the tree and not at the store's
  // root. U+10400 is a capital letter beyond the BMP whose small form is U+10428, which tests
  // folding on a character of two units.
  const std::optional<Registry::KeyId> key =
      registry_->CreateKey(u"Software\\Cities\\Zürich \U00010400\\Old Town"_s);
  ASSERT_TRUE(key);
  // One backslash at the end is allowed. Two would make an empty part, which is among the paths
  // refused below.
  for (const QString& same : {u"software\\CITIES\\ZÜRICH \U00010428\\old town"_s,
                              u"Software\\Cities\\Zürich \U00010400\\Old Town\\"_s})
    EXPECT_EQ(registry_->OpenKey(same), key) << qPrintable(same);
  EXPECT_EQ(registry_->OpenKey(u""_s), Registry::KeyId(0)) << "the root";
  for (const QString& none : {u"\\"_s, u"\\Software"_s, u"Software\\\\Cities"_s,
                              u"Software\\Cities\\\\"_s, u"Software\\Citie"_s})
    EXPECT_EQ(registry_->OpenKey(none), std::nullopt) << qPrintable(none);
  EXPECT_EQ(registry_->CreateKey(u"Software\\\\Cities"_s), std::nullopt);
  // Reopened, nothing is remembered: the names are found in the file as folded.
  const QStringList names = registry_->SubKeyNames(*registry_->OpenKey(u"SOFTWARE\\cities"_s));
  EXPECT_EQ(names, QStringList{u"Zürich \U00010400"_s});
  ReopenStore();
  // The same id as before the reopening, so ids are kept in the file and callers do not depend on
  // the order of lookups.
  EXPECT_EQ(registry_->OpenKey(u"SOFTWARE\\CITIES\\zürich \U00010428\\OLD TOWN"_s), key);
  // Inside a transaction a key is made without a look first; one that is there is
  // found, not made twice.
  Registry::Transaction transaction(*registry_);
  Registry::Disposition disposition;
  EXPECT_EQ(registry_->CreateKey(u"software\\cities\\ZÜRICH \U00010400\\Old town"_s, &disposition),
            key);
  EXPECT_EQ(disposition, Registry::Disposition::Opened);
  const std::optional<Registry::KeyId> added =
      registry_->CreateKey(u"Software\\Cities\\Zürich \U00010400\\New Town"_s, &disposition);
  EXPECT_EQ(disposition, Registry::Disposition::Created);
  // The key just made is still uncommitted, yet another spelling must find it. A second key here
  // would show up as a third name after the commit.
  EXPECT_EQ(registry_->CreateKey(u"SOFTWARE\\Cities\\Zürich \U00010400\\NEW TOWN"_s, &disposition),
            added);
  EXPECT_EQ(disposition, Registry::Disposition::Opened);
  ASSERT_TRUE(transaction.Commit());
  EXPECT_EQ(registry_->SubKeyNames(*registry_->OpenKey(u"Software\\Cities\\Zürich \U00010400"_s)),
            (QStringList{u"Old Town"_s, u"New Town"_s}));
}

TEST_F(SettingsStoreTest, WritesAreThereAfterReopening) {
  WriteString(u"CityName", u"CityName", u"Kolkata [Calcutta]");
  WriteNumber(u"Color", u"Hr", 8);
  // The values read below have to come from the file, as the registry that wrote them is closed.
  ReopenStore();
  QString city;
  uint32_t hr = 0;
  ReadString(u"CityName", u"CityName", city);
  ReadNumber(u"Color", u"Hr", hr);
  EXPECT_EQ(city, u"Kolkata [Calcutta]");
  EXPECT_EQ(hr, 8u);
  EXPECT_TRUE(registry_->CheckIntegrity());
}

// The program can run on without a store: writes give their failure codes, 0 and 2, and reads
// leave the presets.
TEST_F(SettingsStoreTest, WithoutAStoreEveryOperationFailsQuietly) {
  const ScopedRegistry none(nullptr);
  EXPECT_EQ(WriteString(u"A", u"B", u"C"), 0);
  EXPECT_EQ(CreateKey(u"A"), 2);
  QString text = u"preset"_s;
  ReadString(u"A", u"B", text);
  KeyValues(u"A").ReadString(u"B", text);
  EXPECT_EQ(text, u"preset");
}

// The child holds a write transaction for 400 ms while the parent writes. The parent's write must
// wait for the lock and then succeed, and neither write may be lost.
TEST_F(SettingsStoreTest, ASecondInstanceWaitsForTheFirstInsteadOfFailing) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    QString error;
    // The child opens a connection of its own, since the one inherited through the fork must not
    // be used in two processes.
    auto other = Registry::Open(StoreFilePath(), &error);
    if (!other) _exit(2);
    {
      Registry::Transaction hold(*other);
      auto key = other->CreateKey(StoreRoot() + u"Held"_s);
      other->SetString(*key, u"By", u"child");
      (void)!write(ready[1], "x", 1);
      // The byte was sent after the write inside the transaction, so the lock is already held when
      // the parent starts. The pause keeps it held long enough for the parent to run into it.
      usleep(400 * 1000);
      // Leaves the child before it can go on into the parent's part of the test. The codes tell
      // the failures apart: 2 for opening, 3 for the commit.
      _exit(hold.Commit() ? 0 : 3);
    }
  }
  char c;
  // Blocks until the child's byte arrives, which puts the two writes in a fixed order without
  // guessing at a delay.
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(WriteString(u"CityName", u"CityName", u"Paris"), 1);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  QString by;
  ReadString(u"Held", u"By", by);
  EXPECT_EQ(by, u"child");
  close(ready[0]);
  close(ready[1]);
}

TEST(RegistryOpenTest, RefusesAFileThatIsNotAStoreAndLeavesItAlone) {
  QTemporaryDir dir;
  const QString junk = dir.path() + u"/registry.sqlite3"_s;
  test::WriteFileBytes(junk, QByteArray(5000, 'z'));
  QString error;
  EXPECT_EQ(Registry::Open(junk, &error), nullptr);
  EXPECT_FALSE(error.isEmpty());
  QFile f(junk);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Opening must not create a store over contents it does not know, so the 5000 bytes have to be
  // unchanged.
  EXPECT_EQ(f.readAll(), QByteArray(5000, 'z'));

  // This one is a valid SQLite database with a table of someone else's, so it is refused for what
  // it holds and not for its format.
  const QString foreign = dir.path() + u"/other.sqlite3"_s;
  sqlite3* db = nullptr;
  sqlite3_open(QFile::encodeName(foreign).constData(), &db);
  sqlite3_exec(db, "CREATE TABLE t(x)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(Registry::Open(foreign, &error), nullptr);
  EXPECT_TRUE(error.contains(u"not a Quorlith store"_s));
}

TEST(RegistryOpenTest, SaysWhyWhenTheFolderCannotBeMade) {
  QTemporaryDir dir;
  test::WriteFileBytes(dir.path() + u"/file"_s, "x");
  QString error;
  // The parent of sub is a regular file, so no folder can be made below it. That holds for root as
  // well, which a test by permission bits would not.
  EXPECT_EQ(Registry::Open(dir.path() + u"/file/sub/registry.sqlite3"_s, &error), nullptr);
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
}  // namespace quorlith
