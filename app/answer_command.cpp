/*
 * Answers one command line on the terminal and returns its exit status. The first argument picks a
 * row of the command table; the rest is sorted into operands and options and checked against that
 * row before a clock, a message presenter and, where the row asks for it, a store are set up. The
 * row's function then computes the outcome, which is printed as text or JSON. Answers and help go
 * to out, refusals and failures to err. The clock, presenter and store are active only during the
 * run and are taken down before it returns.
 */
#include "app/answer_command.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>
#include <cstring>

#include "app/answer_store.h"
#include "app/answers.h"
#include "app/first_start.h"
#include "platform/clock.h"
#include "platform/message.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

constexpr const char* kSunOptions[] = {"--date", "--twilight"};
constexpr const char* kMoonOptions[] = {"--date"};
constexpr const char* kDistanceOptions[] = {"--speed", "--unit"};
constexpr const char* kUnitsOptions[] = {"--category"};
constexpr const char* kDialOptions[] = {"--area"};

// minArgs is a promise to the row's function, which indexes its operands without checking:
// AnswerDistance reads args[0] and args[1] because its row asks for 2. An option missing from the
// row's list is refused before the function could see it.
constexpr AnswerCommand kCommands[] = {
    {"sun", "sun [CITY] [--date YYYY-MM-DD] [--twilight METHOD]",
     "dawn, sunrise, sunset, dusk and day length (Time Information)",
     "quorlith sun Tromso --date 2027-06-21 --twilight civil", 0, 1, kSunOptions, true, &AnswerSun},
    {"moon", "moon [--date YYYY-MM-DD]", "age, phase, light, lunation and distance (Moon Phase)",
     "quorlith moon --date 2027-01-02", 0, 0, kMoonOptions, false, &AnswerMoon},
    {"time",
     "time [CITY...]",
     "the local date and time of each city now (World Time)",
     "quorlith time Tokyo Kathmandu",
     0,
     -1,
     {},
     true,
     &AnswerTime},
    {"distance", "distance FROM TO [--speed N] [--unit km/h|mph]",
     "great-circle distance and travel time (Distance Calculator)",
     "quorlith distance Seattle London --speed 800", 2, 2, kDistanceOptions, true, &AnswerDistance},
    {"convert",
     "convert AMOUNT FROM TO",
     "an amount in another currency, each by country, name or code (Currency Conversion)",
     "quorlith convert 100 EUR Japan",
     3,
     3,
     {},
     true,
     &AnswerConvert},
    {"units", "units AMOUNT FROM TO [--category NAME]",
     "a value in another unit (Units Conversion)", "quorlith units 1 mile km", 3, 3, kUnitsOptions,
     false, &AnswerUnits},
    {"dial", "dial [FROM] TO NUMBER [--area CODE]",
     "what to dial from FROM, else the current city (Quick Dial Tool)",
     "quorlith dial Seattle London 79460000", 2, 3, kDialOptions, true, &AnswerDial},
    {"cities",
     "cities [TEXT]",
     "the cities whose name starts with or contains TEXT",
     "quorlith cities york",
     0,
     1,
     {},
     true,
     &AnswerCities},
};

QByteArray Utf8(const QString& text) {
  return text.toUtf8();
}

void Put(std::FILE* file, const QString& text) {
  const QByteArray bytes = Utf8(text);
  std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file);
}

QString CommandUsage(const AnswerCommand& command) {
  // The three texts go into one arg() call, which replaces them in a single pass; chained calls
  // would also replace a %2 or %3 inside an inserted text.
  return u"Usage: quorlith %1 [--json]\n%2.\nExample: %3\n"_s.arg(
      QString::fromUtf8(command.synopsis), QString::fromUtf8(command.summary),
      QString::fromUtf8(command.example));
}

// Returns the status as well as printing, so a caller can refuse and leave in one statement. what
// may hold text the user typed, hence the single arg() call for both values.
int Refuse(std::FILE* err, const AnswerCommand& command, const QString& what) {
  Put(err,
      u"quorlith %1: %2\nTry 'quorlith %1 --help'.\n"_s.arg(QString::fromUtf8(command.name), what));
  return kAnswerInputError;
}

