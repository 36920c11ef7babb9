#include "platform/registry.h"

#include <sqlite3.h>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <atomic>
#include <utility>

#include "platform/registry_sqlite.h"
#include "platform/registry_test_hooks.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

Registry* g_active = nullptr;

uint64_t NextRegistrySerial() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

// Names compare by their case folding, stored as UTF-8. Folding maps every character
// alone and leaves the backslash as it is, so the folded parts of a path are the parts of
// its folded path; ASCII, which nearly every name is, folds without a table.
QByteArray Fold(QStringView name) {
  QByteArray folded(name.size(), Qt::Uninitialized);
  char* out = folded.data();
  for (const QChar c : name) {
    const char16_t u = c.unicode();
    if (u >= 0x80) return name.toString().toCaseFolded().toUtf8();
    *out++ = char(u >= u'A' && u <= u'Z' ? u - u'A' + u'a' : u);
  }
  return folded;
}

// Text is bound and read as UTF-8, the encoding every store file of this program keeps
// (SQLite's default), so SQLite converts nothing; a file kept in UTF-16 would still be
// read and written right, SQLite converting.
QString ColumnText(sqlite3_stmt* st, int column) {
  const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
  return QString::fromUtf8(data, sqlite3_column_bytes(st, column));
}

// A value stored as its type in one column and its data in the next.
RegistryValue ColumnValue(sqlite3_stmt* st, int typeColumn) {
  RegistryValue v;
  v.type = RegistryValue::Type(sqlite3_column_int(st, typeColumn));
  if (v.type == RegistryValue::Type::Number)
    v.number = uint32_t(sqlite3_column_int64(st, typeColumn + 1));
  else
    v.text = ColumnText(st, typeColumn + 1);
  return v;
}

// Resets a statement when it goes out of scope, so no read holds the file open, and
// keeps the text bound to it alive until then.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* st) : st_(st) {}
  explicit StatementUse(const Statement& st) : st_(st.get()) {}
  ~StatementUse() {
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
  }
  sqlite3_stmt* operator*() const { return st_; }

  void BindText(int index, QStringView text) { BindHeld(index, text.toUtf8()); }
  // UTF-8 that outlives the statement's use, bound without a copy.
  void BindUtf8(int index, QByteArrayView utf8) {
    sqlite3_bind_text(st_, index, utf8.data() ? utf8.data() : "", int(utf8.size()), SQLITE_STATIC);
  }
  // UTF-8 kept with the statement until it is reset.
  void BindHeld(int index, QByteArray utf8) {
    held_[size_t(index)] = std::move(utf8);
    BindUtf8(index, held_[size_t(index)]);
  }

 private:
  sqlite3_stmt* st_;
  std::array<QByteArray, 8> held_;  // by parameter index
};

}  // namespace

struct Registry::Statements {
  Statement findChild;
  Statement insertKey;
  Statement setValue;
  Statement getValue;
  Statement enumAt;
  Statement enumAfter;
  Statement listValues;
  Statement countChildren;
  // By the number of values listed with each subkey; prepared when first needed.
  std::array<Statement, Registry::kMaxListedValues + 1> listing;
  Statement deleteValues;
  Statement deleteKeys;
  Statement dataVersion;
  Statement beginRead;
  Statement endRead;
};

// Key ids are the only thing remembered between operations, never values: walking a
// path takes one lookup a part, and the same few paths are walked again and again. All of
// it is forgotten on a deletion, a rollback or another instance's commit.
struct Registry::KnownTree {
  static constexpr qsizetype kMaxKeys = 4096;
  QHash<QByteArray, KeyId> ids;  // by folded path, as UTF-8
  int dataVersion = -1;          // SQLite's data_version when the ids were last good
  // Continues an enumeration by index without rescanning; dropped whenever keys may
  // have come or gone.
  struct EnumCursor {
    KeyId parent = -1;
    int index = -1;
    KeyId lastId = 0;
  } cursor;

