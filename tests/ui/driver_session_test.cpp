// The driver's session on a dialog with one control of every kind, fed a script of
// requests while the dialog (and a message box above it) runs modally.

#include "driver/driver_session.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>

#include "app/main_frame.h"
#include "app/orvanetravel_doc.h"
#include "display/painted_dialog.h"
#include "platform/clock_timer.h"
#include "platform/message.h"
#include "platform/message_box.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

constexpr int kNoTemplate = 0;

class DriverSessionTest : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    SetMessagePresenter(&boxes_);
  }
  void TearDown() override {
    SetMessagePresenter(nullptr);
    WindowTest::TearDown();
  }

  // Feeds the lines and runs the event loop until each is answered (or ten seconds
  // pass). open, when given, runs modally from the loop before the first request.
  std::vector<QJsonObject> Run(const QList<QByteArray>& lines, QDialog* open = nullptr) {
    std::vector<QJsonObject> answers;
    DriverSession session(&frame_, &clock_, [&](const QByteArray& line) {
      answers.push_back(QJsonDocument::fromJson(line).object());
    });
    if (open) QTimer::singleShot(0, open, [open] { open->exec(); });
    for (const QByteArray& line : lines) session.Feed(line);
    const QDeadlineTimer deadline(10000);
    QTimer rescue;
    if (open) QObject::connect(&rescue, &QTimer::timeout, open, &QDialog::reject);
    rescue.start(10000);
    while (answers.size() < size_t(lines.size()) && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return answers;
  }

  MessageBoxPresenter boxes_;
  COrvanetravelDoc document_;
  CMainFrame frame_{&document_};
};

// Places a control as a template would: its id in the property the dialogs use.
template <typename T>
T* Add(QWidget* dialog, int id, int y) {
  auto* control = new T(dialog);
  control->setProperty(kControlIdProperty, id);
  control->setGeometry(10, y, 200, 22);
  return control;
}

QString Error(const QJsonObject& answer) {
  return answer.value(u"ok"_s).toBool() ? u"(ok)"_s : answer.value(u"error"_s).toString();
}

