#pragma once
// A recording of what a widget's own paint event asks of QPainter (state changes, shapes,
// pictures and texts), replayed with the same QPainter calls. Unlike QPicture, which
// rebuilds fonts and state from a byte stream on every play, a replay costs what the
// drawing itself costs, so it is the floor of painting the same window.

#include <QPainter>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace quorlith::bench {

class PaintRecording {
 public:
  // Paints the widget alone (no background, no children) into a new recording.
  static std::shared_ptr<const PaintRecording> Record(QWidget& widget);
  void Replay(QPainter& painter) const;

  using Op = std::function<void(QPainter&)>;
  void Add(Op op) { ops_.push_back(std::move(op)); }
  size_t size() const { return ops_.size(); }

 private:
  std::vector<Op> ops_;
};

}  // namespace quorlith::bench
