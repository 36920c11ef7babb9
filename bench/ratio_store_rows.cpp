// The store rows of ratio_bench: each store path against the raw SQLite statements of
// the same work (bench/raw_store.h), and the peak memory of seed imports.

#include <spawn.h>
#include <sys/wait.h>

#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/bootstrap.h"
#include "bench/bench_homes.h"
#include "bench/ratio_context.h"
#include "bench/raw_store.h"
#include "platform/home.h"
#include "platform/registry.h"
#include "store/city_queries.h"
#include "store/seed_import.h"
#include "store/settings_store.h"
#include "store/working_date.h"

// Sets up races between the program's store functions and a RawStore, and measures import memory
// in child processes. The Add functions prepare stores and hand closures to the context; the
// closures run later, so what they use is either kept by the context or captured by value. The
// program's functions work on a shared active registry, and a row that switches it puts the
// shipped store back. The memory rows run at once: the parent spawns its own executable, and
// RunChildStep leaves a figure in a file for the parent to read.
extern char** environ;

using namespace Qt::StringLiterals;

namespace quorlith::bench {
namespace {

QString StoreFileOf(const QString& home) {
  return home + u"/registry.sqlite3"_s;
}

// The child writes its peak resident memory here: the kernel's rusage of a child counts
// the parent's memory from before the exec, so the child reads its own.
QString PeakFile(const QString& home) {
  return home + u"/peak-kib"_s;
}

// Returns the step's peak in KiB, or 0 when the spawn, the step or the reading fails. Inherited
// variables with the 15-character prefix QUORLITH_RATIO_ are dropped, so the child sees exactly
// one step and one home.
double ChildPeakKib(const char* step, const QString& home) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "QUORLITH_RATIO_", 15) != 0) env.emplace_back(*e);
  env.push_back(std::string(kChildStep) + '=' + step);
  env.push_back(std::string(kChildHome) + '=' + home.toStdString());
  // The pointers lead into the strings of env, so env must be complete by now: a later push_back
  // could move them. The null ends the list.
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  char self[] = "/proc/self/exe";
  char* argv[] = {self, nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, self, nullptr, nullptr, argv, envp.data()) != 0) return 0;
  int status = 0;
  // Death by a signal counts as failure too. Returning here also keeps a peak file left by an
  // earlier step from passing as this one's.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "ratio_bench: the %s step failed\n", step);
    return 0;
  }
  QFile peak(PeakFile(home));
  return peak.open(QIODevice::ReadOnly) ? peak.readAll().toDouble() : 0;
}

// Picks the middle of an odd count, so {30, 10, 20} gives 20; an even count gives the upper of the
// two. The list must not be empty.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

