/*
 * Opens one key inside an outer transaction, then sets each value in a nested one and reads it
 * back. Without a store or a full path, neither key nor transaction exists: writes do nothing and
 * Commit returns false.
 */
#include "store/key_writer.h"

#include <utility>

#include "store/store_access.h"

namespace quorlith {

KeyWriter::KeyWriter(QStringView key) : registry_(ActiveRegistry()) {
  const std::optional<QString> path = FullPath(key);
  if (!registry_ || !path) return;
  transaction_.emplace(*registry_);
  Registry::Disposition disposition;
  id_ = registry_->CreateKey(*path, &disposition);
  created_ = disposition == Registry::Disposition::Created;
}

KeyWriter::~KeyWriter() = default;

int KeyWriter::WriteString(QStringView valueName, QStringView text) {
  return WriteString(Registry::ValueName(valueName), text);
}

int KeyWriter::WriteString(const Registry::ValueName& name, QStringView text) {
  if (!id_) return 0;
  // Nested in the writer's own, as WriteString nests in a caller's.
  Registry::Transaction transaction(*registry_);
  if (!registry_->SetString(*id_, name, text)) return 0;
  const bool readBack = StringReadsBack(*registry_, *id_, name);
  // Commit runs before readBack is tested, so a value that fails to read back is still committed
  // to the outer transaction although 0 is returned.
  if (!transaction.Commit() || !readBack) return 0;
  // Three successful string writes to a new key return 1, 2, 2; number writes leave created_
  // alone.
  return std::exchange(created_, false) ? 1 : 2;
}

void KeyWriter::WriteNumber(QStringView valueName, uint32_t number) {
  WriteNumber(Registry::ValueName(valueName), number);
}

void KeyWriter::WriteNumber(const Registry::ValueName& name, uint32_t number) {
  if (!id_) return;
  Registry::Transaction transaction(*registry_);
  SetNumberAndReadBack(*registry_, *id_, name, number);
  transaction.Commit();
}

bool KeyWriter::Commit() {
  return transaction_ && transaction_->Commit();
}

}  // namespace quorlith
