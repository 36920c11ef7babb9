/*
 * Each operation prefixes its key with StoreRoot, opens or creates that key in the active registry
 * and reads, writes or lists what it holds. Value reads take a read scope before they look the key
 * up, so the lookup and the query see one state of the store, and they assign to the caller's
 * variable only on a value of the right type. Value writes run in a transaction, which also covers
 * the read-back after the set. Strings leaving the store go through the AsBuffer cut, and
 * ForEachSubKeyUtf8 reproduces those cuts while listing many subkeys at once.
 */
#include "store/settings_store.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/registry.h"
#include "store/store_access.h"

namespace quorlith {
namespace {

// The handheld builds the full path in a 1024-unit buffer.
constexpr qsizetype kMaxFullPath = kTextBufferUnits - 1;

// The arrays in ForEachSubKeyUtf8 have the registry's size while its callers are promised
// kMaxSubKeyStrings, so the two limits must move together.
static_assert(kMaxSubKeyStrings == Registry::kMaxListedValues);

}  // namespace

std::optional<QString> FullPath(QStringView key) {
  QString path = StoreRoot() + key.toString();
  // Counts root and key together: the root is 23 units, so a key of 1000 still fits and one of
  // 1001 is refused.
  if (path.size() > kMaxFullPath) return std::nullopt;
  return path;
}

bool StringReadsBack(Registry& registry, Registry::KeyId id, const Registry::ValueName& name) {
  const std::optional<Registry::ReadBack> back = registry.ReadValueBack(id, name, kMaxFullPath);
  return back && back->type == RegistryValue::Type::String && back->fits;
}

bool SetNumberAndReadBack(Registry& registry, Registry::KeyId id, const Registry::ValueName& name,
                          uint32_t number) {
  if (!registry.SetNumber(id, name, number)) return false;
  registry.ReadValueBack(id, name, 0);
  return true;
}

namespace {

std::optional<Registry::KeyId> OpenForRead(QStringView key) {
  Registry* registry = ActiveRegistry();
  const std::optional<QString> path = FullPath(key);
  if (!registry || !path) return std::nullopt;
  return registry->OpenKey(*path);
}

}  // namespace

QString AsBuffer(QStringView text) {
  const qsizetype nul = text.indexOf(QChar(0));
  // A pair straddling the limit is dropped whole: with a high surrogate at index 1022 and its low
  // one at 1023, kept falls from 1023 to 1022.
  qsizetype kept = std::min(nul < 0 ? text.size() : nul, kMaxFullPath);
  // Half of a character of two units is no text, and no UTF-8 store holds it.
  if (kept > 0 && kept < text.size() && text[kept - 1].isHighSurrogate() &&
      text[kept].isLowSurrogate())
    --kept;
  return text.left(kept).toString();
}

namespace {

// AsBuffer of a text read from the store: nearly always the text itself, kept without
// a copy.
QString StoredAsBuffer(QString text) {
  if (text.size() <= kMaxFullPath && !text.contains(QChar(0))) return text;
  return AsBuffer(text);
}

}  // namespace

struct StoreSnapshot::Scope {
  explicit Scope(Registry& registry) : read(registry) {}
  Registry::ReadScope read;
};

StoreSnapshot::StoreSnapshot() {
  if (Registry* registry = ActiveRegistry()) scope_ = std::make_unique<Scope>(*registry);
}

StoreSnapshot::~StoreSnapshot() = default;

QString StoreRoot() {
  // Made once: every store operation puts it before its key.
  static const QString root = QString::fromUtf16(kStoreRoot);
  return root;
}

int WriteString(QStringView key, QStringView valueName, QStringView text) {
  Registry* registry = ActiveRegistry();
  const std::optional<QString> path = FullPath(key);
  if (!registry || !path) return 0;
  // One commit (and one sync to disk) for the key, the value and its read-back.
  Registry::Transaction transaction(*registry);
  Registry::Disposition disposition;
  const std::optional<Registry::KeyId> id = registry->CreateKey(*path, &disposition);
  const Registry::ValueName name(valueName);
  if (!id || !registry->SetString(*id, name, text)) return 0;
  const bool readBack = StringReadsBack(*registry, *id, name);
  // Commit is evaluated first, so a text that was set but is too long to read back is still
  // committed, though the caller gets 0.
  if (!transaction.Commit() || !readBack) return 0;
  return disposition == Registry::Disposition::Created ? 1 : 2;
}

// The codes differ from WriteString's: 0 is a new key here but a failure there, and failure here
// is 2.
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

bool WriteNumber(QStringView key, QStringView valueName, uint32_t number) {
  Registry* registry = ActiveRegistry();
  const std::optional<QString> path = FullPath(key);
  if (!registry || !path) return false;
  Registry::Transaction transaction(*registry);
  const std::optional<Registry::KeyId> id = registry->CreateKey(*path);
  const bool set =
      id && SetNumberAndReadBack(*registry, *id, Registry::ValueName(valueName), number);
  // Commit stands on the left so that it runs even after a failed set; true needs both to succeed.
  return transaction.Commit() && set;
}

void ReadString(QStringView key, QStringView valueName, QString& buffer) {
  if (!ActiveRegistry()) return;
  Registry::ReadScope scope(*ActiveRegistry());
  const std::optional<Registry::KeyId> id = OpenForRead(key);
  if (!id) return;
  const std::optional<RegistryValue> v = ActiveRegistry()->QueryValue(*id, valueName);
  if (v && v->type == RegistryValue::Type::String) buffer = StoredAsBuffer(v->text);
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
  // Starts from the caller's number so that a missing value leaves it as it was: a preset of -60
  // becomes 4294967236 and converts back to -60.
  uint32_t word = uint32_t(number);
  ReadNumber(key, valueName, word);
  number = int(word);
}

KeyValues::KeyValues(QStringView key) {
  // snapshot_ is declared before key_, so its read scope is already open when the key is looked
  // up. A key_ that is set also proves that a registry was active, which the reads below rely on
  // without asking again; it must stay active while this object lives.
  if (ActiveRegistry()) key_ = OpenForRead(key);
}

KeyValues::~KeyValues() = default;

void KeyValues::ReadString(QStringView valueName, QString& buffer) const {
  if (!key_) return;
  const std::optional<RegistryValue> v = ActiveRegistry()->QueryValue(*key_, valueName);
  if (v && v->type == RegistryValue::Type::String) buffer = StoredAsBuffer(v->text);
}

void KeyValues::ReadNumber(QStringView valueName, uint32_t& number) const {
  if (!key_) return;
  const std::optional<RegistryValue> v = ActiveRegistry()->QueryValue(*key_, valueName);
  if (v && v->type == RegistryValue::Type::Number) number = v->number;
}

void KeyValues::ReadNumber(QStringView valueName, int& number) const {
  uint32_t word = uint32_t(number);
  ReadNumber(valueName, word);
  number = int(word);
}

void EnumKey(QStringView key, int index, QString& nameBuffer) {
  if (!ActiveRegistry()) return;
  Registry::ReadScope scope(*ActiveRegistry());
  const std::optional<Registry::KeyId> id = OpenForRead(key);
  if (!id) return;
  const std::optional<QString> name = ActiveRegistry()->EnumKey(*id, index);
  // Without a name at this index the buffer keeps its old content, so a caller that loops can
  // preset it to empty to see the end.
  if (name) nameBuffer = StoredAsBuffer(*name);
}

std::optional<uint32_t> QueryNumber(QStringView key, QStringView valueName) {
  if (!ActiveRegistry()) return std::nullopt;
  Registry::ReadScope scope(*ActiveRegistry());
  const std::optional<Registry::KeyId> id = OpenForRead(key);
  if (!id) return std::nullopt;
  const std::optional<RegistryValue> v = ActiveRegistry()->QueryValue(*id, valueName);
  if (!v || v->type != RegistryValue::Type::Number) return std::nullopt;
  return v->number;
}

bool KeyExists(QStringView key) {
  return ActiveRegistry() && OpenForRead(key).has_value();
}

namespace {

// Whether a text read from the store is all its buffer receives: no NUL, and at most
// units UTF-16 units, which no UTF-8 text has more of than bytes. Said from the bytes,
// so a text that only looks long is measured again once decoded.
bool FitsAsRead(QByteArrayView utf8, qsizetype units) {
  // 600 two-byte letters take 1200 bytes and fail this test for 1023 units, though they decode to
  // 600. The empty check keeps a null data pointer away from memchr.
  return utf8.size() <= units &&
         (utf8.isEmpty() || !std::memchr(utf8.data(), 0, size_t(utf8.size())));
}

}  // namespace

void ForEachSubKeyUtf8(QStringView key, std::initializer_list<QStringView> valueNames,
                       int64_t limit, const SubKeyUtf8Visitor& visit) {
  Registry* registry = ActiveRegistry();
  // A limit of 0 lists nothing, while a negative one is passed on below as -1 for no limit.
  if (!registry || limit == 0) return;
  const Registry::ReadScope scope(*registry);
  const std::optional<Registry::KeyId> id = OpenForRead(key);
  if (!id) return;
  const std::span<const QStringView> names(valueNames.begin(), valueNames.size());
  // The 1 is the backslash between key and name. For TimeZones this is 23 + 9 + 1 = 33, which
  // leaves 990 units for a name.
  const qsizetype pathBeforeName = StoreRoot().size() + key.size() + 1;
  std::array<QByteArrayView, Registry::kMaxListedValues> texts;
  // What a buffer makes of a name or text that it cuts, in UTF-8 again.
  std::array<QByteArray, Registry::kMaxListedValues> cut;
  QByteArray cutName;
  registry->VisitSubKeys(
      *id, names, limit < 0 ? -1 : limit,
      [&](QByteArrayView stored, std::span<const std::optional<Registry::ListedValue>> values) {
        const std::span<const QByteArrayView> row(texts.data(), names.size());
        if (!FitsAsRead(stored, kMaxFullPath - pathBeforeName)) {
          const QString whole = QString::fromUtf8(stored);
          if (whole.contains(QChar(0)) || pathBeforeName + whole.size() > kMaxFullPath) {
            // AsBuffer looks at the name alone: below TimeZones a name of 1000 units stays whole,
            // but its path of 1033 is refused by FullPath, so its texts come out empty.
            const QString name = AsBuffer(whole);
            // The cut name leads the reads elsewhere, as they would one by one: through the
            // store again, one read a value, since the listing read the uncut key's values.
            for (size_t v = 0; v < names.size(); ++v) {
              QString text;
              ReadString(key.toString() + u'\\' + name, names[v], text);
              // cut owns the bytes that the view in texts points at, so it must be filled first
              // and left alone until visit returns.
              cut[v] = text.toUtf8();
              texts[v] = cut[v];
            }
            cutName = name.toUtf8();
            return visit(cutName, row);
          }
        }
        for (size_t v = 0; v < names.size(); ++v) {
          const std::optional<Registry::ListedValue>& value = values[v];
          // The slots outlast the row, so without this reset a missing value or a number would
          // show the previous subkey's text.
          texts[v] = {};
          if (!value || value->type != RegistryValue::Type::String) continue;
          texts[v] = value->utf8;
          if (FitsAsRead(value->utf8, kMaxFullPath)) continue;
          const QString whole = QString::fromUtf8(value->utf8);
          const QString held = StoredAsBuffer(whole);
          // StoredAsBuffer can only shorten, so equal sizes mean nothing was cut and the view of
          // the stored bytes may stay.
          if (held.size() == whole.size()) continue;
          cut[v] = held.toUtf8();
          texts[v] = cut[v];
        }
        visit(stored, row);
      });
}

QList<SubKeyStrings> ReadSubKeyStrings(QStringView key,
                                       std::initializer_list<QStringView> valueNames,
                                       int64_t limit) {
  QList<SubKeyStrings> rows;
  ForEachSubKeyUtf8(key, valueNames, limit,
                    [&](QByteArrayView name, std::span<const QByteArrayView> utf8) {
                      QStringList texts;
                      texts.reserve(qsizetype(utf8.size()));
                      for (const QByteArrayView text : utf8) texts.append(QString::fromUtf8(text));
                      rows.append({QString::fromUtf8(name), std::move(texts)});
                    });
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
  // The 64-bit count is capped, since a plain cast would wrap: 4294967296 would become 0.
  return uint32_t(std::min<int64_t>(ActiveRegistry()->SubKeyCount(*id), UINT32_MAX));
}

}  // namespace quorlith
