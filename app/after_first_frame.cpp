#include "app/after_first_frame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace quorlith {
namespace {

const QString kWatchName = QStringLiteral("quorlith-first-frame");

// Watches the window's paint events; lives as the window's child, so it goes with it.
class FirstFrameWatch : public QObject {
 public:
  explicit FirstFrameWatch(QWidget& window) : QObject(&window), window_(window) {
    setObjectName(kWatchName);
    window.installEventFilter(this);
  }

  void Add(std::function<void()> task) {
    tasks_.push_back(std::move(task));
    if (painted_) ScheduleRun();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A paint of a window the window system does not show yet reaches no screen.
    if (!painted_ && watched == &window_ && event->type() == QEvent::Paint &&
        window_.windowHandle() && window_.windowHandle()->isExposed()) {
      painted_ = true;
      window_.removeEventFilter(this);
      // Queued: the children are painted and the frame flushed before the event loop
      // comes back to it.
      ScheduleRun();
    }
    return false;
  }

 private:
  void ScheduleRun() {
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] { Run(); });
  }

  void Run() {
    scheduled_ = false;
    // A task may add another; it runs after the ones already waiting.
    const QPointer<FirstFrameWatch> alive(this);
    while (alive && !tasks_.empty()) {
      std::function<void()> task = std::move(tasks_.front());
      tasks_.erase(tasks_.begin());
      task();
    }
  }

  QWidget& window_;
  std::vector<std::function<void()>> tasks_;
  bool painted_ = false;
  bool scheduled_ = false;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> task) {
  QWidget* top = window.window();
  // Only a FirstFrameWatch carries that name.
  auto* watch = static_cast<FirstFrameWatch*>(
      top->findChild<QObject*>(kWatchName, Qt::FindDirectChildrenOnly));
  if (!watch) watch = new FirstFrameWatch(*top);
  watch->Add(std::move(task));
}

}  // namespace quorlith
