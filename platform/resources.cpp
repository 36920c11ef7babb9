#include "platform/resources.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QList>
#include <QPainter>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <map>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>

namespace quorlith {
namespace {

constexpr int kHandheldIconSize = 32;
// Every picture of the resources is a PNG, read as one: asked to find the format, the
// toolkit would load each of its image plugins first (the names carry no suffix), and
// add a file to an icon only after a look into the MIME database.
struct PictureReader : QImageReader {
  explicit PictureReader(const QString& path) : QImageReader(path, "png") {
    setAutoDetectImageFormat(false);
  }
};

QImage ReadPicture(const QString& path) {
  return PictureReader(path).read();
}
// The sizes the program icon is drawn at besides its largest.
constexpr int kDrawnIconSizes[] = {16, 32, 48, 64, 128};

// The largest whole enlargement of picture that fits within room; a picture larger than
// room is reduced to fit instead.
QSize FittedSize(QSize picture, QSize room) {
  if (picture.isEmpty() || room.isEmpty()) return {};
  // Integer division drops the remainder: 16 x 16 in 40 x 50 gives min(2, 3) = 2, hence 32 x 32. A
  // factor of 0 means the picture exceeds the room in some direction, so 32 x 32 in 20 x 24
  // becomes 20 x 20.
  const int factor = std::min(room.width() / picture.width(), room.height() / picture.height());
  if (factor >= 1) return picture * factor;
  return picture.scaled(room, Qt::KeepAspectRatio);
}

class PixelArtIconEngine final : public QIconEngine {
 public:
  explicit PixelArtIconEngine(QImage picture) : picture_(std::move(picture)) {}

  // QImage shares its pixels implicitly, so a clone does not copy the picture.
  QIconEngine* clone() const override { return new PixelArtIconEngine(picture_); }
  bool isNull() override { return picture_.isNull(); }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {picture_.size()}; }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    return FittedSize(picture_.size(), size);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  // size is in device pixels here: QIcon passes the logical size times the scale.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
    const QSize fitted = FittedSize(picture_.size(), size);
    if (fitted.isEmpty()) return {};
    QPixmap pixmap =
        QPixmap::fromImage(picture_.scaled(fitted, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    if (mode == QIcon::Disabled || mode == QIcon::Selected) {
      QStyleOption option;
      option.palette = QApplication::palette();
      if (const QStyle* style = QApplication::style())
        pixmap = style->generatedIconPixmap(mode, pixmap, &option);
    }
    // Set last, because the style may have replaced the pixmap above.
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Fits in device pixels, then centres in logical ones: a 32 x 32 picture in a 40 x 40 rect at
    // scale 1.5 has 60 x 60 to fill, stays 32 pixels, and is drawn 21 wide, 9 in from the left.
    const QPixmap pixmap = scaledPixmap(rect.size() * scale, mode, state, scale);
    if (pixmap.isNull()) return;
    const QSize logical = (QSizeF(pixmap.size()) / scale).toSize();
    painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - logical.width()) / 2,
                                                      (rect.height() - logical.height()) / 2),
                              logical),
                        pixmap);
  }

 private:
  QImage picture_;
};

QImage DecodeBitmap(int id) {
  QImage image = ReadPicture(QStringLiteral(":/bitmaps/%1").arg(id));
  if (!image.isNull())
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
  return image;
}

// Bitmaps decoded on a thread of their own; only that thread touches read until it is
// joined, on the first bitmap asked for or as the application object goes.
struct BitmapsAhead {
  std::thread reader;
  bool started = false;
  QHash<int, QImage> read;

  void Join() {
    if (reader.joinable()) reader.join();
  }
  ~BitmapsAhead() { Join(); }
};

BitmapsAhead& Ahead() {
  static BitmapsAhead ahead;
  return ahead;
}

}  // namespace

void ReadBitmapsAhead(const QList<int>& ids) {
  BitmapsAhead& ahead = Ahead();
  if (ahead.started) return;
  ahead.started = true;
  try {
    ahead.reader = std::thread([&ahead, ids] {
      // A menu bar's standard icons make the toolkit load every image plugin to read
      // one PNG; loaded here, they are found loaded.
      QImageReader::supportedImageFormats();
      for (int id : ids) ahead.read.insert(id, DecodeBitmap(id));
    });
    // Nothing may still be decoding while the toolkit is taken down.
    qAddPostRoutine([] { Ahead().Join(); });
  } catch (const std::system_error&) {
    // No thread to be had: each bitmap is decoded when it is first asked for.
  }
}

const QImage& LoadBitmapResource(int id) {
  static QHash<int, QImage> loaded;
  auto it = loaded.find(id);
  if (it == loaded.end()) {
    BitmapsAhead& ahead = Ahead();
    if (ahead.reader.joinable()) {
      ahead.Join();
      for (auto read = ahead.read.cbegin(); read != ahead.read.cend(); ++read)
        if (!loaded.contains(read.key())) loaded.insert(read.key(), read.value());
      ahead.read.clear();
      it = loaded.find(id);
    }
    if (it == loaded.end()) it = loaded.insert(id, DecodeBitmap(id));
  }
  return *it;
}

namespace {

QIcon MakeIconResource(int id, int largest) {
  const QString path = QStringLiteral(":/icons/%1").arg(id);
  const QSize size = PictureReader(path).size();
  if (!size.isValid()) return {};
  if (size.width() <= kHandheldIconSize && size.height() <= kHandheldIconSize)
    return PixelArtIcon(ReadPicture(path));
  // Decoded here, as the toolkit would decode a file added by name: the window system
  // is sent every size as the window is made.
  QIcon icon;
  const auto add = [&icon](const QString& file) {
    icon.addPixmap(QPixmap::fromImage(ReadPicture(file)));
  };
  if (size.width() <= largest && size.height() <= largest) add(path);
  for (int drawn : kDrawnIconSizes) {
    const QString sized = path + u'-' + QString::number(drawn);
    if (drawn <= largest && QFileInfo::exists(sized)) add(sized);
  }
  return icon;
}

}  // namespace

QIcon PixelArtIcon(const QImage& picture) {
  // QIcon takes ownership of the engine.
  return QIcon(new PixelArtIconEngine(picture));
}

QIcon LoadIconResource(int id, int largest) {
  // Made once: a new icon would read the pictures' headers again and decode a size
  // again each time it is drawn.
  static std::map<std::pair<int, int>, QIcon> made;
  auto it = made.find({id, largest});
  if (it == made.end())
    it = made.emplace(std::pair(id, largest), MakeIconResource(id, largest)).first;
  return it->second;
}

const QPixmap& LoadIconPixmap(int id, QSize size, qreal devicePixelRatio) {
  using Key = std::tuple<int, int, int, qreal>;
  // A std::map keeps its nodes in place as it grows, so references returned earlier stay valid.
  static std::map<Key, QPixmap> drawn;
  const Key key{id, size.width(), size.height(), devicePixelRatio};
  auto it = drawn.find(key);
  if (it == drawn.end()) {
    const QIcon icon = LoadIconResource(id);
    it = drawn.emplace(key, icon.isNull() ? QPixmap() : icon.pixmap(size, devicePixelRatio)).first;
  }
  return it->second;
}

}  // namespace quorlith
