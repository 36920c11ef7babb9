#pragma once
// A store with seed files put in its home, for the import tests.

#include <QByteArray>
#include <QString>

#include "store/seed_import.h"
#include "store/settings_store.h"
#include "unit/test_support.h"

namespace quorlith::test {

class SeedTest : public StoreTest {
 protected:
  void Put(SeedFamily family, const QByteArray& bytes) {
    WriteFileBytes(SeedFilePath(family), bytes);
  }
  bool Present(SeedFamily family) { return FileExists(SeedFilePath(family)); }
  // A string value, empty where the store has none.
  QString Str(const QString& key, const QString& value) {
    QString text;
    ReadString(key, value, text);
    return text;
  }
};

}  // namespace quorlith::test
