#pragma once
// The reg_* requests: a look into the store, keys relative to its root.

#include <QJsonObject>
#include <QString>

namespace quorlith {

// op is one of "reg_get", "reg_set", "reg_keys", "reg_values", "reg_delete".
bool IsStoreRequest(const QString& op);
QJsonObject HandleStoreRequest(const QString& op, const QJsonObject& request);

}  // namespace quorlith
