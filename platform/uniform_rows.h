#pragma once
// List boxes of many rows of one line each: every row as high as the first and as wide
// as the widest, so that the view lays out and shapes only the rows it shows.

#include <QStringList>

class QFontMetricsF;
class QListView;

namespace quorlith {

// The row of rows that is widest in metrics' font. Each row is estimated from the
// advances of its characters; only rows that need shaping (marks, other scripts,
// surrogates) and the rows that come near the widest estimate are measured whole.
// -1 for no rows.
int WidestRow(const QStringList& rows, const QFontMetricsF& metrics);

// Lays list's rows out in one size: the first row's height, the widest row's width (so
// that the horizontal scroll bar keeps its range). rows are the texts the list shows.
void UseUniformRows(QListView* list, const QStringList& rows);

}  // namespace quorlith