TEST_F(DriverSessionTest, EveryControlKindTakesUserInputAndBoxesNest) {
  CPaintedDialog dialog(kNoTemplate);
  dialog.setWindowTitle(u"Every Kind"_s);
  dialog.setFixedSize(240, 268);
  auto* combo = Add<QComboBox>(&dialog, 1001, 0);
  combo->addItems({u"Alpha"_s, u"Beta"_s, u"Gamma"_s});
  auto* list = Add<QListWidget>(&dialog, 1002, 24);
  list->addItems({u"One"_s, u"Two"_s});
  auto* edit = Add<QLineEdit>(&dialog, 1003, 48);
  auto* readOnly = Add<QLineEdit>(&dialog, 1004, 72);
  readOnly->setReadOnly(true);
  readOnly->setText(u"fixed"_s);
  auto* date = Add<QDateEdit>(&dialog, 1005, 96);
  date->setDateTime(QDateTime(QDate(2001, 1, 31), QTime(12, 34, 56)));
  auto* time = Add<QTimeEdit>(&dialog, 1006, 120);
  time->setDisplayFormat(u"h:mm AP"_s);
  time->setTime(QTime(9, 41, 7));
  auto* icons = Add<QListWidget>(&dialog, 1007, 144);
  icons->setViewMode(QListView::IconMode);
  icons->addItems({u"Red"_s, u"Blue"_s});
  auto* warn = Add<QPushButton>(&dialog, 1008, 168);
  warn->setText(u"Warn"_s);
  QObject::connect(warn, &QPushButton::clicked, &dialog,
                   [&dialog] { ShowAppMessage(&dialog, u"Careful"_s); });
  auto* disabled = Add<QComboBox>(&dialog, 1009, 192);
  disabled->addItem(u"Only"_s);
  disabled->setEnabled(false);
  auto* ok = Add<QPushButton>(&dialog, 1, 216);
  ok->setText(u"OK"_s);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

  // Notifications that only a person's input raises.
  QList<int> activated;
  QStringList edited;
  QObject::connect(combo, &QComboBox::activated, [&](int row) { activated << row; });
  QObject::connect(edit, &QLineEdit::textEdited, [&](const QString& t) { edited << t; });

  const std::vector<QJsonObject> answers = Run(
      {
          R"({"op":"state"})",
          R"({"op":"select","id":1001,"row":2})",
          R"({"op":"select","id":1001,"text":"Alpha"})",
          R"({"op":"select","id":1009,"row":0})",
          R"({"op":"select","id":1001,"text":"Zeta"})",
          R"({"op":"select","id":1002,"row":1})",
          R"({"op":"select","id":1007,"text":"Blue"})",
          R"({"op":"type","id":1003,"text":"Zürich 12"})",
          R"({"op":"type","id":1004,"text":"x"})",
          R"({"op":"set_date","id":1005,"date":"2024-02-29"})",
          R"({"op":"set_time","id":1006,"time":"17:05"})",
          R"({"op":"set_time","id":1006,"time":"17:05:30"})",
          R"({"op":"controls"})",
          R"({"op":"click","id":1008})",
          R"({"op":"state"})",
          R"({"op":"texts"})",
          R"({"op":"click","id":2})",
          R"({"op":"click","id":1})",
          R"({"op":"type","id":1003,"text":""})",
          R"({"op":"click","id":4242})",
          R"({"op":"click","id":1})",
      },
      &dialog);
  ASSERT_EQ(answers.size(), 21u);

  EXPECT_EQ(answers[0][u"top"_s].toObject(), (QJsonObject{{u"kind"_s, u"dialog"_s},
                                                          {u"caption"_s, u"Every Kind"_s},
                                                          {u"template"_s, kNoTemplate}}));
  EXPECT_EQ(Error(answers[1]), u"(ok)");
  EXPECT_EQ(Error(answers[2]), u"(ok)");
  EXPECT_EQ(Error(answers[3]), u"control 1009 is disabled");
  EXPECT_EQ(Error(answers[4]), u"control 1001 has no row \"Zeta\"");
  EXPECT_EQ(Error(answers[5]), u"(ok)");
  EXPECT_EQ(Error(answers[6]), u"(ok)");
  EXPECT_EQ(Error(answers[7]), u"(ok)");
  EXPECT_EQ(Error(answers[8]), u"control 1004 is read-only");
  EXPECT_EQ(Error(answers[9]), u"(ok)");
  EXPECT_EQ(Error(answers[10]), u"(ok)");
  EXPECT_EQ(Error(answers[11]), u"control 1006 does not show every part of that time");

  const QJsonArray controls = answers[12][u"controls"_s].toArray();
  ASSERT_EQ(controls.size(), 10);
  EXPECT_EQ(controls[0].toObject(),
            (QJsonObject{{u"id"_s, 1001},
                         {u"kind"_s, u"combo"_s},
                         {u"text"_s, u"Alpha"_s},
                         {u"items"_s, QJsonArray{u"Alpha"_s, u"Beta"_s, u"Gamma"_s}},
                         {u"selected"_s, 0},
                         {u"enabled"_s, true}}));
  EXPECT_EQ(controls[1].toObject(), (QJsonObject{{u"id"_s, 1002},
                                                 {u"kind"_s, u"list"_s},
                                                 {u"items"_s, QJsonArray{u"One"_s, u"Two"_s}},
                                                 {u"selected"_s, 1},
                                                 {u"enabled"_s, true}}));
  EXPECT_EQ(controls[2].toObject(), (QJsonObject{{u"id"_s, 1003},
                                                 {u"kind"_s, u"edit"_s},
                                                 {u"text"_s, u"Zürich 12"_s},
                                                 {u"enabled"_s, true},
                                                 {u"readonly"_s, false}}));
  EXPECT_EQ(controls[3].toObject()[u"readonly"_s], true);
  EXPECT_EQ(controls[4].toObject(), (QJsonObject{{u"id"_s, 1005},
                                                 {u"kind"_s, u"date"_s},
                                                 {u"date"_s, u"2024-02-29"_s},
                                                 {u"time"_s, u"12:34:56"_s},
                                                 {u"enabled"_s, true}}));
  EXPECT_EQ(controls[5].toObject(), (QJsonObject{{u"id"_s, 1006},
                                                 {u"kind"_s, u"time"_s},
                                                 {u"time"_s, u"17:05:07"_s},
                                                 {u"enabled"_s, true}}));
  EXPECT_EQ(controls[6].toObject()[u"kind"_s], u"listview"_s);
  EXPECT_EQ(controls[6].toObject()[u"selected"_s], 1);
  EXPECT_EQ(controls[8].toObject()[u"enabled"_s], false);
  EXPECT_EQ(
      controls[9].toObject(),
      (QJsonObject{
          {u"id"_s, 1}, {u"kind"_s, u"button"_s}, {u"text"_s, u"OK"_s}, {u"enabled"_s, true}}));

  // The box opened by the click is the top window until its OK is clicked.
  EXPECT_EQ(Error(answers[13]), u"(ok)");
  const QJsonArray stack = answers[14][u"stack"_s].toArray();
  ASSERT_EQ(stack.size(), 3);
  EXPECT_EQ(stack[0].toObject()[u"kind"_s], u"message"_s);
  EXPECT_EQ(stack[1].toObject()[u"caption"_s], u"Every Kind"_s);
  EXPECT_EQ(stack[2].toObject()[u"kind"_s], u"main"_s);
  EXPECT_EQ(
      answers[15],
      (QJsonObject{{u"ok"_s, true}, {u"caption"_s, u"Quorlith"_s}, {u"text"_s, u"Careful"_s}}));
  EXPECT_EQ(Error(answers[16]), u"the top window \"Quorlith\" has no control 2");
  EXPECT_EQ(Error(answers[17]), u"(ok)");
  EXPECT_EQ(Error(answers[18]), u"(ok)");
  EXPECT_EQ(Error(answers[19]), u"the top window \"Every Kind\" has no control 4242");
  EXPECT_EQ(Error(answers[20]), u"(ok)");

  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(activated, (QList<int>{2, 0}));
  ASSERT_FALSE(edited.isEmpty());
  EXPECT_EQ(edited.first(), u"Z");
  EXPECT_EQ(edited.value(edited.size() - 2), u"Zürich 12");
  EXPECT_EQ(edited.last(), u"");
  EXPECT_EQ(edit->text(), u"");
}

