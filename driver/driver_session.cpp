/*
 * Turns request lines into answers by driving the main window and its dialogs. Lines wait in a
 * queue; ProcessNext takes one and Handle picks the op. Requests that only read or set something
 * are answered on the spot, while those that act on a window are checked, handed to StartAction
 * and answered later by FinishAction. busy_ holds the queue back in between. An event filter on
 * the whole application supplies the rest: it keeps the list of shown dialogs, ends the wait for
 * an action that opens one, and gathers repainted regions.
 */
#include "driver/driver_session.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "app/main_frame.h"
#include "app/orvanetravel_view.h"
#include "display/painted_dialog.h"
#include "driver/control_input.h"
#include "driver/request_fields.h"
#include "driver/store_requests.h"
#include "platform/clock.h"
#include "platform/clock_timer.h"
#include "platform/paint.h"
#include "res/command_ids.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// How long "painted" waits for a window that has just opened to reach the screen.
constexpr int kFirstPaintWaitMs = 5000;

// The filter sees every kind of object, so a non-widget must give false here. A QMessageBox is a
// QDialog and counts too; a dialog embedded as a child widget does not.
bool IsDialogWindow(QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  return widget && widget->isWindow() && qobject_cast<QDialog*>(widget);
}

// Chooses the action as a person would: the menu title and then the item, or the
// toolbar button. The frame's own About command has neither and is triggered.
void Choose(CMainFrame* frame, QAction* action) {
  QMenuBar* bar = frame->menuBar();
  for (QAction* title : bar->actions()) {
    QMenu* menu = title->menu();
    // Only a menu's direct items are compared; an action inside a submenu goes on to the toolbar
    // and then to trigger().
    if (!menu || !menu->actions().contains(action)) continue;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
    // The item can only be clicked in a visible menu, so it is popped up here if the click on the
    // title did not open it.
    if (!menu->isVisible()) menu->popup(bar->mapToGlobal(bar->actionGeometry(title).bottomLeft()));
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    return;
  }
  if (QWidget* button = frame->CommandBar()->widgetForAction(action)) {
    QTest::mouseClick(button, Qt::LeftButton);
    return;
  }
  action->trigger();
}

}  // namespace

DriverSession::DriverSession(CMainFrame* frame, FixedClock* clock, Writer writer, QObject* parent)
    : QObject(parent), frame_(frame), clock_(clock), writer_(std::move(writer)) {
  // Installed on the application, so that dialogs are noticed whichever code opens them.
  qApp->installEventFilter(this);
}

DriverSession::~DriverSession() {
  // Ends the filtering before the lists that eventFilter works on are destroyed.
  qApp->removeEventFilter(this);
}

void DriverSession::Feed(const QByteArray& line) {
  queue_.append(line);
  ScheduleNext();
}

void DriverSession::EndOfInput() {
  endOfInput_ = true;
  ScheduleNext();
}

void DriverSession::ScheduleNext() {
  // At most one ProcessNext is outstanding, however many lines arrive. While an action runs
  // nothing is scheduled; FinishAction calls this again once busy_ is cleared.
  if (scheduled_ || busy_) return;
  scheduled_ = true;
  // Queued, so that the event loop turns once between two requests and a loop told to
  // end by the last input (a closed dialog or message box) has ended before the next.
  // No timer: a request waits for nothing but the one before it.
  QMetaObject::invokeMethod(this, &DriverSession::ProcessNext, Qt::QueuedConnection);
}

void DriverSession::ProcessNext() {
  // Cleared before the request is handled, or the ScheduleNext at the end would see a turn still
  // outstanding and the queue would stop.
  scheduled_ = false;
  if (busy_ || quitting_) return;
  if (queue_.isEmpty()) {
    // Reached only with no action outstanding, so the last request has its answer before the
    // session reports its end.
    if (endOfInput_) Q_EMIT finished(0);
    return;
  }
  Handle(queue_.takeFirst());
  // If the request started an action, busy_ is already set and this does nothing; the queue then
  // goes on from FinishAction.
  ScheduleNext();
}

