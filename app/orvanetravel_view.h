#pragma once
// The home view: the world map with a marker at the current city and six rows of
// facts about it, read from the store on every paint.

#include <QWidget>

namespace quorlith {

class COrvanetravelDoc;
class PaintDc;

class COrvanetravelView : public QWidget {
  Q_OBJECT

 public:
  // The handheld's view area below its command bar.
  static constexpr int kWidth = 240;
  static constexpr int kHeight = 268;

  explicit COrvanetravelView(COrvanetravelDoc* document, QWidget* parent = nullptr);

  COrvanetravelDoc* Document() const { return document_; }
  int MarkerX() const { return markerX_; }
  int MarkerY() const { return markerY_; }

  void OnDraw(PaintDc& dc);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  COrvanetravelDoc* document_;
  int markerX_ = 0;
  int markerY_ = 0;
};

}  // namespace quorlith
