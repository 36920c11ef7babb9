#include "platform/resources.h"

#include <QHash>
#include <QString>

namespace quorlith {

const QImage& LoadBitmapResource(int id) {
  static QHash<int, QImage> loaded;
  auto it = loaded.find(id);
  if (it == loaded.end()) {
    QImage image(QStringLiteral(":/bitmaps/%1").arg(id));
    if (!image.isNull()) image = image.convertToFormat(QImage::Format_RGB32);
    it = loaded.insert(id, image);
  }
  return *it;
}

QIcon LoadIconResource(int id) {
  return QIcon(QStringLiteral(":/icons/%1").arg(id));
}

}  // namespace quorlith
