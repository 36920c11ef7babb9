#include "store/seed_text.h"

#include <QBuffer>
#include <QIODevice>
#include <cstdint>
#include <optional>

namespace quorlith {
namespace {

constexpr qint64 kChunk = 1 << 16;  // even, so UTF-16 units never straddle a read
constexpr qint64 kSample = kChunk;  // bytes looked at to tell UTF-16 without a mark
constexpr qsizetype kMinZeros = 8;

// Decodes UTF-8 one byte at a time, rejecting what the standard rejects: stray
// continuation bytes, truncated and overlong sequences, surrogates, values past U+10FFFF.
class Utf8Decoder {
 public:
  // Feeds one byte (never a line end). Returns a complete code point, -1 while a
  // sequence is incomplete, -2 for an error (the byte has then started afresh).
  int Feed(unsigned char b) {
    if (need_ > 0) {
      if ((b & 0xC0) == 0x80) {
        cp_ = (cp_ << 6) | (b & 0x3F);
        if (--need_ > 0) return -1;
        static const uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp_ < kMin[len_] || cp_ > 0x10FFFF || (cp_ >= 0xD800 && cp_ <= 0xDFFF)) return -2;
        return int(cp_);
      }
      need_ = 0;
      Start(b);
      return -2;
    }
    return Start(b);
  }
  // At a line end: true if a sequence was left unfinished.
  bool EndLine() {
    const bool bad = need_ > 0;
    need_ = 0;
    return bad;
  }

 private:
  int Start(unsigned char b) {
    if (b < 0x80) return b;
    if ((b & 0xE0) == 0xC0) return Begin(b & 0x1F, 1, 2);
    if ((b & 0xF0) == 0xE0) return Begin(b & 0x0F, 2, 3);
    if ((b & 0xF8) == 0xF0) return Begin(b & 0x07, 3, 4);
    return -2;
  }
  int Begin(uint32_t bits, int need, int len) {
    cp_ = bits;
    need_ = need;
    len_ = len;
    return -1;
  }

  uint32_t cp_ = 0;
  int need_ = 0;
  int len_ = 0;
};

bool IsLineEnd(int c) {
  return c == '\n' || c == '\r';
}

// Tells UTF-16 without a mark by where its zero bytes fall: text of this kind is mostly
// ASCII, whose high bytes are zero, while no line of a byte encoding holds many zeros.
std::optional<SeedEncoding> Utf16ByZeros(const QByteArray& sample) {
  const qsizetype pairs = sample.size() / 2;
  if (pairs == 0) return std::nullopt;
  qsizetype even = 0;
  qsizetype odd = 0;
  for (qsizetype i = 0; i + 1 < sample.size(); i += 2) {
    even += sample[i] == 0;
    odd += sample[i + 1] == 0;
  }
  // A few zeros prove nothing: a NUL in a short UTF-8 line is no UTF-16.
  if (odd >= kMinZeros && odd * 4 >= pairs && even * 8 <= odd) return SeedEncoding::Utf16LE;
  if (even >= kMinZeros && even * 4 >= pairs && odd * 8 <= even) return SeedEncoding::Utf16BE;
  return std::nullopt;
}

// Whole lines that are not UTF-8 against lines with UTF-8 beyond ASCII.
bool ClearlyNotUtf8(QIODevice& device) {
  Utf8Decoder decoder;
  qint64 bad = 0;
  qint64 beyondAscii = 0;
  bool lineBad = false;
  bool lineBeyond = false;
  auto endLine = [&] {
    lineBad = decoder.EndLine() || lineBad;
    if (lineBad)
      ++bad;
    else if (lineBeyond)
      ++beyondAscii;
    lineBad = lineBeyond = false;
  };
  for (;;) {
    const QByteArray chunk = device.read(kChunk);
    if (chunk.isEmpty()) break;
    for (const char c : chunk) {
      const auto b = static_cast<unsigned char>(c);
      if (IsLineEnd(b)) {
        endLine();
        continue;
      }
      const int cp = decoder.Feed(b);
      if (cp == -2) lineBad = true;
      if (cp >= 0x80) lineBeyond = true;
    }
  }
  endLine();
  return bad > beyondAscii;
}

void AppendCodePoint(QString& text, uint32_t cp) {
  if (cp < 0x10000) {
    text.append(QChar(char16_t(cp)));
  } else {
    text.append(QChar(QChar::highSurrogate(cp)));
    text.append(QChar(QChar::lowSurrogate(cp)));
  }
}

}  // namespace

