/*
 * Backs the fuzz targets with a process-wide store that FuzzStore builds on its first call, an
 * aborting check, three decoders for raw input and a recursive key listing.
 */
#include "fuzz_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/home.h"
#include "store/settings_store.h"

namespace quorlith::fuzz {

Registry& FuzzStore() {
  static std::unique_ptr<QTemporaryDir> home;
  static std::unique_ptr<Registry> registry;
  if (!registry) {
    const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                             ? QStringLiteral("/dev/shm/quorlith-fuzz-XXXXXX")
                             : QDir::tempPath() + QStringLiteral("/quorlith-fuzz-XXXXXX");
    home = std::make_unique<QTemporaryDir>(base);
    Require(home->isValid(), "a temporary home");
    SetHomeFolder(home->path());
    QString error;
    // In memory: the file layer is not what is fuzzed, and a million commits to disk
    // would take hours.
    registry = Registry::Open(QStringLiteral(":memory:"), &error);
    Require(registry != nullptr, "the store opens");
    SetActiveRegistry(registry.get());
    // Registered after both statics exist, so it runs before their destructors; the active pointer
    // is cleared first, then the store goes, then its folder.
    std::atexit([] {
      SetActiveRegistry(nullptr);
      registry.reset();
      home.reset();
    });
  }
  return *registry;
}

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

QString AsLatin1(const uint8_t* data, size_t size) {
  return QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString AsUtf8(const uint8_t* data, size_t size) {
  return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString AsUtf16(const uint8_t* data, size_t size) {
  QString text;
  // The low byte comes first: 0x41 0x00 gives U+0041. Testing i + 1 < size drops an odd last byte
  // and copes with size 0, where size - 1 would wrap.
  for (size_t i = 0; i + 1 < size; i += 2) text.append(QChar(char16_t(data[i] | data[i + 1] << 8)));
  return text;
}

QStringList KeysBelow(Registry& registry, const QString& key) {
  QStringList keys;
  const std::optional<Registry::KeyId> id = registry.OpenKey(StoreRoot() + key);
  if (!id) return keys;
  for (const QString& name : registry.SubKeyNames(*id)) {
    // An empty key is the root, whose children take no leading backslash; each child precedes its
    // own subkeys: A, A\B, C.
    const QString child = key.isEmpty() ? name : key + u'\\' + name;
    keys << child << KeysBelow(registry, child);
  }
  return keys;
}

}  // namespace quorlith::fuzz