void AddStorePairs(RatioContext& context) {
  // Point reads on the shipped store, against one prepared SELECT of the known key.
  RawStore* raw = context.Keep(std::make_shared<RawStore>(StoreFileOf(context.ShippedHome())));
  const int64_t seattle = raw->KeyId(StoreRoot() + u"Cities\\Seattle, WA"_s);
  context.Add({"read_string",
               {[] {
                  QString country;
                  ReadString(u"Cities\\Seattle, WA", u"Country", country);
                },
                {}},
               {[=] { raw->SelectText(seattle, "country"); }, {}},
               21,
               2000});
  context.Add({"read_number",
               {[] {
                  uint32_t zone = 0;
                  ReadNumber(u"Cities\\Seattle, WA", u"Timezone", zone);
                },
                {}},
               {[=] { raw->SelectNumber(seattle, "timezone"); }, {}},
               21,
               2000});

  // A durable write, against one durable UPDATE on a store of its own (a second writer on
  // the same file would make ours look up its keys afresh).
  const QString writeHome = context.Home("write-floor");
  {
    PutShippedSeedFiles(writeHome);
    // Lives only in this block, so UseShipped must come before the closing brace; otherwise the
    // active registry would be a destroyed one.
    std::unique_ptr<Registry> registry = UseHome(writeHome);
    RunStoreStartup();
    // UpdateText changes an existing row and inserts none, so the value must be there before the
    // floor runs. Starting from Seattle makes the floor's first write, Portland on turn 1, a real
    // change.
    WriteString(u"CityName", u"CityName", u"Seattle, WA");
    context.UseShipped();
  }
  RawStore* rawWrite = context.Keep(std::make_shared<RawStore>(StoreFileOf(writeHome)));
  const int64_t cityName = rawWrite->KeyId(StoreRoot() + u"CityName"_s);
  // Each write changes the value, as a user's does: rewriting the stored one would let
  // SQLite skip the page write and the sync.
  const auto ourTurn = std::make_shared<int>(0);
  // The counts are shared pointers because the closures outlive this function and a [=] lambda
  // cannot change its own copies. Each side has its own, so its values alternate whichever side
  // goes first.
  const auto floorTurn = std::make_shared<int>(0);
  context.Add({"write_string",
               {[=] {
                  WriteString(u"CityName", u"CityName",
                              ++*ourTurn % 2 ? u"Portland, OR" : u"Seattle, WA");
                },
                {}},
               {[=] {
                  rawWrite->UpdateText(cityName, "cityname",
                                       ++*floorTurn % 2 ? "Portland, OR" : "Seattle, WA");
                },
                {}},
               21,
               50});

  // A dialog's OK of several values (Change Date's three), one store action against one
  // raw transaction of three upserts.
  const auto dateTurn = std::make_shared<int>(0);
  const auto rawDateTurn = std::make_shared<int>(0);
  context.Add({"change_date_ok",
               {[=] {
                  SystemTime date{};
                  date.wYear = 2004;
                  date.wMonth = 2;
                  // Turn 1 gives day 2, turn 27 day 28 and turn 28 day 1 again: a valid February
                  // date that differs from the previous turn's.
                  date.wDay = uint16_t(1 + ++*dateTurn % 28);
                  ChangeWorkingDate(nullptr, date);
                },
                {}},
               {[=] {
                  rawWrite->WriteNumbers(
                      StoreRoot() + u"CurrentDate"_s,
                      {{"day", uint32_t(1 + ++*rawDateTurn % 28)}, {"month", 2}, {"year", 2004}});
                },
                {}},
               21,
               50});

  // Listing the cities of a 1,000-city store, against one join.
  if (context.Wanted("list_cities_1000")) {
    const QString thousand = context.Home("thousand");
    Registry* store = context.Keep(std::shared_ptr<Registry>(UseHome(thousand)));
    FillCities(1000);
    context.UseShipped();
    RawStore* rawList = context.Keep(std::make_shared<RawStore>(StoreFileOf(thousand)));
    const int64_t cities = rawList->KeyId(StoreRoot() + u"Cities"_s);
    // A pointer, because [=] on the reference would copy the whole context, with its pairs and
    // kept objects, into the closure.
    const RatioContext* shared = &context;
    context.Add({"list_cities_1000",
                 {[=] {
                    SetActiveRegistry(store);
                    ListCityDisplayNames();
                    shared->UseShipped();
                  },
                  {}},
                 {[=] { rawList->ListWithValue(cities, "country"); }, {}},
                 21,
                 5});
  }
}

