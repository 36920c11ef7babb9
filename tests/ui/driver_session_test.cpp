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
#include <span>

#include "app/main_frame.h"
#include "app/orvanetravel_doc.h"
#include "display/painted_dialog.h"
#include "platform/clock_timer.h"
#include "platform/message.h"
#include "platform/message_box.h"
#include "res/command_ids.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Comes back as "template":0 in the state answers, unlike the main window and message boxes, whose
// template is null.
constexpr int kNoTemplate = 0;

std::string Compact(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// One request of the protocol and the whole answer it must get.
struct Exchange {
  // Shown when a row fails, to tell which step of a long script went wrong.
  const char* what;
  const char* request;
  const char* answer;
};

class DriverSessionTest : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Installed after the base SetUp and removed before the base TearDown, so the presenter is in
    // force just for the test body.
    boxesInstalled_.emplace(&boxes_);
  }
  void TearDown() override {
    boxesInstalled_.reset();
    WindowTest::TearDown();
  }

  // Feeds the lines and runs the event loop until each is answered (or ten seconds
  // pass). open, when given, runs modally from the loop before the first request.
  std::vector<QJsonObject> Run(const QList<QByteArray>& lines, QDialog* open = nullptr) {
    std::vector<QJsonObject> answers;
    // Answers arrive through this callback, which writes to the vector above; the vector is
    // declared first so that it outlives the session.
    DriverSession session(&frame_, &clock_, [&](const QByteArray& line) {
      answers.push_back(QJsonDocument::fromJson(line).object());
    });
    // exec() blocks until the dialog closes, so it is started from the event loop and not called
    // here. Passing the dialog as context drops the call if the dialog is destroyed first.
    if (open) QTimer::singleShot(0, open, [open] { open->exec(); });
    // All lines go in before the loop has turned, when the dialog is not open yet. The first
    // answer expected in the dialog tests already shows it on screen, so the requests have to be
    // carried out from the loop and not inside Feed.
    for (const QByteArray& line : lines) session.Feed(line);
    const QDeadlineTimer deadline(10000);
    QTimer rescue;
    // While exec() runs, it is nested inside processEvents and the deadline in the loop below is
    // not looked at. Rejecting the dialog on a timer unwinds exec(), so a script that never closes
    // its dialog fails instead of hanging.
    if (open) QObject::connect(&rescue, &QTimer::timeout, open, &QDialog::reject);
    rescue.start(10000);
    // Ends with one answer per line or at the deadline; in the second case the vector is short,
    // and ExpectAnswers fails on the count.
    while (answers.size() < size_t(lines.size()) && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return answers;
  }

  // Feeds the requests in order, one session, and expects each row's whole answer.
  void ExpectAnswers(std::span<const Exchange> exchanges, QDialog* open = nullptr) {
    QList<QByteArray> lines;
    for (const Exchange& e : exchanges) lines << QByteArray(e.request);
    const std::vector<QJsonObject> answers = Run(lines, open);
    // Fatal, because the loop below indexes the answers by the row number of the exchange.
    ASSERT_EQ(answers.size(), exchanges.size());
    for (size_t i = 0; i < exchanges.size(); ++i) {
      QJsonParseError error;
      const QJsonDocument expected = QJsonDocument::fromJson(exchanges[i].answer, &error);
      // A typing error in an expected answer would otherwise parse to an empty object and be
      // reported as a wrong answer from the session.
      ASSERT_EQ(error.error, QJsonParseError::NoError) << exchanges[i].what;
      // Compact JSON has its keys in order: equal texts are equal answers.
      EXPECT_EQ(Compact(answers[i]), Compact(expected.object()))
          << exchanges[i].what << "\n  request: " << exchanges[i].request;
    }
  }

  // Declared before the guard that points to it, so that it is destroyed after the guard.
  MessageBoxPresenter boxes_;
  std::optional<ScopedMessagePresenter> boxesInstalled_;
  // Has to come before frame_, which is constructed with its address.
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

// One script runs through a single session, so each row starts from what the earlier rows left:
// the "controls" answer in the middle sums up the inputs so far, refused ones included. The
// closing checks then look at the signals the widgets raised, to show that input came as a user's
// would.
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
  // The time of day is there to be kept: after set_date the control must still report 12:34:56
  // beside the new date.
  date->setDateTime(QDateTime(QDate(2001, 1, 31), QTime(12, 34, 56)));
  auto* time = Add<QTimeEdit>(&dialog, 1006, 120);
  // The format shows no seconds, so the 7 set below must survive the change to 17:05 and be
  // reported as 17:05:07, while a request that names seconds is refused.
  time->setDisplayFormat(u"h:mm AP"_s);
  time->setTime(QTime(9, 41, 7));
  auto* icons = Add<QListWidget>(&dialog, 1007, 144);
  // Icon mode is what sets this list apart from the first one; the answers call it "listview" and
  // the other "list".
  icons->setViewMode(QListView::IconMode);
  icons->addItems({u"Red"_s, u"Blue"_s});
  auto* warn = Add<QPushButton>(&dialog, 1008, 168);
  warn->setText(u"Warn"_s);
  // The box runs its own modal loop inside the click, yet the click must be answered while the box
  // is still open, or the requests that follow could never close it.
  QObject::connect(warn, &QPushButton::clicked, &dialog,
                   [&dialog] { ShowAppMessage(&dialog, u"Careful"_s); });
  auto* disabled = Add<QComboBox>(&dialog, 1009, 192);
  disabled->addItem(u"Only"_s);
  // The refused select must leave row 0 chosen, as the later "controls" answer shows.
  disabled->setEnabled(false);
  // The message box's OK has id 1 too. Requests go to the top window, so the same click closes
  // first the box and later this dialog.
  auto* ok = Add<QPushButton>(&dialog, 1, 216);
  ok->setText(u"OK"_s);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  // Created last and so listed last in the "controls" answer, which follows the order of creation
  // and not the ids.
  auto* limited = Add<QLineEdit>(&dialog, 1010, 240);
  // The limit counts characters, not UTF-8 bytes: "Genève 123456" is cut to "Genève 123", which is
  // ten characters with the accented letter as one.
  limited->setMaxLength(10);

  // Notifications that only a person's input raises.
  QList<int> activated;
  QStringList edited;
  // Qt emits activated for a user's choice but not for setCurrentIndex, so a row set by program
  // would leave this list empty.
  QObject::connect(combo, &QComboBox::activated, [&](int row) { activated << row; });
  QObject::connect(edit, &QLineEdit::textEdited, [&](const QString& t) { edited << t; });
  QStringList pasted;
  QObject::connect(limited, &QLineEdit::textEdited, [&](const QString& t) { pasted << t; });

  const Exchange exchanges[] = {
      {"the dialog is the top window", R"({"op":"state"})",
       R"({"ok":true,"top":{"kind":"dialog","caption":"Every Kind","template":0},
           "stack":[{"kind":"dialog","caption":"Every Kind","template":0},
                    {"kind":"main","caption":"Quorlith","template":null}]})"},
      {"combo row by number", R"({"op":"select","id":1001,"row":2})", R"({"ok":true})"},
      {"combo row by text", R"({"op":"select","id":1001,"text":"Alpha"})", R"({"ok":true})"},
      {"disabled combo", R"({"op":"select","id":1009,"row":0})",
       R"({"ok":false,"error":"control 1009 is disabled"})"},
      {"combo has no such row", R"({"op":"select","id":1001,"text":"Zeta"})",
       R"({"ok":false,"error":"control 1001 has no row \"Zeta\""})"},
      {"list row", R"({"op":"select","id":1002,"row":1})", R"({"ok":true})"},
      {"icon list row by text", R"({"op":"select","id":1007,"text":"Blue"})", R"({"ok":true})"},
      {"typing into an edit", R"({"op":"type","id":1003,"text":"Zürich 12"})", R"({"ok":true})"},
      {"typing into a read-only edit", R"({"op":"type","id":1004,"text":"x"})",
       R"({"ok":false,"error":"control 1004 is read-only"})"},
      {"typing into an edit of ten", R"({"op":"type","id":1010,"text":"abc"})", R"({"ok":true})"},
      {"pasting over it, cut at ten", R"({"op":"paste","id":1010,"text":"Genève 123456"})",
       R"({"ok":true})"},
      {"pasting into a read-only edit", R"({"op":"paste","id":1004,"text":"x"})",
       R"({"ok":false,"error":"control 1004 is read-only"})"},
      {"pasting into a button", R"({"op":"paste","id":1,"text":"x"})",
       R"({"ok":false,"error":"control 1 cannot be typed into"})"},
      {"leap day in the date picker", R"({"op":"set_date","id":1005,"date":"2024-02-29"})",
       R"({"ok":true})"},
      {"hours and minutes", R"({"op":"set_time","id":1006,"time":"17:05"})", R"({"ok":true})"},
      {"seconds the picker does not show", R"({"op":"set_time","id":1006,"time":"17:05:30"})",
       R"({"ok":false,"error":"control 1006 does not show every part of that time"})"},
      {"every control as the input left it", R"({"op":"controls"})",
       R"({"ok":true,"controls":[
           {"id":1001,"kind":"combo","text":"Alpha","items":["Alpha","Beta","Gamma"],
            "selected":0,"enabled":true},
           {"id":1002,"kind":"list","items":["One","Two"],"selected":1,"enabled":true},
           {"id":1003,"kind":"edit","text":"Zürich 12","enabled":true,"readonly":false},
           {"id":1004,"kind":"edit","text":"fixed","enabled":true,"readonly":true},
           {"id":1005,"kind":"date","date":"2024-02-29","time":"12:34:56","enabled":true},
           {"id":1006,"kind":"time","time":"17:05:07","enabled":true},
           {"id":1007,"kind":"listview","items":["Red","Blue"],"selected":1,"enabled":true},
           {"id":1008,"kind":"button","text":"Warn","enabled":true},
           {"id":1009,"kind":"combo","text":"Only","items":["Only"],"selected":0,
            "enabled":false},
           {"id":1,"kind":"button","text":"OK","enabled":true},
           {"id":1010,"kind":"edit","text":"Genève 123","enabled":true,"readonly":false}]})"},
      {"a click that opens a box", R"({"op":"click","id":1008})", R"({"ok":true})"},
      // The box is the top window until its OK is clicked.
      {"the box above the dialog", R"({"op":"state"})",
       R"({"ok":true,"top":{"kind":"message","caption":"Quorlith","template":null},
           "stack":[{"kind":"message","caption":"Quorlith","template":null},
                    {"kind":"dialog","caption":"Every Kind","template":0},
                    {"kind":"main","caption":"Quorlith","template":null}]})"},
      {"the box's texts", R"({"op":"texts"})",
       R"({"ok":true,"caption":"Quorlith","text":"Careful"})"},
      {"the box has no Cancel", R"({"op":"click","id":2})",
       R"({"ok":false,"error":"the top window \"Quorlith\" has no control 2"})"},
      {"the box's OK", R"({"op":"click","id":1})", R"({"ok":true})"},
      {"typing the edit empty", R"({"op":"type","id":1003,"text":""})", R"({"ok":true})"},
      {"no such control", R"({"op":"click","id":4242})",
       R"({"ok":false,"error":"the top window \"Every Kind\" has no control 4242"})"},
      {"the dialog's OK", R"({"op":"click","id":1})", R"({"ok":true})"},
  };
  ExpectAnswers(exchanges, &dialog);

  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Row 2 by number, then Alpha at row 0 by its text; the request for the unknown "Zeta" raised
  // nothing.
  EXPECT_EQ(activated, (QList<int>{2, 0}));
  ASSERT_FALSE(edited.isEmpty());
  EXPECT_EQ(edited.first(), u"Z");
  // Typing reports one edit per character, from "Z" to the full text, and the later emptying adds
  // a single edit at the end. The full text is therefore the last but one; value() gives an empty
  // string, not a failure, if the list is too short.
  EXPECT_EQ(edited.value(edited.size() - 2), u"Zürich 12");
  EXPECT_EQ(edited.last(), u"");
  EXPECT_EQ(edit->text(), u"");
  // The paste replaced the selection in one edit, as long as the field takes.
  EXPECT_EQ(pasted, (QStringList{u"a"_s, u"ab"_s, u"abc"_s, u"Genève 123"_s}));
}

