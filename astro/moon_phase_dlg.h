#pragma once
// Tools > "Moon Phase": the moon's age, phase, lit percentage, lunation and distance
// for the date picked, with a picture of the phase. Reads and writes no store.

#include "astro/moon_engine.h"
#include "display/painted_dialog.h"
#include "platform/clock.h"

namespace quorlith {

class CMoonPhaseDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 180;
  static constexpr int kDatePicker = 1046;
  explicit CMoonPhaseDlg(QWidget* parent = nullptr);

 protected:
  void Paint(PaintDc& dc) override;

 private:
  void OnDateTimeChange();

  SystemTime picked_;  // as last read from the picker
  MoonReport report_;  // of the last paint
};

}  // namespace quorlith
