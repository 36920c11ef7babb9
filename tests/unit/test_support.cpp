/*
 * Supplies the shared ground for the unit tests: fixed dates, files written as bytes, a child
 * process without privileges, and a store in a temporary home. StoreTest sets the home folder
 * before it opens the store that lives there, then installs the clock and the message recorder,
 * and TearDown undoes this in reverse. An impossible moment or a file that cannot be opened for
 * writing aborts the run.
 */
#include "unit/test_support.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#include "platform/home.h"
#include "store/settings_store.h"

namespace quorlith::test {

std::string CaseName(std::string_view label) {
  std::string name;
  bool gap = false;
  for (const char c : label) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!keep) {
      // A gap counts only after a kept character and is written only before the next one, so
      // separators at either end vanish: "Tromso midsummer: polar day" gives
      // Tromso_midsummer_polar_day.
      gap = !name.empty();
      continue;
    }
    if (gap) name += '_';
    gap = false;
    name += c;
  }
  return name.empty() ? std::string("unnamed") : name;
}

SystemTime Moment(int year, int month, int day, int hour, int minute, int second) {
  SystemTime t;
  if (!MakeSystemTime(year, month, day, hour, minute, second, &t)) std::abort();
  return t;
}

SystemTime CalendarDate(int year, int month, int day) {
  SystemTime t;
  t.wYear = static_cast<uint16_t>(year);
  t.wMonth = static_cast<uint16_t>(month);
  t.wDay = static_cast<uint16_t>(day);
  return t;
}

std::optional<QString> RunUnprivileged(const std::function<QString()>& body) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    close(out[0]);
    if (geteuid() == 0 && unshare(CLONE_NEWUSER) != 0) _exit(2);
    const QByteArray said = body().toUtf8();
    (void)!write(out[1], said.constData(), size_t(said.size()));
    _exit(0);
  }
  // The parent's own write end has to be closed, or the read loop would never see the end of the
  // pipe.
  close(out[1]);
  QByteArray said;
  char chunk[4096];
  for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;) said.append(chunk, n);
  close(out[0]);
  int status = 0;
  // Waited for only after the pipe is drained: a child with more text than the pipe holds would
  // block in write and never exit.
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return QString::fromUtf8(said);
}

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  f.write(bytes);
}

bool FileExists(const QString& path) {
  return QFileInfo::exists(path);
}

void StoreTest::SetUp() {
  ASSERT_TRUE(home_.isValid());
  SetHomeFolder(home_.path());
  ReopenStore();
  clockInstalled_.emplace(&clock_);
  messagesInstalled_.emplace(&messages_);
}

void StoreTest::TearDown() {
  messagesInstalled_.reset();
  clockInstalled_.reset();
  CloseStore();
  SetHomeFolder(QString());
}

void StoreTest::CloseStore() {
  registryInstalled_.reset();
  registry_.reset();
}

void StoreTest::ReopenStore() {
  CloseStore();
  QString error;
  registry_ = Registry::Open(StoreFilePath(), &error);
  ASSERT_TRUE(registry_) << error.toStdString();
  registryInstalled_.emplace(registry_.get());
}

QStringList StoreTest::SubKeys(const QString& key) {
  QStringList names;
  for (int i = 0;; ++i) {
    QString name;
    EnumKey(key, i, name);
    // An empty name marks the end of the enumeration.
    if (name.isEmpty()) return names;
    names.push_back(name);
  }
}

void StoreTest::SetClock(const SystemTime& local, const SystemTime& utc) {
  clock_.Set(local, utc);
}

}  // namespace quorlith::test
