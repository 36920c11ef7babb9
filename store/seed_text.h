#pragma once
// Reading a seed file as lines of UTF-16 text, one line at a time, so that memory does
// not grow with the file.

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

namespace quorlith {

// UTF-8 with or without a byte-order mark; UTF-16 of either order, with a mark or told by
// its zero bytes; Latin-1 only for a file that is clearly not UTF-8 (more lines that are
// not UTF-8 than lines with UTF-8 beyond ASCII), so one bad byte cannot turn a whole
// file into mojibake.
enum class SeedEncoding { Utf8, Utf16LE, Utf16BE, Latin1 };

struct SeedLine {
  QString text;            // without its line end; empty when malformed
  qint64 number = 0;       // from 1
  bool malformed = false;  // not text of the file's encoding, holds a NUL, or too long
};

// Lines end at LF, CR or CR LF. Like the handheld's reads, the lines are what splitting
// the text at its line ends gives: a text that ends in a line end yields one last empty
// line, and an empty text one empty line.
class SeedLineReader {
 public:
  // Looks through the device once from its start to tell the encoding, then reads it
  // again line by line. A line longer than maxUnits UTF-16 units is malformed. A device
  // that cannot seek back is read as UTF-8.
  SeedLineReader(QIODevice& device, qsizetype maxUnits);

  SeedEncoding Encoding() const { return encoding_; }
  // False once every line has been read.
  bool Next(SeedLine& line);

 private:
  int NextByte();  // -1 at the end
  int PeekByte();
  int NextUnit();  // UTF-16 code unit, -1 at the end, -2 for a lone last byte
  int PeekUnit();

  QIODevice& device_;
  qsizetype maxUnits_;
  SeedEncoding encoding_ = SeedEncoding::Utf8;
  QByteArray buffer_;
  qsizetype at_ = 0;
  qint64 number_ = 0;
  bool done_ = false;
};

// Every line of a whole text, as SeedLineReader gives them (tests and tools).
QList<SeedLine> ReadSeedLines(const QByteArray& bytes, qsizetype maxUnits);

}  // namespace quorlith
