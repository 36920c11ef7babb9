// quorlith-driver: the program on Qt's offscreen platform, run by the line protocol
// on standard input and output (see docs/testing.md).

#include <unistd.h>
#include <QApplication>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <optional>

#include "app/application.h"
#include "app/bootstrap.h"
#include "app/main_frame.h"
#include "driver/driver_session.h"
#include "driver/request_fields.h"
#include "driver/stdin_reader.h"
#include "platform/clock.h"
#include "platform/clock_timer.h"
#include "platform/home.h"
#include "platform/message.h"
#include "platform/message_box.h"
#include "platform/scoped_install.h"

using namespace quorlith;
using namespace Qt::StringLiterals;

namespace {

constexpr int kStartupFailed = 3;
constexpr int kBadArguments = 2;

struct Options {
  QString home;
  std::optional<SystemTime> local;
  std::optional<SystemTime> utc;
};

// Keeps the message of a start-up that ends the program instead of showing it: there
// is nobody to close a box before the protocol runs.
class StartupMessages final : public MessagePresenter {
 public:
  void Show(QObject*, const QString& caption, const QString& text) override {
    if (!first) first = std::make_pair(caption, text);
  }
  // Nobody can answer yet: the last button, the safe choice (quit), is taken.
  int Ask(QObject* owner, const QString& caption, const QString& text,
          const QStringList& buttons) override {
    Show(owner, caption, text);
    return int(buttons.size()) - 1;
  }
  std::optional<std::pair<QString, QString>> first;
};

void WriteLine(const QByteArray& line) {
  QByteArray out = line + '\n';
  const char* data = out.constData();
  qsizetype left = out.size();
  while (left > 0) {
    const ssize_t n = ::write(STDOUT_FILENO, data, size_t(left));
    if (n <= 0) return;
    data += n;
    left -= n;
  }
}

std::optional<Options> ParseOptions(int argc, char** argv, QString* error) {
  Options options;
  QString local;
  QString utc;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    QString* target = arg == u"--home"_s    ? &options.home
                      : arg == u"--local"_s ? &local
                      : arg == u"--utc"_s   ? &utc
                                            : nullptr;
    if (!target || i + 1 >= argc) {
      *error = target ? u"%1 needs a value"_s.arg(arg) : u"unknown argument %1"_s.arg(arg);
      return std::nullopt;
    }
    *target = QString::fromLocal8Bit(argv[++i]);
  }
  if (options.home.isEmpty()) {
    *error = u"--home DIR is required"_s;
    return std::nullopt;
  }
  if (local.isEmpty() != utc.isEmpty()) {
    *error = u"--local and --utc go together"_s;
    return std::nullopt;
  }
  if (!local.isEmpty()) {
    options.local = ParseMoment(local);
    options.utc = ParseMoment(utc);
    if (!options.local || !options.utc) {
      *error = u"--local and --utc take moments such as 2026-07-15T05:00:00"_s;
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  QString error;
  const std::optional<Options> options = ParseOptions(argc, argv, &error);
  if (!options) {
    std::fprintf(stderr,
                 "quorlith-driver: %s\nusage: quorlith-driver --home DIR "
                 "[--local YYYY-MM-DDTHH:MM:SS --utc YYYY-MM-DDTHH:MM:SS]\n",
                 qPrintable(error));
    return kBadArguments;
  }
  // The accessibility check runs the driver on a real (virtual) X display, whose bridge
  // carries the accessible tree to the desktop's accessibility bus.
  const QByteArray platform = qgetenv("QUORLITH_DRIVER_PLATFORM");
  qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
  int qtArgc = 1;  // our own options are not Qt's
  QApplication application(qtArgc, argv);
  QCoreApplication::setApplicationName(u"Quorlith"_s);
  InstallUserInterface(application);
  SetHomeFolder(options->home);
  StartStoreCheckAhead();  // as the program does

  std::optional<FixedClock> clock;
  if (options->local) clock.emplace(*options->local, *options->utc);
  FixedClock* fixed = clock ? &*clock : nullptr;
  // Without a fixed clock these install none, and the real clock stays.
  const ScopedClock deviceClock(fixed);
  const ScopedTimerClock timerClock(fixed);

  StartupMessages startupMessages;
  MessageBoxPresenter messageBoxes;
  std::optional<ScopedMessagePresenter> presenter(std::in_place, &startupMessages);
  COrvanetravelApp program;
  if (!program.InitInstance()) {
    QJsonObject answer{{u"ok"_s, false}, {u"error"_s, u"startup"_s}};
    if (startupMessages.first)
      answer[u"message"_s] = QJsonObject{{u"caption"_s, startupMessages.first->first},
                                         {u"text"_s, startupMessages.first->second}};
    WriteLine(QJsonDocument(answer).toJson(QJsonDocument::Compact));
    return kStartupFailed;
  }
  // From here on message boxes are real modal boxes, answered through the protocol.
  presenter.emplace(&messageBoxes);

  int status = 0;
  {
    DriverSession session(program.MainFrame(), fixed, &WriteLine);
    StdinReader reader;
    QObject::connect(&reader, &StdinReader::lineRead, &session, &DriverSession::Feed);
    QObject::connect(&reader, &StdinReader::endOfInput, &session, &DriverSession::EndOfInput);
    QObject::connect(&session, &DriverSession::finished, &application,
                     [](int code) { QCoreApplication::exit(code); });
    status = application.exec();
  }
  // Nobody answers a box once the session has ended.
  presenter.emplace(nullptr);
  return status;
}
