// Every window and store path of the program against its floor, side by side in one
// run: each window against its bare twin (bench/bare_twins.h), each store path against
// the raw SQLite statements of the same work (bench/raw_store.h), on the shipped store
// unless a row says otherwise. Prints one line per pair,
//   ratio NAME OURS_US FLOOR_US RATIO
// (median microseconds of one operation), then the peak memory of a seed import in a
// process of its own against a process that only opens the store,
//   rss NAME OURS_KIB FLOOR_KIB RATIO
// Run without arguments; a Release build gives the figures that count. An argument, a
// regular expression, keeps only the lines whose name holds a match ("rss" lines are
// named "rss_NAME").

#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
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
#include "bench/ratio_context.h"
#include "bench/raw_store.h"
#include "display/color_palette_dlg.h"
#include "display/colors.h"
#include "platform/home.h"
#include "platform/registry.h"
#include "store/city_queries.h"
#include "store/settings_store.h"

using namespace Qt::StringLiterals;

namespace quorlith::bench {
namespace {

template <typename Dialog>
std::unique_ptr<QDialog> Make(QWidget* owner) {
  return std::make_unique<Dialog>(owner);
}

// The store reads a window shows the outcome of, as its floor makes them: run with
// each opening of the twin.
using FloorReads = std::function<void()> (*)(RatioContext& context);

// The id of a key a floor reads, -1 where the store has none (then the program finds
// none either).
int64_t KeyIdOf(RawStore& raw, const QString& path) {
  return raw.KeyId(StoreRoot() + path);
}

// The about box shows two values as the store holds them now: its floor reads each by
// one prepared SELECT of its known key. (The shipped rates' date, which shows while no
// rates file was imported, comes from a file of the installation that both read once.)
std::function<void()> AboutBoxReads(RatioContext& context) {
  auto raw = std::make_shared<RawStore>(context.ShippedHome() + u"/registry.sqlite3"_s);
  const int64_t zones = KeyIdOf(*raw, u"TimeZones"_s);
  const int64_t countries = KeyIdOf(*raw, u"Countries"_s);
  return [raw, zones, countries] {
    raw->SelectText(zones, "tzversion");
    raw->SelectText(countries, "ratesdate");
  };
}

// Time Information shows what it computes from up to sixteen values of the store, read in one
// snapshot: the current city's name, the working date, the twilight angles, the city's
// place and zone, and its zone's bias and daylight rule. Its floor reads them by prepared
// SELECTs of keys known beforehand, in one read transaction (and computes nothing).
std::function<void()> TimeInformationReads(RatioContext& context) {
  auto raw = std::make_shared<RawStore>(context.ShippedHome() + u"/registry.sqlite3"_s);
  const int64_t cityName = KeyIdOf(*raw, u"CityName"_s);
  const int64_t date = KeyIdOf(*raw, u"CurrentDate"_s);
  const int64_t dawn = KeyIdOf(*raw, u"DawnAngle"_s);
  const int64_t dusk = KeyIdOf(*raw, u"DuskAngle"_s);
  const int64_t cityKey = KeyIdOf(*raw, u"Cities\\"_s + CurrentCityKeyName());
  const uint32_t zone = raw->SelectNumber(cityKey, "timezone");
  const int64_t zoneKey = KeyIdOf(*raw, u"TimeZones\\"_s + QString::number(zone));
  return [=] {
    raw->BeginRead();
    raw->SelectText(cityName, "cityname");
    for (const char* name : {"day", "month", "year"}) raw->SelectNumber(date, name);
    raw->SelectText(dawn, "dawnangle");
    raw->SelectText(dusk, "duskangle");
    raw->SelectText(cityKey, "longitude");
    raw->SelectText(cityKey, "latitude");
    raw->SelectNumber(cityKey, "timezone");
    raw->SelectText(zoneKey, "bias");
    if (raw->SelectNumber(zoneKey, "stdmonth") != 0)
      for (const char* name : {"stdday", "stddayofweek", "dayday", "daymonth", "daydayofweek"})
        raw->SelectNumber(zoneKey, name);
    raw->EndRead();
  };
}

// One row per dialog: the command that opens it (its factory is the command table's), or
// for a dialog opened from another one, its own factory. A command of the table that is
// missing here is measured all the same, under its class name.
struct DialogRow {
  const char* name;
  int command;
  DialogFactory make = nullptr;
  FloorReads reads = nullptr;
};

const DialogRow kDialogRows[] = {
    {"open_time_information", 32772, nullptr, &TimeInformationReads},
    {"open_phone_information", 32773},
    {"open_shopping_information", 32776},
    {"open_quick_dial", 32775},
    {"open_units_conversion", 32774},
    {"open_currency_conversion", 32790},
    {"open_distance_calculator", 32791},
    {"open_moon_phase", 32794},
    {"open_world_time", 32795},
    {"open_time_calculator", 32796},
    {"open_about_box", 32789, nullptr, &AboutBoxReads},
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
    {"open_color_palette", 0, &Make<CColorPaletteDlg>},
};

// Lets the windows of the last run go: deferred deletions, window-system events.
void Settle() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// Also lets the disk finish what the last run left to it, so that a run that syncs a
// store does not wait for its predecessor's writes.
void SettleDisk() {
  Settle();
  ::sync();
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

struct NamedFactory {
  std::string name;
  DialogFactory make;
  FloorReads reads = nullptr;
};

std::vector<NamedFactory> DialogFactories() {
  std::vector<NamedFactory> rows;
  std::vector<DialogFactory> listed;
  for (const DialogRow& row : kDialogRows) {
    const CommandEntry* entry = row.command ? FindCommand(row.command) : nullptr;
    const DialogFactory make = row.make ? row.make : entry ? entry->factory : nullptr;
    if (entry) listed.push_back(entry->factory);
    if (make) rows.push_back({row.name, make, row.reads});
  }
  for (const CommandEntry& entry : CommandTable()) {
    if (std::find(listed.begin(), listed.end(), entry.factory) != listed.end()) continue;
    listed.push_back(entry.factory);
    rows.push_back({std::string("open_") + entry.className, entry.factory});
  }
  return rows;
}

FrameSnapshot MainFrameSnapshot() {
  COrvanetravelDoc document;
  CMainFrame frame(&document);
  ShowAndPaint(frame);
  FrameSnapshot snapshot = SnapshotFrame(frame);
  WarnIfUnlike("open_main_window", frame, *BuildBareFrame(snapshot));
  return snapshot;
}

// The working date as the start-up writes it, for the raw floors of a start. A start's
// floor also checks the store file, as the start-up does before anything else.
void RawWorkingDate(RawStore& raw) {
  raw.WriteNumbers(StoreRoot() + u"CurrentDate"_s, {{"Day", 15}, {"Month", 7}, {"Year", 2026}});
}

}  // namespace

QString RatioContext::Home(const char* name) const {
  return root_ + u'/' + QLatin1StringView(name);
}

bool RatioContext::OpenShippedStore() {
  shippedHome_ = Home("shipped");
  PutShippedSeedFiles(shippedHome_);
  shipped_ = UseHome(shippedHome_);
  if (!RunStoreStartup()) return false;
  LoadDisplayColors();
  return true;
}

void RatioContext::UseShipped() const {
  SetHomeFolder(shippedHome_);
  SetActiveRegistry(shipped_.get());
}

void RatioContext::MeasureAll() {
  for (const Pair& pair : pairs_) PrintRatio(pair.name, Measure(pair));
  pairs_.clear();
  kept_.clear();
  SetActiveRegistry(nullptr);
}

void AddWindowPairs(RatioContext& context) {
  if (context.Wanted("open_main_window")) {
    auto snapshot = std::make_shared<FrameSnapshot>(MainFrameSnapshot());
    Settle();
    context.Add({"open_main_window",
                 {[] {
                    COrvanetravelDoc document;
                    CMainFrame frame(&document);
                    ShowAndPaint(frame);
                  },
                  Settle},
                 {[snapshot] { ShowAndPaint(*BuildBareFrame(*snapshot)); }, Settle},
                 31,
                 1});
  }
  for (const NamedFactory& row : DialogFactories()) {
    if (!context.Wanted(row.name)) continue;
    std::unique_ptr<QDialog> real = row.make(nullptr);
    ShowAndPaint(*real);
    auto snapshot = std::make_shared<DialogSnapshot>(SnapshotDialog(*real));
    WarnIfUnlike(row.name, *real, *BuildBareDialog(*snapshot));
    real.reset();
    Settle();
    const DialogFactory make = row.make;
    const std::function<void()> reads = row.reads ? row.reads(context) : [] {};
    context.Add({row.name,
                 {[make] { ShowAndPaint(*make(nullptr)); }, Settle},
                 {[snapshot, reads] {
                    reads();
                    ShowAndPaint(*BuildBareDialog(*snapshot));
                  },
                  Settle},
                 31,
                 1});
  }
}

void AddStartPairs(RatioContext& context) {
  if (!context.Wanted("start_later") && !context.Wanted("start_first")) return;
  auto frame = std::make_shared<FrameSnapshot>(MainFrameSnapshot());
  const RatioContext* shared = &context;

  // Later start: the store is there, no seed files.
  const QString later = context.Home("later");
  {
    PutShippedSeedFiles(later);
    std::unique_ptr<Registry> registry = UseHome(later);
    RunStoreStartup();
    context.UseShipped();
  }
  context.Add({"start_later",
               {[=] {
                  SetHomeFolder(later);
                  {
                    COrvanetravelApp app;
                    // Shown by the start-up; painted when the window system first exposes it.
                    if (app.InitInstance()) ShowAndPaint(*app.MainFrame());
                  }
                  shared->UseShipped();
                },
                SettleDisk},
               {[=] {
                  RawStore raw(later + u"/registry.sqlite3"_s);
                  raw.QuickCheck();
                  RawWorkingDate(raw);
                  ShowAndPaint(*BuildBareFrame(*frame));
                },
                SettleDisk},
               21,
               1,
               1});

  // First start: an empty store and the three shipped seed files.
  const QString first = context.Home("first");
  auto families = std::make_shared<std::vector<RawFamily>>();
  {
    RawStore raw(context.ShippedHome() + u"/registry.sqlite3"_s);
    for (const char* family : {"Countries", "Cities", "TimeZones"})
      families->push_back(raw.ReadFamily(StoreRoot() + QLatin1StringView(family)));
  }
  context.Add({"start_first",
               {[=] {
                  SetHomeFolder(first);
                  {
                    COrvanetravelApp app;
                    // Shown by the start-up; painted when the window system first exposes it.
                    if (app.InitInstance()) ShowAndPaint(*app.MainFrame());
                  }
                  shared->UseShipped();
                },
                [=] {
                  ResetStoreFile(first);
                  PutShippedSeedFiles(first);
                  SettleDisk();
                }},
               {[=] {
                  RawStore raw(first + u"/registry.sqlite3"_s);
                  raw.QuickCheck();
                  for (const RawFamily& family : *families) raw.ImportStatements(family);
                  RawWorkingDate(raw);
                  ShowAndPaint(*BuildBareFrame(*frame));
                },
                [=] {
                  ResetStoreFile(first);
                  SettleDisk();
                }},
               11,
               1,
               1});
}

}  // namespace quorlith::bench

int main(int argc, char** argv) {
  using namespace quorlith::bench;
  if (const char* step = std::getenv(kChildStep))
    return RunChildStep(step, std::getenv(kChildHome));
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  quorlith::InstallUserInterface(application);
  QTemporaryDir root;
  RatioContext context(root.path(), argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
  if (!context.OpenShippedStore()) return 1;
  AddWindowPairs(context);
  AddStartPairs(context);
  AddStorePairs(context);
  AddImportPairs(context);
  context.MeasureAll();
  PrintImportPeaks(context);
  return 0;
}
