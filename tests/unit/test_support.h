#pragma once
// Shared fixtures of the unit tests: a temporary <home> with its own store, a fixed
// clock, and a recorder of message boxes.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "platform/clock.h"
#include "platform/message.h"

namespace quorlith::test {

struct RecordedMessage {
  QString caption;
  QString text;
  QObject* owner;
};

class MessageRecorder final : public MessagePresenter {
 public:
  void Show(QObject* owner, const QString& caption, const QString& text) override {
    messages.push_back({caption, text, owner});
  }
  std::vector<RecordedMessage> messages;
};

SystemTime Moment(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);

// Writes text to a file as bytes, creating folders as needed.
void WriteFileBytes(const QString& path, const QByteArray& bytes);
bool FileExists(const QString& path);

}  // namespace quorlith::test
