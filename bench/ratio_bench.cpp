// Every window and store path of the program against its floor, side by side in one
// run: each window against its bare twin (bench/bare_twins.h), each store path against
// the raw SQLite statements of the same work (bench/raw_store.h), on the shipped store
// unless a row says otherwise. Prints one line per pair,
//   ratio NAME OURS_US FLOOR_US RATIO
// (median microseconds of one operation), then the peak memory of a seed import in a
// process of its own against a process that only opens the store,
//   rss NAME OURS_KIB FLOOR_KIB RATIO
// Run without arguments; a Release build gives the figures that count. An argument keeps
// only the lines whose name holds it.

#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/bootstrap.h"
#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/orvanetravel_doc.h"
#include "astro/twilight_help_dlg.h"
#include "bench/bare_twins.h"
#include "bench/bench_homes.h"
#include "bench/ratio_pairs.h"
#include "bench/raw_store.h"
#include "display/colors.h"
#include "platform/home.h"
#include "platform/registry.h"
#include "store/city_queries.h"
#include "store/seed_import.h"
#include "store/settings_store.h"

extern char** environ;

using namespace quorlith;
using namespace quorlith::bench;
using namespace Qt::StringLiterals;

namespace {

template <typename Dialog>
std::unique_ptr<QDialog> Make(QWidget* owner) {
  return std::make_unique<Dialog>(owner);
}

// One row per dialog: the command that opens it (its factory is the command table's), or
// for a dialog opened from another one, its own factory. A command whose dialog is not
// built yet has no factory and no line; a command with a factory that is missing here is
// measured all the same, under its class name.
struct DialogRow {
  const char* name;
  int command;
  DialogFactory make = nullptr;
};

const DialogRow kDialogRows[] = {
    {"open_time_information", 32772},
    {"open_phone_information", 32773},
    {"open_shopping_information", 32776},
    {"open_quick_dial", 32775},
    {"open_units_conversion", 32774},
    {"open_currency_conversion", 32790},
    {"open_distance_calculator", 32791},
    {"open_moon_phase", 32794},
    {"open_world_time", 32795},
    {"open_time_calculator", 32796},
    {"open_about_box", 32789},
    {"open_select_location", 32778},
    {"open_add_new_city", 32779},
    {"open_delete_city", 32784},
    {"open_change_date", 32777},
    {"open_twilight_conventions", 32780},
    {"open_add_new_angles", 32781},
    {"open_currency_rates", 32792},
    {"open_color_preferences", 32793},
    {"open_about", 57664},
    {"open_twilight_help", 0, &Make<CTwilightHelpDlg>},
};

// Lets the windows of the last run go: deferred deletions, window-system events.
void Settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// The window has been shown and painted; its twin is shown after it, so each is the
// active window when it is grabbed.
void WarnIfUnlike(const std::string& name, QWidget& window, QWidget& twin) {
  const QImage ours = window.grab().toImage();
  ShowAndPaint(twin);
  if (const int pixels = DifferingPixels(ours, twin.grab().toImage()))
    std::fprintf(stderr, "ratio_bench: the twin of %s differs in %d pixels\n", name.c_str(),
                 pixels);
}

std::vector<Pair> DialogPairs() {
  struct Resolved {
    std::string name;
    DialogFactory make;
  };
  std::vector<Resolved> rows;
  std::vector<DialogFactory> listed;
  for (const DialogRow& row : kDialogRows) {
    const CommandEntry* entry = row.command ? FindCommand(row.command) : nullptr;
    const DialogFactory make = row.make ? row.make : entry ? entry->factory : nullptr;
    if (entry) listed.push_back(entry->factory);
    if (make) rows.push_back({row.name, make});
  }
  for (const CommandEntry& entry : CommandTable()) {
    if (!entry.factory || std::find(listed.begin(), listed.end(), entry.factory) != listed.end())
      continue;
    listed.push_back(entry.factory);
    rows.push_back({std::string("open_") + entry.className, entry.factory});
  }

  std::vector<Pair> pairs;
  for (const Resolved& row : rows) {
    std::unique_ptr<QDialog> real = row.make(nullptr);
    ShowAndPaint(*real);
    auto snapshot = std::make_shared<DialogSnapshot>(SnapshotDialog(*real));
    WarnIfUnlike(row.name, *real, *BuildBareDialog(*snapshot));
    real.reset();
    Settle();
    const DialogFactory make = row.make;
    pairs.push_back({row.name,
                     {[make] { ShowAndPaint(*make(nullptr)); }, Settle},
                     {[snapshot] { ShowAndPaint(*BuildBareDialog(*snapshot)); }, Settle},
                     31,
                     1});
  }
  return pairs;
}

Pair MainWindowPair() {
  auto snapshot = std::make_shared<FrameSnapshot>();
  {
    COrvanetravelDoc document;
    CMainFrame frame(&document);
    ShowAndPaint(frame);
    *snapshot = SnapshotFrame(frame);
    WarnIfUnlike("open_main_window", frame, *BuildBareFrame(*snapshot));
  }
  Settle();
  return {"open_main_window",
          {[] {
             COrvanetravelDoc document;
             CMainFrame frame(&document);
             ShowAndPaint(frame);
           },
           Settle},
          {[snapshot] { ShowAndPaint(*BuildBareFrame(*snapshot)); }, Settle},
          31,
          1};
}

// The working date as the start-up writes it, for the raw floors of a start.
void RawWorkingDate(RawStore& raw) {
  raw.WriteNumbers(StoreRoot() + u"CurrentDate"_s, {{"Day", 15}, {"Month", 7}, {"Year", 2026}});
}

// A child process of this program runs one step on a store and ends, leaving its peak
// resident memory in <home>/peak-kib. (The kernel's rusage of a child counts the
// parent's memory from before the exec, so the child reads its own.)
constexpr char kChildStep[] = "QUORLITH_RATIO_CHILD";
constexpr char kChildHome[] = "QUORLITH_RATIO_HOME";

QString PeakFile(const QString& home) {
  return home + u"/peak-kib"_s;
}

int RunChild(const char* step, const char* home) {
  if (!home) return 2;
  const QString folder = QString::fromLocal8Bit(home);
  {
    std::unique_ptr<Registry> registry = UseHome(folder);
    if (std::strcmp(step, "import") == 0 && !ReplaceFamilyFromSeed(SeedFamily::Cities)) return 1;
    SetActiveRegistry(nullptr);
  }
  QFile status(u"/proc/self/status"_s);
  if (!status.open(QIODevice::ReadOnly)) return 3;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (!line.startsWith("VmHWM:")) continue;
    QFile out(PeakFile(folder));
    if (!out.open(QIODevice::WriteOnly)) return 3;
    out.write(line.mid(6).trimmed().split(' ').first());
    return 0;
  }
  return 3;
}

