#pragma once
// Tools > "Time Information": dawn, sunrise, sunset, dusk and the day's length for the
// current city and the working date. Everything is painted and re-read on every paint.

#include "display/painted_dialog.h"

namespace quorlith {

class CTimeInfoDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 133;
  explicit CTimeInfoDlg(QWidget* parent = nullptr);

 protected:
  void Paint(PaintDc& dc) override;
};

}  // namespace quorlith
