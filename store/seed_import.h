#pragma once
// Importing the three seed files from "\windows" into the store. Each line is one
// record; a successful import deletes its file, so it is read once.

#include <QList>
#include <QString>
#include <cstdint>

#include "platform/registry.h"

namespace quorlith {

enum class SeedFamily { Phone, Cities, Zones };

inline constexpr char16_t kSeedMessage[] =
    u"Not Enough Memory!  Please Free some memory space and then reinstall Quorlith";

// What one import did, for the start-up to tell the user. No import shows a message of
// its own except the handheld's three functions below.
struct SeedImportResult {
  enum class Status {
    NoFile,        // the file cannot be opened: nothing happened
    Imported,      // the family holds the file's records; the file is deleted if it could be
    NothingValid,  // the file holds no valid record: old family and file kept as they were
    WriteFailed,   // the first write of a record failed: the records before it stay, the file too
    OldFamilyNotDeleted,  // the old family could not be removed: nothing written, file kept
    NotImported,  // there, but no file to import (notImportedWhy says why): nothing happened
  };
  Status status = Status::NoFile;
  SeedFamily family = SeedFamily::Phone;
  QString path;
  uint32_t records = 0;
  // Malformed lines that were left out: how many, and the numbers (from 1) of the first.
  qint64 skipped = 0;
  QList<qint64> skippedLines;
  // The line that ended the import before the end of the file (one without the first
  // separator, such as an empty line) and how many non-blank lines after it went unread.
  qint64 endedAtLine = 0;
  qint64 linesNotRead = 0;
  Registry::StoreError cause = Registry::StoreError::None;  // for the two failures
  QString removeError;     // why an imported file could not be deleted; empty when it was
  QString notImportedWhy;  // for NotImported: "is not a regular file", ...

  // False when the start-up must end.
  bool Succeeded() const {
    return status != Status::WriteFailed && status != Status::OldFamilyNotDeleted;
  }
};

inline constexpr qsizetype kMaxSkippedLinesListed = 10;

// No seed file comes near it (the largest is under 100 KB): what is larger is no seed
// file, and reading it would only hold the start-up.
inline constexpr qint64 kMaxSeedFileBytes = 16 * 1024 * 1024;

// Imports the family's seed file when it can be opened, deleting the old family first if
// replaceOld (in the same transaction, so a crash leaves either the old family or the
// whole new one). A line that is malformed (too long, a field missing, a NUL, bytes that
// are not text, a name that cannot be one key, a coordinate, bias or rate no place or
// clock can have) is left out and counted. An import that would leave the family with
// no record at all, from a file that holds something, changes nothing.
SeedImportResult ImportSeedFile(SeedFamily family, bool replaceOld);

// Only a regular file of at most kMaxSeedFileBytes is imported: a FIFO, a device or a
// link to one would never end (or never begin), and is left in place as NotImported, as
// is a file that cannot be read.
//
// The start-up step for one family: ImportSeedFile replacing the old family.
SeedImportResult ReplaceFamilyFromSeed(SeedFamily family);

// The handheld's imports: false only when a store write failed, after the message above
// (no owner, no caption) has been shown; a missing file is not a failure.
bool ImportPhoneFile();
bool ImportCitiesFile();
bool ImportZonesFile();

QString SeedFilePath(SeedFamily family);

}  // namespace quorlith