  void Remember(const QByteArray& foldedPath, KeyId id) {
    if (ids.size() >= kMaxKeys) ids.clear();
    ids.insert(foldedPath, id);
  }
};

// One folding serves the whole walk: part i's key is the folded path up to ends_[i].
class Registry::KeyPath {
 public:
  // A trailing backslash is ignored; valid() says whether every part can name a key.
  explicit KeyPath(QStringView path) {
    // The root is the empty path; a lone backslash names no key.
    if (!path.isEmpty()) {
      if (path.endsWith(u'\\')) path.chop(1);
      for (QStringView part : path.tokenize(u'\\')) {
        if (!CanNameKey(part)) return;
        names_.push_back(part);
      }
    }
    folded_ = Fold(path);
    if (!folded_.isEmpty()) {
      for (qsizetype at = folded_.indexOf('\\'); at >= 0; at = folded_.indexOf('\\', at + 1))
        ends_.push_back(at);
      ends_.push_back(folded_.size());
    }
    valid_ = true;
  }
  bool valid() const { return valid_; }
  qsizetype parts() const { return ends_.size(); }
  // The folded path of part i's key, the key to the known ids.
  QByteArray Prefix(qsizetype i) const {
    return i + 1 == parts() ? folded_ : QByteArray::fromRawData(folded_.constData(), ends_[i]);
  }
  QByteArray OwnedPrefix(qsizetype i) const { return folded_.left(ends_[i]); }
  // Part i folded, and as it was given.
  QByteArrayView Folded(qsizetype i) const {
    const qsizetype start = i ? ends_[i - 1] + 1 : 0;
    return {folded_.constData() + start, ends_[i] - start};
  }
  QStringView Name(qsizetype i) const { return names_[i]; }

 private:
  bool valid_ = false;
  QByteArray folded_;
  QVarLengthArray<qsizetype, 8> ends_;
  QVarLengthArray<QStringView, 8> names_;
};

Registry::Registry(Database db, QString file)
    : db_(std::move(db)),
      st_(std::make_unique<Statements>()),
      serial_(NextRegistrySerial()),
      file_(std::move(file)),
      known_(std::make_unique<KnownTree>()) {}

Registry::~Registry() {
  if (transactionDepth_ > 0) Exec("ROLLBACK");
  if (g_active == this) g_active = nullptr;
}

