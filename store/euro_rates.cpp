/*
 * Turns the bytes of a euro rates file, XML or CSV, into the rates of its newest day.
 * ParseEuroRates limits the size and picks the format by the first visible character; both parsers
 * then read day after day, keep the latest and leave through Fail at the first fault, so a damaged
 * older day rejects the whole file. Dates and rates go through the same two helpers in both
 * formats.
 */
#include "store/euro_rates.h"

#include <QList>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

constexpr QStringView kGesmes = u"http://www.gesmes.org/xml/2002-08-01";
constexpr QStringView kEuroFx = u"http://www.ecb.int/vocabulary/2002-08-01/eurofxref";
const QString kNotSuchFile = u"it is not a file of the euro reference rates"_s;

bool IsCurrencyCode(QStringView text) {
  if (text.size() != 3) return false;
  for (QChar c : text)
    if (c < u'A' || c > u'Z') return false;
  return true;
}

// A rate as the bank writes it: digits with an optional fraction, never a locale's.
std::optional<double> ParseRate(QStringView text) {
  // Signs, exponents and grouping are refused: "1.0823" passes, "-1", "1e3" and ".5" do not.
  static const QRegularExpression number(u"^[0-9]{1,12}(\\.[0-9]{1,12})?$"_s);
  if (!number.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const double rate = text.toLatin1().toDouble(&ok);
  // "0.00" matches the pattern and is stopped here, so a stored rate is above 0.
  if (!ok || !(rate > 0) || !std::isfinite(rate)) return std::nullopt;
  return rate;
}

// "2026-09-29", or "29 September 2026" as the CSV of one day writes it.
QDate ParseDay(QStringView text) {
  static const QRegularExpression iso(u"^([0-9]{4})-([0-9]{2})-([0-9]{2})$"_s);
  static const QRegularExpression spelled(u"^([0-9]{1,2}) ([A-Za-z]+) ([0-9]{4})$"_s);
  static const char16_t* const months[12] = {u"January",   u"February", u"March",    u"April",
                                             u"May",       u"June",     u"July",     u"August",
                                             u"September", u"October",  u"November", u"December"};
  // A day such as 2026-02-30 fits the pattern but gives an invalid QDate, the same answer as no
  // match; callers test isValid().
  if (const QRegularExpressionMatch m = iso.match(text); m.hasMatch())
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
  if (const QRegularExpressionMatch m = spelled.match(text); m.hasMatch()) {
    // "29 September 2026" matches at i = 8, which makes month 9.
    for (int i = 0; i < 12; ++i)
      if (m.capturedView(2).compare(QStringView(months[i]), Qt::CaseInsensitive) == 0)
        return QDate(m.captured(3).toInt(), i + 1, m.captured(1).toInt());
  }
  return {};
}

std::optional<EuroRates> Fail(QString* why, const QString& text) {
  if (why) *why = text;
  return std::nullopt;
}

std::optional<EuroRates> ParseXml(const QByteArray& bytes, QString* why) {
  // QXmlStreamReader resolves no external entity and fetches nothing.
  QXmlStreamReader xml(bytes);
  if (!xml.readNextStartElement() || xml.name() != u"Envelope" || xml.namespaceUri() != kGesmes)
    return Fail(why, kNotSuchFile + u" (its XML is no gesmes:Envelope)"_s);
  EuroRates newest;
  EuroRates day;
  // A day is complete only when the next one opens or the input ends, so keep runs at both points.
  // Of two equal dates the first stays.
  auto keep = [&] {
    if (day.date.isValid() && (!newest.date.isValid() || day.date > newest.date)) newest = day;
  };
  while (!xml.atEnd()) {
    xml.readNext();
    // A Cube with neither attribute, such as one that only wraps the days, passes through both
    // branches unused.
    if (!xml.isStartElement() || xml.name() != u"Cube" || xml.namespaceUri() != kEuroFx) continue;
    const QXmlStreamAttributes attributes = xml.attributes();
    const auto line = [&] { return u"line %1"_s.arg(xml.lineNumber()); };
    if (attributes.hasAttribute(u"time"_s)) {
      // Must come before day is overwritten, or the finished day would be lost.
      keep();
      day = EuroRates{ParseDay(attributes.value(u"time"_s)), {}};
      if (!day.date.isValid())
        return Fail(why,
                    u"%1: the day \"%2\" is no date"_s.arg(line(), attributes.value(u"time"_s)));
    } else if (attributes.hasAttribute(u"currency"_s)) {
      const QStringView code = attributes.value(u"currency"_s);
      const std::optional<double> rate = ParseRate(attributes.value(u"rate"_s));
      // day is invalid until a Cube with a time was read, so a rate ahead of the first one ends
      // here.
      if (!day.date.isValid()) return Fail(why, u"%1: a rate outside a day's Cube"_s.arg(line()));
      if (!IsCurrencyCode(code))
        return Fail(why, u"%1: \"%2\" is no currency code"_s.arg(line(), code));
      if (!rate)
        return Fail(why, u"%1: the rate of %2, \"%3\", is not a number above 0"_s.arg(
                             line(), code, attributes.value(u"rate"_s)));
      day.perEuro.insert(code.toString(), *rate);
    }
  }
  // A parse error also makes atEnd() true, so a file cut short leaves the loop like a whole one
  // and is told apart only here.
  if (xml.hasError())
    return Fail(
        why,
        u"its XML is malformed at line %1 (%2)"_s.arg(xml.lineNumber()).arg(xml.errorString()));
  keep();
  if (!newest.date.isValid()) return Fail(why, kNotSuchFile + u" (it holds no day)"_s);
  return newest;
}

std::optional<EuroRates> ParseCsv(const QByteArray& bytes, QString* why) {
  const QString text = QString::fromUtf8(bytes);
  // fromUtf8 puts this character in place of bytes that are not valid UTF-8, as binary data tends
  // to hold.
  if (text.contains(QChar::ReplacementCharacter))
    return Fail(why, kNotSuchFile + u" (it is not text)"_s);
  QList<QStringView> lines;
  // The lines, and later the fields, are views into text, which must outlive them.
  for (QStringView line : QStringView(text).split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    if (!line.trimmed().isEmpty()) lines << line;
  }
  auto fields = [](QStringView line) {
    QList<QStringView> out;
    for (QStringView f : line.split(u',')) out << f.trimmed();
    // Each line of the bank's files ends with a comma.
    if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    return out;
  };
  const QList<QStringView> header = lines.isEmpty() ? QList<QStringView>() : fields(lines[0]);
  if (header.size() < 2 || header[0] != u"Date")
    return Fail(why, kNotSuchFile + u" (its first line is not \"Date\" and currency codes)"_s);
  for (qsizetype i = 1; i < header.size(); ++i)
    if (!IsCurrencyCode(header[i]))
      return Fail(why, u"line 1: \"%1\" is no currency code"_s.arg(header[i]));
  EuroRates newest;
  for (qsizetype n = 1; n < lines.size(); ++n) {
    const QList<QStringView> row = fields(lines[n]);
    const QString where = u"line %1"_s.arg(n + 1);
    // Equal counts keep row[i] under the currency header[i] and inside the header's range.
    if (row.size() != header.size())
      return Fail(why, u"%1 has %2 fields, not the %3 of the first line"_s.arg(where)
                           .arg(row.size())
                           .arg(header.size()));
    EuroRates day{ParseDay(row[0]), {}};
    if (!day.date.isValid()) return Fail(why, u"%1: \"%2\" is no date"_s.arg(where, row[0]));
    for (qsizetype i = 1; i < row.size(); ++i) {
      // The history writes N/A for a day without a rate (a currency not yet or no
      // longer quoted).
      if (row[i] == u"N/A" || row[i].isEmpty()) continue;
      const std::optional<double> rate = ParseRate(row[i]);
      if (!rate)
        return Fail(why, u"%1: the rate of %2, \"%3\", is not a number above 0"_s.arg(
                             where, header[i], row[i]));
      day.perEuro.insert(header[i].toString(), *rate);
    }
    // Rows may come in any order.
    if (!newest.date.isValid() || day.date > newest.date) newest = day;
  }
  if (!newest.date.isValid()) return Fail(why, kNotSuchFile + u" (it holds no day)"_s);
  return newest;
}

}  // namespace

std::optional<EuroRates> ParseEuroRates(const QByteArray& bytes, QString* why) {
  if (bytes.size() > kMaxEuroRatesFileBytes)
    return Fail(why, kNotSuchFile + u" (it is far larger than one)"_s);
  QByteArrayView body(bytes);
  // The mark would make the first CSV field differ from "Date". The XML reader gets the untouched
  // bytes and handles it itself.
  if (body.startsWith("\xEF\xBB\xBF")) body = body.sliced(3);
  if (body.trimmed().startsWith('<')) return ParseXml(bytes, why);
  return ParseCsv(body.toByteArray(), why);
}

}  // namespace quorlith
