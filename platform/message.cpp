/*
 * Forwards messages to the one installed presenter. It is held as a plain pointer, so it must be
 * replaced or cleared before that presenter is destroyed.
 */
#include "platform/message.h"

namespace quorlith {
namespace {

MessagePresenter* g_presenter = nullptr;

}  // namespace

void SetMessagePresenter(MessagePresenter* presenter) {
  g_presenter = presenter;
}
MessagePresenter* CurrentMessagePresenter() {
  return g_presenter;
}

void ShowMessage(QObject* owner, const QString& text) {
  if (g_presenter) g_presenter->Show(owner, QString(), text);
}

void ShowAppMessage(QObject* owner, const QString& text) {
  if (g_presenter) g_presenter->Show(owner, QString::fromUtf16(kAppName), text);
}

int AskAppQuestion(QObject* owner, const QString& text, const QStringList& buttons) {
  // For two buttons this gives 1, the same answer as the base class's Ask.
  if (!g_presenter) return int(buttons.size()) - 1;
  return g_presenter->Ask(owner, QString::fromUtf16(kAppName), text, buttons);
}

}  // namespace quorlith
