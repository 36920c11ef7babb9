#include "unit/test_support.h"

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
    if (name.isEmpty()) return names;
    names.push_back(name);
  }
}

void StoreTest::SetClock(const SystemTime& local, const SystemTime& utc) {
  clock_.Set(local, utc);
}

}  // namespace quorlith::test
