// Opening a store file, step by step: its folder, the connection, a look at the header
// that tells a foreign or damaged file apart before anything is written, the settings,
// the tables of a new store, and the statements. A step that fails says why, and the
// file is left as it was.

#include <sqlite3.h>
#include <QDir>
#include <QFileInfo>

#include "platform/registry.h"
#include "platform/registry_sqlite.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Marks a file as one of our stores, so that a foreign database is never taken over.
constexpr int kApplicationId = 0x51524C54;
constexpr int kSchemaVersion = 1;

constexpr char kSchema[] =
    "CREATE TABLE IF NOT EXISTS keys("
    " id INTEGER PRIMARY KEY,"
    " parent INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " folded TEXT NOT NULL,"
    " UNIQUE(parent, folded));"
    "CREATE INDEX IF NOT EXISTS keys_in_order ON keys(parent, id);"
    "CREATE TABLE IF NOT EXISTS vals("
    " key INTEGER NOT NULL,"
    " folded TEXT NOT NULL,"
    " name TEXT NOT NULL,"
    " type INTEGER NOT NULL,"
    " data,"
    " UNIQUE(key, folded));";

}  // namespace

struct Registry::OpenSteps {
  // What the header says: negative where it could not be read.
  struct Header {
    int applicationId = -1;
    int tables = -1;
  };

  static std::unique_ptr<Registry> Run(const QString& file, BusyHandler onBusy, int patienceMs,
                                       OpenChecks checks, OpenFailure& why) {
    if (!MakeFolder(file, why) || !RefuseEmpty(file, checks, why)) return nullptr;
    Database db = Connect(file, why);
    if (!db) return nullptr;
    std::unique_ptr<Registry> registry(new Registry(std::move(db), file));
    registry->SetBusyHandler(std::move(onBusy), patienceMs);
    sqlite3* const connection = registry->db_.get();
    Header header;
    if (!RefuseReadOnly(connection, why) || !ReadHeader(connection, header, why) ||
        !IsOurs(header, why) ||
        (checks.quickCheckFirst && !IsSound(*registry, header, checks.checkedAhead, why)) ||
        !Configure(*registry, why))
      return nullptr;
    if (header.tables == 0 && !CreateTables(*registry, why)) return nullptr;
    if (!PrepareStatements(*registry, why)) return nullptr;
    return registry;
  }

  static bool MakeFolder(const QString& file, OpenFailure& why) {
    const QString folder = QFileInfo(file).absolutePath();
    if (QDir().mkpath(folder)) return true;
    why = {StoreError::CannotOpen, u"The folder %1 cannot be created."_s.arg(folder)};
    return false;
  }

  static std::unique_ptr<Registry> RunForReading(const QString& file, OpenFailure& why) {
    if (!QFileInfo(file).isFile()) {
      why = {StoreError::CannotOpen, u"There is no store file %1."_s.arg(file)};
      return nullptr;
    }
    Database db = Connect(file, why, SQLITE_OPEN_READONLY);
    if (!db) return nullptr;
    std::unique_ptr<Registry> registry(new Registry(std::move(db), file));
    sqlite3* const connection = registry->db_.get();
    Header header;
    if (!ReadHeader(connection, header, why)) return nullptr;
    // A new, empty file is ours only once it has been given its tables.
    if (header.applicationId != kApplicationId) {
      why = {StoreError::NotAStore, u"The file is not a Quorlith store."_s};
      return nullptr;
    }
    if (!registry->Exec("PRAGMA query_only=1") || !PrepareStatements(*registry, why)) {
      if (why.code == StoreError::None) why = LastFailure(*registry);
      return nullptr;
    }
    return registry;
  }

  // A file of no bytes that is there already is no store of ours: SQLite would take it
  // for a new database and fill it.
  static bool RefuseEmpty(const QString& file, OpenChecks checks, OpenFailure& why) {
    const QFileInfo info(file);
    if (checks.takeEmptyFile || !info.exists() || info.size() > 0) return true;
    why = {StoreError::NotAStore, u"The file is empty, so it holds no Quorlith store."_s};
    return false;
  }

  static bool IsSound(Registry& registry, const Header& header,
                      const std::optional<SoundFile>& checkedAhead, OpenFailure& why) {
    if (checkedAhead && FileIdentity(registry.file_) == checkedAhead) return true;
    QString detail;
    if (header.tables == 0 || registry.QuickCheck(&detail)) return true;
    why = {StoreError::Damaged, detail};
    return false;
  }

