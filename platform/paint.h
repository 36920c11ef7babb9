#pragma once
// The drawing context of painted windows: the handheld's drawing operations over a
// QPainter, in client pixels. Rectangles are given as the handheld gives them: right
// and bottom are exclusive. Text uses the system font (Liberation Sans, 11 pixels).

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <memory>
#include <vector>

#include "platform/rgb.h"

class QPainter;
class QWidget;

namespace quorlith {

class FieldLines;

struct WinRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// One text as painted: its top-left in client pixels and its colour as "#rrggbb".
struct PaintedText {
  QString text;
  int x = 0;
  int y = 0;
  QString color;

  friend bool operator==(const PaintedText&, const PaintedText&) = default;
};

// A picture as a screen reader is told of it: where it is (client pixels), what it is
// and what it shows.
struct PaintedPicture {
  WinRect rect;
  QString name;
  QString description;

  friend bool operator==(const PaintedPicture& a, const PaintedPicture& b) {
    return a.rect.left == b.rect.left && a.rect.top == b.rect.top && a.rect.right == b.rect.right &&
           a.rect.bottom == b.rect.bottom && a.name == b.name && a.description == b.description;
  }
};

// Receives every text any PaintDc draws while it is installed.
class PaintJournal {
 public:
  std::vector<PaintedText> entries;
};
// Not owned; nullptr switches the journal off.
void SetPaintJournal(PaintJournal* journal);
PaintJournal* ActivePaintJournal();

// Paints the widget (and its children) at once and returns the texts it painted.
std::vector<PaintedText> CollectPaintedTexts(QWidget* widget);

QFont SystemFont();
// The width of text in font, as TextOut fills its background: measured once a font and
// text.
int MeasuredTextWidth(const QFont& font, const QString& text);

class PaintDc {
 public:
  // The context starts as the handheld's does: black text on a white text background,
  // a black one-pixel pen and a white brush. Painting a painted window or a widget in
  // one, the texts drawn become the window's accessible texts when the context ends.
  explicit PaintDc(QPainter& painter);
  ~PaintDc();
  PaintDc(const PaintDc&) = delete;
  PaintDc& operator=(const PaintDc&) = delete;

  void SetTextColor(Rgb color) { text_ = color; }
  void SetBkColor(Rgb color) { background_ = color; }
  Rgb TextColor() const { return text_; }
  Rgb BkColor() const { return background_; }

  // Fills with a solid colour, which also becomes the text background.
  void FillSolidRect(const WinRect& rect, Rgb color);
  // The text with its top-left at (x, y), each character cell filled with the text
  // background; not clipped. In a painted window a text beside one of its fields is
  // moved up or down onto the field's baseline (field_lines.h); it is recorded at (x, y).
  void TextOut(int x, int y, const QString& text);
  // One line, left and top aligned inside the rectangle and clipped to it.
  void DrawTextInBox(const WinRect& box, const QString& text);
  // The platform's dotted focus outline: every other pixel of the border inverted.
  void DrawFocusRect(const WinRect& rect);
  // A one-pixel outline in the text colour. Like the handheld's, it leaves the text
  // colour as the text background: callers select their background again.
  void DrawFrame(const WinRect& rect);
  // Outline in the pen (black, one pixel), inside filled with a solid colour.
  void Rectangle(const WinRect& rect, Rgb fill);
  // Outline in the pen, inside tiled with the bitmap from the rectangle's top-left
  // corner, one bitmap pixel per client pixel. A null bitmap leaves the current
  // (white) brush in its place.
  void PatternRectangle(const WinRect& rect, const QImage& bitmap);
  // Lines in the pen from point to point; the last point itself is not drawn.
  void Polyline(const QList<QPoint>& points, Rgb pen = {});
  void SetPixel(int x, int y, Rgb color);
  // SetPixel for every pixel of the rectangle, in one fill; the text background stays.
  void SetPixels(const WinRect& rect, Rgb color);
  // Names a picture just drawn for screen readers; nothing is drawn.
  void DescribePicture(const WinRect& rect, const QString& name, const QString& description);

 private:
  void Line(QPoint from, QPoint to, Rgb pen);
  void Journal(const QString& text, int x, int y);

  QPainter& painter_;
  QWidget* painted_ = nullptr;              // the widget painted, when a painted window holds it
  std::unique_ptr<FieldLines> fieldLines_;  // of painted_, measured at its first text
  std::vector<PaintedText> drawn_;
  std::vector<PaintedPicture> pictures_;
  QFont font_;
  QHash<QString, int>* widths_;  // of texts in font_, measured once
  Rgb text_{0, 0, 0};
  Rgb background_{0xFF, 0xFF, 0xFF};
};

QColor ToQColor(Rgb color);

}  // namespace quorlith
