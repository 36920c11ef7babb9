#pragma once
// Reading the fields of one request, with the first problem kept as the answer's error.

#include <QJsonObject>
#include <QString>
#include <optional>

namespace quorlith {

class RequestFields {
 public:
  explicit RequestFields(const QJsonObject& request) : request_(request) {}

  bool Has(const char* name) const;
  // A whole number within [minimum, maximum].
  std::optional<qint64> Integer(const char* name, qint64 minimum = -(qint64(1) << 53),
                                qint64 maximum = qint64(1) << 53);
  std::optional<QString> Text(const char* name);

  bool Failed() const { return !error_.isEmpty(); }
  QString Error() const { return error_; }

 private:
  void Fail(const QString& error);

  const QJsonObject& request_;
  QString error_;
};

QJsonObject OkAnswer();
QJsonObject ErrorAnswer(const QString& error);

// "2026-07-15T05:00:00"; std::nullopt for anything else or a date that does not exist.
struct SystemTime;
std::optional<SystemTime> ParseMoment(const QString& text);

}  // namespace quorlith
