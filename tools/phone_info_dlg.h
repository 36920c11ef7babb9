#pragma once
// Tools > "Phone Information": the current city's country, calling code and area code,
// the country's dialling prefixes and the card-service numbers. Everything is painted
// and re-read from the store on every paint.

#include "display/painted_dialog.h"

namespace quorlith {

class CPhoneInfoDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 135;
  explicit CPhoneInfoDlg(QWidget* parent = nullptr);

 protected:
  void Paint(PaintDc& dc) override;
};

}  // namespace quorlith
