#pragma once
// Message boxes with an OK button, raised from the core without widgets: the user
// interface installs a presenter that shows them, tests install one that records them.

#include <QString>
#include <QStringList>

class QObject;

namespace quorlith {

inline constexpr char16_t kAppName[] = u"Quorlith";

class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  // owner is the window the box belongs to (nullptr for none); an empty caption means
  // the box has no caption of its own.
  virtual void Show(QObject* owner, const QString& caption, const QString& text) = 0;
  // A question answered by one of the buttons (at least one), the first being the
  // default; returns the index of the one chosen. One that cannot ask shows the text
  // and takes the last button, which callers make the safe choice.
  virtual int Ask(QObject* owner, const QString& caption, const QString& text,
                  const QStringList& buttons) {
    Show(owner, caption, text);
    return int(buttons.size()) - 1;
  }
};

// Not owned; nullptr drops messages (there is nobody to show them to).
void SetMessagePresenter(MessagePresenter* presenter);
MessagePresenter* CurrentMessagePresenter();

// A box with no caption of its own (store-level city operations, the seed import).
void ShowMessage(QObject* owner, const QString& text);
// A box captioned with the application's name (messages raised by dialogs).
void ShowAppMessage(QObject* owner, const QString& text);
// A question captioned with the application's name; the index of the button chosen, the
// last one when there is nobody to ask.
int AskAppQuestion(QObject* owner, const QString& text, const QStringList& buttons);

}  // namespace quorlith
