#include "platform/paint.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>

#include "platform/field_lines.h"
#include "platform/painted_accessibility.h"

namespace quorlith {
namespace {

PaintJournal* g_journal = nullptr;

// Measuring shapes the text as drawing it does again; the windows paint the same labels
// and values over and over, so each width is measured once a font (a font's table is
// emptied when it grows large). The tables are found by the font's key; a map's entries
// stay where they are, so a PaintDc keeps its font's table for all its texts.
QHash<QString, int>& WidthsIn(const QFont& font) {
  static std::map<QString, QHash<QString, int>> tables;
  return tables[font.key()];
}

int TextWidth(QHash<QString, int>& widths, const QFontMetrics& metrics, const QString& text) {
  constexpr qsizetype kMaxWidths = 4096;
  if (const auto known = widths.constFind(text); known != widths.cend()) return *known;
  if (widths.size() >= kMaxWidths) widths.clear();
  return *widths.insert(text, metrics.horizontalAdvance(text));
}

QRect ToQRect(const WinRect& r) {
  return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// The whole factor the painter enlarges by without turning or a fraction of a device
// pixel's shift; 0 where it does anything else.
int WholeScale(const QPainter& painter) {
  const QTransform t = painter.deviceTransform();
  const int factor = int(t.m11());
  if (t.type() > QTransform::TxScale || factor < 1 || t.m11() != factor || t.m22() != factor ||
      t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
    return 0;
  return factor;
}

// The bitmap's pattern laid from origin over room, enlarged by factor, nearest neighbour:
// the device pixels a pattern brush paints there at that scale, made once. A pattern brush
// under a scale fills on a pool of threads the first paint would start.
const QImage& EnlargedPattern(const QImage& bitmap, QPoint origin, QSize room, int factor) {
  using Key = std::tuple<qint64, int, int, int, int, int>;
  static std::map<Key, QImage> made;
  const Key key{bitmap.cacheKey(), origin.x(), origin.y(), room.width(), room.height(), factor};
  auto it = made.find(key);
  if (it != made.end()) return it->second;
  QImage pattern(room * factor, bitmap.format());
  for (int y = 0; y < room.height(); ++y) {
    const auto* source =
        reinterpret_cast<const QRgb*>(bitmap.constScanLine((origin.y() + y) % bitmap.height()));
    auto* row = reinterpret_cast<QRgb*>(pattern.scanLine(y * factor));
    int column = origin.x() % bitmap.width();
    for (int x = 0; x < room.width(); ++x) {
      const QRgb pixel = source[column];
      if (++column == bitmap.width()) column = 0;
      for (int k = 0; k < factor; ++k) *row++ = pixel;
    }
    for (int k = 1; k < factor; ++k)
      std::memcpy(pattern.scanLine(y * factor + k), pattern.constScanLine(y * factor),
                  size_t(pattern.bytesPerLine()));
  }
  return made.emplace(key, pattern).first->second;
}

}  // namespace

int MeasuredTextWidth(const QFont& font, const QString& text) {
  return TextWidth(WidthsIn(font), QFontMetrics(font), text);
}

void SetPaintJournal(PaintJournal* journal) {
  g_journal = journal;
}
PaintJournal* ActivePaintJournal() {
  return g_journal;
}

std::vector<PaintedText> CollectPaintedTexts(QWidget* widget) {
  PaintJournal journal;
  PaintJournal* previous = g_journal;
  g_journal = &journal;
  // Rendering works whether or not the window is exposed, and paints the same.
  QImage canvas(widget->size(), QImage::Format_RGB32);
  widget->render(&canvas);
  g_journal = previous;
  return std::move(journal.entries);
}

QFont SystemFont() {
  // Made once: its copies share one font and with it the engine found for it.
  static const QFont font = [] {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    f.setStyleHint(QFont::SansSerif);
    return f;
  }();
  return font;
}

QColor ToQColor(Rgb color) {
  return QColor(color.red, color.green, color.blue);
}

PaintDc::PaintDc(QPainter& painter)
    : painter_(painter), font_(SystemFont()), widths_(&WidthsIn(font_)) {
  auto* widget = dynamic_cast<QWidget*>(painter.device());
  if (widget && PaintedWindowFor(widget)) painted_ = widget;
  // Pictures are enlarged pixel for pixel at a desktop scale, never smoothed.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_.setFont(font_);
}

PaintDc::~PaintDc() {
  if (painted_) RecordPaintedTexts(painted_, std::move(drawn_), std::move(pictures_));
}

void PaintDc::DescribePicture(const WinRect& rect, const QString& name,
                              const QString& description) {
  if (painted_) pictures_.push_back({rect, name, description});
}

void PaintDc::Journal(const QString& text, int x, int y) {
  if (!g_journal && !painted_) return;
  PaintedText entry{text, x, y, text_.Name()};
  if (g_journal) g_journal->entries.push_back(entry);
  if (painted_) drawn_.push_back(std::move(entry));
}

void PaintDc::FillSolidRect(const WinRect& rect, Rgb color) {
  painter_.fillRect(ToQRect(rect), ToQColor(color));
  background_ = color;
}

void PaintDc::TextOut(int x, int y, const QString& text) {
  const QFontMetrics metrics(font_);
  const int width = TextWidth(*widths_, metrics, text);
  int top = y;
  if (painted_) {
    if (!fieldLines_) fieldLines_ = std::make_unique<FieldLines>(painted_);
    top = fieldLines_->TopOnLine(QRect(x, y, width, metrics.height()), metrics.ascent());
  }
  painter_.fillRect(QRect(x, top, width, metrics.height()), ToQColor(background_));
  painter_.setPen(ToQColor(text_));
  painter_.drawText(QPoint(x, top + metrics.ascent()), text);
  Journal(text, x, y);
}

void PaintDc::DrawTextInBox(const WinRect& box, const QString& text) {
  // The text sits one pixel inside the box, clear of its outline.
  const WinRect inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
  if (inner.right <= inner.left || inner.bottom <= inner.top) return;
  QString line = text;
  const qsizetype lineEnd = line.indexOf(u'\n');
  if (lineEnd >= 0) line.truncate(lineEnd);
  const QFontMetrics metrics(font_);
  painter_.save();
  painter_.setClipRect(ToQRect(inner));
  painter_.fillRect(
      QRect(inner.left, inner.top, TextWidth(*widths_, metrics, line), metrics.height()),
      ToQColor(background_));
  painter_.setPen(ToQColor(text_));
  painter_.drawText(QPoint(inner.left, inner.top + metrics.ascent()), line);
  painter_.restore();
  Journal(line, inner.left, inner.top);
}

void PaintDc::DrawFocusRect(const WinRect& rect) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  // Every other pixel of the border, those where x + y is even, is inverted. Each edge is
  // one dashed line of one-pixel dashes, so at a desktop scale a dot is a whole square.
  QPen dashes(Qt::black, 1, Qt::CustomDashLine, Qt::FlatCap);
  dashes.setDashPattern({1, 1});
  painter_.save();
  painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
  painter_.setPen(dashes);
  auto horizontal = [&](int y, int from, int to) {  // pixels from .. to - 1 of row y
    const int first = from + ((from + y) & 1);
    if (first < to) painter_.drawLine(QPointF(first, y + 0.5), QPointF(to, y + 0.5));
  };
  auto vertical = [&](int x, int from, int to) {
    const int first = from + ((from + x) & 1);
    if (first < to) painter_.drawLine(QPointF(x + 0.5, first), QPointF(x + 0.5, to));
  };
  horizontal(rect.top, rect.left, rect.right);
  if (rect.bottom - 1 > rect.top) horizontal(rect.bottom - 1, rect.left, rect.right);
  vertical(rect.left, rect.top + 1, rect.bottom - 1);
  if (rect.right - 1 > rect.left) vertical(rect.right - 1, rect.top + 1, rect.bottom - 1);
  painter_.restore();
}

void PaintDc::DrawFrame(const WinRect& rect) {
  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  if (w <= 0 || h <= 0) return;
  const QColor edge = ToQColor(text_);
  painter_.fillRect(QRect(rect.left, rect.top, w, 1), edge);
  painter_.fillRect(QRect(rect.left, rect.bottom - 1, w, 1), edge);
  painter_.fillRect(QRect(rect.left, rect.top, 1, h), edge);
  painter_.fillRect(QRect(rect.right - 1, rect.top, 1, h), edge);
  background_ = text_;
}

void PaintDc::Rectangle(const WinRect& rect, Rgb fill) {
  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  if (w <= 0 || h <= 0) return;
  painter_.fillRect(ToQRect(rect), Qt::black);
  if (w > 2 && h > 2)
    painter_.fillRect(QRect(rect.left + 1, rect.top + 1, w - 2, h - 2), ToQColor(fill));
}

void PaintDc::PatternRectangle(const WinRect& rect, const QImage& bitmap) {
  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  if (bitmap.isNull()) {
    Rectangle(rect, Rgb{0xFF, 0xFF, 0xFF});
    return;
  }
  if (w <= 0 || h <= 0) return;
  painter_.fillRect(ToQRect(rect), Qt::black);
  if (w > 2 && h > 2) {
    const int factor = WholeScale(painter_);
    if (factor > 1 && bitmap.depth() == 32) {
      const QRect inner(rect.left + 1, rect.top + 1, w - 2, h - 2);
      const QImage& enlarged = EnlargedPattern(bitmap, {1, 1}, inner.size(), factor);
      // Placed in device pixels, one for one, so that it is copied rather than scaled.
      painter_.save();
      painter_.setWorldTransform(QTransform::fromScale(1.0 / factor, 1.0 / factor), true);
      painter_.drawImage(inner.topLeft() * factor, enlarged);
      painter_.restore();
      return;
    }
    QBrush pattern(bitmap);
    pattern.setTransform(QTransform::fromTranslate(rect.left, rect.top));
    painter_.fillRect(QRect(rect.left + 1, rect.top + 1, w - 2, h - 2), pattern);
  }
}

void PaintDc::Polyline(const QList<QPoint>& points, Rgb pen) {
  for (qsizetype i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], pen);
}

void PaintDc::SetPixel(int x, int y, Rgb color) {
  painter_.fillRect(QRect(x, y, 1, 1), ToQColor(color));
}

void PaintDc::SetPixels(const WinRect& rect, Rgb color) {
  if (rect.right > rect.left && rect.bottom > rect.top)
    painter_.fillRect(ToQRect(rect), ToQColor(color));
}

void PaintDc::Line(QPoint from, QPoint to, Rgb pen) {
  // Bresenham, leaving out the end point as the handheld's lines do.
  const QColor color = ToQColor(pen);
  int x = from.x(), y = from.y();
  const int dx = std::abs(to.x() - x), sx = x < to.x() ? 1 : -1;
  const int dy = -std::abs(to.y() - y), sy = y < to.y() ? 1 : -1;
  int err = dx + dy;
  while (x != to.x() || y != to.y()) {
    painter_.fillRect(QRect(x, y, 1, 1), color);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

}  // namespace quorlith
