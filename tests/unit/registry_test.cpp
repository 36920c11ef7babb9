/*
 * Checks a store of keys and values kept in an SQLite file: nested transactions, rollbacks, keys
 * changed by a second instance, a full disk and paths that cannot be opened. The tests write
 * through one long-lived instance and read back through a fresh one, so that what is on file is
 * told apart from what the writing instance still holds. A transaction's writes reach the file at
 * the outermost commit, and a transaction destroyed without one loses them. The parameterised test
 * at the end builds each bad path in its own folder and compares the reported failure.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/registry.h"
#include "platform/registry_test_hooks.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Two instances on one file, as two runs of the program would have.
class RegistryTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    here_ = Open();
    ASSERT_NE(here_, nullptr);
  }

  // Each call opens the same file again, so the result is a separate instance beside here_. On
  // failure it records the error and returns null.
  std::unique_ptr<Registry> Open() {
    QString error;
    auto registry = Registry::Open(dir_.path() + u"/registry.sqlite3"_s, &error);
    EXPECT_NE(registry, nullptr) << qPrintable(error);
    return registry;
  }

  // The string value as a fresh instance reads it from the file.
  std::optional<QString> StoredText(const QString& path, const QString& name) {
    const std::unique_ptr<Registry> reader = Open();
    // A missing key and a missing value both give nullopt, so a test that expects nullopt cannot
    // tell which of them was absent.
    const std::optional<Registry::KeyId> key = reader->OpenKey(path);
    if (!key) return std::nullopt;
    const std::optional<RegistryValue> value = reader->QueryValue(*key, name);
    if (!value) return std::nullopt;
    return value->text;
  }

  // Makes the key if needed and stores under the fixed name Text, the one the tests ask StoredText
  // for. If the key cannot be made, no value is tried and the result is false.
  bool Write(Registry& registry, const QString& path, const QString& text) {
    const std::optional<Registry::KeyId> key = registry.CreateKey(path);
    return key && registry.SetString(*key, u"Text", text);
  }

  // Declared before here_ so that it is destroyed after it: the store closes its file before the
  // folder is removed.
  QTemporaryDir dir_;
  std::unique_ptr<Registry> here_;
};

TEST_F(RegistryTest, ANestedCommitWaitsForTheOutermost) {
  {
    Registry::Transaction outer(*here_);
    ASSERT_TRUE(Write(*here_, u"Outer"_s, u"1"_s));
    {
      Registry::Transaction inner(*here_);
      ASSERT_TRUE(Write(*here_, u"Inner"_s, u"2"_s));
      // True means only that the inner level ended well; its write still depends on the outer
      // transaction.
      EXPECT_TRUE(inner.Commit());
    }
    EXPECT_EQ(StoredText(u"Inner"_s, u"Text"_s), std::nullopt) << "not on file before the outer";
  }
  // The outer one rolled back in its destructor, taking the inner's write with it.
  EXPECT_EQ(StoredText(u"Outer"_s, u"Text"_s), std::nullopt);
  EXPECT_EQ(StoredText(u"Inner"_s, u"Text"_s), std::nullopt);
  // Asked of here_ and not of a fresh instance, because only the instance that made the key could
  // still remember its id after the rollback.
  EXPECT_EQ(here_->OpenKey(u"Inner"_s), std::nullopt) << "no key remembered from the rollback";
}

// A nested transaction left without a commit does not undo the writes before it, as a
// failed write on the handheld left what was written before it.
TEST_F(RegistryTest, ANestedRollbackLeavesTheOutermostToDecide) {
  Registry::Transaction outer(*here_);
  ASSERT_TRUE(Write(*here_, u"Before"_s, u"1"_s));
  { Registry::Transaction inner(*here_); }
  ASSERT_TRUE(Write(*here_, u"After"_s, u"2"_s));
  EXPECT_TRUE(outer.Commit());
  // A second commit has nothing left to commit and must say so.
  EXPECT_FALSE(outer.Commit()) << "committed once";
  EXPECT_EQ(StoredText(u"Before"_s, u"Text"_s), u"1"_s);
  EXPECT_EQ(StoredText(u"After"_s, u"Text"_s), u"2"_s);
}

TEST_F(RegistryTest, KeysMadeInARolledBackTransactionAreMadeAgain) {
  {
    Registry::Transaction t(*here_);
    // One call makes both levels, Cities and Paris, so the rollback has to take back the parent as
    // well.
    ASSERT_TRUE(here_->CreateKey(u"Cities\\Paris"_s));
  }
  EXPECT_EQ(here_->OpenKey(u"Cities"_s), std::nullopt);
  // Starts at Failed so that the Created expected below can only have been set by the call.
  Registry::Disposition disposition = Registry::Disposition::Failed;
  ASSERT_TRUE(here_->CreateKey(u"Cities\\Paris"_s, &disposition));
  EXPECT_EQ(disposition, Registry::Disposition::Created);
  // The id found by here_ is used in a fresh instance, which works because ids belong to the file
  // and not to the instance.
  EXPECT_EQ(Open()->SubKeyNames(*here_->OpenKey(u"Cities"_s)), QStringList{u"Paris"_s});
}

// Keys resolved here are remembered; another instance deleting and making them again
// gives them new ids, and what is written here must land in the new keys.
TEST_F(RegistryTest, AKeyRecreatedByAnotherInstanceIsFoundAgain) {
  const std::optional<Registry::KeyId> cached = here_->CreateKey(u"Cities\\Paris"_s);
  ASSERT_TRUE(cached);
  ASSERT_TRUE(Write(*here_, u"Cities\\Paris"_s, u"old"_s));

  const std::unique_ptr<Registry> there = Open();
  ASSERT_TRUE(there->DeleteKey(u"Cities"_s));
  // Takes an id between the deletion and the re-creation, so that Cities and Paris are not simply
  // handed their old ids again; with equal ids a stale cache would go unnoticed.
  ASSERT_TRUE(there->CreateKey(u"Elsewhere"_s));
  const std::optional<Registry::KeyId> recreated = there->CreateKey(u"Cities\\Paris"_s);
  ASSERT_TRUE(recreated);
  ASSERT_NE(recreated, cached) << "the test needs a new id";

  EXPECT_EQ(here_->OpenKey(u"Cities\\Paris"_s), recreated);
  const std::optional<Registry::KeyId> paris = here_->OpenKey(u"Cities\\Paris"_s);
  EXPECT_EQ(here_->QueryValue(*paris, u"Text"), std::nullopt) << "the old value went with it";
  ASSERT_TRUE(Write(*here_, u"Cities\\Paris"_s, u"new"_s));
  // Lyon needs the id of its parent. A remembered id of the deleted Cities would hang it below a
  // key that no longer exists, and the other instance would not list it.
  ASSERT_TRUE(here_->CreateKey(u"Cities\\Lyon"_s));
  EXPECT_EQ(there->SubKeyNames(*there->OpenKey(u"Cities"_s)), (QStringList{u"Paris"_s, u"Lyon"_s}));
  EXPECT_EQ(StoredText(u"Cities\\Paris"_s, u"Text"_s), u"new"_s);
}

// A full disk inside a transaction: SQLite rolls it back itself, every later write of it
// fails, and the error keeps SQLite's own code beside its text.
TEST_F(RegistryTest, AFullDiskLosesTheTransactionAndKeepsSQLitesCode) {
  // Committed before the size limit applies, so it is the state that must survive.
  ASSERT_TRUE(Write(*here_, u"Kept"_s, u"before"_s));
  RegistryTestHooks::LimitFileSize(*here_, 2);
  {
    Registry::Transaction t(*here_);
    const std::optional<Registry::KeyId> key = here_->CreateKey(u"Big"_s);
    ASSERT_TRUE(key);
    bool full = false;
    // Up to 200 values of 2000 characters, 400,000 in all, far beyond the limit; the bound keeps
    // the loop finite if the limit is not enforced.
    for (int i = 0; i < 200 && !full; ++i)
      full = !here_->SetString(*key, u"V"_s + QString::number(i), QString(2000, u'x'));
    ASSERT_TRUE(full);
    EXPECT_EQ(here_->LastErrorCode(), Registry::StoreError::Full);
    // SQLite's extended result codes carry the primary code in their low byte, so the mask accepts
    // a plain SQLITE_FULL as well as an extended form.
    EXPECT_EQ(here_->LastSqliteCode() & 0xFF, SQLITE_FULL);
    EXPECT_TRUE(here_->LastError().contains(u"full"_s)) << qPrintable(here_->LastError());
    // SQLite has already ended its transaction here, so a write let through would be committed by
    // itself although t is still open. It has to fail until t is gone.
    EXPECT_FALSE(Write(*here_, u"Kept"_s, u"after"_s)) << "no write lands on its own";
    EXPECT_FALSE(t.Commit());
  }
  EXPECT_EQ(StoredText(u"Kept"_s, u"Text"_s), u"before"_s);
  EXPECT_EQ(here_->OpenKey(u"Big"_s), std::nullopt);
}

struct OpenFailureRow {
  const char* what;
  std::function<QString(const QString& dir)> make;  // the path to open
  Registry::StoreError code;
  // 0 means SQLite reported no error and the store itself refused the path.
  int sqliteCode;
};

class RegistryOpenFailureTest : public testing::TestWithParam<OpenFailureRow> {};

TEST_P(RegistryOpenFailureTest, SaysWhatWentWrongWithSQLitesCode) {
  QTemporaryDir dir;
  const QString path = GetParam().make(dir.path());
  Registry::OpenFailure failure;
  EXPECT_EQ(Registry::Open(path, &failure), nullptr);
  EXPECT_EQ(failure.code, GetParam().code);
  EXPECT_EQ(failure.sqliteCode, GetParam().sqliteCode);
  EXPECT_FALSE(failure.detail.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, RegistryOpenFailureTest,
    testing::Values(OpenFailureRow{"no database at all",
                                   [](const QString& dir) {
                                     // Long enough to be read as a database file, but without
                                     // SQLite's header, hence SQLITE_NOTADB.
                                     test::WriteFileBytes(dir + u"/junk"_s, QByteArray(5000, 'z'));
                                     return dir + u"/junk"_s;
                                   },
                                   Registry::StoreError::NotAStore, SQLITE_NOTADB},
                    OpenFailureRow{"another program's database",
                                   [](const QString& dir) {
                                     const QString path = dir + u"/other.sqlite3"_s;
                                     sqlite3* db = nullptr;
                                     sqlite3_open(QFile::encodeName(path).constData(), &db);
                                     // A valid SQLite file with a foreign table: SQLite finds
                                     // nothing wrong, so NotAStore comes with code 0.
                                     sqlite3_exec(db, "CREATE TABLE t(x)", nullptr, nullptr,
                                                  nullptr);
                                     sqlite3_close(db);
                                     return path;
                                   },
                                   Registry::StoreError::NotAStore, 0},
                    OpenFailureRow{"a folder that is a file",
                                   [](const QString& dir) {
                                     test::WriteFileBytes(dir + u"/file"_s, "x");
                                     return dir + u"/file/registry.sqlite3"_s;
                                   },
                                   Registry::StoreError::CannotOpen, 0},
                    OpenFailureRow{"a folder in place of the file",
                                   [](const QString& dir) {
                                     // Writing a file below store makes store a folder, which
                                     // SQLite then cannot open as a file.
                                     test::WriteFileBytes(dir + u"/store/inside"_s, "x");
                                     return dir + u"/store"_s;
                                   },
                                   Registry::StoreError::CannotOpen, SQLITE_CANTOPEN}),
    test::NameFromWhat());

}  // namespace
}  // namespace quorlith