double ChildPeakKib(const char* step, const QString& home) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "QUORLITH_RATIO_", 15) != 0) env.emplace_back(*e);
  env.push_back(std::string(kChildStep) + '=' + step);
  env.push_back(std::string(kChildHome) + '=' + home.toStdString());
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  char self[] = "/proc/self/exe";
  char* argv[] = {self, nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, self, nullptr, nullptr, argv, envp.data()) != 0) return 0;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "ratio_bench: the %s step failed\n", step);
    return 0;
  }
  QFile peak(PeakFile(home));
  return peak.open(QIODevice::ReadOnly) ? peak.readAll().toDouble() : 0;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void PrintPeak(const std::string& name, double oursKib, double baseKib) {
  std::printf("rss %s %.0f %.0f %.2f\n", name.c_str(), oursKib, baseKib,
              baseKib > 0 ? oursKib / baseKib : 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* step = std::getenv(kChildStep)) return RunChild(step, std::getenv(kChildHome));
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  InstallUserInterface(application);
  // An argument keeps only the lines whose name holds it (rss lines as "rss_NAME").
  const std::string only = argc > 1 ? argv[1] : "";
  auto Wanted = [&](const std::string& name) { return name.find(only) != std::string::npos; };
  QTemporaryDir root;
  auto home = [&](const char* name) { return root.path() + u'/' + QLatin1StringView(name); };

  // The shipped store, as the first start leaves it.
  const QString shipped = home("shipped");
  PutShippedSeedFiles(shipped);
  std::unique_ptr<Registry> store = UseHome(shipped);
  if (!RunStoreStartup()) return 1;
  LoadDisplayColors();
  auto useShipped = [&] {
    SetHomeFolder(shipped);
    SetActiveRegistry(store.get());
  };

  std::vector<Pair> pairs;
  pairs.push_back(MainWindowPair());
  for (Pair& pair : DialogPairs()) pairs.push_back(std::move(pair));

  // Listing the cities of a 1,000-city store.
  const QString thousand = home("thousand");
  std::unique_ptr<Registry> thousandStore = UseHome(thousand);
  FillCities(1000);
  useShipped();
  auto rawThousand = std::make_shared<RawStore>(thousand + u"/registry.sqlite3"_s);
  const int64_t thousandCities = rawThousand->KeyId(StoreRoot() + u"Cities"_s);
  pairs.push_back(
      {"list_cities_1000",
       {[&] {
          SetActiveRegistry(thousandStore.get());
          ListCityDisplayNames();
          SetActiveRegistry(store.get());
        },
        {}},
       {[rawThousand, thousandCities] { rawThousand->ListWithValue(thousandCities, "country"); },
        {}},
       21,
       5});

  // Later start: the store is there, no seed files.
  const QString later = home("later");
  {
    PutShippedSeedFiles(later);
    std::unique_ptr<Registry> registry = UseHome(later);
    RunStoreStartup();
  }
  const FrameSnapshot frameSnapshot = [&] {
    COrvanetravelDoc document;
    CMainFrame frame(&document);
    ShowAndPaint(frame);
    return SnapshotFrame(frame);
  }();
  useShipped();
  pairs.push_back({"start_later",
                   {[&] {
                      SetHomeFolder(later);
                      {
                        COrvanetravelApp app;
                        app.InitInstance();
                      }
                      useShipped();
                    },
                    Settle},
                   {[&] {
                      RawStore raw(later + u"/registry.sqlite3"_s);
                      RawWorkingDate(raw);
                      ShowAndPaint(*BuildBareFrame(frameSnapshot));
                    },
                    Settle},
                   21,
                   1});

  // First start: an empty store and the three shipped seed files.
  const QString first = home("first");
  std::vector<RawFamily> shippedFamilies;
  {
    RawStore raw(shipped + u"/registry.sqlite3"_s);
    for (const char* family : {"Countries", "Cities", "TimeZones"})
      shippedFamilies.push_back(raw.ReadFamily(StoreRoot() + QLatin1StringView(family)));
  }
  pairs.push_back({"start_first",
                   {[&] {
                      SetHomeFolder(first);
                      {
                        COrvanetravelApp app;
                        app.InitInstance();
                      }
                      useShipped();
                    },
                    [&] {
                      Settle();
                      ResetStoreFile(first);
                      PutShippedSeedFiles(first);
                    }},
                   {[&] {
                      RawStore raw(first + u"/registry.sqlite3"_s);
                      for (const RawFamily& family : shippedFamilies) raw.ImportStatements(family);
                      RawWorkingDate(raw);
                      ShowAndPaint(*BuildBareFrame(frameSnapshot));
                    },
                    [&] {
                      Settle();
                      ResetStoreFile(first);
                    }},
                   11,
                   1});

  // Point reads and a durable write on the shipped store.
  auto raw = std::make_shared<RawStore>(shipped + u"/registry.sqlite3"_s);
  const int64_t seattle = raw->KeyId(StoreRoot() + u"Cities\\Seattle, WA"_s);
  pairs.push_back({"read_string",
                   {[] {
                      QString country;
                      ReadString(u"Cities\\Seattle, WA", u"Country", country);
                    },
                    {}},
                   {[raw, seattle] { raw->SelectText(seattle, "country"); }, {}},
                   21,
                   2000});
  pairs.push_back({"read_number",
                   {[] {
                      uint32_t zone = 0;
                      ReadNumber(u"Cities\\Seattle, WA", u"Timezone", zone);
                    },
                    {}},
                   {[raw, seattle] { raw->SelectNumber(seattle, "timezone"); }, {}},
                   21,
                   2000});
  const QString writeFloor = home("write-floor");
  {
    PutShippedSeedFiles(writeFloor);
    std::unique_ptr<Registry> registry = UseHome(writeFloor);
    RunStoreStartup();
    WriteString(u"CityName", u"CityName", u"Seattle, WA");
    useShipped();
  }
  auto rawWrite = std::make_shared<RawStore>(writeFloor + u"/registry.sqlite3"_s);
  const int64_t cityName = rawWrite->KeyId(StoreRoot() + u"CityName"_s);
  pairs.push_back(
      {"write_string",
       {[] { WriteString(u"CityName", u"CityName", u"Seattle, WA"); }, {}},
       {[rawWrite, cityName] { rawWrite->UpdateText(cityName, "cityname", "Seattle, WA"); }, {}},
       21,
       50});

  // Seed imports of 10,000 and 100,000 cities into a store without cities, against the
  // statements such an import must make and (for 10,000) the plainest load of its rows.
  std::vector<std::unique_ptr<Registry>> importStores;
  std::vector<std::shared_ptr<RawStore>> importFloors;
  for (int cities : {10000, 100000}) {
    const QString ours = home(cities == 10000 ? "import-10000" : "import-100000");
    const auto bytes = std::make_shared<QByteArray>(CitiesSeedFile(cities));
    Registry* registry = importStores.emplace_back(UseHome(ours)).get();
    PutCitiesSeedFile(ours, *bytes);
    ReplaceFamilyFromSeed(SeedFamily::Cities);
    const auto family = std::make_shared<RawFamily>(
        RawStore(ours + u"/registry.sqlite3"_s).ReadFamily(StoreRoot() + u"Cities"_s));
    useShipped();
    const QString floorHome = home(cities == 10000 ? "raw-10000" : "raw-100000");
    ResetStoreFile(floorHome);
    auto raw =
        importFloors.emplace_back(std::make_shared<RawStore>(floorHome + u"/registry.sqlite3"_s));
    const Side importSide{[=] {
                            SetHomeFolder(ours);
                            SetActiveRegistry(registry);
                            ReplaceFamilyFromSeed(SeedFamily::Cities);
                            useShipped();
                          },
                          [=] {
                            SetActiveRegistry(registry);
                            DeleteKey(u"Cities");
                            PutCitiesSeedFile(ours, *bytes);
                            useShipped();
                          }};
    const std::string name = "import_cities_" + std::to_string(cities);
    const int samples = cities == 10000 ? 9 : 5;
    pairs.push_back({name,
                     importSide,
                     {[=] { raw->ImportStatements(*family); }, [=] { raw->DeleteFamily(*family); }},
                     samples,
                     1});
    if (cities == 10000)
      pairs.push_back({name + "_vs_rows",
                       importSide,
                       {[=] { raw->InsertRows(*family); }, [=] { raw->DeleteFamily(*family); }},
                       samples,
                       1});
  }

  for (const Pair& pair : pairs)
    if (Wanted(pair.name)) PrintRatio(pair.name, Measure(pair));
  pairs.clear();
  SetActiveRegistry(nullptr);

  for (int cities : {10000, 100000}) {
    if (!Wanted("rss_import_cities_" + std::to_string(cities))) continue;
    const QString child = home(cities == 10000 ? "rss-10000" : "rss-100000");
    const QByteArray bytes = CitiesSeedFile(cities);
    std::vector<double> ours;
    std::vector<double> base;
    for (int run = 0; run < 3; ++run) {
      ResetStoreFile(child);
      PutCitiesSeedFile(child, bytes);
      ours.push_back(ChildPeakKib("import", child));
      base.push_back(ChildPeakKib("open", child));
    }
    PrintPeak("import_cities_" + std::to_string(cities), Median(ours), Median(base));
  }
  return 0;
}
