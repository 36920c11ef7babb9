// Key paths and handheld file paths of any text through the store: whatever the path,
// a key holds no backslash in its name, what is written reads back, a deleted key is
// gone with its subtree, and no handheld path leaves <home>.

#include <QDir>
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "platform/home.h"
#include "store/settings_store.h"

using namespace quorlith;

namespace {

// The parts a key path names below the root: split at single backslashes, a trailing
// one ignored, each a name a key can have. The empty path names the root itself.
std::optional<QStringList> PathParts(const QString& path) {
  if (path.isEmpty()) return QStringList();
  QStringList parts = path.split(u'\\');
  if (parts.last().isEmpty()) parts.removeLast();
  if (parts.isEmpty()) return std::nullopt;
  for (const QString& part : parts)
    if (!Registry::CanNameKey(part)) return std::nullopt;
  return parts;
}

void CheckKeyPath(Registry& registry, const QString& key) {
  const std::optional<QStringList> parts = PathParts(key);
  const bool fits = KeyPathFits(key);
  const int written = WriteString(key, u"Value", u"text");
  fuzz::Require((written != 0) == (parts.has_value() && fits), "a write lands where it may");
  QString back = QStringLiteral("preset");
  ReadString(key, u"VALUE", back);
  fuzz::Require(back == (written ? QStringLiteral("text") : QStringLiteral("preset")),
                "what is written reads back");
  if (!written) return;
  fuzz::Require(CreateKey(key) == 1, "a written key exists");

  // Every part is a key of its own, named as written: the first few and the last are
  // looked for in their parent's list (all of a deep path would cost the fuzzer its pace).
  QString walked;
  for (qsizetype depth = 0; depth < parts->size(); ++depth) {
    const QString& part = (*parts)[depth];
    QString name;
    const QString parent = walked;
    walked = walked.isEmpty() ? part : walked + u'\\' + part;
    if (depth >= 8 && depth + 1 < parts->size()) continue;
    bool listed = false;
    for (int i = 0; i < 1000; ++i) {
      name.clear();
      EnumKey(parent, i, name);
      if (name.isEmpty()) break;
      fuzz::Require(!name.contains(u'\\'), "no key name holds a backslash");
      listed = listed || name == part;
    }
    fuzz::Require(listed, "each part is listed below its parent");
  }
  if (parts->isEmpty()) return;
  DeleteKey(parts->first());
  fuzz::Require(!registry.OpenKey(StoreRoot() + key).has_value(), "deleted with its subtree");
}

void CheckDevicePath(const QString& handheld) {
  const QString path = DevicePath(handheld);
  if (path.isEmpty()) return;
  const QString home = HomeFolder();
  fuzz::Require(path.startsWith(home + u'/'), "inside <home>");
  fuzz::Require(QDir::cleanPath(path) == path, "no . or .. left to climb out");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Registry& registry = fuzz::FuzzStore();
  for (const QString& text : {fuzz::AsUtf8(data, size), fuzz::AsUtf16(data, size)}) {
    CheckKeyPath(registry, text.left(1100));
    CheckDevicePath(text);
  }
  return 0;
}
