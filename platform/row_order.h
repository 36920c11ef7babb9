#pragma once
// The order of the rows of a sorted list or combo box: case-insensitive and ordinal,
// never a locale's collation, so every machine sorts alike.

#include <QStringList>
#include <QStringView>
#include <algorithm>

namespace quorlith {

// QStringView::compare without regard to case, below zero. ASCII, which nearly every
// row is, folds without Qt's table; from the first character beyond it on that differs,
// Qt compares.
inline bool RowTextOrdersBefore(QStringView a, QStringView b) {
  const qsizetype common = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < common; ++i) {
    char16_t x = a[i].unicode();
    char16_t y = b[i].unicode();
    if (x == y) continue;
    if ((x | y) >= 0x80) {
      // A low surrogate folds with the high one before it, which both texts share.
      const qsizetype from = i > 0 && a[i - 1].isHighSurrogate() ? i - 1 : i;
      return a.sliced(from).compare(b.sliced(from), Qt::CaseInsensitive) < 0;
    }
    if (x >= u'A' && x <= u'Z') x += u'a' - u'A';
    if (y >= u'A' && y <= u'Z') y += u'a' - u'A';
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

// The texts in the order a sorted control that starts empty shows them: sorted by
// RowTextOrdersBefore, equal texts in the order they came.
QStringList SortedRows(QStringList texts);

}  // namespace quorlith