bool TakesValue(const AnswerCommand& command, QStringView option) {
  for (const char* name : command.options)
    if (option == QLatin1StringView(name)) return true;
  return false;
}

// A negative amount ("-40") is an operand, not an option.
bool LooksLikeNumber(QStringView arg) {
  // Only the character after the minus is looked at: "-.5" passes, and so does "-4x", which is
  // left for the command itself to judge. A lone "-" is too short and is handled by the caller.
  return arg.size() >= 2 && arg[0] == u'-' && (arg[1].isDigit() || arg[1] == u'.');
}

// Store-level messages (a failed seed import) go to the terminal: there is no window.
class TerminalPresenter final : public MessagePresenter {
 public:
  explicit TerminalPresenter(std::FILE* err) : err_(err) {}
  void Show(QObject*, const QString&, const QString& text) override {
    Put(err_, u"quorlith: "_s + text + u'\n');
  }

 private:
  std::FILE* err_;
};

// Scripts and tests can ask as of another moment: QUORLITH_NOW holds it in UTC
// ("2027-01-02T12:00:00Z"); the local time is that moment in the system's zone.
std::optional<FixedClock> ClockOfEnvironment(QString* error) {
  const QString text = qEnvironmentVariable("QUORLITH_NOW");
  // An unset variable and a wrong one both return std::nullopt; only the wrong one fills *error,
  // so the caller has to test that text.
  if (text.isEmpty()) return std::nullopt;
  QDateTime utc = QDateTime::fromString(text, Qt::ISODate);
  if (!utc.isValid()) {
    *error = u"QUORLITH_NOW='%1' is no moment (give it as 2027-01-02T12:00:00Z)"_s.arg(text);
    return std::nullopt;
  }
  // A moment written without its zone is UTC too, whatever the system's zone.
  if (utc.timeSpec() == Qt::LocalTime) utc.setTimeSpec(Qt::UTC);
  // A moment written with an offset is converted here: 14:00+02:00 becomes 12:00 UTC.
  utc = utc.toUTC();
  const auto system = [](const QDateTime& t) {
    SystemTime s;
    MakeSystemTime(t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                   t.time().minute(), t.time().second(), &s);
    return s;
  };
  return FixedClock(system(utc.toLocalTime()), system(utc));
}

void Print(std::FILE* out, const AnswerOutcome& outcome, bool json) {
  // A successful outcome without answers is the city list. It prints its object even when nothing
  // matched, as {"cities":[]}, whereas the text form then prints nothing.
  if (json && outcome.answers.isEmpty()) {
    QByteArray list = "{\"cities\":[";
    for (qsizetype i = 0; i < outcome.lines.size(); ++i)
      list += (i ? "," : "") + JsonString(outcome.lines[i]);
    std::fputs(list.append("]}\n").constData(), out);
    return;
  }
  for (const QString& line : outcome.lines) Put(out, line + u'\n');
  for (const Answer& answer : outcome.answers) {
    if (json) {
      std::fputs(AnswerJson(answer).append('\n').constData(), out);
      continue;
    }
    // A field without a label is for JSON alone; one without a key is the reverse and is skipped
    // by AnswerJson().
    for (const AnswerField& field : answer)
      if (!field.label.isEmpty()) Put(out, field.label + u": "_s + field.value + u'\n');
  }
}

}  // namespace

std::span<const AnswerCommand> AnswerCommands() {
  return kCommands;
}

const AnswerCommand* FindAnswerCommand(const char* name) {
  for (const AnswerCommand& command : kCommands)
    if (name && std::strcmp(command.name, name) == 0) return &command;
  return nullptr;
}

QByteArray JsonString(const QString& text) {
  QByteArray json = "\"";
  for (const char c : Utf8(text)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\')
      json += '\\' + QByteArray(1, c);
    else if (byte < 0x20)
      json += "\\u00" + QByteArray::number(byte, 16).rightJustified(2, '0');
    else
      json += c;
  }
  return json + '"';
}

