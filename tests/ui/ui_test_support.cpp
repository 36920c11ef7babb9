/*
 * Drives real Qt widgets with simulated input so that window tests exercise the same event paths
 * as a user. The clicking and typing helpers act on the widget at once, while the modal helper
 * only schedules its action and so must be called before the dialog is executed. The remaining
 * helpers turn rows, pixels and painted texts into plain values that a test can compare.
 */
#include "ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

namespace quorlith::test {

void OnNextModal(std::function<void(QWidget* modal)> action) {
  // The function captures the pointer that holds it, which keeps it alive between timer shots
  // after this call has returned.
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [action, poll] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      action(modal);
      *poll = nullptr;  // breaks the cycle
    } else {
      QTimer::singleShot(5, *poll);
    }
  };
  QTimer::singleShot(0, *poll);
}

void ClickComboRow(QComboBox* combo, int row) {
  // An editable combo opens its list from the arrow only; a click elsewhere goes into
  // its text part.
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = combo->isEditable();
  option.subControls = QStyle::SC_All;
  const QRect arrow =
      combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
  QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
  QAbstractItemView* list = combo->view();
  // An ASSERT here returns from this helper only; the calling test records the failure and carries
  // on.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  // The list ignores a release that comes sooner than a double click after it opened.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  const QModelIndex index = list->model()->index(row, combo->modelColumn());
  list->scrollTo(index);
  const QPoint at = list->visualRect(index).center();
  QTest::mouseMove(list->viewport(), at);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  ASSERT_FALSE(list->isVisible()) << "the click closes the list";
}

void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  // The first typed character replaces the selection, but empty text types none, so Backspace has
  // to delete it.
  if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
}

QStringList RowTexts(const QComboBox* combo) {
  QStringList rows;
  for (int r = 0; r < combo->count(); ++r) rows << combo->itemText(r);
  return rows;
}

QStringList RowTexts(const QListWidget* list) {
  QStringList rows;
  for (int r = 0; r < list->count(); ++r) rows << list->item(r)->text();
  return rows;
}

QImage Grab(QWidget* widget) {
  QImage image = widget->grab().toImage();
  image.setDevicePixelRatio(1);
  return image.convertToFormat(QImage::Format_RGB32);
}

QString PixelName(const QImage& image, int x, int y) {
  return QColor(image.pixel(x, y)).name();
}

const PaintedText* FindText(const std::vector<PaintedText>& texts, const QString& text) {
  // The first match wins, and the pointer is into the caller's vector, which must outlive it.
  for (const PaintedText& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

}  // namespace quorlith::test
