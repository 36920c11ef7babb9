#include "platform/picker_combo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>
#include <algorithm>

#include "platform/sorted_rows.h"

namespace quorlith {
namespace {

// The application's style, except that a drop-down list opens as a bounded list below
// its field instead of a menu over it that may fill the screen, and that the arrow
// button is as narrow as the handheld's, leaving its row text the room it had there.
class BoundedListStyle final : public QProxyStyle {
 public:
  static constexpr int kArrowWidth = 14;

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    QRect r = QProxyStyle::subControlRect(control, option, part, widget);
    if (control != CC_ComboBox) return r;
    const QRect box = option->rect;
    if (part == SC_ComboBoxArrow) r.setLeft(box.right() - kArrowWidth + 1);
    if (part == SC_ComboBoxEditField) r.setRight(box.right() - kArrowWidth);
    return r;
  }
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

QStyle* BoundedStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new BoundedListStyle;
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

PickerCombo::PickerCombo(QWidget* parent) : QComboBox(parent) {
  setStyle(BoundedStyle());
  setMaxVisibleItems(kVisibleRows);
  setToolTip(QStringLiteral("Type the first letters of a row to jump to it"));
}

int PickerCombo::TextRoom() const {
  if (const QLineEdit* edit = lineEdit()) {
    // QLineEdit keeps two pixels of its own each side, inside its margins.
    const QMargins margins = edit->textMargins();
    return edit->width() - margins.left() - margins.right() - 4;
  }
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // The row is drawn a pixel in from each side of the field.
  return style()
             ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this)
             .width() -
         2;
}

QString PickerCombo::ToolTipText() const {
  const QString row = currentText();
  if (row.isEmpty() || fontMetrics().horizontalAdvance(row) <= TextRoom()) return toolTip();
  return row + u'\n' + toolTip();
}

bool PickerCombo::event(QEvent* event) {
  // Built when asked for, so choosing rows measures nothing.
  if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ToolTipText(), this);
    return true;
  }
  return QComboBox::event(event);
}

void PickerCombo::showPopup() {
  // Measured when the list opens: the rows may have changed since the last time.
  const QFontMetrics metrics(view()->font());
  int widest = 0;
  for (const QString& row : RowTexts(this))
    widest = std::max(widest, metrics.horizontalAdvance(row));
  const int margins = 2 * view()->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                      4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
  view()->setMinimumWidth(std::max(width(), widest + margins));
  QComboBox::showPopup();
}

}  // namespace quorlith