void DriverSession::Answer(const QJsonObject& answer) {
  writer_(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

void DriverSession::StartAction(std::function<QJsonObject()> act) {
  busy_ = true;
  // The serial prevents a second answer. Say action 5 opens a modal dialog: the filter answers it
  // and pendingAction_ becomes 0. Request 6 then closes the dialog, and when act 5 at last
  // returns, pendingAction_ is 6 or 0, not 5, so its result is dropped. Serials start at 1, which
  // leaves 0 to mean that none is pending.
  const quint64 serial = ++actionSerial_;
  pendingAction_ = serial;
  QTimer::singleShot(0, this, [this, act = std::move(act), serial] {
    // act may run a modal loop of its own and return long after it has been answered.
    const QJsonObject answer = act();
    if (pendingAction_ == serial) FinishAction(answer);
  });
}

void DriverSession::FinishAction(const QJsonObject& answer) {
  // The state is reset before ScheduleNext, which would return at once while busy_ is set.
  pendingAction_ = 0;
  busy_ = false;
  Answer(answer);
  ScheduleNext();
}

// The window as painted, one image pixel per client pixel whatever the screen's scale.
QImage DriverSession::Render(QWidget* widget) const {
  QImage image(widget->size(), QImage::Format_RGB32);
  // Gives parts the widget does not paint a defined colour, as a new QImage holds uninitialised
  // pixels.
  image.fill(Qt::white);
  // render() sends paint events through the same filter; the raised count makes eventFilter ignore
  // them.
  ++rendering_;
  widget->render(&image);
  --rendering_;
  return image;
}

// Runs before the watched object gets the event and only observes: the base class returns false,
// so delivery goes on as usual.
bool DriverSession::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !rendering_) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only a dialog itself or the main view is recorded; paint events of the child controls within
    // them are not.
    if (widget && (IsDialogWindow(watched) || widget == frame_->View())) {
      painted_.removeIf([](const PaintedRegion& p) { return !p.client; });
      auto known = std::find_if(painted_.begin(), painted_.end(),
                                [widget](const PaintedRegion& p) { return p.client == widget; });
      if (known == painted_.end()) known = painted_.insert(painted_.end(), {widget, {}});
      // Regions are united, so areas painted twice between two "painted" requests are reported
      // once.
      known->region += static_cast<QPaintEvent*>(event)->region();
      if (firstPaint_ && widget == firstPaintClient_) firstPaint_->quit();
    }
  }
  if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && IsDialogWindow(watched)) {
    auto* window = static_cast<QWidget*>(watched);
    // Removed on show as well as on hide, so that a window is listed once and a dialog shown again
    // moves to the end as the newest.
    dialogs_.removeIf([window](const QPointer<QWidget>& w) { return !w || w == window; });
    // Shown again, the dialog paints whole again and is waited for as a new window.
    painted_.removeIf([window](const PaintedRegion& p) { return !p.client || p.client == window; });
    if (event->type() == QEvent::Show) {
      dialogs_.append(window);
      // A modal dialog keeps act from returning until it closes, so the action is answered here.
      // That also frees the queue, and the next requests can reach the dialog from within its own
      // loop.
      if (pendingAction_) FinishAction(OkAnswer());
    }
  }
  return QObject::eventFilter(watched, event);
}

QWidget* DriverSession::TopWindow() const {
  // Searched from the newest back: with A and then B shown this gives B, and A again once B is
  // hidden. With no dialog left the result is the frame, so callers need no null check.
  for (qsizetype i = dialogs_.size() - 1; i >= 0; --i)
    if (dialogs_[i] && dialogs_[i]->isVisible()) return dialogs_[i];
  return frame_;
}

QWidget* DriverSession::ClientOf(QWidget* window) const {
  // For the main window, coordinates are those of the view, without menu bar and toolbar; a dialog
  // is its own client.
  return window == frame_ ? frame_->View() : window;
}