int Registry::PrepareStatements() {
  Statements& s = *st_;
  struct {
    Statement* slot;
    const char* sql;
  } const prepared[] = {
      {&s.findChild, "SELECT id FROM keys WHERE parent=?1 AND folded=?2"},
      // A key that exists already is left alone and looked up instead.
      {&s.insertKey,
       "INSERT INTO keys(parent, name, folded) VALUES(?1, ?2, ?3) "
       "ON CONFLICT(parent, folded) DO NOTHING"},
      {&s.setValue,
       "INSERT INTO vals(key, folded, name, type, data) VALUES(?1, ?2, ?3, ?4, ?5) "
       "ON CONFLICT(key, folded) DO UPDATE SET type=excluded.type, data=excluded.data"},
      {&s.getValue, "SELECT type, data FROM vals WHERE key=?1 AND folded=?2"},
      {&s.enumAt, "SELECT id, name FROM keys WHERE parent=?1 ORDER BY id LIMIT 1 OFFSET ?2"},
      {&s.enumAfter, "SELECT id, name FROM keys WHERE parent=?1 AND id>?2 ORDER BY id LIMIT 1"},
      {&s.listValues, "SELECT name, type, data FROM vals WHERE key=?1 ORDER BY rowid"},
      {&s.countChildren, "SELECT count(*) FROM keys WHERE parent=?1"},
      {&s.deleteValues,
       "WITH RECURSIVE sub(id) AS (SELECT ?1 UNION ALL "
       " SELECT keys.id FROM keys JOIN sub ON keys.parent=sub.id) "
       "DELETE FROM vals WHERE key IN sub"},
      {&s.deleteKeys,
       "WITH RECURSIVE sub(id) AS (SELECT ?1 UNION ALL "
       " SELECT keys.id FROM keys JOIN sub ON keys.parent=sub.id) "
       "DELETE FROM keys WHERE id IN sub"},
      {&s.dataVersion, "PRAGMA data_version"},
      {&s.beginRead, "BEGIN"},
      {&s.endRead, "COMMIT"},
  };
  for (const auto& p : prepared) {
    int rc = SQLITE_OK;
    *p.slot = Prepare(db_.get(), p.sql, SQLITE_PREPARE_PERSISTENT, &rc);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

bool Registry::Exec(const char* sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message);
  if (rc == SQLITE_OK) return true;
  lastError_ = QString::fromUtf8(message ? message : sqlite3_errmsg(db_.get()));
  lastSqliteCode_ = sqlite3_extended_errcode(db_.get());
  lastErrorCode_ = ErrorOf(rc);
  sqlite3_free(message);
  return false;
}

bool Registry::Fail(const char* what, int rc) {
  lastError_ = QString::fromUtf8(what) + u": "_s + QString::fromUtf8(sqlite3_errmsg(db_.get()));
  lastSqliteCode_ = rc ? rc : sqlite3_extended_errcode(db_.get());
  lastErrorCode_ = ErrorOf(lastSqliteCode_);
  // On a full disk SQLite may roll the whole transaction back by itself; every later
  // write would then land on its own, so the rest of the transaction must fail. Else a
  // failed write dooms an open transaction only when it is all or nothing: otherwise its
  // caller decides whether what was written before it is kept.
  if (transactionDepth_ > 0 && (allOrNothing_ || sqlite3_get_autocommit(db_.get())))
    transactionLost_ = true;
  return false;
}

bool Registry::Writable() {
  if (!transactionLost_) return true;
  if (lastErrorCode_ == StoreError::None) {
    lastError_ = u"the transaction was rolled back by the store"_s;
    lastErrorCode_ = StoreError::Other;
  }
  return false;
}

void Registry::Begin(Atomicity atomicity, int lockWaitMs) {
  const bool allOrNothing = atomicity == Atomicity::AllOrNothing;
  if (transactionDepth_++ > 0) {
    allOrNothing_ = allOrNothing_ || allOrNothing;
    return;
  }
  allOrNothing_ = allOrNothing;
  snapshotChecked_ = false;
  refusingHolder_.reset();
  // IMMEDIATE takes the write lock up front, so a second instance waits here instead
  // of failing half-way through.
  lockWaitMs_ =
      lockWaitMs >= 0 && lockWaitCapMs_ >= 0 ? std::min(lockWaitMs, lockWaitCapMs_) : lockWaitMs;
  const bool begun = Exec("BEGIN IMMEDIATE");
  lockWaitMs_ = -1;
  writing_ = begun;
  if (begun) return;
  // Nothing in this transaction's scope may land, nor wait for the lock again: a write
  // that did would land on its own, outside the transaction its caller asked for.
  transactionLost_ = true;
  if (lastErrorCode_ == StoreError::Busy) refusingHolder_ = FindLockHolder();
}

bool Registry::EndOutermost(bool commit) {
  writing_ = false;
  ++endedWrites_;
  allOrNothing_ = false;
  const bool lost = std::exchange(transactionLost_, false);
  if (commit && !lost && Exec("COMMIT")) return true;
  // SQLite may have ended the transaction itself (a full disk, a failed COMMIT).
  if (!sqlite3_get_autocommit(db_.get())) Exec("ROLLBACK");
  ForgetResolved();
  return false;
}

bool Registry::CommitOutermost() {
  if (--transactionDepth_ > 0) return !transactionLost_;
  return EndOutermost(true);
}

void Registry::RollbackOutermost() {
  if (--transactionDepth_ > 0) return;
  EndOutermost(false);
}

Registry::Transaction::Transaction(Registry& registry, Atomicity atomicity, int lockWaitMs)
    : registry_(registry) {
  registry_.Begin(atomicity, lockWaitMs);
}

Registry::Transaction::~Transaction() {
  if (!done_) registry_.RollbackOutermost();
}

bool Registry::Transaction::Commit() {
  if (done_) return false;
  done_ = true;
  return registry_.CommitOutermost();
}

Registry::ReadScope::ReadScope(Registry& registry) : registry_(registry) {
  if (registry_.transactionDepth_ > 0) return;
  began_ = sqlite3_step(registry_.st_->beginRead.get()) == SQLITE_DONE;
  sqlite3_reset(registry_.st_->beginRead.get());
  if (began_) {
    ++registry_.transactionDepth_;
    registry_.snapshotChecked_ = false;
  }
}

Registry::ReadScope::~ReadScope() {
  if (!began_) return;
  --registry_.transactionDepth_;
  sqlite3_step(registry_.st_->endRead.get());
  sqlite3_reset(registry_.st_->endRead.get());
}

std::optional<Registry::KeyId> Registry::ChildKey(KeyId parent, QByteArrayView folded) {
  StatementUse st(st_->findChild);
  sqlite3_bind_int64(*st, 1, parent);
  st.BindUtf8(2, folded);
  const int rc = sqlite3_step(*st);
  if (rc == SQLITE_ROW) return sqlite3_column_int64(*st, 0);
  if (rc != SQLITE_DONE) Fail("reading a key");
  return std::nullopt;
}

void Registry::SyncWithOtherInstances() {
  // Inside a transaction the snapshot cannot move after its first look.
  // A transaction that could not begin reads outside any snapshot.
  if (transactionDepth_ > 0 && snapshotChecked_) return;
  snapshotChecked_ = transactionDepth_ > 0 && !transactionLost_;
  int version = 0;
  {
    StatementUse st(st_->dataVersion);
    if (sqlite3_step(*st) == SQLITE_ROW) version = sqlite3_column_int(*st, 0);
  }
  if (version == known_->dataVersion) return;
  known_->dataVersion = version;
  ForgetResolved();
}

std::optional<Registry::ChangeStamp> Registry::CurrentChangeStamp() {
  if (writing_ || transactionLost_) return std::nullopt;
  ChangeStamp stamp{serial_, 0, sqlite3_total_changes64(db_.get()) + endedWrites_};
  StatementUse st(st_->dataVersion);
  if (sqlite3_step(*st) != SQLITE_ROW) return std::nullopt;
  stamp.otherCommits = sqlite3_column_int(*st, 0);
  return stamp;
}

void Registry::ForgetResolved() {
  known_->ids.clear();
  known_->cursor = {};
}

bool Registry::CanNameKey(QStringView name) {
  // SQLite also takes a leading U+FEFF of UTF-16 text for a byte-order mark and drops it.
  if (name.isEmpty() || name.front() == QChar(0xFEFF)) return false;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name[i].unicode();
    if (c == 0 || c == u'\\' || c == 0xFFFE || c == 0xFFFF) return false;
    if (QChar::isHighSurrogate(c) && i + 1 < name.size() &&
        QChar::isLowSurrogate(name[i + 1].unicode())) {
      ++i;
      continue;
    }
    if (QChar::isSurrogate(c)) return false;
  }
  return true;
}

