/*
 * Prepares the homes and stores that benchmarks run on, from shipped seed files copied or
 * multiplied into a home's windows folder, or from made-up cities written straight into a store.
 * FillCities writes to the active registry, so UseHome has to run first, and its caller must hold
 * the returned pointer for as long as that store is in use. A file or store that cannot be opened
 * ends the program with the reason on standard error.
 */
#include "bench/bench_homes.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "platform/home.h"
#include "platform/registry.h"
#include "store/settings_store.h"

using namespace Qt::StringLiterals;

namespace quorlith::bench {
namespace {

const char* const kSeedNames[] = {"OrvanePhone.txt", "OrvaneCities.txt", "OrvaneZones.txt"};

[[noreturn]] void Die(const QString& why) {
  std::fprintf(stderr, "bench: %s\n", qPrintable(why));
  std::abort();
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Die(u"cannot read "_s + path);
  return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  // QFile does not create folders, so the part of the path before the last slash is made first.
  QDir().mkpath(path.left(path.lastIndexOf(u'/')));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    Die(u"cannot write "_s + path);
}

}  // namespace

QString ShippedSeedFolder() {
  return QStringLiteral(QUORLITH_DATA_DIR);
}

void PutShippedSeedFiles(const QString& home) {
  for (const char* name : kSeedNames)
    WriteFile(home + u"/windows/"_s + QLatin1StringView(name),
              ReadFile(ShippedSeedFolder() + u'/' + QLatin1StringView(name)));
}

QByteArray CitiesSeedFile(int cities) {
  // The newline that ends the file leaves an empty last piece after the split. Such pieces are
  // dropped, as they hold no city to repeat.
  QList<QByteArray> shipped = ReadFile(ShippedSeedFolder() + u"/OrvaneCities.txt"_s).split('\n');
  while (!shipped.isEmpty() && shipped.last().isEmpty()) shipped.removeLast();
  QByteArray file;
  file.reserve(qsizetype(cities) * 48);
  for (int i = 0; i < cities; ++i) {
    const QByteArray& line = shipped[i % shipped.size()];
    const qsizetype bracket = line.indexOf('[');
    file += line.left(bracket);
    if (i >= shipped.size()) file += ' ' + QByteArray::number(i / shipped.size());
    file += line.mid(bracket);
    file += '\n';
  }
  return file;
}

void PutCitiesSeedFile(const QString& home, const QByteArray& bytes) {
  WriteFile(home + u"/windows/OrvaneCities.txt"_s, bytes);
}

void ResetStoreFile(const QString& home) {
  const QString store = home + u"/registry.sqlite3"_s;
  // SQLite keeps recent writes in the side files, so they must go together with the database they
  // belong to.
  for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(store + QLatin1StringView(suffix));
  QString error;
  // The registry returned here is dropped at once, which leaves just the new file behind.
  if (!Registry::Open(store, &error)) Die(error);
}

std::unique_ptr<Registry> UseHome(const QString& home) {
  SetHomeFolder(home);
  QString error;
  std::unique_ptr<Registry> registry = Registry::Open(StoreFilePath(), &error);
  if (!registry) Die(error);
  SetActiveRegistry(registry.get());
  return registry;
}

void FillCities(int cities) {
  Registry::Transaction fill(*ActiveRegistry());
  WriteString(u"TimeZones\\4", u"Bias", u"480");
  WriteString(u"TimeZones\\4", u"Stdname", u"Pacific Standard Time");
  WriteNumber(u"TimeZones", u"Count", 1);
  for (int i = 0; i < cities; ++i) {
    // Zero padding makes text order equal number order: 7 gives "City 00007, XY".
    const QString key = u"Cities\\City %1, XY"_s.arg(i, 5, 10, QChar(u'0'));
    WriteString(key, u"Country", u"USA");
    WriteString(key, u"Longitude", u"-12233");
    WriteString(key, u"Latitude", u"4761");
    WriteNumber(key, u"Timezone", 4);
    WriteString(key, u"Code", u"1");
    WriteString(key, u"Areacode", u"206");
    WriteString(key, u"Airportcode", u"SEA");
  }
  WriteNumber(u"Cities", u"Count", uint32_t(cities));
  fill.Commit();
}

}  // namespace quorlith::bench
