#include "store/seed_import.h"

#include <QFile>
#include <QList>
#include <climits>

#include "platform/home.h"
#include "platform/message.h"
#include "platform/numbers.h"
#include "platform/registry.h"
#include "store/seed_text.h"
#include "store/settings_store.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

enum class Kind { String, Number };

struct Field {
  const char16_t* valueName;
  Kind kind;
  char16_t endsAt;  // 0: the end of the line
};

struct SeedFormat {
  const char16_t* handheldPath;
  const char16_t* family;
  char16_t nameEndsAt;
  QList<Field> fields;
};

const SeedFormat& Format(SeedFamily family) {
  static const SeedFormat phone{u"\\windows\\OrvanePhone.txt",
                                u"Countries",
                                u',',
                                {{u"Visa", Kind::String, u','},
                                 {u"Master", Kind::String, u','},
                                 {u"IDD", Kind::String, u','},
                                 {u"NDD", Kind::String, u','},
                                 {u"Currency", Kind::String, u','},
                                 {u"Rate", Kind::String, 0}}};
  static const SeedFormat cities{u"\\windows\\OrvaneCities.txt",
                                 u"Cities",
                                 u'[',
                                 {{u"Country", Kind::String, u']'},
                                  {u"Longitude", Kind::String, u','},
                                  {u"Latitude", Kind::String, u','},
                                  {u"Timezone", Kind::Number, u','},
                                  {u"Code", Kind::String, u','},
                                  {u"Areacode", Kind::String, u','},
                                  {u"Airportcode", Kind::String, 0}}};
  static const SeedFormat zones{u"\\windows\\OrvaneZones.txt",
                                u"TimeZones",
                                u',',
                                {{u"Stdname", Kind::String, u','},
                                 {u"Dayname", Kind::String, u','},
                                 {u"Bias", Kind::String, u','},
                                 {u"dayDay", Kind::Number, u','},
                                 {u"dayDayofweek", Kind::Number, u','},
                                 {u"dayMonth", Kind::Number, u','},
                                 {u"stdDay", Kind::Number, u','},
                                 {u"stdDayofweek", Kind::Number, u','},
                                 {u"stdMonth", Kind::Number, 0}}};
  switch (family) {
    case SeedFamily::Phone:
      return phone;
    case SeedFamily::Cities:
      return cities;
    case SeedFamily::Zones:
      break;
  }
  return zones;
}

constexpr qsizetype kMaxLine = kTextBufferUnits - 1;

// A record split into its name and fields; std::nullopt for a malformed line (too
// long, a field missing, or a name that cannot be one key).
std::optional<QStringList> SplitRecord(const SeedFormat& format, QStringView line) {
  if (line.size() > kMaxLine) return std::nullopt;
  QStringList parts;
  qsizetype at = line.indexOf(format.nameEndsAt);
  const QStringView name = line.left(at);
  if (name.isEmpty() || name.contains(u'\\')) return std::nullopt;
  parts.push_back(name.toString());
  for (const Field& field : format.fields) {
    const qsizetype start = at + 1;
    at = field.endsAt ? line.indexOf(field.endsAt, start) : line.size();
    if (at < 0) return std::nullopt;
    parts.push_back(line.mid(start, at - start).toString());
  }
  return parts;
}

uint32_t AsNumberField(QStringView text) {
  const long value = TextToLong(text);
  // Out-of-range numbers keep the 32-bit pattern a signed conversion would give.
  return uint32_t(int32_t(std::clamp<long>(value, INT32_MIN, INT32_MAX)));
}

enum class Outcome { Done, FirstWriteFailed };

