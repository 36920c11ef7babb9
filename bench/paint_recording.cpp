/*
 * Captures a widget's painting as a list of closures and plays it back on another painter. Record
 * renders the widget onto a device that has no pixels, whose engine appends one closure for each
 * state change or drawing call it receives. Replay runs them in that same order, which matters
 * because each drawing relies on the state set before it. The closures own copies of their values,
 * so a recording can be replayed repeatedly and after the widget is gone.
 */
#include "bench/paint_recording.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <QWidget>

namespace quorlith::bench {
namespace {

class RecordingEngine : public QPaintEngine {
 public:
  // Claiming all features makes QPainter hand over its requests as they are, instead of first
  // breaking them down for a limited engine.
  explicit RecordingEngine(PaintRecording& out) : QPaintEngine(AllFeatures), out_(out) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }

  // QPainter calls this before a drawing when state has changed, with flags for the changed parts.
  // Recording just those parts keeps the replay from making extra calls. Values are copied because
  // the state object goes on changing after the call.
  void updateState(const QPaintEngineState& s) override {
    const DirtyFlags f = s.state();
    if (f & DirtyPen) out_.Add([v = s.pen()](QPainter& p) { p.setPen(v); });
    if (f & DirtyBrush) out_.Add([v = s.brush()](QPainter& p) { p.setBrush(v); });
    if (f & DirtyBrushOrigin) out_.Add([v = s.brushOrigin()](QPainter& p) { p.setBrushOrigin(v); });
    if (f & DirtyBackground)
      out_.Add([v = s.backgroundBrush()](QPainter& p) { p.setBackground(v); });
    if (f & DirtyBackgroundMode)
      out_.Add([v = s.backgroundMode()](QPainter& p) { p.setBackgroundMode(v); });
    if (f & DirtyFont) out_.Add([v = s.font()](QPainter& p) { p.setFont(v); });
    if (f & DirtyTransform) out_.Add([v = s.transform()](QPainter& p) { p.setTransform(v); });
    // The clip comes after the transform because QPainter reads a clip in the coordinates in force
    // when it is set.
    if (f & DirtyClipRegion)
      out_.Add(
          [v = s.clipRegion(), op = s.clipOperation()](QPainter& p) { p.setClipRegion(v, op); });
    if (f & DirtyClipPath)
      out_.Add([v = s.clipPath(), op = s.clipOperation()](QPainter& p) { p.setClipPath(v, op); });
    // Setting a clip region or path also turns clipping on, so the enabled flag has to come after
    // both.
    if (f & DirtyClipEnabled) out_.Add([v = s.isClipEnabled()](QPainter& p) { p.setClipping(v); });
    if (f & DirtyHints) out_.Add([v = s.renderHints()](QPainter& p) { p.setRenderHints(v, true); });
    if (f & DirtyCompositionMode)
      out_.Add([v = s.compositionMode()](QPainter& p) { p.setCompositionMode(v); });
    if (f & DirtyOpacity) out_.Add([v = s.opacity()](QPainter& p) { p.setOpacity(v); });
  }

