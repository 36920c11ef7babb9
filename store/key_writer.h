#pragma once
// Several values of one key written as a seed record's are: the key is opened (created
// with every missing key on its path) once for all of them instead of once per value,
// and each write sets and reads back its value as WriteString and WriteNumber do. The
// writes land together when Commit succeeds, or with the caller's transaction.

#include <QStringView>
#include <cstdint>
#include <optional>

#include "platform/registry.h"

namespace quorlith {

class KeyWriter {
 public:
  explicit KeyWriter(QStringView key);
  ~KeyWriter();
  KeyWriter(const KeyWriter&) = delete;
  KeyWriter& operator=(const KeyWriter&) = delete;

  // As WriteString: 0 on failure, 1 for the first write to a key this writer created,
  // else 2.
  int WriteString(QStringView valueName, QStringView text);
  int WriteString(const Registry::ValueName& valueName, QStringView text);
  void WriteNumber(QStringView valueName, uint32_t number);
  void WriteNumber(const Registry::ValueName& valueName, uint32_t number);
  bool Commit();

 private:
  Registry* registry_;
  std::optional<Registry::Transaction> transaction_;
  std::optional<Registry::KeyId> id_;
  bool created_ = false;
};

}  // namespace quorlith
