#include "unit/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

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

bool FileExists(const QString& path) { return QFileInfo::exists(path); }

}  // namespace quorlith::test
