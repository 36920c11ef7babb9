#pragma once
// `quorlith COMMAND [options]`: the values of the windows answered on the terminal,
// with no display and without writing the store. Text output is one "Label: value"
// line per value with the window's own label and value text; --json gives one JSON
// object per answer, with the same values under lower-case keys.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>
#include <span>

namespace quorlith {

// Exit statuses: 0 answered, 1 the store cannot be read, 2 the command line or a value
// in it is wrong.
inline constexpr int kAnswerStoreError = 1;
inline constexpr int kAnswerInputError = 2;

struct AnswerField {
  const char* key;  // the JSON key; nullptr for a line of the text only
  QString label;    // the window's label; a field without one is not printed as text
  QString value;
};
using Answer = QList<AnswerField>;

struct AnswerRequest {
  QStringList args;                 // the operands, in order
  QHash<QString, QString> options;  // "--date" -> "2027-01-02"
};

// What a command found: answers, or a failure with its message (one line) and the
// candidates an unknown or ambiguous name could have meant.
struct AnswerOutcome {
  int status = 0;
  QString error;
  QStringList candidates;
  QList<Answer> answers;
  QStringList lines;  // `cities`: one picker row per line, the JSON object's list
};

struct AnswerCommand {
  const char* name;      // "sun"
  const char* synopsis;  // "sun [CITY] [--date YYYY-MM-DD] [--twilight METHOD]"
  const char* summary;   // one line of --help
  const char* example;   // a command line that works on the shipped store
  int minArgs;
  int maxArgs;                           // -1 for any number
  std::span<const char* const> options;  // the options that take a value
  bool readsStore;
  AnswerOutcome (*run)(const AnswerRequest& request);
};

// Every command, in the order --help lists them.
std::span<const AnswerCommand> AnswerCommands();
const AnswerCommand* FindAnswerCommand(const char* name);

// Runs argv[1] as a command; std::nullopt when argv[1] names none. sourceDataFolder is
// the source tree's data/ folder, for a program run from its build tree.
std::optional<int> RunAnswerCommand(int argc, char** argv, const QString& sourceDataFolder,
                                    std::FILE* out, std::FILE* err);

// A JSON string of the text, in UTF-8; the JSON object of an answer, on one line.
QByteArray JsonString(const QString& text);
QByteArray AnswerJson(const Answer& answer);

}  // namespace quorlith
