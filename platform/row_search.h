#pragma once
// The handheld's way of selecting a row of a list or combo by a text it begins with.

#include <QStringList>
#include <QStringView>

namespace quorlith {

// The first row whose text begins with prefix, compared without regard to case, looking
// from the second row on and at the first row last. -1 for an empty prefix or no match.
int FindRowByPrefix(const QStringList& rows, QStringView prefix);

}  // namespace quorlith
