/*
 * Builds a modal QMessageBox on the stack for each request and blocks in exec until it is
 * answered. Ask then maps the clicked button back to its index.
 */
#include "platform/message_box.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace quorlith {

void MessageBoxPresenter::Show(QObject* owner, const QString& caption, const QString& text) {
  // A null owner, or one that is not a widget, gives a box without a parent.
  QWidget* parent = qobject_cast<QWidget*>(owner);
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
  box.exec();
}

int MessageBoxPresenter::Ask(QObject* owner, const QString& caption, const QString& text,
                             const QStringList& buttons) {
  QWidget* parent = qobject_cast<QWidget*>(owner);
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, parent);
  // Keeps the caller's order, whatever order the box lays its buttons out in.
  QList<QAbstractButton*> added;
  for (const QString& label : buttons) added << box.addButton(label, QMessageBox::AcceptRole);
  if (!added.isEmpty()) {
    box.setDefaultButton(qobject_cast<QPushButton*>(added.first()));
    // Escape counts as choosing the last button.
    box.setEscapeButton(added.last());
  }
  box.exec();
  const int chosen = int(added.indexOf(box.clickedButton()));
  return chosen >= 0 ? chosen : int(buttons.size()) - 1;
}

}  // namespace quorlith
