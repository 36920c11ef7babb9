#pragma once
// The automation protocol: one JSON request per line in, one JSON answer per line out,
// in order. Requests are taken one at a time inside whichever event loop runs, so the
// session keeps answering while a dialog or a message box is open. User actions are
// sent as input events; a request that opens a window is answered once it is shown.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRegion>
#include <functional>

class QEventLoop;
class QImage;
class QWidget;

namespace quorlith {

class CMainFrame;
class FixedClock;

class DriverSession : public QObject {
  Q_OBJECT

 public:
  using Writer = std::function<void(const QByteArray& line)>;

  // clock is the fixed device clock, nullptr when the real clock runs. Answers go to
  // writer, one line each, without the line end.
  DriverSession(CMainFrame* frame, FixedClock* clock, Writer writer, QObject* parent = nullptr);
  ~DriverSession() override;

  // One request line (without its line end).
  void Feed(const QByteArray& line);
  // No more requests: once the pending ones are answered, finished(0) follows.
  void EndOfInput();

  // The message box if one is open, else the topmost open dialog, else the main window.
  QWidget* TopWindow() const;

 Q_SIGNALS:
  void finished(int exitCode);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ScheduleNext();
  void ProcessNext();
  void Handle(const QByteArray& line);
  void Answer(const QJsonObject& answer);
  // Runs act from the event loop; answers with its result, or with ok as soon as a
  // new dialog or message box is shown, whichever comes first.
  void StartAction(std::function<QJsonObject()> act);
  void FinishAction(const QJsonObject& answer);

  QJsonObject State() const;
  QJsonObject Command(const QJsonObject& request);
  QJsonObject Texts() const;
  QJsonObject Controls() const;
  QJsonObject ControlAction(const QString& op, const QJsonObject& request);
  QJsonObject Clock(const QJsonObject& request);
  QJsonObject Advance(const QJsonObject& request);
  QJsonObject Pixel(const QJsonObject& request) const;
  QJsonObject Screenshot(const QJsonObject& request) const;
  QJsonObject Painted();
  // Until client, if shown, has painted on screen once (bounded), turning the event loop.
  void AwaitFirstPaint(QWidget* client);
  bool HasPainted(const QWidget* client) const;
  QJsonObject Key(const QJsonObject& request);
  // The window as painted off-screen, for texts, pixels and screenshots; such paints do
  // not count as the window's own repaints.
  QImage Render(QWidget* widget) const;
  QJsonObject Quit();
  // The widget whose client pixels and painted texts stand for the top window.
  QWidget* ClientOf(QWidget* window) const;

  CMainFrame* frame_;
  FixedClock* clock_;
  Writer writer_;
  QList<QByteArray> queue_;
  QList<QPointer<QWidget>> dialogs_;  // shown dialogs and message boxes, oldest first
  bool scheduled_ = false;
  bool busy_ = false;
  bool endOfInput_ = false;
  bool quitting_ = false;
  quint64 actionSerial_ = 0;
  quint64 pendingAction_ = 0;
  // What each client has repainted on screen since the last "painted" request.
  struct PaintedRegion {
    QPointer<QWidget> client;
    QRegion region;
  };
  QList<PaintedRegion> painted_;
  // The loop AwaitFirstPaint runs, ended by the first paint of firstPaintClient_.
  QEventLoop* firstPaint_ = nullptr;
  const QWidget* firstPaintClient_ = nullptr;
  mutable int rendering_ = 0;
};

}  // namespace quorlith
