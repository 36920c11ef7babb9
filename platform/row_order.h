#pragma once
// The order of the rows of a sorted list or combo box: case-insensitive and ordinal,
// never a locale's collation, so every machine sorts alike.

#include <QStringView>

namespace quorlith {

inline bool RowTextOrdersBefore(QStringView a, QStringView b) {
  return a.compare(b, Qt::CaseInsensitive) < 0;
}

}  // namespace quorlith
