#include "store/seed_import.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QList>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/home.h"
#include "platform/message.h"
#include "platform/numbers.h"
#include "platform/registry.h"
#include "store/key_writer.h"
#include "store/record_values.h"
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

// The values of a record that feed the engines and formats must be ones a place, a clock
// or a rate can have.
bool FieldIsSound(const Field& field, QStringView text) {
  const QStringView name(field.valueName);
  if (name == u"Longitude") return LongitudeFromText(text).has_value();
  if (name == u"Latitude") return LatitudeFromText(text).has_value();
  if (name == u"Bias") return BiasFromText(text).has_value();
  if (name == u"Rate") return RateFromText(text).has_value();
  return true;
}

// A record split into its name and fields; std::nullopt for a malformed line (a field
// missing, a name that cannot be one key, or a value no record can have).
std::optional<QStringList> SplitRecord(const SeedFormat& format, QStringView line) {
  QStringList parts;
  qsizetype at = line.indexOf(format.nameEndsAt);
  const QStringView name = line.left(at);
  if (!Registry::CanNameKey(name)) return std::nullopt;
  // The key path must fit the store's path buffer, or the record's first write would fail.
  if (!KeyPathFits(QString::fromUtf16(format.family).append(u'\\').append(name)))
    return std::nullopt;
  parts.push_back(name.toString());
  for (const Field& field : format.fields) {
    const qsizetype start = at + 1;
    at = field.endsAt ? line.indexOf(field.endsAt, start) : line.size();
    if (at < 0) return std::nullopt;
    const QStringView text = line.mid(start, at - start);
    if (!FieldIsSound(field, text)) return std::nullopt;
    parts.push_back(text.toString());
  }
  return parts;
}

uint32_t AsNumberField(QStringView text) {
  const long value = TextToLong(text);
  // Out-of-range numbers keep the 32-bit pattern a signed conversion would give.
  return uint32_t(int32_t(std::clamp<long>(value, INT32_MIN, INT32_MAX)));
}

void Skip(SeedImportResult& result, qint64 lineNumber) {
  if (result.skippedLines.size() < kMaxSkippedLinesListed)
    result.skippedLines.push_back(lineNumber);
  ++result.skipped;
}

enum class Outcome { Done, FirstWriteFailed };

// ownEurope tells whether a record named "Europe" was written: a phone file's own euro,
// at the file's date.
Outcome WriteRecords(const SeedFormat& format, SeedLineReader& reader, SeedImportResult& result,
                     bool& ownEurope) {
  // The value names as the store keeps them, made once for every record.
  std::vector<Registry::ValueName> names;
  names.reserve(size_t(format.fields.size()));
  for (const Field& field : format.fields) names.emplace_back(field.valueName);
  SeedLine line;
  while (reader.Next(line)) {
    if (line.malformed) {
      Skip(result, line.number);
      continue;
    }
    // A line without its first separator ends the file, as the empty read after the
    // last line does.
    if (!line.text.contains(format.nameEndsAt)) {
      result.endedAtLine = line.number;
      break;
    }
    const std::optional<QStringList> parts = SplitRecord(format, line.text);
    if (!parts) {
      Skip(result, line.number);
      continue;
    }
    // The record's key is opened once for all its values; each value is written and
    // read back as WriteString and WriteNumber would.
    KeyWriter record(QString::fromUtf16(format.family) + u'\\' + parts->front());
    for (qsizetype i = 0; i < format.fields.size(); ++i) {
      const Field& field = format.fields[i];
      const QString& text = (*parts)[i + 1];
      if (field.kind == Kind::Number) {
        record.WriteNumber(names[size_t(i)], AsNumberField(text));
      } else if (record.WriteString(names[size_t(i)], text) == 0 && i == 0) {
        return Outcome::FirstWriteFailed;
      }
    }
    record.Commit();
    if (parts->front().compare(u"Europe", Qt::CaseInsensitive) == 0) ownEurope = true;
    ++result.records;
  }
  // What the handheld would never read is still counted, so the user hears of it.
  while (reader.Next(line))
    if (line.malformed || !line.text.trimmed().isEmpty()) ++result.linesNotRead;
  return Outcome::Done;
}

Registry::StoreError LastStoreError() {
  Registry* registry = ActiveRegistry();
  return registry ? registry->LastErrorCode() : Registry::StoreError::CannotOpen;
}

void WriteTotals(SeedFamily family, uint32_t records, bool ownEurope) {
  switch (family) {
    case SeedFamily::Phone:
      // The built-in euro is a figure decades old; a file's own record is kept, and then
      // it is one of the country keys already counted.
      if (!ownEurope) {
        WriteString(u"Countries\\Europe", u"Currency", u"EURO");
        WriteString(u"Countries\\Europe", u"Rate", u"0.916257");
      }
      WriteNumber(u"Countries", u"Count", ownEurope ? records : records + 1);
      for (const char16_t* cur : {u"Cur1", u"Cur2", u"Cur3", u"Cur4", u"Cur5"})
        WriteNumber(u"Currencies", cur, 0);
      break;
    case SeedFamily::Cities:
      WriteNumber(u"Cities", u"Count", records);
      break;
    case SeedFamily::Zones:
      WriteNumber(u"TimeZones", u"Count", records);
      break;
  }
}

