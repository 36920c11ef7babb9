#pragma once
// Shared fixtures of the unit tests: a temporary <home> with its own store, a fixed
// clock, and a recorder of message boxes.

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/message.h"
#include "platform/registry.h"
#include "platform/scoped_install.h"

namespace quorlith::test {

struct RecordedMessage {
  QString caption;
  QString text;
  QObject* owner;
  QStringList buttons = {};  // empty for a plain box with OK
};

class MessageRecorder final : public MessagePresenter {
 public:
  void Show(QObject* owner, const QString& caption, const QString& text) override {
    messages.push_back({caption, text, owner});
  }
  // Questions are recorded too and answered by answer (the last button when unset).
  int Ask(QObject* owner, const QString& caption, const QString& text,
          const QStringList& buttons) override {
    messages.push_back({caption, text, owner, buttons});
    return answer ? answer(messages.back()) : int(buttons.size()) - 1;
  }
  std::vector<RecordedMessage> messages;
  std::function<int(const RecordedMessage&)> answer;
};

// A test name made of a table row's own label: letters and digits kept, every other run
// of characters one "_", so names stay readable and the same from run to run.
std::string CaseName(std::string_view label);

// Name generator for INSTANTIATE_TEST_SUITE_P over rows whose label is the member what.
struct NameFromWhat {
  template <typename ParamInfo>
  std::string operator()(const ParamInfo& info) const {
    return CaseName(info.param.what);
  }
};

SystemTime Moment(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
// Only the date fields, unchecked, for engines that read nothing else (month 13 allowed).
SystemTime CalendarDate(int year, int month, int day);

// Runs body in a child process as a user without privileges (root in the test's own
// user namespace is nobody to the files), so that permissions hold even when the tests
// run as root. Returns what body returns, or std::nullopt when no such child can be made.
std::optional<QString> RunUnprivileged(const std::function<QString()>& body);

// Writes text to a file as bytes, creating folders as needed.
void WriteFileBytes(const QString& path, const QByteArray& bytes);
bool FileExists(const QString& path);

// A test with its own <home> and store, a fixed clock at the given moment (local and
// UTC alike unless set), and recorded message boxes. Restores all of them afterwards.
class StoreTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QString HomePath() const { return home_.path(); }
  // Closes and reopens the store file, as a new start of the program would.
  void ReopenStore();
  // Closes the store file: no store is installed until ReopenStore.
  void CloseStore();
  void SetClock(const SystemTime& local, const SystemTime& utc);
  void SetClock(const SystemTime& both) { SetClock(both, both); }
  // The subkey names of a key in enumeration order, through EnumKey.
  static QStringList SubKeys(const QString& key);

  std::unique_ptr<Registry> registry_;
  MessageRecorder messages_;
  FixedClock clock_{Moment(2026, 7, 15), Moment(2026, 7, 15)};

 private:
  QTemporaryDir home_;
  std::optional<ScopedRegistry> registryInstalled_;
  std::optional<ScopedClock> clockInstalled_;
  std::optional<ScopedMessagePresenter> messagesInstalled_;
};

}  // namespace quorlith::test
