#pragma once
// What both about boxes paint, each at its own indents.

namespace quorlith {

class PaintDc;

struct AboutLayout {
  int titleX;             // of the product's line and the owner's two below it
  const char16_t* title;  // the product's line
  int textX;              // of the documents' location and the data attribution
};

// The product's line and the owner's lines, then the documents' location, kept as far
// from the right edge of a window width pixels wide as from the left, then the data
// attribution, all in the display's text colour.
void PaintAboutLines(PaintDc& dc, const AboutLayout& layout, int width);

}  // namespace quorlith