qsizetype Registry::WalkKnownKeys(const KeyPath& path, bool lookUpLast, KeyId& id) {
  qsizetype i = path.parts();
  id = 0;
  for (; i > 0; --i) {
    const auto known = known_->ids.constFind(path.Prefix(i - 1));
    if (known != known_->ids.cend()) {
      id = *known;
      break;
    }
  }
  for (; i < path.parts(); ++i) {
    if (i + 1 == path.parts() && !lookUpLast) break;
    const std::optional<KeyId> child = ChildKey(id, path.Folded(i));
    if (!child) break;
    id = *child;
    known_->Remember(path.OwnedPrefix(i), id);
  }
  return i;
}

std::optional<Registry::KeyId> Registry::CreateMissingKeys(const KeyPath& path, qsizetype from,
                                                           KeyId id, bool* created) {
  *created = false;
  for (qsizetype i = from; i < path.parts(); ++i) {
    {
      StatementUse st(st_->insertKey);
      sqlite3_bind_int64(*st, 1, id);
      st.BindText(2, path.Name(i));
      st.BindUtf8(3, path.Folded(i));
      if (sqlite3_step(*st) != SQLITE_DONE) {
        Fail("creating a key");
        return std::nullopt;
      }
    }
    // A key that exists already was left alone by the insert and is looked up instead.
    *created = sqlite3_changes(db_.get()) > 0;
    const std::optional<KeyId> child =
        *created ? std::optional<KeyId>(sqlite3_last_insert_rowid(db_.get()))
                 : ChildKey(id, path.Folded(i));
    if (!child) return std::nullopt;
    id = *child;
    known_->Remember(path.OwnedPrefix(i), id);
  }
  return id;
}

