#pragma once
// Faults a test puts into a registry, to see what its callers do with a failed write.
// For tests only; the program never sets them.

#include <QStringView>
#include <functional>

#include "platform/registry.h"

namespace quorlith {

struct RegistryTestHooks {
  // A value write for which the fault answers true fails as a full disk would.
  using WriteFault = std::function<bool(Registry::KeyId key, QStringView valueName)>;
  static void SetWriteFault(Registry& registry, WriteFault fault);
  // Lets the file grow by at most that many pages, as a nearly full disk would.
  static void LimitFileSize(Registry& registry, int extraPages);
  // A bounded wait for the write lock lasts at most ms, so that a test sees a refusal
  // under a held lock without sitting out the user's whole wait.
  static void ShortenLockWaits(Registry& registry, int ms);
};

}  // namespace quorlith
