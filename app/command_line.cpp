/*
 * Decides, before any display is opened, whether the command line is answered on the terminal, is
 * refused, or leaves the window to open. The answer commands get the first look; if they decline,
 * the arguments are walked from left to right and compared with the program's own options, then
 * with those of Qt, which are checked and stepped over. One table of own options drives the
 * matching, the help and the usage line; a second names the Qt options let through. The walk
 * leaves argv untouched, so Qt later finds its options in place.
 */
#include "app/command_line.h"

#include <QString>
#include <string>
#include <string_view>

#include "app/answer_command.h"
#include "app/import_rates.h"
#include "app/update_zones.h"

namespace quorlith {
namespace {

// Declared ahead of kOptions, which takes their addresses, while PrintHelp in turn reads kOptions.
int PrintHelp(int, char**, std::FILE* out, std::FILE*);
int PrintVersion(int, char**, std::FILE* out, std::FILE*);
int UpdateZones(int argc, char** argv, std::FILE*, std::FILE*);
int ImportRates(int argc, char** argv, std::FILE*, std::FILE*);

constexpr ProgramOption kOptions[] = {
    {"--help", "show this help and exit", &PrintHelp},
    {"--version", "show the version and exit", &PrintVersion},
    {"--update-zones", "bring the zone rules up to date with the system's tz database",
     &UpdateZones},
    {"--import-rates", "set the currency rates from FILE, the euro reference rates", &ImportRates},
};

// Qt's own options, which it takes out of the command line itself; written with one
// dash or two, a value after the name or after "=".
struct ToolkitOption {
  // Without dashes, since RunProgramOptions strips them before the lookup.
  std::string_view name;
  // When true and no "=" follows the name, the next argument is skipped as the value.
  bool takesValue;
};

// A Qt option absent from this table is refused as unknown before Qt sees it. With takesValue
// wrongly false, a separate value such as "fusion" would be refused as an unexpected argument.
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowicon", true},
    {"icon", true},
    {"qwindowtitle", true},
    {"title", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

const ToolkitOption* FindToolkitOption(std::string_view name) {
  for (const ToolkitOption& option : kToolkitOptions)
    if (option.name == name) return &option;
  return nullptr;
}

int PrintHelp(int, char**, std::FILE* out, std::FILE*) {
  std::fputs(
      "Usage: quorlith [OPTION]\n"
      "   or: quorlith COMMAND [ARGUMENT...] [--json]\n"
      "An offline travel companion: sun and moon times, world clocks, distances, currency\n"
      "and unit conversions, clothing sizes and dialling codes for a database of cities.\n"
      "\n"
      "Options:\n",
      out);
  // The name column is 16 wide; a longer name would push its summary out of line.
  for (const ProgramOption& option : kOptions)
    std::fprintf(out, "  %-16s %s\n", option.name, option.summary);
  std::fputs(
      "\n"
      "Commands, answered on the terminal from the same store, without a display and\n"
      "without changing anything (--json: one JSON object per answer):\n",
      out);
  for (const AnswerCommand& command : AnswerCommands())
    std::fprintf(out, "  %s\n      %s.\n      e.g. %s\n", command.synopsis, command.summary,
                 command.example);
  std::fputs(
      "\n"
      "A CITY is named as the lists show it or by its name alone (\"Paris (France)\",\n"
      "\"paris\", \"tromso\"): case and accents do not matter. Exit status: 0 answered,\n"
      "1 the store cannot be read, 2 a wrong command line, date, unit, number or name\n"
      "(with the candidates on standard error). 'quorlith COMMAND --help' for one command.\n",
      out);
  std::fputs(
      "\n"
      "Without an option the main window opens. Qt's own options, such as -platform NAME,\n"
      "-display HOST:N and -style NAME, are passed on to it.\n"
      "\n"
      "The data lives in $QUORLITH_HOME, else $XDG_DATA_HOME/quorlith, else\n"
      "~/.local/share/quorlith; seed files put into its windows/ folder are imported at\n"
      "the next start. See quorlith(1).\n",
      out);
  return 0;
}

int PrintVersion(int, char**, std::FILE* out, std::FILE*) {
  // QUORLITH_VERSION must be a string literal, as the compiler joins the three pieces into one.
  std::fputs("quorlith " QUORLITH_VERSION "\n", out);
  return 0;
}

// Writes through Qt's streams on the standard ones, so out and err are not used.
int UpdateZones(int argc, char** argv, std::FILE*, std::FILE*) {
  return RunUpdateZones(argc, argv, QStringLiteral(QUORLITH_SOURCE_DIR "/data"));
}

// out and err go unused because RunImportRates opens its own streams on stdout and stderr.
int ImportRates(int argc, char** argv, std::FILE*, std::FILE*) {
  return RunImportRates(argc, argv);
}

int UsageError(std::FILE* err, const char* what, std::string_view arg) {
  std::string usage;
  for (const ProgramOption& option : kOptions)
    usage += (usage.empty() ? "" : " | ") + std::string(option.name);
  // A string_view carries no promise of a closing zero byte, hence the explicit length in "%.*s".
  std::fprintf(err,
               "quorlith: %s '%.*s'\nUsage: quorlith [%s]\nTry 'quorlith --help' for more "
               "information.\n",
               what, int(arg.size()), arg.data(), usage.c_str());
  return kUsageError;
}

}  // namespace

std::span<const ProgramOption> ProgramOptions() {
  return kOptions;
}

std::optional<int> RunProgramOptions(int argc, char** argv, std::FILE* out, std::FILE* err) {
  if (const std::optional<int> answered =
          RunAnswerCommand(argc, argv, QStringLiteral(QUORLITH_SOURCE_DIR "/data"), out, err))
    return answered;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i] ? argv[i] : "";
    // The first own option found ends the walk, so arguments after it are not checked here. It
    // receives the whole command line, not the rest, and must judge the other arguments itself.
    for (const ProgramOption& option : kOptions)
      if (arg == option.name) return option.run(argc, argv, out, err);
    // Also catches an empty argument and a lone "-", and guarantees that arg[1] exists below.
    if (arg.size() < 2 || arg[0] != '-') return UsageError(err, "unexpected argument", arg);
    // "--style=fusion" becomes "style=fusion", then the name "style" with an inline value; "-style
    // fusion" gives "style" and takes its value from the next argument. A bare "--" leaves an
    // empty name, which no table row matches.
    std::string_view name = arg.substr(arg[1] == '-' ? 2 : 1);
    const size_t equals = name.find('=');
    const bool inlineValue = equals != std::string_view::npos;
    if (inlineValue) name = name.substr(0, equals);
    const ToolkitOption* toolkit = FindToolkitOption(name);
    if (!toolkit || (inlineValue && !toolkit->takesValue))
      return UsageError(err, "unknown option", arg);
    // The increment steps over the value, so in "-title --help" the second word is a title and not
    // a request for help. It runs only for a separate value.
    if (toolkit->takesValue && !inlineValue && ++i >= argc)
      return UsageError(err, "missing value after", arg);
  }
  return std::nullopt;
}

}  // namespace quorlith