std::optional<Registry::KeyId> Registry::OpenKey(QStringView path) {
  const KeyPath key(path);
  if (!key.valid()) return std::nullopt;
  SyncWithOtherInstances();
  KeyId id = 0;
  if (WalkKnownKeys(key, true, id) < key.parts()) return std::nullopt;
  return id;
}

std::optional<Registry::KeyId> Registry::CreateKey(QStringView path, Disposition* disposition) {
  if (disposition) *disposition = Disposition::Failed;
  const KeyPath key(path);
  if (!key.valid()) return std::nullopt;
  SyncWithOtherInstances();
  // Under the write lock, a key to be created is not looked up first: inserting it
  // finds out whether it exists.
  const bool locked = writing_ && !transactionLost_;
  KeyId id = 0;
  qsizetype found = WalkKnownKeys(key, !locked, id);
  if (found == key.parts()) {
    if (disposition) *disposition = Disposition::Opened;
    return id;
  }
  // Look again under the write lock: another instance may have made the key meanwhile.
  // A transaction that holds the lock already has just looked.
  Transaction t(*this);
  if (!t.IsActive()) return std::nullopt;
  if (!locked) {
    SyncWithOtherInstances();
    found = WalkKnownKeys(key, false, id);
  }
  if (!Writable()) return std::nullopt;
  bool created = false;
  const std::optional<KeyId> made = CreateMissingKeys(key, found, id, &created);
  if (!made || !t.Commit()) return std::nullopt;
  if (created) known_->cursor = {};
  if (disposition) *disposition = created ? Disposition::Created : Disposition::Opened;
  return made;
}

Registry::ValueName::ValueName(QStringView name)
    : name_(name), utf8_(name.toUtf8()), folded_(Fold(name)) {}

bool Registry::SetValue(KeyId key, const ValueName& name, RegistryValue::Type type,
                        QStringView text, uint32_t number) {
  if (!Writable()) return false;
  if (writeFault_ && writeFault_(key, name.name()))
    return Fail("writing a value (injected fault)", SQLITE_FULL);
  StatementUse st(st_->setValue);
  sqlite3_bind_int64(*st, 1, key);
  st.BindUtf8(2, name.folded());
  st.BindUtf8(3, name.utf8());
  sqlite3_bind_int(*st, 4, int(type));
  if (type == RegistryValue::Type::Number)
    sqlite3_bind_int64(*st, 5, number);
  else
    st.BindText(5, text);
  return sqlite3_step(*st) == SQLITE_DONE || Fail("writing a value");
}

bool Registry::SetString(KeyId key, QStringView name, QStringView text) {
  return SetString(key, ValueName(name), text);
}

bool Registry::SetString(KeyId key, const ValueName& name, QStringView text) {
  return SetValue(key, name, RegistryValue::Type::String, text, 0);
}

bool Registry::SetNumber(KeyId key, QStringView name, uint32_t number) {
  return SetNumber(key, ValueName(name), number);
}

