#pragma once
// The stand-in for the handheld's registry: a tree of keys in one SQLite file.
// Key and value names compare without regard to case across Unicode; subkeys
// enumerate in creation order; values are strings or 32-bit numbers. Paths are
// relative to the hive's root, with parts separated by a single backslash; a
// trailing backslash is ignored. Every write is durable when the call returns
// (or, inside a Transaction, when it commits).

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

struct sqlite3;
struct sqlite3_stmt;

namespace quorlith {

struct RegistryValue {
  enum class Type { String, Number };
  Type type = Type::String;
  QString text;         // for Type::String
  uint32_t number = 0;  // for Type::Number
};

class Registry {
 public:
  using KeyId = int64_t;  // 0 is the root
  enum class Disposition { Failed, Created, Opened };

  // What made an operation fail, for the one place that tells the user.
  enum class StoreError {
    None,
    Busy,        // another program holds the file's lock, and waiting was given up
    Full,        // no room left on the disk (or under a test's size limit)
    ReadOnly,    // the file, or the folder it needs for its journal, cannot be written
    Damaged,     // a store whose content is broken
    NotAStore,   // some other file
    CannotOpen,  // the file or its folder cannot be reached or made
    Other,
  };

  // The process holding a lock on the store file, as far as the system tells.
  struct LockHolder {
    qint64 pid = 0;
    QString program;  // empty when it cannot be read
  };
  // Asked whenever a lock has been waited for the patience given: true waits on for as
  // long again, false gives up, and the operation fails with StoreError::Busy (as every
  // later wait does at once, until a handler is set again).
  using BusyHandler = std::function<bool(const std::optional<LockHolder>& holder)>;
  // "another program", with its name and process where they are known, for messages.
  static QString DescribeLockHolder(const std::optional<LockHolder>& holder);

  struct OpenFailure {
    StoreError code = StoreError::None;
    QString detail;      // a sentence, SQLite's own words where it gave some
    int sqliteCode = 0;  // SQLite's result code, 0 where the failure was not SQLite's
  };

  // A store file by identity, so that a file put in its place is not taken for it.
  struct SoundFile {
    uint64_t device = 0;
    uint64_t inode = 0;
    friend bool operator==(const SoundFile&, const SoundFile&) = default;
  };
  static std::optional<SoundFile> FileIdentity(const QString& file);

  // What Open asks of a file that is there already, before anything in it is written.
  struct OpenChecks {
    // SQLite's quick check; a file that fails it is Damaged, and left byte for byte as
    // it was (not even its journal mode is set).
    bool quickCheckFirst = false;
    // What CheckAhead found sound: the quick check is not run again on that same file.
    std::optional<SoundFile> checkedAhead;
    // Whether a file of no bytes becomes a new store; else it is NotAStore.
    bool takeEmptyFile = true;
  };
  // An existing store of ours that passed the quick check on a connection of its own
  // (CheckAhead), so that the check can run on another thread while the program starts.
  // Nothing is written. nullopt where it is not known sound (missing, empty, foreign,
  // damaged, locked): Open's own check then tells which.
  static std::optional<SoundFile> CheckAhead(const QString& file);
  // Opens the store file, creating it (and its folder) if needed. On failure returns
  // nullptr and says why; an existing file is never changed or removed then. With a busy
  // handler, locks met while opening are waited for as SetBusyHandler says.
  static std::unique_ptr<Registry> Open(const QString& file, QString* error);
  static std::unique_ptr<Registry> Open(const QString& file, OpenFailure* failure,
                                        BusyHandler onBusy = nullptr, int patienceMs = 0);
  static std::unique_ptr<Registry> Open(const QString& file, OpenFailure* failure,
                                        BusyHandler onBusy, int patienceMs, OpenChecks checks);
  // Opens an existing store only to read it, while another program may be writing it:
  // nothing is created or changed, not even the file's settings, and every write fails.
  // A missing, foreign, empty or damaged file gives nullptr and says why.
  static std::unique_ptr<Registry> OpenForReading(const QString& file, OpenFailure* failure);
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // Whether text can be the name of one key: not empty, no backslash, and nothing the file
  // would not give back as it was (a NUL, where the handheld's names end; a lone
  // surrogate; U+FFFE or U+FFFF, which SQLite turns into U+FFFD; a leading U+FEFF, which
  // it drops).
  static bool CanNameKey(QStringView name);

  // Creates the key and every missing key on its path; *disposition says which.
  std::optional<KeyId> CreateKey(QStringView path, Disposition* disposition = nullptr);
  std::optional<KeyId> OpenKey(QStringView path);

