#include "app/bootstrap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <future>
#include <system_error>

#include "app/first_start.h"
#include "app/import_rates.h"
#include "app/startup_texts.h"
#include "platform/clock.h"
#include "platform/home.h"
#include "platform/message.h"
#include "platform/numbers.h"
#include "store/city_queries.h"
#include "store/seed_import.h"
#include "store/settings_store.h"
#include "store/working_date.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

using StoreError = Registry::StoreError;

struct CheckAhead {
  QString path;
  std::future<std::optional<Registry::SoundFile>> result;
};

CheckAhead& PendingCheckAhead() {
  static CheckAhead pending;
  return pending;
}

// What the check started ahead found of path: once, and only for the file it checked.
std::optional<Registry::SoundFile> TakeCheckAhead(const QString& path) {
  CheckAhead& pending = PendingCheckAhead();
  if (!pending.result.valid()) return std::nullopt;
  std::optional<Registry::SoundFile> sound = pending.result.get();
  return pending.path == path ? sound : std::nullopt;
}

bool AskToWaitForLock(const QString& storePath, const std::optional<Registry::LockHolder>& holder) {
  const QStringList buttons{QString::fromUtf16(kWaitButton), QString::fromUtf16(kQuitButton)};
  return AskAppQuestion(nullptr, LockedStoreText(storePath, holder), buttons) == 0;
}

// A <home> whose seed files still wait to be imported: an empty store file there is
// what a first start cut short leaves, and it loses nothing to become the new store.
bool SeedsWaiting() {
  for (SeedFamily family : {SeedFamily::Phone, SeedFamily::Cities, SeedFamily::Zones})
    if (QFileInfo::exists(SeedFilePath(family))) return true;
  return false;
}

// Checked before anything is written, so that a damaged file that the user keeps stays
// byte for byte as it was.
std::unique_ptr<Registry> OpenWithLockQuestion(const QString& path,
                                               Registry::OpenFailure* failure) {
  return Registry::Open(path, failure,
                        [path](const std::optional<Registry::LockHolder>& holder) {
                          return AskToWaitForLock(path, holder);
                        },
                        kStartupLockPatienceMs,
                        {.quickCheckFirst = true,
                         .checkedAhead = TakeCheckAhead(path),
                         .takeEmptyFile = SeedsWaiting()});
}

// "<file>.damaged-20261222-093000", with "-2", "-3", ... if that is taken.
QString AsidePath(const QString& path) {
  const SystemTime t = ActiveClock().LocalTime();
  const QString base = path + CFormat(".damaged-%04d%02d%02d-%02d%02d%02d", t.wYear, t.wMonth,
                                      t.wDay, t.wHour, t.wMinute, t.wSecond);
  QString aside = base;
  for (int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + u"-wal"_s); ++n)
    aside = base + u'-' + QString::number(n);
  return aside;
}

// Moves the file and its journal files together, so that the set aside stays whole.
bool MoveAside(const QString& path, const QString& aside, QString* why) {
  QFile file(path);
  if (!file.rename(aside)) {
    *why = file.errorString();
    return false;
  }
  for (const QString& suffix : {u"-wal"_s, u"-shm"_s}) {
    if (QFileInfo::exists(path + suffix)) QFile::rename(path + suffix, aside + suffix);
  }
  return true;
}

// Packaged seed files for the new store, as on a first start; files already waiting in
// <home>/windows/ are left as they are.
void InstallPackagedSeeds(const QString& folder) {
  if (folder.isEmpty()) return;
  const QString windows = HomeFolder() + u"/windows"_s;
  QDir().mkpath(windows);
  for (const QString& name : SeedFileNames()) {
    const QString target = windows + u'/' + name;
    if (QFileInfo::exists(folder + u'/' + name) && !QFileInfo::exists(target))
      QFile::copy(folder + u'/' + name, target);
  }
}

