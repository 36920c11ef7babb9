// One seed file of arbitrary bytes through the start-up's import of one family
// (QUORLITH_FUZZ_FAMILY): it never fails, and what it stores keeps every rule of a record.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "store/record_values.h"
#include "store/seed_import.h"
#include "store/settings_store.h"

using namespace quorlith;

namespace {

// The macro expands to the name of a SeedFamily enumerator, so each build of this fuzzer covers
// one family.
constexpr SeedFamily kFamily = SeedFamily::QUORLITH_FUZZ_FAMILY;

QString FamilyKey() {
  switch (kFamily) {
    case SeedFamily::Phone:
      return QStringLiteral("Countries");
    case SeedFamily::Cities:
      return QStringLiteral("Cities");
    case SeedFamily::Zones:
      break;
  }
  return QStringLiteral("TimeZones");
}

// An absent value comes back as empty text, so it goes through the same range check as a stored
// one.
QString Text(Registry& registry, Registry::KeyId key, const char16_t* name) {
  const std::optional<RegistryValue> v = registry.QueryValue(key, name);
  return v ? v->text : QString();
}

// Judges what the store holds rather than what the input said, so the checks on each record run
// whatever the import's status.
void CheckRecords(Registry& registry, const SeedImportResult& result) {
  const QString family = FamilyKey();
  const QStringList keys = fuzz::KeysBelow(registry, family);
  for (const QString& key : keys) {
    // Drops the family and its backslash: "Cities\12" leaves "12". A backslash still in the name
    // would mean a key nested below a record.
    const QString name = key.mid(family.size() + 1);
    fuzz::Require(!name.contains(u'\\'), "a record is one key, with no nested keys");
    fuzz::Require(!name.isEmpty() && !name.contains(QChar(0)), "a record has a name");
    fuzz::Require(KeyPathFits(key), "a record's key path fits");
    // OpenKey takes the path with the store's root in front, while the listed keys and KeyPathFits
    // go without it.
    const std::optional<Registry::KeyId> id = registry.OpenKey(StoreRoot() + key);
    fuzz::Require(id.has_value(), "a listed record opens");
    for (const auto& [valueName, value] : registry.Values(*id)) {
      if (value.type != RegistryValue::Type::String) continue;
      fuzz::Require(value.text.size() <= kTextBufferUnits - 1, "a value fits its buffer");
      fuzz::Require(!value.text.contains(QChar(0)), "no value holds a NUL");
    }
    if (kFamily == SeedFamily::Cities) {
      fuzz::Require(LongitudeFromText(Text(registry, *id, u"Longitude")).has_value(),
                    "longitudes stay on the globe");
      fuzz::Require(LatitudeFromText(Text(registry, *id, u"Latitude")).has_value(),
                    "latitudes stay on the globe");
    } else if (kFamily == SeedFamily::Zones) {
      fuzz::Require(BiasFromText(Text(registry, *id, u"Bias")).has_value(),
                    "biases stay within a day");
    } else {
      fuzz::Require(RateFromText(Text(registry, *id, u"Rate")).has_value(), "rates are rates");
    }
  }
  // Only a completed import ties Count to this result's record number; for another status the two
  // are not compared.
  if (result.status == SeedImportResult::Status::Imported) {
    uint32_t count = 0;
    ReadNumber(family, u"Count", count);
    // The phone file's count may take in the built-in "Europe" key.
    const bool counted =
        count == result.records || (kFamily == SeedFamily::Phone && count == result.records + 1);
    fuzz::Require(counted, "Count counts the records read");
    // An upper bound, not an equality: two records read under the same name can leave only one
    // key.
    fuzz::Require(uint32_t(keys.size()) <= count, "no more keys than records");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Registry& registry = fuzz::FuzzStore();
  const QString path = SeedFilePath(kFamily);
  {
    // The inner block closes the file, which writes out its buffered bytes before the import opens
    // the same path.
    QFile file(path);
    // The folder is made only after a failed open, so later runs are spared the work; the second
    // open must succeed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      QDir().mkpath(QFileInfo(path).absolutePath());
      fuzz::Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "a seed file");
    }
    file.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  const SeedImportResult result = ReplaceFamilyFromSeed(kFamily);
  fuzz::Require(result.Succeeded(), "an import of any bytes succeeds");
  fuzz::Require(result.status != SeedImportResult::Status::NoFile, "the file is read");
  // The two must differ: imported with the file still there fails, and so does not imported with
  // the file gone.
  fuzz::Require((result.status == SeedImportResult::Status::Imported) != QFile::exists(path),
                "an imported file is deleted, any other kept");
  fuzz::Require(result.skippedLines.size() <= kMaxSkippedLinesListed, "a short list of lines");
  CheckRecords(registry, result);
  static int runs = 0;
  // The counter is static and lasts across inputs, so the whole-store check runs on every 2000th
  // one and its cost is spread.
  if (++runs % 2000 == 0) fuzz::Require(registry.CheckIntegrity(), "the store stays sound");
  // Clears away a file the import kept; after a successful import there is nothing left to remove,
  // and the result is ignored.
  QFile::remove(path);
  return 0;
}
