/*
 * Turns store error codes, paths and seed import results into the message texts a user reads at
 * start-up. The functions only build strings: they show nothing, keep no state and leave acting on
 * the text to the caller. The store texts choose their wording by error code, the two seed texts
 * by the import's cause or status, sharing one set of family nouns. An empty seed text means there
 * is nothing to show.
 */
#include "app/startup_texts.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

using StoreError = Registry::StoreError;

QString FolderOf(const QString& path) {
  return QFileInfo(path).absolutePath();
}

// The nouns are lower case and plural because they land in mid-sentence, as in "The countries in
// Quorlith's data file". Zones uses the return after the switch, which also serves any value
// outside the enumerators.
const char16_t* FamilyData(SeedFamily family) {
  switch (family) {
    case SeedFamily::Phone:
      return u"countries";
    case SeedFamily::Cities:
      return u"cities";
    case SeedFamily::Zones:
      break;
  }
  return u"time zones";
}

// "5", "5 and 17", "5, 17 and 30", "5, 17, ... and 3 more".
QString LineList(const QList<qint64>& lines, qint64 total) {
  QStringList numbers;
  for (const qint64 line : lines) numbers << QString::number(line);
  // lines may hold fewer entries than total counts. With 5, 17 and 30 listed and a total of 6,
  // more is 3 and the text is "5, 17, 30 and 3 more"; with a total of 3 it is 0 and the last
  // number is joined by "and".
  const qint64 more = total - lines.size();
  if (more > 0) return numbers.join(u", "_s) + u" and %1 more"_s.arg(more);
  // Covers an empty list, which gives an empty string, and keeps takeLast below from running on
  // one.
  if (numbers.size() < 2) return numbers.join(QString());
  const QString last = numbers.takeLast();
  return numbers.join(u", "_s) + u" and "_s + last;
}

// The first line of a check's report that says something ("*** in database main ***"
// only heads the list).
QString FirstFinding(const QString& detail) {
  for (const QString& line : detail.split(u'\n', Qt::SkipEmptyParts))
    if (!line.startsWith(u"***"_s)) return line;
  // A report that is empty or made up only of *** lines comes back whole.
  return detail;
}

}  // namespace

QString LockedStoreText(const QString& storePath,
                        const std::optional<Registry::LockHolder>& holder) {
  const QString who = Registry::DescribeLockHolder(holder);
  return u"Quorlith's data file\n%1\nis in use by %2, so Quorlith cannot start yet.\n\n"
         u"Wait for the other program to let it go, or quit?"_s.arg(storePath, who);
}

QString DamagedStoreText(const QString& storePath, StoreError code, const QString& detail,
                         const QString& asidePath, bool seeded) {
  // Any code but NotAStore gets the damage wording, and only that wording uses detail.
  const QString what =
      code == StoreError::NotAStore
          ? u"is not a Quorlith data file"_s
          : u"is damaged: SQLite's check of it found\n%1"_s.arg(FirstFinding(detail));
  const QString fresh = seeded ? u"a new data file with the cities, countries and time zones "
                                 u"that come with Quorlith"_s
                               : u"a new, empty data file"_s;
  // All four values go into one arg call, which fills the places in a single pass. Chained calls
  // would scan text already put in, and a "%3" inside a path or a finding would be taken for a
  // place.
  return u"Quorlith's data file\n%1\n%2\n\nStart Afresh puts the file aside as\n%3\nand "
         u"starts with %4; what the old file holds stays in it. Quit leaves the file as it "
         u"is."_s.arg(storePath, what, asidePath, fresh);
}