  // A value name as the file keeps it (UTF-8, and case-folded), made once for a write and
  // its read-back, or for a name written again and again. Holds a view: the name must
  // outlive it.
  class ValueName {
   public:
    explicit ValueName(QStringView name);
    QStringView name() const { return name_; }
    const QByteArray& utf8() const { return utf8_; }
    const QByteArray& folded() const { return folded_; }

   private:
    QStringView name_;
    QByteArray utf8_;
    QByteArray folded_;
  };

  bool SetString(KeyId key, QStringView name, QStringView text);
  bool SetString(KeyId key, const ValueName& name, QStringView text);
  bool SetNumber(KeyId key, QStringView name, uint32_t number);
  bool SetNumber(KeyId key, const ValueName& name, uint32_t number);
  std::optional<RegistryValue> QueryValue(KeyId key, QStringView name);
  std::optional<RegistryValue> QueryValue(KeyId key, const ValueName& name);
  // Reads a value back as a buffer of maxUnits UTF-16 units would take it: its type and,
  // for a string, whether it fits. std::nullopt when it cannot be read.
  struct ReadBack {
    RegistryValue::Type type;
    bool fits;
  };
  std::optional<ReadBack> ReadValueBack(KeyId key, const ValueName& name, qsizetype maxUnits);
  // Name of the index-th subkey in creation order, std::nullopt past the last.
  std::optional<QString> EnumKey(KeyId key, int index);
  QStringList SubKeyNames(KeyId key);
  // Calls visit with each of the first limit subkeys (all of them for a negative limit)
  // in creation order: its name and its values of those names, std::nullopt where it
  // has none, read in one statement. At most kMaxListedValues names. Names and texts
  // come as the file holds them, in UTF-8, valid only during the call: a long listing
  // turns them into the text it keeps without a string per value on the way.
  static constexpr qsizetype kMaxListedValues = 4;
  struct ListedValue {
    RegistryValue::Type type = RegistryValue::Type::String;
    QByteArrayView utf8;  // for Type::String
    uint32_t number = 0;  // for Type::Number
  };
  using SubKeyVisitor =
      std::function<void(QByteArrayView name, std::span<const std::optional<ListedValue>> values)>;
  void VisitSubKeys(KeyId key, std::span<const QStringView> valueNames, int64_t limit,
                    const SubKeyVisitor& visit);
  // How many subkeys the key has, without listing them.
  int64_t SubKeyCount(KeyId key);
  QList<std::pair<QString, RegistryValue>> Values(KeyId key);
  // Removes the key with its whole subtree; false if it could not be removed.
  bool DeleteKey(QStringView path);

  // SQLite's integrity check; true when the file is sound.
  bool CheckIntegrity(QString* detail = nullptr);
  // SQLite's quick check: the same without matching the indexes to their tables, fast
  // enough for every start.
  bool QuickCheck(QString* detail = nullptr);

  // Without a handler a lock is waited for up to 30 s, then the operation fails. With one,
  // the handler is asked after every patienceMs of waiting.
  void SetBusyHandler(BusyHandler onBusy, int patienceMs);
  // Takes the write lock and gives it back: false when it could not be had.
  bool WaitUntilWritable();
  std::optional<LockHolder> FindLockHolder() const;

  // Groups writes so that they land together or not at all. A nested transaction joins
  // the outermost, which alone commits or rolls back. By default a failed write inside it
  // leaves what was written before, as the handheld's registry would; AllOrNothing makes
  // any failure inside the outermost roll all of it back. When the write lock cannot be
  // had, every write in the transaction's scope fails at once, without waiting again.
  // Rolls back in the destructor unless committed.
  enum class Atomicity { KeepEarlierWrites, AllOrNothing };
  class Transaction {
   public:
    // lockWaitMs >= 0 bounds the wait for the write lock (for the outermost only), over
    // any busy handler; below 0 the handler or the default wait applies.
    explicit Transaction(Registry& registry, Atomicity atomicity = Atomicity::KeepEarlierWrites,
                         int lockWaitMs = -1);
    ~Transaction();
    bool Commit();
    // False when the write lock could not be had or the transaction is lost; nothing
    // may be written then.
    bool IsActive() const { return !done_ && !registry_.transactionLost_; }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    Registry& registry_;
    bool done_ = false;
  };
  // Who held the lock when the last write transaction could not begin for it.
  const std::optional<LockHolder>& RefusingLockHolder() const { return refusingHolder_; }

  // What a copy of the store's contents kept between operations is checked against: it
  // differs whenever the store may hold something else than when the copy was made,
  // through another connection's commit (SQLite's data_version) or a write of this one.
  // Taken inside a snapshot after its first read, it describes what the snapshot sees.
  // std::nullopt inside a write transaction, whose reads may yet be rolled back.
  struct ChangeStamp {
    uint64_t store = 0;  // this Registry among all opened in the process
    int otherCommits = 0;
    int64_t ownChanges = 0;
    bool operator==(const ChangeStamp&) const = default;
  };
  std::optional<ChangeStamp> CurrentChangeStamp();

