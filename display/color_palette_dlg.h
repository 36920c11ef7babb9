#pragma once
// The Color Palette picker of Color Preferences: the eleven palette colours as large
// swatches with their names. Afterwards ChosenIndex is the confirmed colour's palette
// index, or kNoColorChoice.

#include "display/painted_dialog.h"

class QListWidget;

namespace quorlith {

class CColorPaletteDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 179;
  static constexpr int kSwatchList = 1060;

  explicit CColorPaletteDlg(QWidget* parent = nullptr);

  int ChosenIndex() const { return chosen_; }

 protected:
  void OnCommand(int id) override;

 private:
  void OnInitDialog();
  void OnOK();

  QListWidget* swatches_;
  int chosen_;
};

}  // namespace quorlith
