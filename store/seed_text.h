#pragma once
// Reading a seed file as lines of UTF-16 text.

#include <QByteArray>
#include <QStringList>
#include <optional>

namespace quorlith {

// UTF-8 with or without a byte-order mark, or UTF-16 of either order with one. A file
// without a mark that is not valid UTF-8 is read as Latin-1, so a legacy file keeps its
// accented names instead of losing them. Lines end at LF; a CR before the LF is dropped.
// The result holds what each read of a line would give: a text ending in LF yields a
// last empty line, as the read after the last line does.
QStringList DecodeSeedLines(const QByteArray& bytes);

// std::nullopt when the file cannot be opened for reading.
std::optional<QStringList> ReadSeedLines(const QString& path);

}  // namespace quorlith