SeedLineReader::SeedLineReader(QIODevice& device, qsizetype maxUnits)
    : device_(device), maxUnits_(maxUnits) {
  const QByteArray head = device_.peek(kSample);
  qsizetype skip = 0;
  if (head.startsWith("\xEF\xBB\xBF")) {
    skip = 3;
  } else if (head.startsWith("\xFF\xFE")) {
    encoding_ = SeedEncoding::Utf16LE;
    skip = 2;
  } else if (head.startsWith("\xFE\xFF")) {
    encoding_ = SeedEncoding::Utf16BE;
    skip = 2;
  } else if (const std::optional<SeedEncoding> utf16 = Utf16ByZeros(head)) {
    encoding_ = *utf16;
  } else if (!device_.isSequential()) {
    const qint64 start = device_.pos();
    if (ClearlyNotUtf8(device_)) encoding_ = SeedEncoding::Latin1;
    device_.seek(start);
  }
  device_.skip(skip);
}

int SeedLineReader::NextByte() {
  if (at_ >= buffer_.size()) {
    buffer_ = device_.read(kChunk);
    at_ = 0;
    if (buffer_.isEmpty()) return -1;
  }
  return static_cast<unsigned char>(buffer_[at_++]);
}

int SeedLineReader::PeekByte() {
  const int b = NextByte();
  if (b >= 0) --at_;
  return b;
}

int SeedLineReader::NextUnit() {
  const int first = NextByte();
  if (first < 0) return -1;
  const int second = NextByte();
  if (second < 0) return -2;
  return encoding_ == SeedEncoding::Utf16LE ? first | (second << 8) : (first << 8) | second;
}

int SeedLineReader::PeekUnit() {
  // A chunk holds whole units, so both bytes of the next one are in the buffer.
  if (at_ >= buffer_.size() && PeekByte() < 0) return -1;
  if (at_ + 1 >= buffer_.size()) return -2;
  const int first = static_cast<unsigned char>(buffer_[at_]);
  const int second = static_cast<unsigned char>(buffer_[at_ + 1]);
  return encoding_ == SeedEncoding::Utf16LE ? first | (second << 8) : (first << 8) | second;
}

bool SeedLineReader::Next(SeedLine& line) {
  if (done_) return false;
  line.text.clear();
  line.number = ++number_;
  bool bad = false;
  // Past the limit nothing more is kept: the line is malformed whatever follows.
  auto keep = [&](uint32_t cp) {
    if (cp == 0) bad = true;
    if (bad) return;
    AppendCodePoint(line.text, cp);
    if (line.text.size() > maxUnits_) bad = true;
  };

  if (encoding_ == SeedEncoding::Utf16LE || encoding_ == SeedEncoding::Utf16BE) {
    int high = 0;
    for (;;) {
      const int unit = NextUnit();
      if (unit == -1 || unit == -2) {
        done_ = true;
        bad = bad || unit == -2;
        break;
      }
      if (IsLineEnd(unit)) {
        if (unit == '\r' && PeekUnit() == '\n') NextUnit();
        break;
      }
      if (QChar::isLowSurrogate(char16_t(unit)) && high) {
        keep(QChar::surrogateToUcs4(char16_t(high), char16_t(unit)));
        high = 0;
        continue;
      }
      if (high || QChar::isLowSurrogate(char16_t(unit))) bad = true;
      high = 0;
      if (QChar::isHighSurrogate(char16_t(unit)))
        high = unit;
      else
        keep(uint32_t(unit));
    }
    bad = bad || high != 0;
  } else {
    Utf8Decoder decoder;
    for (;;) {
      const int b = NextByte();
      if (b < 0) {
        done_ = true;
        break;
      }
      if (IsLineEnd(b)) {
        if (b == '\r' && PeekByte() == '\n') NextByte();
        break;
      }
      if (encoding_ == SeedEncoding::Latin1) {
        keep(uint32_t(b));
        continue;
      }
      const int cp = decoder.Feed(static_cast<unsigned char>(b));
      if (cp == -2)
        bad = true;
      else if (cp >= 0)
        keep(uint32_t(cp));
    }
    bad = decoder.EndLine() || bad;
  }
  line.malformed = bad;
  if (bad) line.text.clear();
  return true;
}

QList<SeedLine> ReadSeedLines(const QByteArray& bytes, qsizetype maxUnits) {
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  SeedLineReader reader(buffer, maxUnits);
  QList<SeedLine> lines;
  SeedLine line;
  while (reader.Next(line)) lines.push_back(line);
  return lines;
}

}  // namespace quorlith