void TellUnusable(const QString& path, const Registry::OpenFailure& failure) {
  const QFileInfo file(path);
  const QFileInfo folder(file.absolutePath());
  const bool folderWritable = folder.exists() ? folder.isWritable() : true;
  const bool fileWritable = file.exists() ? file.isWritable() : true;
  ShowAppMessage(
      nullptr, UnusableStoreText(path, failure.code, failure.detail, folderWritable, fileWritable));
}

// Asks whether to put a damaged or foreign file aside; true when it has been.
bool PutAsideIfWanted(const QString& path, StoreError code, const QString& detail,
                      const QString& packagedSeedFolder) {
  const QString aside = AsidePath(path);
  const QStringList buttons{QString::fromUtf16(kStartAfreshButton),
                            QString::fromUtf16(kQuitButton)};
  const QString question =
      DamagedStoreText(path, code, detail, aside, !packagedSeedFolder.isEmpty());
  if (AskAppQuestion(nullptr, question, buttons) != 0) return false;
  QString why;
  if (!MoveAside(path, aside, &why)) {
    ShowAppMessage(nullptr, CannotMoveAsideText(path, aside, why));
    return false;
  }
  InstallPackagedSeeds(packagedSeedFolder);
  return true;
}

bool IsDamage(StoreError code) {
  return code == StoreError::Damaged || code == StoreError::NotAStore;
}

}  // namespace

void StartStoreCheckAhead() {
  CheckAhead& pending = PendingCheckAhead();
  pending.path = StoreFilePath();
  try {
    pending.result = std::async(std::launch::async, &Registry::CheckAhead, pending.path);
  } catch (const std::system_error&) {
    // No thread to be had: the store is checked as it is opened.
  }
}

std::unique_ptr<Registry> OpenStoreAtStartup(const QString& packagedSeedFolder) {
  const QString path = StoreFilePath();
  // At most two rounds: the file as it is, and a fresh one after it was put aside.
  for (int round = 0; round < 2; ++round) {
    Registry::OpenFailure failure;
    std::unique_ptr<Registry> registry = OpenWithLockQuestion(path, &failure);
    if (registry) {
      // The imports and the working date need the write lock; asked for here, once.
      if (registry->WaitUntilWritable()) return registry;
      failure = {registry->LastErrorCode(), registry->LastError(), registry->LastSqliteCode()};
      registry.reset();
    }
    if (failure.code == StoreError::Busy) return nullptr;  // the user chose to quit
    if (!IsDamage(failure.code)) {
      TellUnusable(path, failure);
      return nullptr;
    }
    if (round > 0 || !PutAsideIfWanted(path, failure.code, failure.detail, packagedSeedFolder))
      return nullptr;
  }
  return nullptr;
}

void EndStartupWaits(Registry& registry) {
  registry.SetBusyHandler(nullptr, 0);
}

bool RunStoreStartup(StartupReport* report) {
  for (SeedFamily family : {SeedFamily::Phone, SeedFamily::Cities, SeedFamily::Zones}) {
    const SeedImportResult result = ReplaceFamilyFromSeed(family);
    if (!result.Succeeded()) {
      const QString text = SeedFailureText(result, StoreFilePath());
      // The handheld's message has no caption of its own; the others are the program's.
      if (text == QString::fromUtf16(kSeedMessage))
        ShowMessage(nullptr, text);
      else if (!text.isEmpty())
        ShowAppMessage(nullptr, text);
      return false;
    }
    const QString note = SeedNote(result);
    if (report && !note.isEmpty()) *report << note;
  }
  // After the phone file, whose rates a newer rates file then replaces.
  const QStringList rates = ImportWaitingRatesFiles(CurrencyTableFile());
  if (report) *report << rates;
  // Quietly: the user loses nothing, and a hidden city is simply listed again.
  RepairCityCount();
  WriteWorkingDate();
  return true;
}

void WriteWorkingDate() {
  StoreWorkingDate(ActiveClock().LocalTime());
}

QString StartupReportText(const StartupReport& report) {
  if (report.isEmpty()) return QString();
  return u"While importing its seed files, Quorlith found:\n\n"_s + report.join(u"\n\n"_s);
}

}  // namespace quorlith
