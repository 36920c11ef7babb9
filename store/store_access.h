#pragma once
// How the store's own sources reach the registry: the full path every operation builds,
// and the read-back that follows each write. Not for use above the store.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

#include "platform/registry.h"

namespace quorlith {

// StoreRoot followed by key, std::nullopt when it does not fit the 1024-unit buffer.
std::optional<QString> FullPath(QStringView key);

// What follows a successful set: one read of the value into a 2048-byte buffer, which a
// longer string does not fit.
bool StringReadsBack(Registry& registry, Registry::KeyId id, const Registry::ValueName& name);
// Sets the number and reads it back; false when it could not be set.
bool SetNumberAndReadBack(Registry& registry, Registry::KeyId id, const Registry::ValueName& name,
                          uint32_t number);

}  // namespace quorlith