Outcome WriteRecords(const SeedFormat& format, const QStringList& lines, uint32_t* records) {
  *records = 0;
  for (const QString& line : lines) {
    // A line without its first separator ends the file, as the empty read after the
    // last line does.
    if (!line.contains(format.nameEndsAt)) break;
    const std::optional<QStringList> parts = SplitRecord(format, line);
    if (!parts) continue;
    // The record's key is opened once for all its values; each value is written and
    // read back as WriteString and WriteNumber would.
    KeyWriter record(QString::fromUtf16(format.family) + u'\\' + parts->front());
    for (qsizetype i = 0; i < format.fields.size(); ++i) {
      const Field& field = format.fields[i];
      const QString& text = (*parts)[i + 1];
      if (field.kind == Kind::Number) {
        record.WriteNumber(field.valueName, AsNumberField(text));
      } else if (record.WriteString(field.valueName, text) == 0 && i == 0) {
        return Outcome::FirstWriteFailed;
      }
    }
    record.Commit();
    ++*records;
  }
  return Outcome::Done;
}

// Whether the phone file brings its own "Europe" record (the euro at the file's date),
// read the way WriteRecords reads the lines.
bool HasEuropeRecord(const SeedFormat& format, const QStringList& lines) {
  for (const QString& line : lines) {
    if (!line.contains(format.nameEndsAt)) break;
    const std::optional<QStringList> parts = SplitRecord(format, line);
    if (parts && parts->front().compare(u"Europe", Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

void WriteTotals(SeedFamily family, const QStringList& lines, uint32_t records) {
  switch (family) {
    case SeedFamily::Phone: {
      // The built-in euro is a figure decades old; a file's own record is kept, and
      // then it is one of the country keys already counted.
      const bool ownEurope = HasEuropeRecord(Format(family), lines);
      if (!ownEurope) {
        WriteString(u"Countries\\Europe", u"Currency", u"EURO");
        WriteString(u"Countries\\Europe", u"Rate", u"0.916257");
      }
      WriteNumber(u"Countries", u"Count", ownEurope ? records : records + 1);
      for (const char16_t* cur : {u"Cur1", u"Cur2", u"Cur3", u"Cur4", u"Cur5"})
        WriteNumber(u"Currencies", cur, 0);
      break;
    }
    case SeedFamily::Cities:
      WriteNumber(u"Cities", u"Count", records);
      break;
    case SeedFamily::Zones:
      WriteNumber(u"TimeZones", u"Count", records);
      break;
  }
}

bool ImportFamily(SeedFamily family, bool replaceOld) {
  const SeedFormat& format = Format(family);
  const QString path = SeedFilePath(family);
  const std::optional<QStringList> lines = ReadSeedLines(path);
  if (!lines) {
    if (!path.isEmpty()) QFile::remove(path);
    return true;
  }

  std::optional<Registry::Transaction> transaction;
  if (Registry* registry = ActiveRegistry()) transaction.emplace(*registry);
  if (replaceOld) DeleteKey(QString::fromUtf16(format.family));
  uint32_t records = 0;
  const Outcome outcome = WriteRecords(format, *lines, &records);
  if (outcome == Outcome::Done) WriteTotals(family, *lines, records);
  // Even the failed path keeps what it wrote; only a failed commit loses the lot, and
  // then the old family is still whole.
  const bool committed = transaction && transaction->Commit();
  if (outcome == Outcome::FirstWriteFailed || !committed) {
    ShowMessage(nullptr, QString::fromUtf16(kSeedMessage));
    return false;
  }
  QFile::remove(path);
  return true;
}

}  // namespace

QString SeedFilePath(SeedFamily family) {
  return DevicePath(Format(family).handheldPath);
}

bool ImportPhoneFile() {
  return ImportFamily(SeedFamily::Phone, false);
}
bool ImportCitiesFile() {
  return ImportFamily(SeedFamily::Cities, false);
}
bool ImportZonesFile() {
  return ImportFamily(SeedFamily::Zones, false);
}

bool ReplaceFamilyFromSeed(SeedFamily family) {
  QFile probe(SeedFilePath(family));
  if (!probe.open(QIODevice::ReadOnly)) return true;
  probe.close();
  return ImportFamily(family, true);
}

}  // namespace quorlith
