#pragma once
// The handheld's search of a list control for a row by the start of its text.

#include <QStringList>
#include <QStringView>

namespace quorlith {

// The first row whose text begins with prefix (case-insensitive over all of Unicode),
// looking from the second row on and then, last, at the first. -1 for an empty prefix
// or when no row matches.
int FindStringRow(const QStringList& rows, QStringView prefix);

}  // namespace quorlith