// Each request must get exactly one answer. The handlers that act return an empty object when they
// have taken the request and its answer is given elsewhere; a filled one is a refusal, to be
// written here.
void DriverSession::Handle(const QByteArray& line) {
  if (line.trimmed().isEmpty()) return Answer(ErrorAnswer(u"empty line"_s));
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
  if (parseError.error != QJsonParseError::NoError)
    return Answer(ErrorAnswer(
        u"malformed JSON at offset %1: %2"_s.arg(parseError.offset).arg(parseError.errorString())));
  if (!document.isObject()) return Answer(ErrorAnswer(u"a line must hold one JSON object"_s));
  const QJsonObject request = document.object();
  RequestFields fields(request);
  const std::optional<QString> op = fields.Text("op");
  if (!op) return Answer(ErrorAnswer(fields.Error()));

  if (*op == u"state") return Answer(State());
  if (*op == u"command") {
    const QJsonObject refused = Command(request);
    if (!refused.isEmpty()) Answer(refused);
    return;
  }
  if (*op == u"texts") return Answer(Texts());
  if (*op == u"controls") return Answer(Controls());
  if (*op == u"select" || *op == u"type" || *op == u"paste" || *op == u"set_date" ||
      *op == u"set_time" || *op == u"click") {
    const QJsonObject refused = ControlAction(*op, request);
    if (!refused.isEmpty()) Answer(refused);
    return;
  }
  if (*op == u"clock") return Answer(Clock(request));
  if (*op == u"advance") {
    const QJsonObject refused = Advance(request);
    if (!refused.isEmpty()) Answer(refused);
    return;
  }
  if (IsStoreRequest(*op)) return Answer(HandleStoreRequest(*op, request));
  if (*op == u"pixel") return Answer(Pixel(request));
  if (*op == u"screenshot") return Answer(Screenshot(request));
  if (*op == u"painted") return Answer(Painted());
  if (*op == u"key") {
    const QJsonObject refused = Key(request);
    if (!refused.isEmpty()) Answer(refused);
    return;
  }
  if (*op == u"quit") {
    const QJsonObject refused = Quit();
    if (!refused.isEmpty()) Answer(refused);
    return;
  }
  Answer(ErrorAnswer(u"unknown op \"%1\""_s.arg(*op)));
}

namespace {

QJsonObject DescribeWindow(QWidget* window, const CMainFrame* frame) {
  // Stays JSON null for a window that is not a CPaintedDialog, such as a message box.
  QJsonValue templateId = QJsonValue::Null;
  if (auto* dialog = qobject_cast<CPaintedDialog*>(window)) templateId = dialog->TemplateId();
  const QString kind = window == frame                      ? u"main"_s
                       : qobject_cast<QMessageBox*>(window) ? u"message"_s
                                                            : u"dialog"_s;
  return {{u"kind"_s, kind}, {u"caption"_s, window->windowTitle()}, {u"template"_s, templateId}};
}

}  // namespace

QJsonObject DriverSession::State() const {
  QJsonArray stack;
  // Newest first with the main window last, so the first entry is the same window as "top".
  for (qsizetype i = dialogs_.size() - 1; i >= 0; --i)
    if (dialogs_[i] && dialogs_[i]->isVisible()) stack.append(DescribeWindow(dialogs_[i], frame_));
  stack.append(DescribeWindow(frame_, frame_));
  return {{u"ok"_s, true}, {u"top"_s, DescribeWindow(TopWindow(), frame_)}, {u"stack"_s, stack}};
}

QJsonObject DriverSession::Command(const QJsonObject& request) {
  RequestFields fields(request);
  // The range makes the later cast to int lossless.
  const std::optional<qint64> id = fields.Integer("id", INT32_MIN, INT32_MAX);
  if (!id) return ErrorAnswer(fields.Error());
  if (TopWindow() != frame_)
    return ErrorAnswer(
        u"command %1: \"%2\" is open, the main window takes no commands"_s.arg(*id).arg(
            TopWindow()->windowTitle()));
  QAction* action = frame_->CommandAction(int(*id));
  if (!action) return ErrorAnswer(u"unknown command %1"_s.arg(*id));
  if (!action->isEnabled()) return ErrorAnswer(u"command %1 is disabled"_s.arg(*id));
  // Exit takes the path of the "quit" op, which answers before the action is chosen.
  if (*id == kCommandExit) return Quit();
  // The action is chosen in a later turn of the event loop, so it is held by a QPointer that turns
  // null if it is deleted before then.
  StartAction([this, action = QPointer<QAction>(action)] {
    if (action) Choose(frame_, action);
    return OkAnswer();
  });
  return {};
}

QJsonObject DriverSession::Texts() const {
  QWidget* top = TopWindow();
  // A message box is answered with its properties, not with texts collected from its painting.
  if (auto* box = qobject_cast<QMessageBox*>(top))
    return {{u"ok"_s, true}, {u"caption"_s, box->windowTitle()}, {u"text"_s, box->text()}};
  QJsonArray texts;
  // Collecting the texts must not count as a repaint on screen, so the filter is told to ignore
  // paints meanwhile.
  ++rendering_;
  const std::vector<PaintedText> painted = CollectPaintedTexts(ClientOf(top));
  --rendering_;
  for (const PaintedText& t : painted)
    texts.append(QJsonObject{
        {u"x"_s, t.x}, {u"y"_s, t.y}, {u"text"_s, t.text}, {u"color"_s, t.color.toLower()}});
  return {{u"ok"_s, true}, {u"texts"_s, texts}};
}