  static Database Connect(const QString& file, OpenFailure& why,
                          int mode = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(file).constData(), &raw,
                                   mode | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite hands out a connection even when it fails, to say why.
    Database db(raw);
    if (rc == SQLITE_OK) return db;
    why = {ErrorOf(rc), QString::fromUtf8(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)), rc};
    return nullptr;
  }

  // SQLite falls back to reading only when the file is write-protected; every setting
  // would then be lost without a word, so refuse it here.
  static bool RefuseReadOnly(sqlite3* db, OpenFailure& why) {
    if (sqlite3_db_readonly(db, "main") != 1) return true;
    why = {StoreError::ReadOnly, u"The file cannot be written (no permission to change it)."_s};
    return false;
  }

  static bool ReadHeader(sqlite3* db, Header& header, OpenFailure& why) {
    int rc = SQLITE_OK;
    if (const Statement st = Prepare(db, "PRAGMA application_id", 0, &rc);
        st && (rc = sqlite3_step(st.get())) == SQLITE_ROW)
      header.applicationId = sqlite3_column_int(st.get(), 0);
    if (header.applicationId >= 0) {
      if (const Statement st = Prepare(db, "SELECT count(*) FROM sqlite_master", 0, &rc);
          st && (rc = sqlite3_step(st.get())) == SQLITE_ROW)
        header.tables = sqlite3_column_int(st.get(), 0);
    }
    if (header.applicationId >= 0 && header.tables >= 0) return true;
    why = Damaged(db, rc);
    return false;
  }

  // Ours, or a new empty file that becomes ours.
  static bool IsOurs(const Header& header, OpenFailure& why) {
    if (header.applicationId == kApplicationId || (header.applicationId == 0 && header.tables == 0))
      return true;
    why = {StoreError::NotAStore, u"The file is not a Quorlith store."_s};
    return false;
  }

  // FULL makes every commit durable on return, not only safe against a crash.
  static bool Configure(Registry& registry, OpenFailure& why) {
    if (registry.Exec("PRAGMA journal_mode=WAL") && registry.Exec("PRAGMA synchronous=FULL"))
      return true;
    why = LastFailure(registry);
    return false;
  }

  static bool CreateTables(Registry& registry, OpenFailure& why) {
    const bool made =
        registry.Exec("BEGIN IMMEDIATE") && registry.Exec(kSchema) &&
        registry.Exec(
            QByteArray("PRAGMA user_version=" + QByteArray::number(kSchemaVersion)).constData()) &&
        registry.Exec(QByteArray("PRAGMA application_id=" + QByteArray::number(kApplicationId))
                          .constData()) &&
        registry.Exec("COMMIT");
    if (made) return true;
    why = LastFailure(registry);
    registry.Exec("ROLLBACK");
    return false;
  }

  static bool PrepareStatements(Registry& registry, OpenFailure& why) {
    const int rc = registry.PrepareStatements();
    if (rc == SQLITE_OK) return true;
    why = Damaged(registry.db_.get(), rc);
    return false;
  }

  static OpenFailure LastFailure(const Registry& registry) {
    return {registry.LastErrorCode(), registry.LastError(), registry.LastSqliteCode()};
  }

  static OpenFailure Damaged(sqlite3* db, int rc) {
    const StoreError error = ErrorOf(rc);
    return {error == StoreError::Other ? StoreError::Damaged : error,
            u"The file is not a Quorlith store or is damaged (%1)."_s.arg(
                QString::fromUtf8(sqlite3_errmsg(db))),
            rc};
  }
};

std::unique_ptr<Registry> Registry::Open(const QString& file, QString* error) {
  OpenFailure failure;
  std::unique_ptr<Registry> registry = Open(file, &failure);
  if (!registry && error) *error = failure.detail;
  return registry;
}

std::unique_ptr<Registry> Registry::Open(const QString& file, OpenFailure* failure,
                                         BusyHandler onBusy, int patienceMs) {
  return Open(file, failure, std::move(onBusy), patienceMs, OpenChecks{});
}

std::unique_ptr<Registry> Registry::Open(const QString& file, OpenFailure* failure,
                                         BusyHandler onBusy, int patienceMs, OpenChecks checks) {
  OpenFailure why;
  std::unique_ptr<Registry> registry =
      OpenSteps::Run(file, std::move(onBusy), patienceMs, checks, why);
  if (!registry && failure) *failure = why;
  return registry;
}

std::optional<Registry::SoundFile> Registry::CheckAhead(const QString& file) {
  const std::optional<SoundFile> identity = FileIdentity(file);
  if (!identity || QFileInfo(file).size() == 0) return std::nullopt;
  // As Open connects, so that closing leaves the file and its journals as Open's would;
  // never created, and a lock held elsewhere is not waited for.
  OpenFailure why;
  const Database db = OpenSteps::Connect(file, why, SQLITE_OPEN_READWRITE);
  if (!db) return std::nullopt;
  OpenSteps::Header header;
  if (!OpenSteps::ReadHeader(db.get(), header, why) || header.applicationId != kApplicationId ||
      header.tables <= 0 || !QuickCheckOf(db.get(), nullptr))
    return std::nullopt;
  return identity;
}

std::unique_ptr<Registry> Registry::OpenForReading(const QString& file, OpenFailure* failure) {
  OpenFailure why;
  std::unique_ptr<Registry> registry = OpenSteps::RunForReading(file, why);
  if (!registry && failure) *failure = why;
  return registry;
}

}  // namespace quorlith
