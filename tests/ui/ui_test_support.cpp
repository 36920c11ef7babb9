#include "ui/ui_test_support.h"

#include <QApplication>
#include <QTimer>

namespace quorlith::test {

void OnNextModal(std::function<void(QWidget* modal)> action) {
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

QImage Grab(QWidget* widget) {
  QImage image = widget->grab().toImage();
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
