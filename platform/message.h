#pragma once
// Message boxes with an OK button, raised from the core without widgets: the user
// interface installs a presenter that shows them, tests install one that records them.

#include <QString>

class QObject;

namespace quorlith {

inline constexpr char16_t kAppName[] = u"Quorlith";

class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  // owner is the window the box belongs to (nullptr for none); an empty caption means
  // the box has no caption of its own.
  virtual void Show(QObject* owner, const QString& caption, const QString& text) = 0;
};

// Not owned; nullptr drops messages (there is nobody to show them to).
void SetMessagePresenter(MessagePresenter* presenter);
MessagePresenter* CurrentMessagePresenter();

// A box with no caption of its own (store-level city operations, the seed import).
void ShowMessage(QObject* owner, const QString& text);
// A box captioned with the application's name (messages raised by dialogs).
void ShowAppMessage(QObject* owner, const QString& text);

}  // namespace quorlith
