/*
 * Gives the command-line answers a store to read and keeps it the active registry while the
 * AnswerStore lives. An existing store file is opened for reading and checked; only when there is
 * none are the packaged seed files copied to a temporary home and imported into memory. A failure
 * returns nullptr with the reason in *error.
 */
#include "app/answer_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/bootstrap.h"
#include "app/first_start.h"
#include "app/home_values.h"
#include "platform/home.h"

using namespace Qt::StringLiterals;

namespace quorlith {

std::unique_ptr<AnswerStore> AnswerStore::Open(const QString& packagedSeedFolder, QString* error) {
  const QString file = StoreFilePath();
  // Only a missing file leads to the seeds. One that exists but cannot be read is reported as an
  // error below.
  if (!QFileInfo::exists(file)) return FromSeeds(packagedSeedFolder, error);
  Registry::OpenFailure failure;
  std::unique_ptr<Registry> registry = Registry::OpenForReading(file, &failure);
  // A damaged store would answer with presets where its values are lost.
  if (registry && !registry->QuickCheck(&failure.detail)) registry.reset();
  if (!registry) {
    *error = u"cannot read its data file %1 (%2)"_s.arg(file, failure.detail);
    return nullptr;
  }
  std::unique_ptr<AnswerStore> store(new AnswerStore);
  store->registry_ = std::move(registry);
  SetActiveRegistry(store->registry_.get());
  return store;
}

std::unique_ptr<AnswerStore> AnswerStore::FromSeeds(const QString& packagedSeedFolder,
                                                    QString* error) {
  std::unique_ptr<AnswerStore> store(new AnswerStore);
  // The import reads the files from <home>/windows/ and deletes them: it is given copies.
  store->seedCopy_ = std::make_unique<QTemporaryDir>();
  const QString home = store->seedCopy_->path();
  bool copied = store->seedCopy_->isValid() && !packagedSeedFolder.isEmpty() &&
                QDir().mkpath(home + u"/windows"_s);
  for (const QString& name : SeedFileNames()) {
    const QString from = packagedSeedFolder + u'/' + name;
    // A seed file the package lacks is skipped; only a copy that was tried and failed counts as
    // failure.
    if (copied && QFileInfo::exists(from)) copied = QFile::copy(from, home + u"/windows/"_s + name);
  }
  if (!copied) {
    *error =
        u"there is no store at %1 and no packaged seed files to answer from"_s.arg(StoreFilePath());
    return nullptr;
  }
  // Must precede RunStoreStartup(), whose import would otherwise look in the user's own home
  // instead of the copies.
  SetHomeFolder(home);
  Registry::OpenFailure failure;
  store->registry_ = Registry::Open(u":memory:"_s, &failure);
  if (!store->registry_) {
    *error = u"cannot make a store from the seed files (%1)"_s.arg(failure.detail);
    return nullptr;
  }
  SetActiveRegistry(store->registry_.get());
  if (!RunStoreStartup()) {
    *error = u"cannot import the packaged seed files of %1"_s.arg(packagedSeedFolder);
    return nullptr;
  }
  EnsureCurrentCity();
  return store;
}

AnswerStore::~AnswerStore() {
  // Runs before the members are destroyed, so the active pointer is cleared while the registry
  // still exists. It also covers the failed import above, where the registry was already active.
  if (ActiveRegistry() == registry_.get()) SetActiveRegistry(nullptr);
}

}  // namespace quorlith