TEST_F(DriverSessionTest, AdvanceFiresDueTimersAndClockSetsTheMoment) {
  SetTimerClock(&clock_);
  ClockTimer timer;
  QList<int> minutes;
  QObject::connect(&timer, &ClockTimer::timeout,
                   [&] { minutes << clock_.LocalTime().wHour * 60 + clock_.LocalTime().wMinute; });
  timer.Start(30000);
  const std::vector<QJsonObject> answers = Run({
      R"({"op":"clock","local":"2026-07-15T05:00:00","utc":"2026-07-15T12:00:00"})",
      R"({"op":"advance","seconds":90})",
      R"({"op":"advance","seconds":-1})",
      R"({"op":"clock","local":"2026-02-30T05:00:00","utc":"2026-07-15T12:00:00"})",
  });
  SetTimerClock(nullptr);
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(Error(answers[0]), u"(ok)");
  EXPECT_EQ(Error(answers[1]), u"(ok)");
  EXPECT_EQ(minutes, (QList<int>{300, 301, 301}));
  EXPECT_EQ(clock_.LocalTime(), test::Moment(2026, 7, 15, 5, 1, 30));
  EXPECT_EQ(Error(answers[2]), u"field \"seconds\" must be a whole number from 0 to 1099511627776");
  EXPECT_EQ(Error(answers[3]), u"\"local\" and \"utc\" must be moments YYYY-MM-DDTHH:MM:SS");
}

TEST_F(DriverSessionTest, PaintedTellsOnScreenRepaintsOnlyAndKeysGoToTheWindow) {
  CPaintedDialog dialog(kNoTemplate);
  dialog.setFixedSize(240, 268);
  SetTimerClock(&clock_);
  ClockTimer timer;
  QObject::connect(&timer, &ClockTimer::timeout, [&dialog] { dialog.update(0, 120, 240, 20); });
  timer.Start(30000);
  const std::vector<QJsonObject> answers = Run(
      {
          R"({"op":"painted"})",
          R"({"op":"texts"})",
          R"({"op":"pixel","x":5,"y":5})",
          R"({"op":"painted"})",
          R"({"op":"advance","seconds":30})",
          R"({"op":"painted"})",
          R"({"op":"key","key":"Nonsense"})",
          R"({"op":"key","key":"Escape"})",
          R"({"op":"state"})",
      },
      &dialog);
  SetTimerClock(nullptr);
  ASSERT_EQ(answers.size(), 9u);
  // The first paint on screen; then renders for texts and pixels do not count.
  EXPECT_EQ(
      answers[0][u"painted"_s].toArray(),
      (QJsonArray{QJsonObject{{u"x"_s, 0}, {u"y"_s, 0}, {u"width"_s, 240}, {u"height"_s, 268}}}));
  EXPECT_EQ(answers[3][u"painted"_s].toArray(), QJsonArray{});
  EXPECT_EQ(
      answers[5][u"painted"_s].toArray(),
      (QJsonArray{QJsonObject{{u"x"_s, 0}, {u"y"_s, 120}, {u"width"_s, 240}, {u"height"_s, 20}}}));
  EXPECT_EQ(Error(answers[6]), u"\"Nonsense\" is not one key, such as \"Escape\" or \"Ctrl+A\"");
  EXPECT_EQ(Error(answers[7]), u"(ok)");
  EXPECT_EQ(answers[8][u"top"_s].toObject()[u"kind"_s], u"main"_s);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(DriverSessionTest, DisabledAndUnknownCommandsOpenNothing) {
  frame_.CommandAction(32789)->setEnabled(false);
  const std::vector<QJsonObject> answers = Run({
      R"({"op":"command","id":32789})",
      R"({"op":"command","id":1})",
      R"({"op":"state"})",
  });
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(Error(answers[0]), u"command 32789 is disabled");
  EXPECT_EQ(Error(answers[1]), u"unknown command 1");
  EXPECT_EQ(answers[2][u"stack"_s].toArray().size(), 1);
}

}  // namespace
}  // namespace quorlith
