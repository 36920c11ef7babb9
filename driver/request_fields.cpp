/*
 * Reads typed fields from a JSON request and builds the answers. Integer and Text return nothing
 * for a missing or wrong field and note an error, of which the first is kept, so a handler can
 * read several fields in a row and test Failed() once. ParseMoment turns a strictly written
 * timestamp into a SystemTime.
 */
#include "driver/request_fields.h"

#include <QJsonValue>
#include <QRegularExpression>
#include <cmath>

#include "platform/clock.h"
#include "platform/numbers.h"

using namespace Qt::StringLiterals;

namespace quorlith {

bool RequestFields::Has(const char* name) const {
  return request_.contains(QLatin1StringView(name));
}

void RequestFields::Fail(const QString& error) {
  if (error_.isEmpty()) error_ = error;
}

std::optional<qint64> RequestFields::Integer(const char* name, qint64 minimum, qint64 maximum) {
  const QLatin1StringView key(name);
  const QJsonValue value = request_.value(key);
  if (value.isUndefined()) {
    Fail(u"missing field \"%1\""_s.arg(key));
    return std::nullopt;
  }
  const double number = value.toDouble(std::nan(""));
  // JSON numbers arrive as doubles: 3.0 passes, while 3.5 differs from its floor and is refused.
  // The range is tested before the cast, so the default limits keep the conversion within qint64.
  if (!value.isDouble() || std::floor(number) != number || number < double(minimum) ||
      number > double(maximum)) {
    Fail(u"field \"%1\" must be a whole number from %2 to %3"_s.arg(key).arg(minimum).arg(maximum));
    return std::nullopt;
  }
  return qint64(number);
}

std::optional<QString> RequestFields::Text(const char* name) {
  const QLatin1StringView key(name);
  const QJsonValue value = request_.value(key);
  if (value.isUndefined()) {
    Fail(u"missing field \"%1\""_s.arg(key));
    return std::nullopt;
  }
  if (!value.isString()) {
    Fail(u"field \"%1\" must be a string"_s.arg(key));
    return std::nullopt;
  }
  return value.toString();
}

QJsonObject OkAnswer() {
  return {{u"ok"_s, true}};
}

QJsonObject ErrorAnswer(const QString& error) {
  return {{u"ok"_s, false}, {u"error"_s, error}};
}

std::optional<SystemTime> ParseMoment(const QString& text) {
  static const QRegularExpression pattern(
      u"^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2}):([0-9]{2})$"_s);
  const QRegularExpressionMatch m = pattern.match(text);
  if (!m.hasMatch()) return std::nullopt;
  auto part = [&](int i) { return int(TextToLong(m.capturedView(i))); };
  SystemTime moment;
  // The pattern checks digits and separators, so 2026-02-30T00:00:00 matches it. Refusing such a
  // date is left to MakeSystemTime.
  if (!MakeSystemTime(part(1), part(2), part(3), part(4), part(5), part(6), &moment))
    return std::nullopt;
  return moment;
}

}  // namespace quorlith
