#pragma once
// A program's write into an edit, as the handheld makes it: the new text is shown from
// its start, with the caret before the first character, however long it is. (A plain
// setText scrolls a long text to its end.) Raises the same change notification as
// typing.

class QLineEdit;
class QString;

namespace quorlith {

void SetEditText(QLineEdit* edit, const QString& text);

}  // namespace quorlith
