#pragma once
// Raw SQLite floors for the store paths: the same file layout and the same durability
// (WAL, synchronous FULL) as the program's store, reached through prepared statements
// with the data already in memory as UTF-8, so nothing but SQLite's own work is left.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace quorlith::bench {

// One key below a family with its values, as the store holds them, ready to bind.
struct RawRecord {
  QByteArray name;
  QByteArray folded;
  struct Value {
    QByteArray name;
    QByteArray folded;
    int type = 0;  // as the store's "type" column
    QByteArray text;
    int64_t number = 0;
  };
  QList<Value> values;
};

// A family as the program stored it: the family key's own values first (as record 0,
// named after the family), then each subkey in creation order.
struct RawFamily {
  QByteArray path;  // e.g. "Software\Orvane\Travel\Cities"
  QList<RawRecord> records;
};

class RawStore {
 public:
  // Opens an existing store file; aborts the program when it cannot.
  explicit RawStore(const QString& file);
  ~RawStore();
  RawStore(const RawStore&) = delete;
  RawStore& operator=(const RawStore&) = delete;

  // The id of the key at that path (parts separated by backslashes), or -1.
  int64_t KeyId(const QString& path);
  RawFamily ReadFamily(const QString& path);

  // One prepared point SELECT of a value of a known key.
  QString SelectText(int64_t key, const QByteArray& foldedName);
  uint32_t SelectNumber(int64_t key, const QByteArray& foldedName);
  // One durable UPDATE of an existing string value.
  void UpdateText(int64_t key, const QByteArray& foldedName, const QByteArray& text);

  // What a seed import must ask of SQLite, in one transaction: delete the old family,
  // then per key one insert and per value one upsert and one read-back SELECT.
  void ImportStatements(const RawFamily& family);
  // The plainest load of the same rows: one INSERT per key and per value, one commit.
  void InsertRows(const RawFamily& family);
  // Removes the family key with its subtree, as the untimed set-up of a run.
  void DeleteFamily(const RawFamily& family);

  // Creates the key (and every missing key on its path) and sets the numbers, in one
  // durable transaction, as the start-up writes the working date.
  void WriteNumbers(const QString& path, const QList<std::pair<QByteArray, uint32_t>>& values);

  // The city display names of a family's subkeys, each with that value, in one join.
  QStringList ListWithValue(int64_t parent, const QByteArray& foldedName);

  void Exec(const char* sql);
  // One read transaction around several reads, by prepared statements.
  void BeginRead();
  void EndRead();
  // SQLite's quick check of the whole file, as the start-up makes of every store.
  void QuickCheck();

 private:
  sqlite3_stmt* Prepare(const char* sql);
  int64_t ChildKey(int64_t parent, const QByteArray& folded);
  int64_t InsertKey(int64_t parent, const QByteArray& name, const QByteArray& folded);
  // The key at that path, created with every missing key on it.
  int64_t EnsureKey(const QString& path);
  // The id of the family's parent key, created if missing; the family's own name.
  int64_t FamilyParent(const RawFamily& family, QByteArray* name);
  void DeleteSubtree(int64_t key);

  sqlite3* db_ = nullptr;
  QList<sqlite3_stmt*> statements_;
  // Prepared at its first use, so that a floor prepares only what its work runs.
  class Statement {
   public:
    Statement(RawStore& store, const char* sql) : store_(store), sql_(sql) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    operator sqlite3_stmt*() {
      if (!st_) st_ = store_.Prepare(sql_);
      return st_;
    }

   private:
    RawStore& store_;
    const char* sql_;
    sqlite3_stmt* st_ = nullptr;
  };
  Statement findChild_;
  Statement insertKey_;
  Statement upsert_;
  Statement insertValue_;
  Statement select_;
  Statement update_;
  Statement deleteValues_;
  Statement deleteKeys_;
  Statement listJoin_;
  Statement begin_;
  Statement commit_;
};

}  // namespace quorlith::bench
