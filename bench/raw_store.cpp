/*
 * Does the store's work with plain prepared statements on a connection of its own. Keys form a
 * tree: a path is walked from parent 0, one case-folded name at a time, and values belong to a
 * key's id. ReadFamily loads a key and its direct children into memory, from where
 * ImportStatements or InsertRows can write them to another store and DeleteFamily can clear them
 * again. Methods share the prepared statements, so each one is reset after use; one left
 * mid-result could not be bound again.
 */
#include "bench/raw_store.h"

#include <sqlite3.h>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "store/city_queries.h"

namespace quorlith::bench {
namespace {

[[noreturn]] void Die(sqlite3* db, const char* what) {
  std::fprintf(stderr, "raw store: %s: %s\n", what, db ? sqlite3_errmsg(db) : "no database");
  std::abort();
}

// SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must outlive the last
// step of the statement. A caller's temporary is enough where the method steps before it returns.
void Bind(sqlite3_stmt* st, int index, const QByteArray& text) {
  sqlite3_bind_text(st, index, text.constData(), int(text.size()), SQLITE_STATIC);
}

// Copies the bytes, because SQLite's pointer is only good until the next step or reset. A NULL
// column gives an empty array.
QByteArray ColumnBytes(sqlite3_stmt* st, int column) {
  return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, column)),
                    sqlite3_column_bytes(st, column));
}

QByteArray Folded(const QString& name) {
  return name.toCaseFolded().toUtf8();
}

// Steps a statement that returns no row and resets it.
void Run(sqlite3* db, sqlite3_stmt* st, const char* what) {
  if (sqlite3_step(st) != SQLITE_DONE) Die(db, what);
  sqlite3_reset(st);
}

// Serves both upsert_ and insertValue_, whose five parameters have the same order. Type 1 is bound
// as an integer, any other type as text.
void BindValue(sqlite3_stmt* st, int64_t key, const RawRecord::Value& v) {
  sqlite3_bind_int64(st, 1, key);
  Bind(st, 2, v.folded);
  Bind(st, 3, v.name);
  sqlite3_bind_int(st, 4, v.type);
  if (v.type == 1)
    sqlite3_bind_int64(st, 5, v.number);
  else
    Bind(st, 5, v.text);
}

}  // namespace

// The initialisers run before the body opens db_, so the SQL cannot be prepared at this point. On
// a conflict the upsert replaces type and data but leaves the stored name. Both deletes gather the
// key and its descendants at every depth.
RawStore::RawStore(const QString& file)
    : findChild_(*this, "SELECT id FROM keys WHERE parent=?1 AND folded=?2"),
      insertKey_(*this, "INSERT INTO keys(parent, name, folded) VALUES(?1, ?2, ?3)"),
      upsert_(*this,
              "INSERT INTO vals(key, folded, name, type, data) VALUES(?1, ?2, ?3, ?4, ?5) "
              "ON CONFLICT(key, folded) DO UPDATE SET type=excluded.type, data=excluded.data"),
      insertValue_(*this,
                   "INSERT INTO vals(key, folded, name, type, data) VALUES(?1, ?2, ?3, ?4, ?5)"),
      select_(*this, "SELECT type, data FROM vals WHERE key=?1 AND folded=?2"),
      update_(*this, "UPDATE vals SET data=?3 WHERE key=?1 AND folded=?2"),
      deleteValues_(*this,
                    "WITH RECURSIVE sub(id) AS (SELECT ?1 UNION ALL "
                    " SELECT keys.id FROM keys JOIN sub ON keys.parent=sub.id) "
                    "DELETE FROM vals WHERE key IN sub"),
      deleteKeys_(*this,
                  "WITH RECURSIVE sub(id) AS (SELECT ?1 UNION ALL "
                  " SELECT keys.id FROM keys JOIN sub ON keys.parent=sub.id) "
                  "DELETE FROM keys WHERE id IN sub"),
      listJoin_(*this,
                "SELECT k.name, v.data FROM keys k LEFT JOIN vals v ON v.key=k.id AND "
                "v.folded=?2 WHERE k.parent=?1 ORDER BY k.id"),
      begin_(*this, "BEGIN"),
      commit_(*this, "COMMIT") {
  const QByteArray path = QFile::encodeName(file);
  // Without SQLITE_OPEN_CREATE the store file must already exist. NOMUTEX leaves out the
  // connection's own lock, so only one thread at a time may use it.
  if (sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK)
    Die(db_, "open");
  sqlite3_busy_timeout(db_, 30000);
  Exec("PRAGMA journal_mode=WAL");
  // In WAL mode FULL syncs the log at each commit, which is what makes the floor's writes durable.
  Exec("PRAGMA synchronous=FULL");
}

