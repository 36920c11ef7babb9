/*
 * Sets the process-wide window state back to its default values, acts on widgets as a user would,
 * and reads back rows, pixels and painted texts for tests to compare. The modal helper has to be
 * called before the blocking exec(), since it only queues a timer that the dialog's own event loop
 * then runs.
 */
#include "ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <QtGui/private/qhighdpiscaling_p.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "display/color_choices.h"
#include "display/colors.h"
#include "driver/control_input.h"
#include "store/city_queries.h"

namespace quorlith::test {

void ResetWindowState() {
  DisplayColors() = DisplayColorSet{};
  DiscardPendingColors();
  ZoneRowTable() = ZoneRows{};
  SetDesktopScale(1);
}

void OnNextModal(std::function<void(QWidget* modal)> action) {
  // The closure holds a shared pointer to itself, so it outlives this call while it keeps polling.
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
  ASSERT_TRUE(quorlith::ClickComboRow(combo, row)) << "the click closes the list";
}

void TypeInto(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  // Typing no characters would leave the selected old text in place.
  if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, text);
}

QStringList RowTexts(const QComboBox* combo) {
  QStringList rows;
  for (int r = 0; r < combo->count(); ++r) rows << combo->itemText(r);
  return rows;
}

void SetDesktopScale(int factor) {
  QHighDpiScaling::setGlobalFactor(factor);
}

QImage Grab(QWidget* widget) {
  QImage image = widget->grab().toImage();
  // This changes no pixels: 90 wide at scale 2 stays 180.
  image.setDevicePixelRatio(1);
  return image.convertToFormat(QImage::Format_RGB32);
}

QString PixelName(const QImage& image, int x, int y) {
  return QColor(image.pixel(x, y)).name();
}

const PaintedText* FindText(const std::vector<PaintedText>& texts, const QString& text) {
  for (const PaintedText& t : texts)
    if (t.text == text) return &t;
  return nullptr;
}

}  // namespace quorlith::test
