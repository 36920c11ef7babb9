#include "platform/resources.h"

#include <QHash>
#include <QString>
#include <map>
#include <tuple>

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

const QIcon& LoadIconResource(int id) {
  static QHash<int, QIcon> loaded;
  auto it = loaded.find(id);
  if (it == loaded.end()) {
    // Built from the decoded picture: an icon made from a file name would ask the MIME
    // database what the file is and decode it again for every icon object.
    const QImage image(QStringLiteral(":/icons/%1").arg(id));
    it = loaded.insert(id, image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
  }
  return *it;
}

const QPixmap& LoadIconPixmap(int id, QSize size, qreal devicePixelRatio) {
  using Key = std::tuple<int, int, int, qreal>;
  static std::map<Key, QPixmap> drawn;
  const Key key{id, size.width(), size.height(), devicePixelRatio};
  auto it = drawn.find(key);
  if (it == drawn.end()) {
    const QIcon& icon = LoadIconResource(id);
    it = drawn.emplace(key, icon.isNull() ? QPixmap() : icon.pixmap(size, devicePixelRatio)).first;
  }
  return it->second;
}

}  // namespace quorlith