void AddImportPairs(RatioContext& context) {
  // Seed imports into a store without cities, against the statements such an import
  // must make and (for 10,000) the plainest load of its rows.
  const RatioContext* shared = &context;
  for (int cities : {10000, 100000}) {
    const std::string name = "import_cities_" + std::to_string(cities);
    if (!context.Wanted(name) && !context.Wanted(name + "_vs_rows")) continue;
    const QString ours = context.Home(cities == 10000 ? "import-10000" : "import-100000");
    const auto bytes = std::make_shared<QByteArray>(CitiesSeedFile(cities));
    Registry* registry = context.Keep(std::shared_ptr<Registry>(UseHome(ours)));
    PutCitiesSeedFile(ours, *bytes);
    // One import through the program, read back below, gives the floor the very keys and values to
    // write. It must precede the measured rounds, whose set-up deletes the family.
    ReplaceFamilyFromSeed(SeedFamily::Cities);
    const auto family = std::make_shared<RawFamily>(
        RawStore(StoreFileOf(ours)).ReadFamily(StoreRoot() + u"Cities"_s));
    context.UseShipped();
    const QString floorHome = context.Home(cities == 10000 ? "raw-10000" : "raw-100000");
    ResetStoreFile(floorHome);
    RawStore* raw = context.Keep(std::make_shared<RawStore>(StoreFileOf(floorHome)));
    const Side importSide{[=] {
                            SetHomeFolder(ours);
                            SetActiveRegistry(registry);
                            ReplaceFamilyFromSeed(SeedFamily::Cities);
                            shared->UseShipped();
                          },
                          [=] {
                            // Taking the cities away untimed lets each import start from the same
                            // state instead of replacing the rows of the one before.
                            SetActiveRegistry(registry);
                            DeleteKey(u"Cities");
                            PutCitiesSeedFile(ours, *bytes);
                            shared->UseShipped();
                          }};
    // Only its prepare step is used, by the floors below; run is empty and must not be called.
    // InsertRows depends on this clearing, as it does not look for an old family.
    const Side clearFloor{{}, [=] { raw->DeleteFamily(*family); }};
    const int samples = cities == 10000 ? 9 : 5;
    context.Add({name,
                 importSide,
                 {[=] { raw->ImportStatements(*family); }, clearFloor.prepare},
                 samples,
                 1});
    if (cities == 10000)
      context.Add({name + "_vs_rows",
                   importSide,
                   {[=] { raw->InsertRows(*family); }, clearFloor.prepare},
                   samples,
                   1});
  }
}

void PrintImportPeaks(RatioContext& context) {
  for (int cities : {10000, 100000}) {
    const std::string name = "import_cities_" + std::to_string(cities);
    if (!context.Wanted("rss_" + name)) continue;
    const QString child = context.Home(cities == 10000 ? "rss-10000" : "rss-100000");
    const QByteArray bytes = CitiesSeedFile(cities);
    std::vector<double> ours;
    std::vector<double> base;
    for (int run = 0; run < 3; ++run) {
      // The order within a round matters: the import child fills the fresh store, then the open
      // child starts on that filled store. The base thus includes the process and an open store,
      // and the ratio shows what importing adds: 90000 over 60000 KiB prints as 1.50.
      ResetStoreFile(child);
      PutCitiesSeedFile(child, bytes);
      ours.push_back(ChildPeakKib("import", child));
      base.push_back(ChildPeakKib("open", child));
    }
    const double o = Median(ours);
    const double b = Median(base);
    std::printf("rss %s %.0f %.0f %.2f\n", name.c_str(), o, b, b > 0 ? o / b : 0);
    std::fflush(stdout);
  }
}

// Any step but "import" just opens and closes the store. Status 1 means the import failed, 2 that
// no home was given, 3 that the peak could not be read or stored.
int RunChildStep(const char* step, const char* home) {
  if (!home) return 2;
  const QString folder = QString::fromLocal8Bit(home);
  {
    std::unique_ptr<Registry> registry = UseHome(folder);
    if (std::strcmp(step, "import") == 0 &&
        ReplaceFamilyFromSeed(SeedFamily::Cities).status != SeedImportResult::Status::Imported)
      return 1;
    // Cleared before the end of the block destroys the registry. Closing the store does not lower
    // the figure read below, since VmHWM is a high-water mark.
    SetActiveRegistry(nullptr);
  }
  QFile status(u"/proc/self/status"_s);
  if (!status.open(QIODevice::ReadOnly)) return 3;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (!line.startsWith("VmHWM:")) continue;
    QFile out(PeakFile(folder));
    if (!out.open(QIODevice::WriteOnly)) return 3;
    // From "VmHWM: 51234 kB", mid(6) drops the label, and trimming and splitting leave 51234. The
    // bytes reach the file when out is destroyed on return.
    out.write(line.mid(6).trimmed().split(' ').first());
    return 0;
  }
  return 3;
}

}  // namespace quorlith::bench
