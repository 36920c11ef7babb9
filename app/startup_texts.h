#pragma once
// The words of the start-up's messages: each names the file, what happened and what the
// program does about it.

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/registry.h"
#include "store/seed_import.h"

namespace quorlith {

inline constexpr char16_t kWaitButton[] = u"Wait";
inline constexpr char16_t kQuitButton[] = u"Quit";
inline constexpr char16_t kStartAfreshButton[] = u"Start Afresh";

// The store file is locked by another program; asks to wait or quit.
QString LockedStoreText(const QString& storePath,
                        const std::optional<Registry::LockHolder>& holder);

// The store file is damaged (or not a store at all); asks to put it aside as asidePath
// and start afresh, or quit. seeded says whether the new store gets the packaged data.
QString DamagedStoreText(const QString& storePath, Registry::StoreError code, const QString& detail,
                         const QString& asidePath, bool seeded);

// Why the store cannot be opened or written, for a cause the user must mend (the program
// then ends). folderWritable and fileWritable are what the file system says.
QString UnusableStoreText(const QString& storePath, Registry::StoreError code,
                          const QString& detail, bool folderWritable, bool fileWritable);

// A damaged file could not be moved aside.
QString CannotMoveAsideText(const QString& storePath, const QString& asidePath, const QString& why);

// A seed import that ends the start-up; empty when nothing is to be said (the user chose
// to quit while waiting for a lock).
QString SeedFailureText(const SeedImportResult& result, const QString& storePath);

// What an import that went on has to tell afterwards, as one paragraph that begins with
// the file's path; empty when nothing.
QString SeedNote(const SeedImportResult& result);

}  // namespace quorlith
