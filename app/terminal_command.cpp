#include "app/terminal_command.h"

#include <QFileInfo>
#include <memory>

#include "platform/home.h"
#include "platform/message.h"
#include "platform/registry.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Store-level messages (a failed seed import) go to the terminal: there is no window.
class TerminalPresenter final : public MessagePresenter {
 public:
  explicit TerminalPresenter(QTextStream& err) : err_(err) {}
  void Show(QObject*, const QString&, const QString& text) override {
    err_ << "quorlith: " << text << Qt::endl;
  }

 private:
  QTextStream& err_;
};

}  // namespace

int RunOnStore(const char* option, QTextStream& err, const std::function<int()>& body) {
  if (!QFileInfo::exists(StoreFilePath())) {
    err << "quorlith: there is no store at " << StoreFilePath()
        << " yet; start Quorlith once, then run " << option << " again." << Qt::endl;
    return 1;
  }
  // A damaged, empty or locked store is never put aside, initialised or waited for.
  Registry::OpenFailure failure;
  std::unique_ptr<Registry> registry = Registry::Open(
      StoreFilePath(), &failure, nullptr, 0,
      {.quickCheckFirst = true, .checkedAhead = std::nullopt, .takeEmptyFile = false});
  if (!registry) {
    err << "quorlith: cannot open its data file " << StoreFilePath() << " (" << failure.detail
        << "); the file has been left as it is." << Qt::endl;
    return 1;
  }
  TerminalPresenter presenter(err);
  SetMessagePresenter(&presenter);
  SetActiveRegistry(registry.get());
  const int status = body();
  SetActiveRegistry(nullptr);
  SetMessagePresenter(nullptr);
  return status;
}

}  // namespace quorlith
