#include "store/settings_store.h"

#include <algorithm>

#include "platform/registry.h"

namespace quorlith {
namespace {

// The handheld builds the full path in a 1024-unit buffer.
constexpr qsizetype kMaxFullPath = kTextBufferUnits - 1;

std::optional<QString> FullPath(QStringView key) {
  QString path = StoreRoot() + key.toString();
  if (path.size() > kMaxFullPath) return std::nullopt;
  return path;
}

std::optional<Registry::KeyId> OpenForRead(QStringView key) {
  Registry* registry = ActiveRegistry();
  const std::optional<QString> path = FullPath(key);
  if (!registry || !path) return std::nullopt;
  return registry->OpenKey(*path);
}

}  // namespace

QString AsBuffer(QStringView text) {
  const qsizetype nul = text.indexOf(QChar(0));
  qsizetype kept = std::min(nul < 0 ? text.size() : nul, kMaxFullPath);
  // Half of a character of two units is no text, and no UTF-8 store holds it.
  if (kept > 0 && kept < text.size() && text[kept - 1].isHighSurrogate() &&
      text[kept].isLowSurrogate())
    --kept;
  return text.left(kept).toString();
}

StoreSnapshot::StoreSnapshot() {
  if (Registry* registry = ActiveRegistry()) scope_.emplace(*registry);
}

QString StoreRoot() {
  return QString::fromUtf16(kStoreRoot);
}

int WriteString(QStringView key, QStringView valueName, QStringView text) {
  Registry* registry = ActiveRegistry();
  const std::optional<QString> path = FullPath(key);
  if (!registry || !path) return 0;
  // One commit (and one sync to disk) for the key, the value and its read-back.
  Registry::Transaction transaction(*registry);
  Registry::Disposition disposition;
  const std::optional<Registry::KeyId> id = registry->CreateKey(*path, &disposition);
  if (!id || !registry->SetString(*id, valueName, text)) return 0;
  // The read-back goes into a 2048-byte buffer: a longer string does not fit.
  const std::optional<RegistryValue> back = registry->QueryValue(*id, valueName);
  if (!transaction.Commit() || !back || back->type != RegistryValue::Type::String ||
      back->text.size() > kMaxFullPath)
    return 0;
  return disposition == Registry::Disposition::Created ? 1 : 2;
}

int CreateKey(QStringView key) {
  Registry* registry = ActiveRegistry();
  const std::optional<QString> path = FullPath(key);
  if (!registry || !path) return 2;
  Registry::Disposition disposition;
  if (!registry->CreateKey(*path, &disposition)) return 2;
  return disposition == Registry::Disposition::Created ? 0 : 1;
}

void DeleteKey(QStringView key) {
  Registry* registry = ActiveRegistry();
  const std::optional<QString> path = FullPath(key);
  if (registry && path) registry->DeleteKey(*path);
}

void WriteNumber(QStringView key, QStringView valueName, uint32_t number) {
  Registry* registry = ActiveRegistry();
  const std::optional<QString> path = FullPath(key);
  if (!registry || !path) return;
  Registry::Transaction transaction(*registry);
  const std::optional<Registry::KeyId> id = registry->CreateKey(*path);
  if (id && registry->SetNumber(*id, valueName, number)) registry->QueryValue(*id, valueName);
  transaction.Commit();
}

void ReadString(QStringView key, QStringView valueName, QString& buffer) {
  if (!ActiveRegistry()) return;
  Registry::ReadScope scope(*ActiveRegistry());
  const std::optional<Registry::KeyId> id = OpenForRead(key);
  if (!id) return;
  const std::optional<RegistryValue> v = ActiveRegistry()->QueryValue(*id, valueName);
  if (v && v->type == RegistryValue::Type::String) buffer = AsBuffer(v->text);
}

void ReadNumber(QStringView key, QStringView valueName, uint32_t& number) {
  if (!ActiveRegistry()) return;
  Registry::ReadScope scope(*ActiveRegistry());
  const std::optional<Registry::KeyId> id = OpenForRead(key);
  if (!id) return;
  const std::optional<RegistryValue> v = ActiveRegistry()->QueryValue(*id, valueName);
  if (v && v->type == RegistryValue::Type::Number) number = v->number;
}

void ReadNumber(QStringView key, QStringView valueName, int& number) {
  uint32_t word = uint32_t(number);
  ReadNumber(key, valueName, word);
  number = int(word);
}

void EnumKey(QStringView key, int index, QString& nameBuffer) {
  if (!ActiveRegistry()) return;
  Registry::ReadScope scope(*ActiveRegistry());
  const std::optional<Registry::KeyId> id = OpenForRead(key);
  if (!id) return;
  const std::optional<QString> name = ActiveRegistry()->EnumKey(*id, index);
  if (name) nameBuffer = AsBuffer(*name);
}

QList<SubKeyString> ReadSubKeyStrings(QStringView key, QStringView valueName) {
  QList<SubKeyString> rows;
  if (!ActiveRegistry()) return rows;
  Registry::ReadScope scope(*ActiveRegistry());
  const std::optional<Registry::KeyId> id = OpenForRead(key);
  if (!id) return rows;
  const auto found = ActiveRegistry()->SubKeysWithValue(*id, valueName);
  rows.reserve(found.size());
  const qsizetype pathBeforeName = StoreRoot().size() + key.size() + 1;
  for (const auto& [stored, value] : found) {
    if (stored.contains(QChar(0)) || pathBeforeName + stored.size() > kMaxFullPath) {
      // A name its buffer cuts short leads the read elsewhere, as it would one by one.
      SubKeyString row{AsBuffer(stored), {}};
      ReadString(key.toString() + u'\\' + row.name, valueName, row.text);
      rows.append(std::move(row));
    } else {
      const bool text = value && value->type == RegistryValue::Type::String;
      rows.append({stored, text ? AsBuffer(value->text) : QString()});
    }
  }
  return rows;
}

bool KeyPathFits(QStringView key) {
  return FullPath(key).has_value();
}

uint32_t CountSubKeys(QStringView key) {
  if (!ActiveRegistry()) return 0;
  Registry::ReadScope scope(*ActiveRegistry());
  const std::optional<Registry::KeyId> id = OpenForRead(key);
  if (!id) return 0;
  return uint32_t(std::min<int64_t>(ActiveRegistry()->SubKeyCount(*id), UINT32_MAX));
}

}  // namespace quorlith
