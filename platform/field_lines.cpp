/*
 * Works out the y at which a one-line field draws its text, so that text painted beside it can
 * share the baseline. FieldTextBaseline picks the calculation by widget type. FieldLines runs it
 * once over a window's children and stores geometry and baseline in window coordinates; TopOnLine
 * then searches that snapshot, so fields moved, shown or hidden later need a new FieldLines.
 */
#include "platform/field_lines.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <cmath>
#include <limits>

namespace quorlith {
namespace {

// As QLineEdit lays its line out: inside the contents rectangle and the text margins,
// vertically centred (the default) or at one pixel from the top or the bottom.
int LineEditBaseline(const QLineEdit* edit) {
  constexpr int kVerticalMargin = 1;
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth = edit->hasFrame()
                         ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                         : 0;
  const QRect r = edit->style()
                      ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                      .marginsRemoved(edit->textMargins());
  const QFontMetrics metrics(edit->font());
  // The + 1 puts an odd spare pixel above the text: contents 20 high with a 13-pixel font leave 7,
  // so 4 go above and 3 below.
  int top = r.y() + (r.height() - metrics.height() + 1) / 2;
  if (edit->alignment() & Qt::AlignTop) top = r.y() + kVerticalMargin;
  if (edit->alignment() & Qt::AlignBottom)
    top = r.bottom() + 1 - metrics.height() - kVerticalMargin;
  return edit->mapToParent(QPoint(0, top + metrics.ascent())).y();
}

// A picker without an edit draws its row centred in its edit field.
int ComboLabelBaseline(const QComboBox* combo) {
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = false;
  option.frame = combo->hasFrame();
  option.currentText = combo->currentText();
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, combo);
  const QFontMetricsF metrics(combo->font());
  const double top = field.y() + (field.height() - metrics.height()) / 2;
  // Rounded only once, after the ascent is added, so that fractional metrics do not lose a pixel
  // twice.
  return combo->y() + int(std::lround(top + metrics.ascent()));
}

}  // namespace

std::optional<int> FieldTextBaseline(const QWidget* field) {
  if (auto* edit = qobject_cast<const QLineEdit*>(field)) return LineEditBaseline(edit);
  const QLineEdit* inner = nullptr;
  if (auto* combo = qobject_cast<const QComboBox*>(field)) {
    if (!combo->isEditable()) return ComboLabelBaseline(combo);
    inner = combo->lineEdit();
  } else if (qobject_cast<const QAbstractSpinBox*>(field)) {
    // QAbstractSpinBox keeps its lineEdit() protected, so the edit is found as a direct child;
    // date and time edits come this way too.
    inner = field->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  }
  if (!inner) return std::nullopt;
  // The inner edit's baseline is relative to the field, so the field's own y brings it to the
  // parent's coordinates.
  return field->y() + LineEditBaseline(inner);
}

FieldLines::FieldLines(const QWidget* window) {
  for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // isVisibleTo also accepts children of a window that is not shown yet; child dialogs have
    // coordinates of their own and are left out.
    if (child->isWindow() || !child->isVisibleTo(window)) continue;
    if (const std::optional<int> baseline = FieldTextBaseline(child))
      lines_.push_back({child->geometry(), *baseline});
  }
}

int FieldLines::TopOnLine(const QRect& text, int ascent) const {
  const int middle = text.center().y();
  int nearest = std::numeric_limits<int>::max();
  int top = text.top();
  for (const Line& line : lines_) {
    if (middle < line.field.top() || middle > line.field.bottom()) continue;
    int gap = 0;
    if (text.right() < line.field.left())
      gap = line.field.left() - text.right();
    else if (text.left() > line.field.right())
      gap = text.left() - line.field.right();
    else
      continue;  // over the field, not beside it
    // Strictly less, so of two equally near fields the earlier child wins.
    if (gap < nearest) {
      nearest = gap;
      // With a baseline of 23 and an ascent of 11 the text's top becomes 12.
      top = line.baseline - ascent;
    }
  }
  return top;
}

}  // namespace quorlith
