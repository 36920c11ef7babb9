/*
 * Sets the text first and the caret second, since setText leaves the caret at the end.
 */
#include "platform/edit_text.h"

#include <QLineEdit>

namespace quorlith {

void SetEditText(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  edit->setCursorPosition(0);
}

}  // namespace quorlith