RawStore::~RawStore() {
  // Statements go first: sqlite3_close refuses a connection that still has unfinalized ones.
  for (sqlite3_stmt* st : statements_) sqlite3_finalize(st);
  sqlite3_close(db_);
}

sqlite3_stmt* RawStore::Prepare(const char* sql) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK)
    Die(db_, sql);
  statements_ << st;
  return st;
}

void RawStore::Exec(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Die(db_, sql);
}

// A plain BEGIN takes no lock yet; the first read after it fixes the snapshot that later reads see
// until EndRead.
void RawStore::BeginRead() {
  sqlite3_step(begin_);
  sqlite3_reset(begin_);
}

void RawStore::EndRead() {
  sqlite3_step(commit_);
  sqlite3_reset(commit_);
}

void RawStore::QuickCheck() {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK)
    Die(db_, "quick_check");
  while (sqlite3_step(st) == SQLITE_ROW) sqlite3_column_text(st, 0);
  sqlite3_finalize(st);
}

// Gives -1 when there is no such child. The id is taken before the reset, which discards the row.
int64_t RawStore::ChildKey(int64_t parent, const QByteArray& folded) {
  sqlite3_bind_int64(findChild_, 1, parent);
  Bind(findChild_, 2, folded);
  const int64_t id =
      sqlite3_step(findChild_) == SQLITE_ROW ? sqlite3_column_int64(findChild_, 0) : -1;
  sqlite3_reset(findChild_);
  return id;
}

// Inserts without looking, so callers first make sure the child is absent. The rowid is this
// connection's own, whatever other writers insert.
int64_t RawStore::InsertKey(int64_t parent, const QByteArray& name, const QByteArray& folded) {
  sqlite3_bind_int64(insertKey_, 1, parent);
  Bind(insertKey_, 2, name);
  Bind(insertKey_, 3, folded);
  Run(db_, insertKey_, "insert key");
  return sqlite3_last_insert_rowid(db_);
}

// For "Cities\Seattle, WA" it finds "cities" under parent 0, then "seattle, wa" under that id. The
// first missing part ends the walk with -1; an empty path gives 0.
int64_t RawStore::KeyId(const QString& path) {
  int64_t id = 0;
  for (const QString& part : path.split(u'\\', Qt::SkipEmptyParts)) {
    id = ChildKey(id, Folded(part));
    if (id < 0) return -1;
  }
  return id;
}