bool Registry::SetNumber(KeyId key, const ValueName& name, uint32_t number) {
  return SetValue(key, name, RegistryValue::Type::Number, {}, number);
}

std::optional<RegistryValue> Registry::QueryValue(KeyId key, QStringView name) {
  return QueryValue(key, ValueName(name));
}

template <typename Read>
auto Registry::ReadValueRow(KeyId key, const ValueName& name, Read read)
    -> std::optional<decltype(read(static_cast<sqlite3_stmt*>(nullptr)))> {
  StatementUse st(st_->getValue);
  sqlite3_bind_int64(*st, 1, key);
  st.BindUtf8(2, name.folded());
  const int rc = sqlite3_step(*st);
  if (rc != SQLITE_ROW) {
    if (rc != SQLITE_DONE) Fail("reading a value");
    return std::nullopt;
  }
  return read(*st);
}

std::optional<RegistryValue> Registry::QueryValue(KeyId key, const ValueName& name) {
  return ReadValueRow(key, name, [](sqlite3_stmt* st) { return ColumnValue(st, 0); });
}

std::optional<Registry::ReadBack> Registry::ReadValueBack(KeyId key, const ValueName& name,
                                                          qsizetype maxUnits) {
  return ReadValueRow(key, name, [maxUnits](sqlite3_stmt* st) {
    ReadBack back{RegistryValue::Type(sqlite3_column_int(st, 0)), true};
    if (back.type == RegistryValue::Type::Number) {
      sqlite3_column_int64(st, 1);
    } else {
      const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
      const qsizetype bytes = sqlite3_column_bytes(st, 1);
      // No UTF-8 text has more UTF-16 units than bytes, so only a long one is counted.
      back.fits = bytes <= maxUnits || QString::fromUtf8(data, bytes).size() <= maxUnits;
    }
    return back;
  });
}

std::optional<QString> Registry::EnumKey(KeyId key, int index) {
  if (index < 0) return std::nullopt;
  // The cursor is dropped whenever another instance commits (SyncWithOtherInstances, which
  // OpenKey ran for this key), so it is
  // only continued over a tree that has not changed.
  const bool continues = known_->cursor.parent == key && known_->cursor.index + 1 == index;
  StatementUse st(continues ? st_->enumAfter : st_->enumAt);
  sqlite3_bind_int64(*st, 1, key);
  if (continues)
    sqlite3_bind_int64(*st, 2, known_->cursor.lastId);
  else
    sqlite3_bind_int(*st, 2, index);
  const int rc = sqlite3_step(*st);
  if (rc != SQLITE_ROW) {
    if (rc != SQLITE_DONE) Fail("listing keys");
    known_->cursor = {};
    return std::nullopt;
  }
  known_->cursor = {key, index, sqlite3_column_int64(*st, 0)};
  return ColumnText(*st, 1);
}

QStringList Registry::SubKeyNames(KeyId key) {
  QStringList names;
  for (int i = 0;; ++i) {
    std::optional<QString> name = EnumKey(key, i);
    if (!name) break;
    names.push_back(*name);
  }
  return names;
}

sqlite3_stmt* Registry::ListingStatement(qsizetype values) {
  Statement& st = st_->listing[size_t(values)];
  if (st) return st.get();
  // One LEFT JOIN per value: each finds its row by the (key, folded) index.
  QByteArray columns = "SELECT keys.name";
  QByteArray joins;
  for (qsizetype v = 0; v < values; ++v) {
    const QByteArray n = QByteArray::number(v);
    columns += ", v" + n + ".type, v" + n + ".data";
    joins += " LEFT JOIN vals v" + n + " ON v" + n + ".key=keys.id AND v" + n + ".folded=?" +
             QByteArray::number(v + 3);
  }
  const QByteArray sql =
      columns + " FROM keys" + joins + " WHERE keys.parent=?1 ORDER BY keys.id LIMIT ?2";
  st = Prepare(db_.get(), sql.constData(), SQLITE_PREPARE_PERSISTENT);
  if (!st) Fail("listing keys");
  return st.get();
}

