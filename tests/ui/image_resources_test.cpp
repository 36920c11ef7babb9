// The pictures the windows load by resource number: present, of the sizes the
// painting code assumes, and (for the map) drawn in the marker projection.

#include <QColor>
#include <QImage>
#include <QtTest>

#include "res/image_resources.h"

using namespace Qt::StringLiterals;

namespace {

// Searches a square of 2 * reach + 1 pixels a side, 9 pixels for a reach of 1 and 49 for 3. The
// whole square must lie inside the map, since the loop has no bounds check.
bool BlackWithin(const QImage& map, int x, int y, int reach) {
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx)
      if (map.pixelColor(x + dx, y + dy) == Qt::black) return true;
  return false;
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name, which fetches them by column name.
class ImageResourcesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Qt Test calls this once before the first test, so the pictures are loaded before a ":/" path
  // is opened.
  void initTestCase() { quorlith::LoadImageResources(); }

  void sizes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("maxColours");  // 0: not a paletted image
    QTest::newRow("world map") << u":/bitmaps/177"_s << QSize(240, 120) << 16;
    QTest::newRow("toolbar") << u":/bitmaps/128"_s << QSize(80, 16) << 16;
    QTest::newRow("program icon") << u":/icons/128"_s << QSize(256, 256) << 0;
    // The swatches run from 194 to 205 without 196, whose absence has its own test below.
    for (int icon : {194, 195, 197, 198, 199, 200, 201, 202, 203, 204, 205}) {
      const QString path = u":/icons/"_s + QString::number(icon);
      QTest::newRow(qPrintable(path)) << path << QSize(32, 32) << 16;
    }
  }

  void sizes() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, maxColours);
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    // colorCount() is 0 for an image without a colour table, so the first half also proves that
    // the picture is paletted.
    if (maxColours > 0) QVERIFY(image.colorCount() > 0 && image.colorCount() <= maxColours);
  }

  void unusedSwatchIsAbsent() { QVERIFY(QImage(u":/icons/196"_s).isNull()); }

  void swatches_data() {
    QTest::addColumn<int>("icon");
    QTest::addColumn<QColor>("colour");
    // QColor ignores the alpha byte of a QRgb and makes the colour opaque, so 0x000000 is solid
    // black here and not transparent.
    QTest::newRow("BLACK") << 198 << QColor(QRgb(0x000000));
    QTest::newRow("BLUE") << 194 << QColor(QRgb(0x0000FF));
    QTest::newRow("DARK BLUE") << 205 << QColor(QRgb(0x000080));
    QTest::newRow("DARK RED") << 202 << QColor(QRgb(0x800000));
    QTest::newRow("GRAY") << 200 << QColor(QRgb(0x808080));
    QTest::newRow("GREEN") << 197 << QColor(QRgb(0x008000));
    QTest::newRow("LIGHT GRAY") << 201 << QColor(QRgb(0xC0C0C0));
    QTest::newRow("LIGHT GREEN") << 204 << QColor(QRgb(0x00FF00));
    QTest::newRow("RED") << 195 << QColor(QRgb(0xFF0000));
    QTest::newRow("WHITE") << 199 << QColor(QRgb(0xFFFFFF));
    QTest::newRow("YELLOW") << 203 << QColor(QRgb(0xFFFF00));
  }

  void swatches() {
    QFETCH(int, icon);
    QFETCH(QColor, colour);
    const QImage image(u":/icons/"_s + QString::number(icon));
    // The points are two inner corners and the middle of the 32 x 32 swatch, just inside its
    // one-pixel frame.
    QCOMPARE(image.pixelColor(1, 1), colour);
    QCOMPARE(image.pixelColor(16, 16), colour);
    QCOMPARE(image.pixelColor(30, 30), colour);
    // The frame, so that white shows on white.
    QCOMPARE(image.pixelColor(0, 16), QColor(Qt::black));
    QCOMPARE(image.pixelColor(31, 16), QColor(Qt::black));
  }

  void toolbarButtonsAreDrawnOnClear() {
    const QImage strip(u":/bitmaps/128"_s);
    for (int cell = 0; cell < 5; ++cell) {
      // Each cell has 256 pixels. Requiring over 40 opaque and over 20 clear ones catches both an
      // empty cell and one whose background was filled in.
      int opaque = 0, clear = 0;
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) (qAlpha(strip.pixel(cell * 16 + x, y)) ? opaque : clear)++;
      QVERIFY2(opaque > 40 && clear > 20, qPrintable(QString::number(cell)));
    }
  }

  // Coastal cities at their marker corners (x = trunc(lon * 28/45 + 117),
  // y = trunc(57 - lat * 26/45)) sit on the outline; open ocean is white.
  void mapFollowsMarkerProjection_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("coast");
    QTest::newRow("Seattle") << QPoint(40, 29) << true;
    QTest::newRow("London") << QPoint(117, 27) << true;
    QTest::newRow("Sydney") << QPoint(211, 77) << true;
    QTest::newRow("Cape Town") << QPoint(128, 76) << true;
    QTest::newRow("Rio de Janeiro") << QPoint(90, 70) << true;
    // Longitude -150 gives 117 - 93.3, cut to 23, and latitude 0 gives y = 57.
    QTest::newRow("mid Pacific 150W 0N") << QPoint(23, 57) << false;
    QTest::newRow("south Atlantic 20W 35S") << QPoint(104, 77) << false;
    QTest::newRow("Indian Ocean 80E 30S") << QPoint(166, 74) << false;
  }

  void mapFollowsMarkerProjection() {
    QFETCH(QPoint, point);
    QFETCH(bool, coast);
    const QImage map(u":/bitmaps/177"_s);
    // A coast point needs black within one pixel, which allows for rounding in the drawing. An
    // ocean point must have none within three, so a map shifted slightly towards it still fails.
    QCOMPARE(BlackWithin(map, point.x(), point.y(), coast ? 1 : 3), coast);
  }

  void mapIsBlackOnWhiteInsideItsFrame() {
    const QImage map(u":/bitmaps/177"_s);
    for (int y = 0; y < map.height(); ++y) {
      for (int x = 0; x < map.width(); ++x) {
        const QColor c = map.pixelColor(x, y);
        // The limits below follow from the projection: longitude -180 gives x = 117 - 112 = 5,
        // longitude 180 gives 229, and latitude -90 gives y = 57 + 52 = 109. The exact colour test
        // also rules out smoothed edges.
        QVERIFY(c == Qt::black || c == Qt::white);
        // Nothing west of 180 W, east of 180 E or south of the pole.
        if (x < 5 || x > 229 || y > 109) QCOMPARE(c, QColor(Qt::white));
      }
    }
  }
};

QTEST_GUILESS_MAIN(ImageResourcesTest)
#include "image_resources_test.moc"
