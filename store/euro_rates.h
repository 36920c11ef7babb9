#pragma once
// The euro reference rates that the euro area's central bank publishes every working
// day, as a user downloads them: its XML (a gesmes:Envelope whose Cube elements carry
// a time, then currency and rate) or its CSV ("Date, USD, JPY, ..." and a row per day).
// The files of several days (the 90-day and the whole history) are of the same kinds;
// their newest day is taken.

#include <QByteArray>
#include <QDate>
#include <QMap>
#include <QString>
#include <optional>

namespace quorlith {

struct EuroRates {
  QDate date;
  QMap<QString, double> perEuro;  // ISO 4217 code -> units of it for one euro
};

// Larger than the whole history in either form.
inline constexpr qint64 kMaxEuroRatesFileBytes = 64 << 20;

// The newest day's rates; std::nullopt and a sentence in *why (what the file is not,
// or where it is malformed) otherwise.
std::optional<EuroRates> ParseEuroRates(const QByteArray& bytes, QString* why);

}  // namespace quorlith