QString UnusableStoreText(const QString& storePath, StoreError code, const QString& detail,
                          bool folderWritable, bool fileWritable) {
  QString why;
  // The folder is tested before the file: when both are read-only, making the file writable alone
  // would not be enough. CannotOpen with a writable folder drops through to detail.
  if (!folderWritable && (code == StoreError::ReadOnly || code == StoreError::CannotOpen))
    why =
        u"The folder %1 is read-only, and Quorlith must write there to keep its data. "
        u"Make the folder writable, or point QUORLITH_HOME to a folder you can write."_s.arg(
            FolderOf(storePath));
  else if (!fileWritable && code == StoreError::ReadOnly)
    why = u"The file is read-only. Make it writable to use it with Quorlith."_s;
  else if (code == StoreError::Full)
    why = u"The disk that holds %1 is full. Free some space on it."_s.arg(FolderOf(storePath));
  else
    why = detail;
  return u"Quorlith cannot use its data file\n%1\n\n%2\n\nQuorlith will now quit; the file "
         u"has been left as it is."_s.arg(storePath, why);
}

QString CannotMoveAsideText(const QString& storePath, const QString& asidePath,
                            const QString& why) {
  return u"Quorlith's data file\n%1\ncould not be put aside as\n%2\n(%3).\n\nQuorlith will now "
         u"quit; the file has been left as it is."_s.arg(storePath, asidePath, why);
}

QString SeedFailureText(const SeedImportResult& result, const QString& storePath) {
  const QString family = QString::fromUtf16(FamilyData(result.family));
  const QString kept =
      u"The seed file\n%1\nhas been left in place, to be imported at the next "
      u"start. Quorlith will now quit."_s.arg(result.path);
  switch (result.cause) {
    case StoreError::Busy:
      return QString();
    case StoreError::Damaged:
    case StoreError::NotAStore:
      return u"The %1 in Quorlith's data file\n%2\ncannot be replaced: the file is damaged.\n\n"
             u"%3"_s.arg(family, storePath, kept);
    case StoreError::ReadOnly:
    case StoreError::CannotOpen:
      return u"The %1 in Quorlith's data file\n%2\ncannot be replaced: the file or its folder "
             u"cannot be written.\n\n%3"_s.arg(family, storePath, kept);
    case StoreError::None:
    case StoreError::Full:
    case StoreError::Other:
      break;
  }
  // The handheld's own words for a store that takes no more.
  return QString::fromUtf16(kSeedMessage);
}

QString SeedNote(const SeedImportResult& result) {
  using Status = SeedImportResult::Status;
  const QString family = QString::fromUtf16(FamilyData(result.family));
  if (result.status == Status::NothingValid)
    return u"%1\nholds no line that Quorlith can read, so it was not imported: the %2 "
           u"stored before are kept, and the file is left in place."_s.arg(result.path, family);
  if (result.status == Status::NotImported)
    return u"%1\n%2, so it was not imported: the %3 stored before are kept, and the file is "
           u"left in place."_s.arg(result.path, result.notImportedWhy, family);
  if (result.status != Status::Imported) return QString();
  QStringList said;
  if (result.skipped == 1)
    said << u"Line %1 could not be read and was left out."_s.arg(LineList(result.skippedLines, 1));
  else if (result.skipped > 1)
    said << u"%1 lines could not be read and were left out (lines %2)."_s.arg(
        QString::number(result.skipped), LineList(result.skippedLines, result.skipped));
  // Where two numbers go in, both are made strings first, because arg with two integers takes the
  // second as a field width. A linesNotRead of 0 adds no sentence, whatever endedAtLine holds.
  if (result.linesNotRead == 1)
    said << u"The import stopped at line %1, which holds no record; the line after it was "
            u"not read."_s.arg(result.endedAtLine);
  else if (result.linesNotRead > 1)
    said << u"The import stopped at line %1, which holds no record; the %2 lines after it "
            u"were not read."_s.arg(QString::number(result.endedAtLine),
                                    QString::number(result.linesNotRead));
  if (!result.removeError.isEmpty())
    said << u"It was imported but cannot be deleted (%1), so it will be imported again at "
            u"every start, replacing the %2 changed since. Delete the file, or make its "
            u"folder writable."_s.arg(result.removeError, family);
  if (said.isEmpty()) return QString();
  return result.path + u'\n' + said.join(u' ');
}

}  // namespace quorlith
