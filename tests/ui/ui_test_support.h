#pragma once
// Helpers of the window tests: a store per test with the process-wide state of the
// windows reset, and a way to act on a modal dialog while its exec() runs.

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QLineEdit;

#include "display/colors.h"
#include "platform/paint.h"
#include "unit/test_support.h"

namespace quorlith::test {

// Resets what the windows keep for the whole process between visits, so that no test
// sees another's: the display colours, the colour choices not yet applied, the rows of
// Add New Location's zone combo, and the desktop scale.
void ResetWindowState();

class WindowTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ResetWindowState();
  }
  void TearDown() override {
    ResetWindowState();
    StoreTest::TearDown();
  }
};

// Runs action on the modal dialog that opens next (once the event loop turns).
void OnNextModal(std::function<void(QWidget* modal)> action);

// Opens the combo's drop-down list and clicks the row as the driver's select does, so
// that the combo reports the row as activated.
void ClickComboRow(QComboBox* combo, int row);

// Replaces the edit's text by typing, as the user would: select all, then the characters
// one by one (Backspace for empty text).
void TypeInto(QLineEdit* edit, const QString& text);

// The texts of a combo's or a list box's rows, in order.
QStringList RowTexts(const QComboBox* combo);

// The widget as painted, one image pixel per client pixel.
QImage Grab(QWidget* widget);
QString PixelName(const QImage& image, int x, int y);

// Scales every window made from now on by a whole factor, as QT_SCALE_FACTOR does at
// start-up (through the toolkit's private global factor, which only tests use).
void SetDesktopScale(int factor);

// The painted text with that content, or nullptr.
const PaintedText* FindText(const std::vector<PaintedText>& texts, const QString& text);

}  // namespace quorlith::test
