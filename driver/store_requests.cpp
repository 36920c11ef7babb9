/*
 * Answers the reg_ requests on the settings store. HandleStoreRequest wraps the request in one
 * RequestFields and passes it to a handler that reads its fields, acts and returns the complete
 * answer. Reads go straight to the active registry below StoreRoot(), while writes and deletes use
 * the store's functions and are checked before ok is answered. A missing key or value is not an
 * error when read.
 */
#include "driver/store_requests.h"

#include <QJsonArray>
#include <optional>

#include "driver/request_fields.h"
#include "platform/registry.h"
#include "store/settings_store.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// No active registry and a key that cannot be opened give the same empty result. The key is
// appended to StoreRoot() as it is, without a separator added.
std::optional<Registry::KeyId> OpenStoreKey(const QString& key) {
  Registry* registry = ActiveRegistry();
  if (!registry) return std::nullopt;
  return registry->OpenKey(StoreRoot() + key);
}

QJsonObject ValueJson(const std::optional<RegistryValue>& value) {
  // The type "none" lets a client tell a missing value from an empty string.
  if (!value) return {{u"type"_s, u"none"_s}, {u"data"_s, QJsonValue::Null}};
  if (value->type == RegistryValue::Type::String)
    return {{u"type"_s, u"string"_s}, {u"data"_s, value->text}};
  return {{u"type"_s, u"number"_s}, {u"data"_s, double(value->number)}};
}

std::optional<RegistryValue> Query(const QString& key, const QString& name) {
  const std::optional<Registry::KeyId> id = OpenStoreKey(key);
  if (!id) return std::nullopt;
  return ActiveRegistry()->QueryValue(*id, name);
}

QJsonObject Get(RequestFields& fields) {
  const std::optional<QString> key = fields.Text("key");
  const std::optional<QString> name = fields.Text("value");
  if (fields.Failed()) return ErrorAnswer(fields.Error());
  QJsonObject answer = ValueJson(Query(*key, *name));
  answer[u"ok"_s] = true;
  return answer;
}

QJsonObject Set(RequestFields& fields) {
  const std::optional<QString> key = fields.Text("key");
  const std::optional<QString> name = fields.Text("value");
  const std::optional<QString> type = fields.Text("type");
  if (fields.Failed()) return ErrorAnswer(fields.Error());
  if (*type == u"string") {
    const std::optional<QString> data = fields.Text("data");
    if (!data) return ErrorAnswer(fields.Error());
    // A result of 0 from WriteString counts as a failed write.
    if (WriteString(*key, *name, *data) == 0)
      return ErrorAnswer(u"the store did not take the write"_s);
    return OkAnswer();
  }
  if (*type == u"number") {
    // Signed numbers keep their 32-bit pattern.
    const std::optional<qint64> data = fields.Integer("data", INT32_MIN, UINT32_MAX);
    if (!data) return ErrorAnswer(fields.Error());
    // -1 becomes 4294967295 here, so sending either number stores the same value.
    const uint32_t number = uint32_t(*data);
    WriteNumber(*key, *name, number);
    // The write is confirmed by reading it back. The type is compared too, so an older string
    // under the same name does not pass for success.
    const std::optional<RegistryValue> stored = Query(*key, *name);
    if (!stored || stored->type != RegistryValue::Type::Number || stored->number != number)
      return ErrorAnswer(u"the store did not take the write"_s);
    return OkAnswer();
  }
  return ErrorAnswer(u"field \"type\" must be \"string\" or \"number\""_s);
}

QJsonObject Keys(RequestFields& fields) {
  const std::optional<QString> key = fields.Text("key");
  if (!key) return ErrorAnswer(fields.Error());
  QJsonArray keys;
  // A key that cannot be opened yields an empty list, the same answer as for a key without
  // subkeys.
  if (const std::optional<Registry::KeyId> id = OpenStoreKey(*key))
    for (const QString& name : ActiveRegistry()->SubKeyNames(*id)) keys.append(name);
  return {{u"ok"_s, true}, {u"keys"_s, keys}};
}

QJsonObject Values(RequestFields& fields) {
  const std::optional<QString> key = fields.Text("key");
  if (!key) return ErrorAnswer(fields.Error());
  QJsonObject values;
  if (const std::optional<Registry::KeyId> id = OpenStoreKey(*key))
    for (const auto& [name, value] : ActiveRegistry()->Values(*id)) values[name] = ValueJson(value);
  return {{u"ok"_s, true}, {u"values"_s, values}};
}

QJsonObject Delete(RequestFields& fields) {
  const std::optional<QString> key = fields.Text("key");
  if (!key) return ErrorAnswer(fields.Error());
  DeleteKey(*key);
  // With an empty key this would open StoreRoot() itself, so a root that still exists is not
  // reported as a failure.
  if (!key->isEmpty() && OpenStoreKey(*key))
    return ErrorAnswer(u"the store did not delete the key"_s);
  return OkAnswer();
}

}  // namespace

bool IsStoreRequest(const QString& op) {
  return op == u"reg_get" || op == u"reg_set" || op == u"reg_keys" || op == u"reg_values" ||
         op == u"reg_delete";
}

QJsonObject HandleStoreRequest(const QString& op, const QJsonObject& request) {
  RequestFields fields(request);
  if (op == u"reg_get") return Get(fields);
  if (op == u"reg_set") return Set(fields);
  if (op == u"reg_keys") return Keys(fields);
  if (op == u"reg_values") return Values(fields);
  // Any op not matched above ends in a delete, so callers must ask IsStoreRequest first, and a new
  // op has to be added in both functions.
  return Delete(fields);
}

}  // namespace quorlith
