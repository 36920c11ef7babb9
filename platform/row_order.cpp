#include "platform/row_order.h"

#include <vector>

namespace quorlith {

QStringList SortedRows(QStringList texts) {
  // Stable, as AddRow places a row after the equal ones. Lists from the store come
  // mostly in order already (the seed files are sorted), so the runs already in order
  // are found and merged: a nearly sorted list costs little more than one pass.
  const auto less = [](const QString& a, const QString& b) { return RowTextOrdersBefore(a, b); };
  std::vector<qsizetype> bounds{0};
  for (qsizetype i = 1; i < texts.size(); ++i)
    if (less(texts.at(i), texts.at(i - 1))) bounds.push_back(i);
  bounds.push_back(texts.size());
  if (bounds.size() == 2) return texts;  // in order already, and not copied
  const auto at = texts.begin();
  while (bounds.size() > 2) {
    std::vector<qsizetype> merged{0};
    size_t r = 0;
    for (; r + 2 < bounds.size(); r += 2) {
      std::inplace_merge(at + bounds[r], at + bounds[r + 1], at + bounds[r + 2], less);
      merged.push_back(bounds[r + 2]);
    }
    if (merged.back() != bounds.back()) merged.push_back(bounds.back());
    bounds = std::move(merged);
  }
  return texts;
}

}  // namespace quorlith