QJsonObject DriverSession::Controls() const {
  return {{u"ok"_s, true}, {u"controls"_s, DescribeControls(TopWindow())}};
}

QJsonObject DriverSession::ControlAction(const QString& op, const QJsonObject& request) {
  PreparedInput input = PrepareControlInput(op, TopWindow(), request);
  // Input that the control does not take is refused before an action starts; a failure during
  // delivery comes back as the result of run.
  if (!input.error.isEmpty()) return ErrorAnswer(input.error);
  StartAction(std::move(input.run));
  return {};
}

QJsonObject DriverSession::Clock(const QJsonObject& request) {
  RequestFields fields(request);
  const std::optional<QString> local = fields.Text("local");
  const std::optional<QString> utc = fields.Text("utc");
  // One check covers both reads, and the two values are used only after it.
  if (fields.Failed()) return ErrorAnswer(fields.Error());
  if (!clock_)
    return ErrorAnswer(u"the driver runs on the real clock; start it with --local and --utc"_s);
  const std::optional<SystemTime> l = ParseMoment(*local);
  const std::optional<SystemTime> u = ParseMoment(*utc);
  // Both moments are parsed before the clock is touched, so a bad one leaves the old time in
  // place.
  if (!l || !u) return ErrorAnswer(u"\"local\" and \"utc\" must be moments YYYY-MM-DDTHH:MM:SS"_s);
  clock_->Set(*l, *u);
  return OkAnswer();
}

QJsonObject DriverSession::Advance(const QJsonObject& request) {
  RequestFields fields(request);
  const std::optional<qint64> seconds = fields.Integer("seconds", 0, qint64(1) << 40);
  if (!seconds) return ErrorAnswer(fields.Error());
  // AdvanceTimerClock is not told which clock to move, so the installed timer clock must be this
  // session's own.
  if (!clock_ || TimerClock() != clock_)
    return ErrorAnswer(u"the driver runs on the real clock; start it with --local and --utc"_s);
  // Run as an action, so that a dialog shown while time advances answers the request instead of
  // blocking it.
  StartAction([s = *seconds] {
    AdvanceTimerClock(s);
    return OkAnswer();
  });
  return {};
}

QJsonObject DriverSession::Pixel(const QJsonObject& request) const {
  RequestFields fields(request);
  const std::optional<qint64> x = fields.Integer("x");
  const std::optional<qint64> y = fields.Integer("y");
  if (fields.Failed()) return ErrorAnswer(fields.Error());
  const QImage image = Render(ClientOf(TopWindow()));
  // Compared as 64-bit values before the casts to int. In an area 200 wide, x = 199 is the last
  // column and 200 is refused.
  if (*x < 0 || *y < 0 || *x >= image.width() || *y >= image.height())
    return ErrorAnswer(u"(%1, %2) lies outside the %3 x %4 client area"_s.arg(*x)
                           .arg(*y)
                           .arg(image.width())
                           .arg(image.height()));
  return {{u"ok"_s, true}, {u"color"_s, QColor(image.pixel(int(*x), int(*y))).name()}};
}

QJsonObject DriverSession::Screenshot(const QJsonObject& request) const {
  RequestFields fields(request);
  const std::optional<QString> path = fields.Text("path");
  if (!path) return ErrorAnswer(fields.Error());
  if (path->isEmpty()) return ErrorAnswer(u"field \"path\" is empty"_s);
  // Takes the whole window, not its client: a picture of the main window includes the menu bar and
  // toolbar, so its coordinates differ from those of "pixel". The format is PNG whatever the
  // path's suffix.
  if (!Render(TopWindow()).save(*path, "PNG")) return ErrorAnswer(u"cannot write %1"_s.arg(*path));
  return OkAnswer();
}

bool DriverSession::HasPainted(const QWidget* client) const {
  // An entry counts even if its region is empty, because Painted() empties regions but keeps the
  // entries. Hiding or showing a dialog removes its entry.
  return std::any_of(painted_.begin(), painted_.end(),
                     [client](const PaintedRegion& p) { return p.client == client; });
}