TEST_F(DriverSessionTest, AdvanceFiresDueTimersAndClockSetsTheMoment) {
  // Put in place before the timer is started, so that the timer runs by the test's clock, the same
  // one the session's "clock" and "advance" requests change.
  std::optional<ScopedTimerClock> timerClock(std::in_place, &clock_);
  ClockTimer timer;
  QList<int> minutes;
  QObject::connect(&timer, &ClockTimer::timeout,
                   [&] { minutes << clock_.LocalTime().wHour * 60 + clock_.LocalTime().wMinute; });
  timer.Start(30000);
  const Exchange exchanges[] = {
      {"set the clock",
       R"({"op":"clock","local":"2026-07-15T05:00:00","utc":"2026-07-15T12:00:00"})",
       R"({"ok":true})"},
      {"advance past three timeouts", R"({"op":"advance","seconds":90})", R"({"ok":true})"},
      {"no going back", R"({"op":"advance","seconds":-1})",
       R"({"ok":false,
           "error":"field \"seconds\" must be a whole number from 0 to 1099511627776"})"},
      {"a date that does not exist",
       R"({"op":"clock","local":"2026-02-30T05:00:00","utc":"2026-07-15T12:00:00"})",
       R"({"ok":false,"error":"\"local\" and \"utc\" must be moments YYYY-MM-DDTHH:MM:SS"})"},
  };
  ExpectAnswers(exchanges);
  timerClock.reset();
  // From 05:00:00 the 30-second timer falls due at 05:00:30, 05:01:00 and 05:01:30, giving 300,
  // 301 and 301. Each timeout must see its own due moment; a clock moved in one jump would give
  // 301 three times.
  EXPECT_EQ(minutes, (QList<int>{300, 301, 301}));
  // The start plus 90 seconds: the two refused requests must not have moved the clock.
  EXPECT_EQ(clock_.LocalTime(), test::Moment(2026, 7, 15, 5, 1, 30));
}

