#include "platform/message_box.h"

#include <QMessageBox>
#include <QWidget>

namespace quorlith {

void MessageBoxPresenter::Show(QObject* owner, const QString& caption, const QString& text) {
  QWidget* parent = qobject_cast<QWidget*>(owner);
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace quorlith
