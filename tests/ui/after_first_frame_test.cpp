/*
 * Checks that tasks handed to AfterFirstFrame wait for the window's first complete paint, run once
 * and in the order given, and are dropped if the window goes first. The widgets and the tasks
 * write to one shared log, so a single joined string shows how painting and tasks follow each
 * other.
 */
#include "app/after_first_frame.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <memory>

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Writes "painted <name>" to the log when it paints.
class LoggingWidget : public QWidget {
 public:
  LoggingWidget(QStringList& log, QString name, QWidget* parent = nullptr)
      : QWidget(parent), log_(log), name_(std::move(name)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), Qt::white);
    log_ << u"painted "_s + name_;
  }

 private:
  QStringList& log_;
  QString name_;
};

TEST(AfterFirstFrameTest, RunsInOrderOnceTheWholeWindowIsPainted) {
  QStringList log;
  LoggingWidget window(log, u"window"_s);
  window.resize(200, 100);
  LoggingWidget* child = new LoggingWidget(log, u"child"_s, &window);
  child->setGeometry(10, 10, 50, 50);
  // Tied to the child, yet expected after both paints and ahead of the window's own tasks: the
  // order is that of the calls, whichever widget they name.
  AfterFirstFrame(*child, [&] { log << u"first"_s; });
  AfterFirstFrame(window, [&] {
    log << u"second"_s;
    // Given while the tasks run: after those already waiting.
    AfterFirstFrame(window, [&] { log << u"fourth"_s; });
  });
  AfterFirstFrame(window, [&] { log << u"third"_s; });
  QCoreApplication::processEvents();
  EXPECT_TRUE(log.isEmpty()) << "nothing runs before the window is shown";

  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Six entries are two paints and four tasks.
  QTRY_COMPARE(log.size(), 6);
  EXPECT_EQ(log.join(u", "_s), u"painted window, painted child, first, second, third, fourth");

  // Once painted, a new task runs from the event loop, not inside the call.
  bool ran = false;
  AfterFirstFrame(window, [&] { ran = true; });
  EXPECT_FALSE(ran);
  QTRY_VERIFY(ran);
  window.update();
  QCoreApplication::processEvents();
  EXPECT_EQ(log.count(u"first"_s), 1) << "a task runs once, not at every paint";
}

TEST(AfterFirstFrameTest, NothingRunsForAWindowDestroyedFirst) {
  QStringList log;
  bool ran = false;
  {
    auto window = std::make_unique<LoggingWidget>(log, u"window"_s);
    AfterFirstFrame(*window, [&] { ran = true; });
    window->show();
    // Paints at once without returning to the event loop, so the window is destroyed while its
    // task is still waiting.
    window->repaint();
  }
  QCoreApplication::processEvents();
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace quorlith
