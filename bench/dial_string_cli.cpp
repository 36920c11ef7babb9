// Imports the three seed files of a folder into a store of its own, then reads lines
// "from city<TAB>destination city<TAB>phone number" (city key names) and prints for each
// "area code<TAB>dial string": what Quick Dial shows once both cities are chosen, the
// destination's area code is in its field and the number is typed. Used by
// dial_check.py to compare the program's dial strings with real dialling.
//   dial_string_cli SEED_FOLDER
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "platform/home.h"
#include "platform/message.h"
#include "platform/registry.h"
#include "store/city_queries.h"
#include "store/seed_import.h"
#include "store/settings_store.h"
#include "tools/dial_string.h"

using namespace quorlith;

namespace {

class StderrMessages final : public MessagePresenter {
 public:
  void Show(QObject*, const QString&, const QString& text) override {
    std::fprintf(stderr, "dial_string_cli: %s\n", qPrintable(text));
  }
};

bool ImportSeeds(const QString& folder) {
  for (const SeedFamily family : {SeedFamily::Phone, SeedFamily::Cities, SeedFamily::Zones}) {
    const QString target = SeedFilePath(family);
    const QString source = folder + u'/' + QFileInfo(target).fileName();
    if (!QFile::copy(source, target)) {
      std::fprintf(stderr, "dial_string_cli: cannot copy %s\n", qPrintable(source));
      return false;
    }
    if (ReplaceFamilyFromSeed(family).status != SeedImportResult::Status::Imported) return false;
  }
  return true;
}

QString ShownEntry(const QString& city) {
  QString country;
  ReadString(QStringLiteral("Cities\\") + city, u"Country", country);
  return CityDisplayName(city, country);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: dial_string_cli SEED_FOLDER\n", stderr);
    return 2;
  }
  StderrMessages messages;
  SetMessagePresenter(&messages);
  QTemporaryDir home;
  SetHomeFolder(home.path());
  QDir(home.path()).mkpath(QStringLiteral("windows"));
  QString error;
  std::unique_ptr<Registry> registry = Registry::Open(StoreFilePath(), &error);
  if (!registry) {
    std::fprintf(stderr, "dial_string_cli: %s\n", qPrintable(error));
    return 1;
  }
  SetActiveRegistry(registry.get());
  if (!ImportSeeds(QString::fromLocal8Bit(argv[1]))) return 1;

  std::string line;
  while (std::getline(std::cin, line)) {
    const QStringList fields = QString::fromUtf8(line).split(u'\t');
    if (fields.size() != 3) {
      std::puts("error");
      std::fflush(stdout);
      continue;
    }
    QString areaCode;
    GetCityAreaCode(fields[1], areaCode);
    const std::optional<QString> dial =
        ComputeDialString({ShownEntry(fields[0]), ShownEntry(fields[1]), areaCode, fields[2]});
    std::printf("%s\t%s\n", qPrintable(areaCode), qPrintable(dial.value_or(QString())));
    std::fflush(stdout);
  }
  SetActiveRegistry(nullptr);
  return 0;
}
