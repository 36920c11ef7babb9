#pragma once
// Tools > "About Quorlith...": product, version, the maker's lines, and how old the zone
// rules and the currency rates are.

#include "display/painted_dialog.h"

namespace quorlith {

class CAboutBoxDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 169;
  explicit CAboutBoxDlg(QWidget* parent = nullptr);

 protected:
  void Paint(PaintDc& dc) override;

 private:
  // Read from the store as the box opens, not again at every paint.
  QString zoneRulesLine_;
  QString currencyRatesLine_;
};

}  // namespace quorlith