void Registry::VisitSubKeys(KeyId key, std::span<const QStringView> valueNames, int64_t limit,
                            const SubKeyVisitor& visit) {
  const qsizetype count = qsizetype(valueNames.size());
  if (count > kMaxListedValues) return;
  sqlite3_stmt* listing = ListingStatement(count);
  if (!listing) return;
  StatementUse st(listing);
  sqlite3_bind_int64(*st, 1, key);
  sqlite3_bind_int64(*st, 2, limit);
  for (qsizetype v = 0; v < count; ++v) st.BindHeld(int(v + 3), Fold(valueNames[size_t(v)]));
  std::array<std::optional<ListedValue>, kMaxListedValues> values;
  const auto utf8 = [&st](int column) {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(*st, column));
    return QByteArrayView(data, sqlite3_column_bytes(*st, column));
  };
  int rc;
  while ((rc = sqlite3_step(*st)) == SQLITE_ROW) {
    for (qsizetype v = 0; v < count; ++v) {
      const int column = int(1 + 2 * v);
      std::optional<ListedValue>& value = values[size_t(v)];
      value.reset();
      if (sqlite3_column_type(*st, column) == SQLITE_NULL) continue;
      value.emplace();
      value->type = RegistryValue::Type(sqlite3_column_int(*st, column));
      if (value->type == RegistryValue::Type::Number)
        value->number = uint32_t(sqlite3_column_int64(*st, column + 1));
      else
        value->utf8 = utf8(column + 1);
    }
    visit(utf8(0), std::span(values.data(), size_t(count)));
  }
  if (rc != SQLITE_DONE) Fail("listing keys");
}

int64_t Registry::SubKeyCount(KeyId key) {
  StatementUse st(st_->countChildren);
  sqlite3_bind_int64(*st, 1, key);
  if (sqlite3_step(*st) == SQLITE_ROW) return sqlite3_column_int64(*st, 0);
  Fail("counting keys");
  return 0;
}

QList<std::pair<QString, RegistryValue>> Registry::Values(KeyId key) {
  QList<std::pair<QString, RegistryValue>> values;
  StatementUse st(st_->listValues);
  sqlite3_bind_int64(*st, 1, key);
  while (sqlite3_step(*st) == SQLITE_ROW) {
    values.push_back({ColumnText(*st, 0), ColumnValue(*st, 1)});
  }
  return values;
}

bool Registry::DeleteKey(QStringView path) {
  const std::optional<KeyId> key = OpenKey(path);
  if (!key) return false;
  Transaction t(*this);
  if (!t.IsActive() || !Writable()) return false;
  for (const Statement* del : {&st_->deleteValues, &st_->deleteKeys}) {
    StatementUse st(*del);
    sqlite3_bind_int64(*st, 1, *key);
    if (sqlite3_step(*st) != SQLITE_DONE) return Fail("deleting a key");
  }
  ForgetResolved();
  return t.Commit();
}

void RegistryTestHooks::SetWriteFault(Registry& registry, WriteFault fault) {
  registry.writeFault_ = std::move(fault);
}

void RegistryTestHooks::ShortenLockWaits(Registry& registry, int ms) {
  registry.lockWaitCapMs_ = ms;
}

void RegistryTestHooks::LimitFileSize(Registry& registry, int extraPages) {
  int pages = 0;
  if (const Statement st = Prepare(registry.db_.get(), "PRAGMA page_count");
      st && sqlite3_step(st.get()) == SQLITE_ROW)
    pages = sqlite3_column_int(st.get(), 0);
  registry.Exec(
      QByteArray("PRAGMA max_page_count=" + QByteArray::number(pages + extraPages)).constData());
}

Registry* ActiveRegistry() {
  return g_active;
}
void SetActiveRegistry(Registry* registry) {
  g_active = registry;
}

}  // namespace quorlith