  // Holds one read snapshot across several reads, so that one store operation takes
  // the file's lock once instead of once per lookup. No writes inside it; inside a
  // Transaction it does nothing.
  class ReadScope {
   public:
    explicit ReadScope(Registry& registry);
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

   private:
    Registry& registry_;
    bool began_ = false;
  };

  // The last SQLite error, for the one place that tells the user: its text, what it
  // means here, and SQLite's own (extended) result code.
  QString LastError() const { return lastError_; }
  StoreError LastErrorCode() const { return lastErrorCode_; }
  int LastSqliteCode() const { return lastSqliteCode_; }
  void ClearLastError() {
    lastError_.clear();
    lastErrorCode_ = StoreError::None;
    lastSqliteCode_ = 0;
  }

 private:
  struct DatabaseCloser {
    void operator()(sqlite3* db) const;
  };
  using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
  // The steps of Open (registry_open.cpp).
  struct OpenSteps;
  struct Statements;
  // What is remembered of the tree between operations (registry.cpp).
  struct KnownTree;
  // A key path checked and folded once for its whole walk (registry.cpp).
  class KeyPath;
  // Faults the tests put in (platform/registry_test_hooks.h).
  friend struct RegistryTestHooks;
  Registry(Database db, QString file);
  // SQLITE_OK, or the code of the first statement that could not be prepared.
  int PrepareStatements();
  static int OnBusy(void* registry, int count);
  bool Exec(const char* sql);
  void Begin(Atomicity atomicity, int lockWaitMs);
  bool CommitOutermost();
  bool EndOutermost(bool commit);
  void RollbackOutermost();
  std::optional<KeyId> ChildKey(KeyId parent, QByteArrayView folded);
  sqlite3_stmt* ListingStatement(qsizetype values);
  // Runs the value's SELECT and hands its row to read; std::nullopt without a row.
  template <typename Read>
  auto ReadValueRow(KeyId key, const ValueName& name, Read read)
      -> std::optional<decltype(read(static_cast<sqlite3_stmt*>(nullptr)))>;
  // The steps of OpenKey and CreateKey: from the longest path already known, each part
  // looked up in turn; the number of parts found, id the last one's key.
  qsizetype WalkKnownKeys(const KeyPath& path, bool lookUpLast, KeyId& id);
  // Under the write lock: inserts parts from `from` on below id; whether one was new.
  std::optional<KeyId> CreateMissingKeys(const KeyPath& path, qsizetype from, KeyId id,
                                         bool* created);
  // Drops what is remembered of the tree when another instance has committed.
  void SyncWithOtherInstances();
  void ForgetResolved();
  // Records the failure of what; rc is SQLite's code, 0 for the connection's last one.
  bool Fail(const char* what, int rc = 0);
  bool Writable();
  bool SetValue(KeyId key, const ValueName& name, RegistryValue::Type type, QStringView text,
                uint32_t number);

  Database db_;
  // Declared after db_, so every statement is finalised before the database closes.
  std::unique_ptr<Statements> st_;
  int transactionDepth_ = 0;
  // Nothing more may be written in the outermost transaction: its lock was not had,
  // SQLite rolled it back, or a write failed in an all-or-nothing one.
  bool transactionLost_ = false;
  bool allOrNothing_ = false;
  int lockWaitMs_ = -1;     // the bound of the wait under way, -1 for none
  int lockWaitCapMs_ = -1;  // RegistryTestHooks; -1 for none
  std::optional<LockHolder> refusingHolder_;
  bool writing_ = false;  // the outermost transaction holds the write lock
  const uint64_t serial_;
  // Write transactions ended, committed or not: with SQLite's count of changed rows,
  // this connection's side of CurrentChangeStamp.
  int64_t endedWrites_ = 0;
  std::function<bool(KeyId key, QStringView valueName)> writeFault_;  // RegistryTestHooks
  QString lastError_;
  StoreError lastErrorCode_ = StoreError::None;
  int lastSqliteCode_ = 0;
  QString file_;
  BusyHandler busyHandler_;
  int busyPatienceMs_ = 0;
  bool busyGivenUp_ = false;
  int64_t busySinceMs_ = 0;
  bool snapshotChecked_ = false;
  std::unique_ptr<KnownTree> known_;
};

// The store that SettingsStore works on; not owned. nullptr makes every store
// operation fail as the registry would when its key cannot be opened.
Registry* ActiveRegistry();
void SetActiveRegistry(Registry* registry);

}  // namespace quorlith