QByteArray AnswerJson(const Answer& answer) {
  QByteArray json = "{";
  for (const AnswerField& field : answer) {
    if (!field.key) continue;
    // Tests what has been written, not the field's position, so a first field without a key leaves
    // no stray comma.
    if (json.size() > 1) json += ',';
    json += '"' + QByteArray(field.key) + "\":" + JsonString(field.value);
  }
  return json + '}';
}

std::optional<int> RunAnswerCommand(int argc, char** argv, const QString& sourceDataFolder,
                                    std::FILE* out, std::FILE* err) {
  // A first argument that names no command returns before any application object, clock or store
  // exists, so the caller can still start up in its own way.
  const AnswerCommand* command = argc > 1 ? FindAnswerCommand(argv[1]) : nullptr;
  if (!command) return std::nullopt;

  AnswerRequest request;
  bool json = false;
  bool operandsOnly = false;
  for (int i = 2; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    // After "--" everything is an operand, even "--json". A lone "-" is one too.
    if (operandsOnly || !arg.startsWith(u'-') || arg == u"-"_s || LooksLikeNumber(arg)) {
      request.args << arg;
    } else if (arg == u"--"_s) {
      operandsOnly = true;
    } else if (arg == u"--help"_s || arg == u"-h"_s) {
      // Help ends the run where it is met, before operands are counted, but an unknown option to
      // its left has already been refused.
      Put(out, CommandUsage(*command));
      return 0;
    } else if (arg == u"--json"_s) {
      json = true;
    } else {
      // "--date=2027-01-02" splits at its first equals sign into "--date" and the rest; without
      // one, the next argument is the value even if it starts with a minus. When an option is
      // repeated, the last value replaces the earlier ones.
      const qsizetype equals = arg.indexOf(u'=');
      const QString name = equals < 0 ? arg : arg.left(equals);
      if (!TakesValue(*command, name))
        return Refuse(err, *command, u"unknown option '%1'"_s.arg(arg));
      if (equals < 0 && i + 1 >= argc)
        return Refuse(err, *command, u"missing value after '%1'"_s.arg(arg));
      request.options.insert(name,
                             equals < 0 ? QString::fromLocal8Bit(argv[++i]) : arg.mid(equals + 1));
    }
  }
  const qsizetype given = request.args.size();
  if (given < command->minArgs || (command->maxArgs >= 0 && given > command->maxArgs))
    return Refuse(err, *command,
                  given < command->minArgs ? u"too few operands"_s : u"too many operands"_s);

  // Created only once argv has been parsed, because Qt may remove arguments it recognises as its
  // own. applicationDirPath() below needs the object.
  QCoreApplication application(argc, argv);
  QString clockError;
  std::optional<FixedClock> clock = ClockOfEnvironment(&clockError);
  if (!clockError.isEmpty()) return Refuse(err, *command, clockError);
  // The active clock and presenter are pointers to locals of this function, so each way out from
  // here must pass the resets at the end.
  if (clock) SetActiveClock(&*clock);
  TerminalPresenter presenter(err);
  SetMessagePresenter(&presenter);

  std::unique_ptr<AnswerStore> store;
  int status = 0;
  if (command->readsStore) {
    QString why;
    store = AnswerStore::Open(
        PackagedSeedFolder(QCoreApplication::applicationDirPath(), sourceDataFolder), &why);
    if (!store) {
      Put(err, u"quorlith: "_s + why + u'\n');
      status = kAnswerStoreError;
    }
  }
  if (status == 0) {
    const AnswerOutcome outcome = command->run(request);
    status = outcome.status;
    if (status == 0) {
      Print(out, outcome, json);
    } else {
      Put(err, u"quorlith %1: %2\n"_s.arg(QString::fromUtf8(command->name), outcome.error));
      for (const QString& candidate : outcome.candidates) Put(err, u"  "_s + candidate + u'\n');
    }
  }
  // The store goes first, since its destructor takes its registry out of use; then the pointers to
  // the two locals are cleared before those locals die.
  store.reset();
  SetMessagePresenter(nullptr);
  SetActiveClock(nullptr);
  return status;
}

}  // namespace quorlith