  // The array belongs to the caller and is valid just during the call, so the elements are copied
  // into a list. The other array overloads do the same.
  void drawRects(const QRect* rects, int n) override {
    out_.Add([v = QList<QRect>(rects, rects + n)](QPainter& p) { p.drawRects(v); });
  }
  void drawRects(const QRectF* rects, int n) override {
    out_.Add([v = QList<QRectF>(rects, rects + n)](QPainter& p) { p.drawRects(v); });
  }
  void drawLines(const QLine* lines, int n) override {
    out_.Add([v = QList<QLine>(lines, lines + n)](QPainter& p) { p.drawLines(v); });
  }
  void drawLines(const QLineF* lines, int n) override {
    out_.Add([v = QList<QLineF>(lines, lines + n)](QPainter& p) { p.drawLines(v); });
  }
  void drawEllipse(const QRectF& r) override {
    out_.Add([r](QPainter& p) { p.drawEllipse(r); });
  }
  void drawEllipse(const QRect& r) override {
    out_.Add([r](QPainter& p) { p.drawEllipse(r); });
  }
  void drawPath(const QPainterPath& path) override {
    out_.Add([path](QPainter& p) { p.drawPath(path); });
  }
  void drawPoints(const QPointF* points, int n) override {
    out_.Add([v = QPolygonF(QList<QPointF>(points, points + n))](QPainter& p) { p.drawPoints(v); });
  }
  void drawPoints(const QPoint* points, int n) override {
    out_.Add([v = QPolygon(QList<QPoint>(points, points + n))](QPainter& p) { p.drawPoints(v); });
  }
  void drawPolygon(const QPointF* points, int n, PolygonDrawMode mode) override {
    AddPolygon(QPolygonF(QList<QPointF>(points, points + n)), mode);
  }
  void drawPolygon(const QPoint* points, int n, PolygonDrawMode mode) override {
    AddPolygon(QPolygon(QList<QPoint>(points, points + n)), mode);
  }
  // Pixmaps and images share their data implicitly, so capturing one does not copy its pixels.
  void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
    out_.Add([r, pm, sr](QPainter& p) { p.drawPixmap(r, pm, sr); });
  }
  void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& at) override {
    out_.Add([r, pm, at](QPainter& p) { p.drawTiledPixmap(r, pm, at); });
  }
  void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                 Qt::ImageConversionFlags flags) override {
    out_.Add([r, image, sr, flags](QPainter& p) { p.drawImage(r, image, sr, flags); });
  }
  // The text item is valid just during this call, so its text and font are taken out. The closure
  // sets that font itself, as an item's font can differ from the one last recorded.
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    out_.Add([at, text = item.text(), font = item.font()](QPainter& p) {
      p.setFont(font);
      p.drawText(at, text);
    });
  }

 private:
  // An engine gets open lines and filled shapes through one function with a mode, while QPainter
  // has separate calls, so the mode is turned back into the matching call. The template serves
  // integer and floating-point points alike.
  template <typename Polygon>
  void AddPolygon(const Polygon& polygon, PolygonDrawMode mode) {
    out_.Add([polygon, mode](QPainter& p) {
      switch (mode) {
        case PolylineMode:
          p.drawPolyline(polygon);
          break;
        case ConvexMode:
          p.drawConvexPolygon(polygon);
          break;
        case WindingMode:
          p.drawPolygon(polygon, Qt::WindingFill);
          break;
        // The mode left over is odd-even filling.
        default:
          p.drawPolygon(polygon, Qt::OddEvenFill);
      }
    });
  }

  // Held by reference, so the recording must outlive the engine.
  PaintRecording& out_;
};

// A device of the widget's size and resolution whose engine records.
class RecordingDevice : public QPaintDevice {
 public:
  RecordingDevice(const QWidget& like, PaintRecording& out) : like_(like), engine_(out) {}
  ~RecordingDevice() override = default;
  QPaintEngine* paintEngine() const override { return &engine_; }

 protected:
  // Answers with the widget's own measures, so that text and sizes come out as they would on the
  // widget itself.
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return like_.width();
      case PdmHeight:
        return like_.height();
      case PdmWidthMM:
        return like_.widthMM();
      case PdmHeightMM:
        return like_.heightMM();
      case PdmNumColors:
        return like_.colorCount();
      case PdmDepth:
        return like_.depth();
      case PdmDpiX:
        return like_.logicalDpiX();
      case PdmDpiY:
        return like_.logicalDpiY();
      case PdmPhysicalDpiX:
        return like_.physicalDpiX();
      case PdmPhysicalDpiY:
        return like_.physicalDpiY();
      case PdmDevicePixelRatio:
        return int(like_.devicePixelRatio());
      // Metrics are integers, so the ratio is scaled to keep its fraction: 1.5 becomes 98304 with
      // Qt's factor of 65536, where the plain metric above gives 1.
      case PdmDevicePixelRatioScaled:
        return int(like_.devicePixelRatio() * devicePixelRatioFScale());
      default:
        return QPaintDevice::metric(m);
    }
  }

 private:
  const QWidget& like_;
  // Mutable because paintEngine is const but has to return an engine that can be changed.
  mutable RecordingEngine engine_;
};

}  // namespace

std::shared_ptr<const PaintRecording> PaintRecording::Record(QWidget& widget) {
  auto recording = std::make_shared<PaintRecording>();
  RecordingDevice device(widget, *recording);
  QPainter painter(&device);
  // The empty region means the whole widget. The empty flags replace the defaults, which would
  // also draw the window background and the children.
  widget.render(&painter, QPoint(), QRegion(), QWidget::RenderFlags());
  painter.end();
  return recording;
}

// The painter's state is not saved or restored, so it keeps the last recorded pen, font, transform
// and clip. A caller that needs its own state afterwards must save it first.
void PaintRecording::Replay(QPainter& painter) const {
  for (const Op& op : ops_) op(painter);
}

}  // namespace quorlith::bench
