/*
 * Checks how seed bytes turn into lines: which encoding is picked, where a line ends and when a
 * line counts as malformed. A table of byte strings runs through one parameterized test that
 * compares both the decoded lines and the encoding the reader reports, and two plain tests cover
 * the length limit and the numbering. Malformed lines are replaced by a marker before comparing,
 * so one list comparison covers text, order, count and malformed state together.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "store/seed_text.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// No case may use this text as real input, or a good line and a malformed one would compare equal.
const QString kBad = u"<malformed>"_s;

// What the reader gives, a malformed line shown as kBad.
QStringList Lines(const QByteArray& bytes, qsizetype maxUnits = 1023) {
  QStringList out;
  // The text of a malformed line is dropped here, so the tests promise nothing about what the
  // reader leaves in it.
  for (const SeedLine& line : ReadSeedLines(bytes, maxUnits))
    out << (line.malformed ? kBad : line.text);
  return out;
}

// Splits the code units by hand instead of using a converter, so that lone surrogates reach the
// bytes unchanged. U+00FC becomes 00 FC in big-endian order and FC 00 in little-endian order.
QByteArray Utf16(const QString& text, bool bigEndian, bool mark) {
  QByteArray out;
  if (mark) out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const QChar c : text) {
    const char lo = char(c.unicode() & 0xFF);
    const char hi = char(c.unicode() >> 8);
    out.append(bigEndian ? hi : lo);
    out.append(bigEndian ? lo : hi);
  }
  return out;
}

struct DecodeCase {
  const char* what;
  QByteArray bytes;
  QStringList lines;
  SeedEncoding encoding;
};

class SeedTextTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(SeedTextTest, ReadsLinesAsTheFileMeansThem) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(Lines(c.bytes), c.lines);
  // QBuffer wants a mutable byte array and the parameter is const. The copy is declared before the
  // buffer because the buffer keeps a pointer to it.
  QByteArray copy = c.bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  // Asked before a line has been taken, so the answer cannot depend on reading first.
  EXPECT_EQ(SeedLineReader(buffer, 1023).Encoding(), c.encoding);
}

// The accented letters in these two lines lie below U+0100, so the same text can be given as
// UTF-8, UTF-16 and Latin-1 without loss.
const QString kZurich = u"Z\u00fcrich[Switzerland]855,4737,1,41,44,ZRH"_s;
const QString kBogota = u"Bogot\u00e1[Colombia]-7408,461,1,57,1,BOG"_s;

// A final line break leaves an empty last line, and empty input is one empty line. In "d\r\r\n"
// the first CR ends "d", the CRLF ends an empty line and another empty line follows. Invalid UTF-8
// does not settle the encoding alone: one bad line beside two valid accented ones stays UTF-8, as
// do three bad against three, while one bad line with no valid accented one makes the text
// Latin-1.
INSTANTIATE_TEST_SUITE_P(
    Texts, SeedTextTest,
    testing::Values(
        DecodeCase{"empty text", "", {u""_s}, SeedEncoding::Utf8},
        DecodeCase{"utf8", kZurich.toUtf8(), {kZurich}, SeedEncoding::Utf8},
        DecodeCase{"utf8 with mark and final LF",
                   "\xEF\xBB\xBF" + kZurich.toUtf8() + "\n",
                   {kZurich, u""_s},
                   SeedEncoding::Utf8},
        DecodeCase{"utf16le with mark",
                   Utf16(kZurich + u"\r\n"_s, false, true),
                   {kZurich, u""_s},
                   SeedEncoding::Utf16LE},
        DecodeCase{"utf16le without mark",
                   Utf16(kZurich + u"\n"_s + kBogota, false, false),
                   {kZurich, kBogota},
                   SeedEncoding::Utf16LE},
        DecodeCase{"utf16be without mark",
                   Utf16(kZurich + u"\r"_s + kBogota, true, false),
                   {kZurich, kBogota},
                   SeedEncoding::Utf16BE},
        DecodeCase{"utf16 lone surrogates",
                   Utf16(u"a\xD800z\nb\xDC00\nok\n\xD83D"_s, false, true),
                   {kBad, kBad, u"ok"_s, kBad},
                   SeedEncoding::Utf16LE},
        DecodeCase{"utf16 astral pair kept",
                   Utf16(u"\U0001F600x"_s, false, true),
                   {u"\U0001F600x"_s},
                   SeedEncoding::Utf16LE},
        DecodeCase{"utf16 odd last byte",
                   Utf16(u"ab\ncd"_s, false, true) + "e",
                   {u"ab"_s, kBad},
                   SeedEncoding::Utf16LE},
        DecodeCase{"latin1 file",
                   (kZurich + u"\n"_s + kBogota).toLatin1(),
                   {kZurich, kBogota},
                   SeedEncoding::Latin1},
        DecodeCase{"one bad byte among utf8 lines",
                   (kZurich + u"\n"_s).toUtf8() + "Bogot\xE1\n" + kBogota.toUtf8(),
                   {kZurich, kBad, kBogota},
                   SeedEncoding::Utf8},
        DecodeCase{"not utf8 and nothing beyond ascii otherwise",
                   "Paris\nBogot\xE1",
                   {u"Paris"_s, u"Bogot\u00e1"_s},
                   SeedEncoding::Latin1},
        DecodeCase{"overlong, surrogate and truncated utf8",
                   "\xC0\xAF\n\xED\xA0\x80\n\xE2\x82\nok\n\xC3\xA9t\xC3\xA9\n\xC3\xBC\n\xC3\xB6",
                   {kBad, kBad, kBad, u"ok"_s, u"\u00e9t\u00e9"_s, u"\u00fc"_s, u"\u00f6"_s},
                   SeedEncoding::Utf8},
        DecodeCase{"astral utf8", "\xF0\x9F\x98\x80", {u"\U0001F600"_s}, SeedEncoding::Utf8},
        DecodeCase{"cr, lf and crlf",
                   "a\rb\nc\r\nd\r\r\n",
                   {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u""_s, u""_s},
                   SeedEncoding::Utf8},
        DecodeCase{"nul makes its line malformed",
                   QByteArray("a\0b\nc", 5),
                   {kBad, u"c"_s},
                   SeedEncoding::Utf8}),
    test::NameFromWhat());

// The break is not counted: 1023 units pass and 1024 fail. The following "ok" shows that the rest
// of a long line is skipped, not returned as a line of its own.
TEST(SeedLineReaderTest, ALineBeyondTheLimitIsMalformedAndTheNextIsRead) {
  EXPECT_EQ(Lines(QByteArray(1023, 'x') + "\nok"), (QStringList{QString(1023, u'x'), u"ok"_s}));
  EXPECT_EQ(Lines(QByteArray(1024, 'x') + "\nok"), (QStringList{kBad, u"ok"_s}));
  // Units, not characters: 512 astral characters are 1024 units.
  QByteArray astral;
  for (int i = 0; i < 512; ++i) astral += "\xF0\x9F\x98\x80";
  EXPECT_EQ(Lines(astral + "\nok"), (QStringList{kBad, u"ok"_s}));
}

TEST(SeedLineReaderTest, LinesAreNumberedFromOne) {
  // CRLF must count as one break here; taken as two it would give four lines and shift the
  // numbers.
  const QList<SeedLine> lines = ReadSeedLines("a\r\nb\rc", 1023);
  ASSERT_EQ(lines.size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i].number, i + 1);
}

}  // namespace
}  // namespace quorlith
