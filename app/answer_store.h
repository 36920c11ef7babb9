#pragma once
// The store the command-line answers read. The program's own store is opened only to
// read, so an answer never changes it and works while the window has it open. Without
// one (a machine where Quorlith never started) the packaged seed files are imported
// into a store in memory, as a first start would, and <home> is not created.

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "platform/registry.h"

namespace quorlith {

class AnswerStore {
 public:
  // Opens the store of <home>, else one made from the seed files of packagedSeedFolder,
  // and makes it the active one. nullptr with *error saying why when neither can be read.
  static std::unique_ptr<AnswerStore> Open(const QString& packagedSeedFolder, QString* error);
  ~AnswerStore();
  AnswerStore(const AnswerStore&) = delete;
  AnswerStore& operator=(const AnswerStore&) = delete;

 private:
  AnswerStore() = default;
  static std::unique_ptr<AnswerStore> FromSeeds(const QString& packagedSeedFolder, QString* error);
  std::unique_ptr<QTemporaryDir> seedCopy_;
  std::unique_ptr<Registry> registry_;
};

}  // namespace quorlith
