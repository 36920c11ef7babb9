#pragma once
// Settings > "&Preferences...": chooses the background, text and header colours. OK
// applies and stores the colours chosen in this visit; Cancel forgets them.

#include "display/painted_dialog.h"

namespace quorlith {

class CColorPrefsDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 178;
  static constexpr int kBackgroundButton = 1040;
  static constexpr int kTextButton = 1041;
  static constexpr int kHeaderButton = 1042;

  explicit CColorPrefsDlg(QWidget* parent = nullptr);

  void reject() override;

 protected:
  void OnCommand(int id) override;

 private:
  // Runs the palette; its answer, a colour or none, becomes the pending choice.
  void ChooseColor(int& pending);
  void OnOK();
};

}  // namespace quorlith
