// The store file's health: SQLite's checks, waiting for locks, and who holds them.

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <chrono>

#include "platform/registry.h"
#include "platform/registry_sqlite.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Without a handler, as long as a second instance may take to finish its write.
constexpr int kBusyTimeoutMs = 30000;
// Pause between two tries at a lock, so a wait can overrun its bound by about this much.
constexpr int kBusyStepMs = 10;

// Steady rather than wall-clock time, so that setting the system clock neither shortens nor
// stretches a wait.
int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// SQLite answers with the single row "ok" or with rows describing problems. If the statement
// cannot be prepared the text stays empty, which counts as unsound.
bool Registry::CheckIntegrity(QString* detail) {
  QString result;
  if (const Statement st = Prepare(db_.get(), "PRAGMA integrity_check")) {
    while (sqlite3_step(st.get()) == SQLITE_ROW)
      result += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0))) +
                u'\n';
  }
  if (detail) *detail = result.trimmed();
  return result.trimmed() == u"ok"_s;
}

// Takes a bare connection because CheckAhead runs it without a Registry; QuickCheck passes its
// own.
bool QuickCheckOf(sqlite3* db, QString* detail) {
  QString result;
  int rc = SQLITE_OK;
  if (const Statement st = Prepare(db, "PRAGMA quick_check", 0, &rc)) {
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW)
      result += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0))) +
                u'\n';
  }
  // A page too broken to walk stops the check itself.
  if (rc != SQLITE_DONE) result += QString::fromUtf8(sqlite3_errmsg(db));
  if (detail) *detail = result.trimmed();
  return result.trimmed() == u"ok"_s;
}

bool Registry::QuickCheck(QString* detail) {
  return QuickCheckOf(db_.get(), detail);
}

std::optional<Registry::SoundFile> Registry::FileIdentity(const QString& file) {
  struct stat info = {};
  // stat follows symbolic links, so a link and its target share one identity.
  if (::stat(QFile::encodeName(file).constData(), &info) != 0 || !S_ISREG(info.st_mode))
    return std::nullopt;
  return SoundFile{uint64_t(info.st_dev), uint64_t(info.st_ino)};
}

void Registry::SetBusyHandler(BusyHandler onBusy, int patienceMs) {
  busyHandler_ = std::move(onBusy);
  busyPatienceMs_ = patienceMs;
  busyGivenUp_ = false;
  // Installed even for an empty onBusy: OnBusy then applies the default timeout.
  sqlite3_busy_handler(db_.get(), &Registry::OnBusy, this);
}

int Registry::OnBusy(void* self, int count) {
  auto* registry = static_cast<Registry*>(self);
  const int64_t now = NowMs();
  // SQLite counts from 0 again for each new wait, so the clock restarts here.
  if (count == 0) registry->busySinceMs_ = now;
  const int64_t waited = now - registry->busySinceMs_;
  // A transaction's own bound comes first and the handler is not asked. With a bound of 0 the
  // first call already gives up, without sleeping.
  if (registry->lockWaitMs_ >= 0) {
    if (waited >= registry->lockWaitMs_) return 0;
  } else if (registry->busyHandler_) {
    if (registry->busyGivenUp_) return 0;
    if (waited >= registry->busyPatienceMs_) {
      if (!registry->busyHandler_(registry->FindLockHolder())) {
        registry->busyGivenUp_ = true;
        return 0;
      }
      // The clock is read again because the handler may itself have taken long; reusing now would
      // charge that time to the next round of patience.
      registry->busySinceMs_ = NowMs();
    }
  } else if (waited >= kBusyTimeoutMs) {
    return 0;
  }
  sqlite3_sleep(kBusyStepMs);
  return 1;
}

bool Registry::WaitUntilWritable() {
  if (transactionDepth_ > 0) return true;
  // IMMEDIATE asks for the write lock at once, where a plain BEGIN would put it off until the
  // first write.
  if (!Exec("BEGIN IMMEDIATE")) return false;
  Exec("ROLLBACK");
  return true;
}

QString Registry::DescribeLockHolder(const std::optional<LockHolder>& holder) {
  QString who = u"another program"_s;
  if (holder && !holder->program.isEmpty())
    who += u" (%1, process %2)"_s.arg(holder->program).arg(holder->pid);
  else if (holder)
    who += u" (process %1)"_s.arg(holder->pid);
  return who;
}

std::optional<Registry::LockHolder> Registry::FindLockHolder() const {
  // SQLite takes POSIX locks: a writer's on byte 120 of the shared-memory file, and in the
  // exclusive modes on the lock bytes of the file itself. A read-lock probe meets only
  // those, not the shared locks every reader holds.
  struct Probe {
    const char* suffix;
    off_t start;
    off_t length;
  };
  static const Probe kProbes[] = {{"-shm", 120, 1}, {"", 0x40000000, 512}};
  for (const Probe& probe : kProbes) {
    const QByteArray path = QFile::encodeName(file_) + probe.suffix;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    // A file that is missing or cannot be opened only moves the search to the next probe.
    if (fd < 0) continue;
    struct flock lock = {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = probe.start;
    lock.l_len = probe.length;
    const bool asked = ::fcntl(fd, F_GETLK, &lock) == 0;
    ::close(fd);
    // F_GETLK takes no lock: it overwrites the struct with a conflicting one, or sets F_UNLCK if
    // there is none. A pid that is not positive names no process that could be reported.
    if (!asked || lock.l_type == F_UNLCK || lock.l_pid <= 0) continue;
    LockHolder holder;
    holder.pid = lock.l_pid;
    // If the name cannot be read, program stays empty and DescribeLockHolder falls back to the
    // process number alone.
    QFile comm(u"/proc/%1/comm"_s.arg(holder.pid));
    if (comm.open(QIODevice::ReadOnly))
      holder.program = QString::fromUtf8(comm.readAll()).trimmed();
    return holder;
  }
  return std::nullopt;
}

}  // namespace quorlith
