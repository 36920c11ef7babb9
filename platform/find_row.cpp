/*
 * Visits each row at most once, in wrapped order.
 */
#include "platform/find_row.h"

namespace quorlith {

int FindStringRow(const QStringList& rows, QStringView prefix) {
  const qsizetype count = rows.size();
  if (prefix.isEmpty() || count == 0) return -1;
  for (qsizetype k = 1; k <= count; ++k) {
    // With three rows, k = 1, 2, 3 visits rows 1, 2, 0.
    const qsizetype row = k % count;
    if (rows[row].startsWith(prefix, Qt::CaseInsensitive)) return int(row);
  }
  return -1;
}

}  // namespace quorlith
