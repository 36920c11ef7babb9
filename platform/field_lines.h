#pragma once
// The text lines of a window's one-line fields (edits, pickers, date and time fields).
// On the handheld a field and the text painted beside it shared one font and one line
// height, so a text painted at the field's top stood on the field's line; our fields
// are taller and centre their text, so a text painted beside one is placed by the
// field's baseline instead.

#include <QRect>
#include <optional>
#include <vector>

class QWidget;

namespace quorlith {

// The baseline of the text the field shows, in its parent's coordinates: where the
// toolkit draws it. nullopt for a widget that is no one-line field.
std::optional<int> FieldTextBaseline(const QWidget* field);

// The fields among the window's children, with their baselines.
class FieldLines {
 public:
  explicit FieldLines(const QWidget* window);

  // The top at which a text whose box (window coordinates, its font's line height) is
  // text stands on the line of the field beside it: the nearest field left or right of
  // it whose height holds the text's middle. text.top() when no field is beside it.
  int TopOnLine(const QRect& text, int ascent) const;

 private:
  struct Line {
    QRect field;
    int baseline;
  };
  std::vector<Line> lines_;
};

}  // namespace quorlith
