#include "unit/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

#include "platform/home.h"

namespace quorlith::test {

SystemTime Moment(int year, int month, int day, int hour, int minute, int second) {
  SystemTime t;
  if (!MakeSystemTime(year, month, day, hour, minute, second, &t)) std::abort();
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
  SetActiveClock(&clock_);
  SetMessagePresenter(&messages_);
}

void StoreTest::TearDown() {
  SetMessagePresenter(nullptr);
  SetActiveClock(nullptr);
  SetActiveRegistry(nullptr);
  registry_.reset();
  SetHomeFolder(QString());
}

void StoreTest::ReopenStore() {
  SetActiveRegistry(nullptr);
  registry_.reset();
  QString error;
  registry_ = Registry::Open(StoreFilePath(), &error);
  ASSERT_TRUE(registry_) << error.toStdString();
  SetActiveRegistry(registry_.get());
}

void StoreTest::SetClock(const SystemTime& local, const SystemTime& utc) {
  clock_.Set(local, utc);
}

}  // namespace quorlith::test