TEST_F(DriverSessionTest, PaintedTellsOnScreenRepaintsOnlyAndKeysGoToTheWindow) {
  CPaintedDialog dialog(kNoTemplate);
  dialog.setFixedSize(240, 268);
  std::optional<ScopedTimerClock> timerClock(std::in_place, &clock_);
  ClockTimer timer;
  // Repaints a strip 20 high, not the whole dialog, so the later "painted" answer can show that
  // the rectangle is reported as it was.
  QObject::connect(&timer, &ClockTimer::timeout, [&dialog] { dialog.update(0, 120, 240, 20); });
  timer.Start(30000);
  // Each "painted" answer also empties the record, so the next one holds just what was painted
  // since. The first takes the whole 240 by 268 dialog; after "texts" and "pixel" nothing has been
  // added, and after the timer only its strip.
  const Exchange exchanges[] = {
      {"the first paint on screen", R"({"op":"painted"})",
       R"({"ok":true,"painted":[{"x":0,"y":0,"width":240,"height":268}]})"},
      {"texts render without painting on screen", R"({"op":"texts"})", R"({"ok":true,"texts":[]})"},
      {"so does a pixel", R"({"op":"pixel","x":5,"y":5})", R"({"ok":true,"color":"#ffffff"})"},
      {"neither counts as painted", R"({"op":"painted"})", R"({"ok":true,"painted":[]})"},
      {"the timer falls due", R"({"op":"advance","seconds":30})", R"({"ok":true})"},
      {"only the row it repaints", R"({"op":"painted"})",
       R"({"ok":true,"painted":[{"x":0,"y":120,"width":240,"height":20}]})"},
      {"no such key", R"({"op":"key","key":"Nonsense"})",
       R"({"ok":false,"error":"\"Nonsense\" is not one key, such as \"Escape\" or \"Ctrl+A\""})"},
      {"Escape goes to the dialog", R"({"op":"key","key":"Escape"})", R"({"ok":true})"},
      {"which it closes", R"({"op":"state"})",
       R"({"ok":true,"top":{"kind":"main","caption":"Quorlith","template":null},
           "stack":[{"kind":"main","caption":"Quorlith","template":null}]})"},
  };
  ExpectAnswers(exchanges, &dialog);
  timerClock.reset();
  // Escape must take the dialog's normal way out and reject it. The rescue timer in Run would give
  // the same result, but the "state" answer before it already has to show the main window alone.
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST_F(DriverSessionTest, DisabledAndUnknownCommandsOpenNothing) {
  // The script names this command by the literal 32789, so the two have to stay the same number
  // for the first exchange to hold.
  frame_.CommandAction(kCommandAboutBox)->setEnabled(false);
  const Exchange exchanges[] = {
      {"disabled command", R"({"op":"command","id":32789})",
       R"({"ok":false,"error":"command 32789 is disabled"})"},
      {"no such command", R"({"op":"command","id":1})",
       R"({"ok":false,"error":"unknown command 1"})"},
      {"nothing opened", R"({"op":"state"})",
       R"({"ok":true,"top":{"kind":"main","caption":"Quorlith","template":null},
           "stack":[{"kind":"main","caption":"Quorlith","template":null}]})"},
  };
  // No dialog is passed, so the main window stands alone and anything a command opened would show
  // in the last "state" answer.
  ExpectAnswers(exchanges);
}

}  // namespace
}  // namespace quorlith