// Record 0 holds the key's own values and has no name; the children follow from 1 in id order,
// without their own subkeys. A missing path gives a family with no records.
RawFamily RawStore::ReadFamily(const QString& path) {
  RawFamily family;
  family.path = path.toUtf8();
  const int64_t root = KeyId(path);
  if (root < 0) return family;
  sqlite3_stmt* keys = Prepare("SELECT id, name, folded FROM keys WHERE parent=?1 ORDER BY id");
  sqlite3_stmt* vals =
      Prepare("SELECT name, folded, type, data FROM vals WHERE key=?1 ORDER BY rowid");
  auto readValues = [&](int64_t key, RawRecord& record) {
    sqlite3_bind_int64(vals, 1, key);
    while (sqlite3_step(vals) == SQLITE_ROW) {
      RawRecord::Value v{
          ColumnBytes(vals, 0), ColumnBytes(vals, 1), sqlite3_column_int(vals, 2), {}, 0};
      if (v.type == 1)
        v.number = sqlite3_column_int64(vals, 3);
      else
        v.text = ColumnBytes(vals, 3);
      record.values << v;
    }
    sqlite3_reset(vals);
  };
  RawRecord own;
  readValues(root, own);
  family.records << own;
  sqlite3_bind_int64(keys, 1, root);
  while (sqlite3_step(keys) == SQLITE_ROW) {
    RawRecord record{ColumnBytes(keys, 1), ColumnBytes(keys, 2), {}};
    readValues(sqlite3_column_int64(keys, 0), record);
    family.records << record;
  }
  sqlite3_reset(keys);
  return family;
}

QString RawStore::SelectText(int64_t key, const QByteArray& foldedName) {
  sqlite3_bind_int64(select_, 1, key);
  Bind(select_, 2, foldedName);
  QString text;
  if (sqlite3_step(select_) == SQLITE_ROW)
    text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select_, 1)),
                             sqlite3_column_bytes(select_, 1));
  sqlite3_reset(select_);
  return text;
}

uint32_t RawStore::SelectNumber(int64_t key, const QByteArray& foldedName) {
  sqlite3_bind_int64(select_, 1, key);
  Bind(select_, 2, foldedName);
  uint32_t number = 0;
  if (sqlite3_step(select_) == SQLITE_ROW) number = uint32_t(sqlite3_column_int64(select_, 1));
  sqlite3_reset(select_);
  return number;
}

// Outside a transaction this is a commit of its own, with its sync. It leaves the type alone, and
// a missing row is no error: nothing changes.
void RawStore::UpdateText(int64_t key, const QByteArray& foldedName, const QByteArray& text) {
  sqlite3_bind_int64(update_, 1, key);
  Bind(update_, 2, foldedName);
  Bind(update_, 3, text);
  Run(db_, update_, "update");
}

// Walks like KeyId but creates what is missing. Its callers have a transaction open, so new keys
// and their values are committed together.
int64_t RawStore::EnsureKey(const QString& path) {
  int64_t id = 0;
  for (const QString& part : path.split(u'\\', Qt::SkipEmptyParts)) {
    const QByteArray folded = Folded(part);
    const int64_t child = ChildKey(id, folded);
    id = child >= 0 ? child : InsertKey(id, part.toUtf8(), folded);
  }
  return id;
}

// Splits at the last backslash, which the path must have: "Root\Cities" gives the name "Cities"
// and the id of "Root", created if need be.
int64_t RawStore::FamilyParent(const RawFamily& family, QByteArray* name) {
  const QString path = QString::fromUtf8(family.path);
  const qsizetype cut = path.lastIndexOf(u'\\');
  *name = path.mid(cut + 1).toUtf8();
  return EnsureKey(path.left(cut));
}

// Values must go before keys: the recursion finds descendants through the rows of keys, and with
// those gone the children's values would stay behind.
void RawStore::DeleteSubtree(int64_t key) {
  for (sqlite3_stmt* st :
       {static_cast<sqlite3_stmt*>(deleteValues_), static_cast<sqlite3_stmt*>(deleteKeys_)}) {
    sqlite3_bind_int64(st, 1, key);
    Run(db_, st, "delete");
  }
}

