#pragma once
// What the registry's own sources share of SQLite: an owner for each prepared statement,
// and what a result code means to the one place that tells the user. Not for use
// outside platform/registry*.cpp.

#include <sqlite3.h>
#include <memory>

#include "platform/registry.h"

namespace quorlith {

struct StatementFinalizer {
  void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
// A prepared statement, finalised when its owner goes.
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// Prepares sql on db; empty when it cannot be prepared, *rc then saying why.
Statement Prepare(sqlite3* db, const char* sql, unsigned flags = 0, int* rc = nullptr);

Registry::StoreError ErrorOf(int rc);

// SQLite's quick check of db: true when it says "ok", else *detail says what it found.
bool QuickCheckOf(sqlite3* db, QString* detail);

}  // namespace quorlith