// The old family, deleted in the import's transaction. False when it is there and
// cannot be removed: the new records would then merge into it.
bool DeleteOldFamily(const SeedFormat& format) {
  Registry* registry = ActiveRegistry();
  const QString path = StoreRoot() + QString::fromUtf16(format.family);
  if (!registry) return false;
  if (!registry->OpenKey(path)) return registry->LastErrorCode() == Registry::StoreError::None;
  return registry->DeleteKey(path);
}

enum class SeedOpening { Opened, Missing, Refused };

// Opened without waiting (a FIFO's open would wait for a writer) and looked at through
// the descriptor, so that what is read is what was looked at.
SeedOpening OpenSeedFile(const QString& path, QFile& file, QString& why) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return SeedOpening::Missing;
    why = u"cannot be read (%1)"_s.arg(QString::fromLocal8Bit(std::strerror(errno)));
    return SeedOpening::Refused;
  }
  struct stat info = {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    why = u"is not a regular file"_s;
  else if (info.st_size > kMaxSeedFileBytes)
    why = u"is larger than any seed file (%1 MB)"_s.arg(info.st_size / (1024 * 1024));
  else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
    why = u"cannot be read (%1)"_s.arg(QString::fromLocal8Bit(std::strerror(errno)));
  if (!why.isEmpty()) {
    ::close(fd);
    return SeedOpening::Refused;
  }
  if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return SeedOpening::Opened;
  why = u"cannot be read (%1)"_s.arg(file.errorString());
  return SeedOpening::Refused;
}

}  // namespace

QString SeedFilePath(SeedFamily family) {
  return DevicePath(Format(family).handheldPath);
}

SeedImportResult ImportSeedFile(SeedFamily family, bool replaceOld) {
  const SeedFormat& format = Format(family);
  SeedImportResult result;
  result.family = family;
  result.path = SeedFilePath(family);
  QFile file;
  if (result.path.isEmpty()) return result;
  switch (OpenSeedFile(result.path, file, result.notImportedWhy)) {
    case SeedOpening::Opened:
      break;
    case SeedOpening::Missing:
      return result;
    case SeedOpening::Refused:
      result.status = SeedImportResult::Status::NotImported;
      return result;
  }
  const bool holdsSomething = file.size() > 0;
  SeedLineReader reader(file, kMaxLine);

  Registry* registry = ActiveRegistry();
  if (registry) registry->ClearLastError();
  std::optional<Registry::Transaction> transaction;
  if (registry) transaction.emplace(*registry);
  if (!transaction || !transaction->IsActive()) {
    result.status = SeedImportResult::Status::WriteFailed;
    result.cause = LastStoreError();
    return result;
  }
  if (replaceOld && !DeleteOldFamily(format)) {
    result.status = SeedImportResult::Status::OldFamilyNotDeleted;
    result.cause = LastStoreError();
    return result;
  }
  bool ownEurope = false;
  const Outcome outcome = WriteRecords(format, reader, result, ownEurope);
  file.close();
  if (outcome == Outcome::Done && result.records == 0 && holdsSomething) {
    // Rolled back: a damaged or foreign file must not empty the family.
    result.status = SeedImportResult::Status::NothingValid;
    return result;
  }
  if (outcome == Outcome::Done) WriteTotals(family, result.records, ownEurope);
  // Even the failed path keeps what it wrote; only a failed commit loses the lot, and
  // then the old family is still whole.
  const bool committed = transaction && transaction->Commit();
  if (outcome == Outcome::FirstWriteFailed || !committed) {
    result.status = SeedImportResult::Status::WriteFailed;
    result.cause = LastStoreError();
    return result;
  }
  result.status = SeedImportResult::Status::Imported;
  QFile imported(result.path);
  if (!imported.remove()) result.removeError = imported.errorString();
  return result;
}

SeedImportResult ReplaceFamilyFromSeed(SeedFamily family) {
  return ImportSeedFile(family, true);
}

namespace {

bool ImportAsTheHandheldDoes(SeedFamily family) {
  const SeedImportResult result = ImportSeedFile(family, false);
  if (result.status != SeedImportResult::Status::WriteFailed) return true;
  ShowMessage(nullptr, QString::fromUtf16(kSeedMessage));
  return false;
}

}  // namespace

bool ImportPhoneFile() {
  return ImportAsTheHandheldDoes(SeedFamily::Phone);
}
bool ImportCitiesFile() {
  return ImportAsTheHandheldDoes(SeedFamily::Cities);
}
bool ImportZonesFile() {
  return ImportAsTheHandheldDoes(SeedFamily::Zones);
}

}  // namespace quorlith
