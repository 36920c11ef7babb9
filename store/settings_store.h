#pragma once
// The seven store operations. Each takes a key path relative to StoreRoot, opens the
// key (creating it for the writes), does one thing and releases it again; nothing is
// cached between calls. Reads leave the caller's preset in place when the key or the
// value is missing. Strings read back are cut to 1023 UTF-16 units, as the handheld's
// 1024-unit buffers hold.

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>

namespace quorlith {

inline constexpr char16_t kStoreRoot[] = u"Software\\Orvane\\Travel\\";
QString StoreRoot();

inline constexpr int kTextBufferUnits = 1024;  // every string buffer; 1023 characters

// What a 1024-unit buffer receives of a text, a stored string or a control's: up to its
// first NUL, at most 1023 units, and never the first half of a character of two units.
QString AsBuffer(QStringView text);

// 0 on failure, 1 if this call created the key, 2 if it existed already.
int WriteString(QStringView key, QStringView valueName, QStringView text);
// 0 if the key was newly created, 1 if it existed already, 2 on failure.
int CreateKey(QStringView key);
void DeleteKey(QStringView key);
// Whether the number was stored; the handheld's callers do not ask.
bool WriteNumber(QStringView key, QStringView valueName, uint32_t number);
void ReadString(QStringView key, QStringView valueName, QString& buffer);
void ReadNumber(QStringView key, QStringView valueName, uint32_t& number);
// For callers that keep small signed quantities in the 32-bit word.
void ReadNumber(QStringView key, QStringView valueName, int& number);
void EnumKey(QStringView key, int index, QString& nameBuffer);

// For callers that must tell a failed read from a stored value: the number, or
// std::nullopt when the key or the value is missing or holds a string.
std::optional<uint32_t> QueryNumber(QStringView key, QStringView valueName);
// Whether the key exists, asked without creating it (CreateKey would answer too, but
// leave the key behind).
bool KeyExists(QStringView key);

// EnumKey of the indices 0 to limit - 1 in turn (every index without a limit), each name
// with ReadString(key + "\\" + name, valueName) of each value name into an empty buffer:
// the same names and texts, read in one statement, as UTF-8, for a caller that builds its
// own text from them (platform/utf8_text.h) without a string per value on the way. The
// views handed to visit, name and texts, are valid only until that call of visit returns:
// copy what is kept. A value that is no string is empty. Nothing when the key is missing.
// At most kMaxSubKeyStrings value names.
// A subkey name that the path buffer cuts short (or that holds a NUL) comes as the buffer
// cuts it, and its texts are read under the cut name, as the reads one by one would: from
// the key that name names, or empty where there is none.
inline constexpr qsizetype kMaxSubKeyStrings = 4;
using SubKeyUtf8Visitor =
    std::function<void(QByteArrayView name, std::span<const QByteArrayView> texts)>;
void ForEachSubKeyUtf8(QStringView key, std::initializer_list<QStringView> valueNames,
                       int64_t limit, const SubKeyUtf8Visitor& visit);
// The same as a list of strings.
struct SubKeyStrings {
  QString name;
  QStringList texts;  // one per value name
};
QList<SubKeyStrings> ReadSubKeyStrings(QStringView key,
                                       std::initializer_list<QStringView> valueNames,
                                       int64_t limit = -1);

// Whether the key's full path fits the 1024-unit buffer every operation builds it in.
bool KeyPathFits(QStringView key);

// How many subkeys the key has (0 when it is missing): what caps a loop over a count
// read from the store, which may be anything.
uint32_t CountSubKeys(QStringView key);

// Reads made while it lives see one snapshot of the store and take the file's lock once,
// which makes a long list of reads several times faster. No writes while it lives.
class StoreSnapshot {
 public:
  StoreSnapshot();
  ~StoreSnapshot();
  StoreSnapshot(const StoreSnapshot&) = delete;
  StoreSnapshot& operator=(const StoreSnapshot&) = delete;

 private:
  struct Scope;
  std::unique_ptr<Scope> scope_;
};

// One key looked up once for several reads of its values, all of one snapshot of the
// store: each read gives what ReadString or ReadNumber of the key would give (nothing
// when the key or the value is missing or holds the other type). No writes while it
// lives.
class KeyValues {
 public:
  explicit KeyValues(QStringView key);
  ~KeyValues();
  KeyValues(const KeyValues&) = delete;
  KeyValues& operator=(const KeyValues&) = delete;
  void ReadString(QStringView valueName, QString& buffer) const;
  void ReadNumber(QStringView valueName, uint32_t& number) const;
  void ReadNumber(QStringView valueName, int& number) const;

 private:
  StoreSnapshot snapshot_;
  std::optional<int64_t> key_;
};

}  // namespace quorlith
