#pragma once
// Shows the core's messages as modal message boxes with an OK button.

#include "platform/message.h"

namespace quorlith {

class MessageBoxPresenter final : public MessagePresenter {
 public:
  void Show(QObject* owner, const QString& caption, const QString& text) override;
  int Ask(QObject* owner, const QString& caption, const QString& text,
          const QStringList& buttons) override;
};

}  // namespace quorlith
