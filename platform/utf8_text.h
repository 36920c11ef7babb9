#pragma once
// UTF-8 from the store turned into text of our own without a string per piece.

#include <QByteArrayView>

namespace quorlith {

// Writes the bytes as UTF-16 units from out on when they are all ASCII, which nearly
// every stored name and text is and which reads the same in both. Returns false at the
// first that is not (what came before it is written): such text is for
// QString::fromUtf8.
bool WidenAscii(QByteArrayView bytes, char16_t* out);

}  // namespace quorlith
