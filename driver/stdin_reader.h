#pragma once
// Reads standard input in whatever event loop runs, including the modal loops of
// dialogs and message boxes, and hands it on line by line.

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

namespace quorlith {

class StdinReader : public QObject {
  Q_OBJECT

 public:
  explicit StdinReader(QObject* parent = nullptr);

 Q_SIGNALS:
  void lineRead(const QByteArray& line);  // without its line end
  void endOfInput();

 private:
  void ReadAvailable();

  QSocketNotifier* notifier_;
  QByteArray pending_;
};

}  // namespace quorlith