// A window's first paint on screen follows its expose, which the platform delivers
// some turns of the event loop after the window is shown.
void DriverSession::AwaitFirstPaint(QWidget* client) {
  if (!client->isVisible() || HasPainted(client)) return;
  QEventLoop loop;
  firstPaint_ = &loop;
  firstPaintClient_ = client;
  // The loop is the timer's context, so a timeout still pending when the loop ends goes away with
  // it.
  QTimer::singleShot(kFirstPaintWaitMs, &loop, &QEventLoop::quit);
  // A client deleted during the wait will never paint, so its destruction ends the loop too.
  QObject::connect(client, &QObject::destroyed, &loop, &QEventLoop::quit);
  // Requests that arrive meanwhile wait for this answer.
  const bool wasBusy = busy_;
  // The nested loop still delivers incoming lines; with busy_ set they are queued but not handled.
  // ProcessNext schedules them after this request.
  busy_ = true;
  loop.exec();
  busy_ = wasBusy;
  // The loop is a local object, so the filter must not keep a pointer to it after the return.
  firstPaint_ = nullptr;
  firstPaintClient_ = nullptr;
}

QJsonObject DriverSession::Painted() {
  // The wait turns the event loop, in which the client may be deleted, so it is held by a
  // QPointer.
  QPointer<QWidget> client = ClientOf(TopWindow());
  AwaitFirstPaint(client);
  // Repaints asked for and not yet done are done first: those still posted, and the
  // one the platform holds back for its next frame (a shown window's activation asks
  // for one after its first paint).
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
  // Must follow the UpdateLater events: handling those calls update(), which can post the very
  // requests delivered here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  if (client) {
    // Sent directly to the window, this makes it paint what it has marked dirty now, without
    // waiting for the platform's next frame.
    QEvent sync(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(client->window(), &sync);
  }
  QRegion region;
  // Reading takes the region away, so the next request reports only later repaints. Regions of
  // other windows are left for when those are on top.
  for (PaintedRegion& p : painted_) {
    if (p.client != client) continue;
    region = p.region;
    p.region = QRegion();
  }
  QJsonArray rects;
  // The rectangles do not overlap. Repaints of 10 x 10 at (0, 0) and at (5, 0) come out as one of
  // 15 x 10.
  for (const QRect& r : region)
    rects.append(QJsonObject{
        {u"x"_s, r.x()}, {u"y"_s, r.y()}, {u"width"_s, r.width()}, {u"height"_s, r.height()}});
  return {{u"ok"_s, true}, {u"painted"_s, rects}};
}

QJsonObject DriverSession::Key(const QJsonObject& request) {
  RequestFields fields(request);
  const std::optional<QString> name = fields.Text("key");
  if (!name) return ErrorAnswer(fields.Error());
  const QKeySequence sequence(*name, QKeySequence::PortableText);
  // Exactly one key is accepted: an empty name gives a count of 0, and a chord such as "Ctrl+K,
  // Ctrl+B" gives 2.
  if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
    return ErrorAnswer(u"\"%1\" is not one key, such as \"Escape\" or \"Ctrl+A\""_s.arg(*name));
  const QKeyCombination key = sequence[0];
  // The target is fixed when the request is taken; if that window is deleted before the key is
  // sent, the action answers with an error.
  QPointer<QWidget> window(TopWindow());
  StartAction([window, key] {
    if (!window) return ErrorAnswer(u"the window is gone"_s);
    // To the control that has the focus, as a keyboard would send it.
    QWidget* focus = window->focusWidget();
    // With no focused control inside the window, the key goes to the window itself.
    QTest::keyClick(focus && window->isAncestorOf(focus) ? focus : window.data(), key.key(),
                    key.keyboardModifiers());
    return OkAnswer();
  });
  return {};
}

QJsonObject DriverSession::Quit() {
  if (TopWindow() != frame_)
    return ErrorAnswer(
        u"quit: \"%1\" is open, E&xit cannot be chosen"_s.arg(TopWindow()->windowTitle()));
  QAction* exit = frame_->CommandAction(kCommandExit);
  if (!exit || !exit->isEnabled()) return ErrorAnswer(u"E&xit is not available"_s);
  // Answered before the exit is chosen, as that may end the event loop. No action is pending
  // afterwards, so a dialog shown on the way out writes no second answer.
  Answer(OkAnswer());
  // From here on no queued or newly arriving request is handled.
  quitting_ = true;
  busy_ = true;
  QTimer::singleShot(0, this, [this, exit = QPointer<QAction>(exit)] {
    if (exit) Choose(frame_, exit);
    // Sent once the choice of Exit has returned, whether or not the action still existed.
    Q_EMIT finished(0);
  });
  return {};
}

}  // namespace quorlith
