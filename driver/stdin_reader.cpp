/*
 * Appends what a socket notifier reports as readable to a buffer, emits a signal for each complete
 * line and, at the end, one for the end of input.
 */
#include "driver/stdin_reader.h"

#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>

namespace quorlith {

StdinReader::StdinReader(QObject* parent)
    : QObject(parent), notifier_(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this)) {
  connect(notifier_, &QSocketNotifier::activated, this, &StdinReader::ReadAvailable);
}

void StdinReader::ReadAvailable() {
  char buffer[65536];
  const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (n <= 0) {
    // At end of file the descriptor stays readable, so an enabled notifier would keep firing.
    notifier_->setEnabled(false);
    if (!pending_.isEmpty()) Q_EMIT lineRead(std::exchange(pending_, {}));
    Q_EMIT endOfInput();
    return;
  }
  pending_.append(buffer, n);
  qsizetype end;
  // One read may bring several lines or part of one; an unfinished rest waits in pending_.
  while ((end = pending_.indexOf('\n')) >= 0) {
    QByteArray line = pending_.left(end);
    pending_.remove(0, end + 1);
    if (line.endsWith('\r')) line.chop(1);
    Q_EMIT lineRead(line);
  }
}

}  // namespace quorlith
