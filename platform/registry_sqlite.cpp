/*
 * Wraps SQLite's C handles and result codes for the registry: prepared statements come back owned,
 * and codes become the kinds of error callers tell apart.
 */
#include "platform/registry_sqlite.h"

namespace quorlith {

void Registry::DatabaseCloser::operator()(sqlite3* db) const {
  // SQLite refuses with SQLITE_BUSY and leaves the connection open while a statement is still
  // unfinalised.
  sqlite3_close(db);
}

Statement Prepare(sqlite3* db, const char* sql, unsigned flags, int* rc) {
  sqlite3_stmt* st = nullptr;
  const int prepared = sqlite3_prepare_v3(db, sql, -1, flags, &st, nullptr);
  if (rc) *rc = prepared;
  if (prepared != SQLITE_OK) {
    sqlite3_finalize(st);
    return nullptr;
  }
  return Statement(st);
}

Registry::StoreError ErrorOf(int rc) {
  // The low byte is the primary code, so extended codes share its case: SQLITE_BUSY_SNAPSHOT, 517,
  // masks to 5, SQLITE_BUSY.
  switch (rc & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
      return Registry::StoreError::None;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Registry::StoreError::Busy;
    case SQLITE_FULL:
      return Registry::StoreError::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return Registry::StoreError::ReadOnly;
    case SQLITE_CORRUPT:
      return Registry::StoreError::Damaged;
    case SQLITE_NOTADB:
      return Registry::StoreError::NotAStore;
    case SQLITE_CANTOPEN:
      return Registry::StoreError::CannotOpen;
    default:
      return Registry::StoreError::Other;
  }
}

}  // namespace quorlith
