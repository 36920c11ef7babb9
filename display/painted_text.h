#pragma once
// The shapes every painted window repeats: a table of fixed texts in one colour, and a
// labelled value row (label in the header colour, value in a dotted box in the text
// colour).

#include <QString>
#include <span>

#include "display/colors.h"

namespace quorlith {

class PaintDc;

struct PaintedLabel {
  int x, y;
  const char16_t* text;
};

void PaintLabels(PaintDc& dc, std::span<const PaintedLabel> labels, Rgb color);

// The text as it fits width pixels of the system font: shortened in the middle with
// "…" when it is wider.
QString FittedLine(const QString& text, int width);

// The label at (10, top); the value box from (boxLeft, top) to (230, top + 16).
void PaintValueRow(PaintDc& dc, int top, const QString& label, const QString& value,
                   int boxLeft = 90);

}  // namespace quorlith