// IMMEDIATE takes the write lock up front, so the lookup, the removal of an old family and the new
// rows fall under one lock and one commit. After a DeleteFamily the lookup finds nothing, and no
// delete is timed.
void RawStore::ImportStatements(const RawFamily& family) {
  Exec("BEGIN IMMEDIATE");
  QByteArray name;
  const int64_t parent = FamilyParent(family, &name);
  const QByteArray folded = QString::fromUtf8(name).toCaseFolded().toUtf8();
  if (const int64_t old = ChildKey(parent, folded); old >= 0) DeleteSubtree(old);
  const int64_t root = InsertKey(parent, name, folded);
  auto write = [&](int64_t key, const RawRecord& record) {
    for (const RawRecord::Value& v : record.values) {
      BindValue(upsert_, key, v);
      Run(db_, upsert_, "upsert");
      // Each value is read back at once, text included; a missing row ends the process.
      sqlite3_bind_int64(select_, 1, key);
      Bind(select_, 2, v.folded);
      if (sqlite3_step(select_) != SQLITE_ROW) Die(db_, "read back");
      if (v.type != 1) sqlite3_column_text(select_, 1);
      sqlite3_reset(select_);
    }
  };
  for (qsizetype i = 1; i < family.records.size(); ++i) {
    const RawRecord& record = family.records[i];
    write(InsertKey(root, record.name, record.folded), record);
  }
  // The family's own values come last; value(0) yields an empty record if the family has none, so
  // nothing is written.
  write(root, family.records.value(0));
  Exec("COMMIT");
}

// Leaves out the lookup of an old family, the conflict clause and the read-back. The family must
// therefore be absent, or a second root of the same name would be attempted.
void RawStore::InsertRows(const RawFamily& family) {
  Exec("BEGIN IMMEDIATE");
  QByteArray name;
  const int64_t parent = FamilyParent(family, &name);
  const int64_t root = InsertKey(parent, name, QString::fromUtf8(name).toCaseFolded().toUtf8());
  auto insert = [&](int64_t key, const RawRecord& record) {
    for (const RawRecord::Value& v : record.values) {
      BindValue(insertValue_, key, v);
      Run(db_, insertValue_, "insert value");
    }
  };
  for (qsizetype i = 1; i < family.records.size(); ++i) {
    const RawRecord& record = family.records[i];
    insert(InsertKey(root, record.name, record.folded), record);
  }
  insert(root, family.records.value(0));
  Exec("COMMIT");
}

// Keys above the family stay, so once a first round has created them, later ones only look them
// up. A missing family returns before any transaction starts.
void RawStore::DeleteFamily(const RawFamily& family) {
  const int64_t root = KeyId(QString::fromUtf8(family.path));
  if (root < 0) return;
  Exec("BEGIN IMMEDIATE");
  DeleteSubtree(root);
  Exec("COMMIT");
}

// One transaction for the whole list means one sync, however many values there are. Missing values
// are inserted, existing ones overwritten.
void RawStore::WriteNumbers(const QString& path,
                            const QList<std::pair<QByteArray, uint32_t>>& values) {
  Exec("BEGIN IMMEDIATE");
  const int64_t id = EnsureKey(path);
  for (const auto& [name, number] : values) {
    // Bound without a copy: the value must live until the statement has run.
    const RawRecord::Value value{name, Folded(QString::fromUtf8(name)), 1, {}, number};
    BindValue(upsert_, id, value);
    Run(db_, upsert_, "upsert");
  }
  Exec("COMMIT");
}

// The LEFT JOIN keeps children that lack the value; theirs arrives as a null pointer with length
// 0. The views below point into SQLite's memory and hold only until the next step.
QStringList RawStore::ListWithValue(int64_t parent, const QByteArray& foldedName) {
  QStringList names;
  sqlite3_bind_int64(listJoin_, 1, parent);
  Bind(listJoin_, 2, foldedName);
  while (sqlite3_step(listJoin_) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(listJoin_, 0));
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(listJoin_, 1));
    // The program's own row helper, from the same UTF-8.
    names << CityDisplayName(QByteArrayView(name, sqlite3_column_bytes(listJoin_, 0)),
                             QByteArrayView(value, sqlite3_column_bytes(listJoin_, 1)));
  }
  sqlite3_reset(listJoin_);
  return names;
}

}  // namespace quorlith::bench
