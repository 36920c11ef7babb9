#pragma once
// The product owner's lines of both about boxes, and how both paint them.

#include <QString>
#include <span>

#include "display/colors.h"
#include "platform/paint.h"

namespace quorlith {

inline constexpr char16_t kAboutLegal[] = u"Free software, MIT License";
inline constexpr char16_t kAboutMaker[] = u"The Quorlith developers";
inline constexpr char16_t kAboutWeb[] = u"Documentation: README.md";
inline constexpr char16_t kAboutMail[] = u"No support e-mail address";

struct AboutLine {
  int x, y;
  const char16_t* text;
};

inline void PaintAboutLines(PaintDc& dc, std::span<const AboutLine> lines) {
  dc.SetTextColor(DisplayColors().text);
  for (const AboutLine& line : lines) dc.TextOut(line.x, line.y, QString::fromUtf16(line.text));
}

}  // namespace quorlith
