#pragma once
// Tools > "World Time": the world map with the line between day and night at the
// opening moment, and four cities chosen in the combos, each marked on the map in its
// colour and listed under it with its local date and time, refreshed every 30 seconds.
// OK stores the four choices as "City1".."City4"; Cancel stores nothing. A slot always
// shows the city its picker shows, from the first opening on.

#include <QString>
#include <array>

#include "display/painted_dialog.h"
#include "platform/clock_timer.h"
#include "tools/day_night_line.h"

class QComboBox;

namespace quorlith {

struct WorldCitySlot {
  QComboBox* combo = nullptr;
  // False while the picker shows no city: no marker and no time are drawn for it.
  bool placed = false;
  int markerX = 0;
  int markerY = 0;
  QString timeText;
};

class CWorldTimeDlg : public CPaintedDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 192;
  static constexpr std::array<int, 4> kCityCombos = {1049, 1048, 1050, 1047};
  static constexpr int kTimerPeriodMs = 30000;
  // The timer repaints the texts below the map only.
  static constexpr int kTextStripTop = 120;

  explicit CWorldTimeDlg(QWidget* parent = nullptr);

 protected:
  void Paint(PaintDc& dc) override;
  void OnCommand(int id) override;
  // The timer ends with the dialog's run.
  void done(int result) override;

 private:
  enum class SlotSource { Store, Combo };
  void OnInitDialog();
  void UpdateCitySlot(int index, SlotSource source);
  void RefreshWorldCities();
  void OnTimer();
  void SaveWorldCities();
  // What a screen reader says of the map: the line's moment and the four cities.
  QString MapDescription() const;

  std::array<WorldCitySlot, 4> slots_;
  DayNightLine line_;
  SystemTime lineMoment_;  // UTC, when the line was computed
  ClockTimer timer_;
};

}  // namespace quorlith
