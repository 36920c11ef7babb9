/*
 * Shows four city clocks with their map markers over a line between day and night. UpdateCitySlot
 * turns a picker's row into a slot's marker and text; opening, a picker's change and the timer all
 * go through it, and Paint draws what the slots and line_ hold. The line is computed once at
 * opening and the timer does not move it. A slot's combo, look and stored name share one index, so
 * their tables must keep the same order.
 */
#include "tools/world_time_dlg.h"

#include <QComboBox>

#include "display/colors.h"
#include "platform/paint.h"
#include "platform/painted_labels.h"
#include "platform/resources.h"
#include "store/city_controls.h"
#include "store/city_queries.h"
#include "store/settings_store.h"
#include "tools/world_clock.h"
#include "tools/world_time_cities.h"

namespace quorlith {
namespace {

constexpr int kWorldMapBitmap = 177;
constexpr WinRect kMapRect{0, 0, 240, 120};
constexpr int kMarkerSize = 5;
constexpr Rgb kHatch{180, 180, 180};

struct SlotLook {
  const char16_t* storeName;  // key and value
  const char16_t* colorName;
  Rgb color;
  WinRect legend;
  int textX, textY;
};
// The legend squares and texts all lie below y = 120, inside the strip OnTimer repaints. A text
// placed higher would keep showing an old time.
const SlotLook kSlotLooks[] = {
    {u"City1", u"Red", {255, 0, 0}, {5, 165, 10, 170}, 15, 160},
    {u"City2", u"Green", {0, 255, 0}, {130, 165, 135, 170}, 140, 160},
    {u"City3", u"Blue", {0, 0, 255}, {5, 215, 10, 220}, 15, 210},
    {u"City4", u"Yellow", {255, 255, 0}, {130, 215, 135, 220}, 140, 210},
};

}  // namespace

CWorldTimeDlg::CWorldTimeDlg(QWidget* parent) : CPaintedDialog(kTemplate, parent) {
  // The combos are looked up first because OnInitDialog fills them and selects their rows.
  for (int i = 0; i < 4; ++i) {
    slots_[i].combo = ControlAs<QComboBox>(kCityCombos[i]);
    // Nothing painted names a picker; its slot's colour tells them apart.
    SetUnpaintedLabel(slots_[i].combo,
                      QString::fromUtf16(kSlotLooks[i].colorName) + QStringLiteral(" city"));
  }
  OnInitDialog();
  for (const WorldCitySlot& slot : slots_)
    connect(slot.combo, &QComboBox::activated, this, &CWorldTimeDlg::RefreshWorldCities);
  connect(&timer_, &ClockTimer::timeout, this, &CWorldTimeDlg::OnTimer);
}

void CWorldTimeDlg::OnInitDialog() {
  FillCityCombos({slots_[0].combo, slots_[1].combo, slots_[2].combo, slots_[3].combo});
  for (int i = 0; i < 4; ++i) UpdateCitySlot(i, SlotSource::Store);
  // The moment is kept beside the line so that MapDescription can say when the shading applies,
  // however long the dialog stays open.
  lineMoment_ = ActiveClock().UtcTime();
  line_ = ComputeDayNightLine(lineMoment_);
  timer_.Start(kTimerPeriodMs);
}

// Store selects the stored or default city first and is used only at opening. Combo leaves the
// picker as it is, so a timer tick does not put the stored city back over a choice not yet saved.
void CWorldTimeDlg::UpdateCitySlot(int index, SlotSource source) {
  WorldCitySlot& slot = slots_[index];
  // A clock or marker of a name the picker does not show (the empty name gives UTC
  // at 0°, 0°) would be a wrong answer: the slot follows the picker's row.
  if (source == SlotSource::Store) SelectCityRow(slot.combo, WorldTimeCityName(index));
  const QString name = SelectedCityName(slot.combo);
  // Without a city the old marker position stays in the slot, but Paint does not use it while
  // placed is false.
  slot.placed = !name.isEmpty();
  if (!slot.placed) {
    slot.timeText.clear();
    return;
  }
  SystemTime now = ActiveClock().UtcTime();
  int longitude = 0;
  int latitude = 0;
  double offset = 0.0;
  GetCityLocation(CityKeyName(name), longitude, latitude, offset);
  // The coordinates are hundredths of a degree: longitude -7400 and latitude 4070 give x = 70 and
  // y = 33. Paint takes this pixel as the marker's top left corner, not its centre.
  slot.markerX = MapXFromLongitude(longitude);
  slot.markerY = MapYFromLatitude(latitude);
  ApplyZoneOffset(now, offset);
  slot.timeText = FormatClockText(now);
}

void CWorldTimeDlg::RefreshWorldCities() {
  for (int i = 0; i < 4; ++i) UpdateCitySlot(i, SlotSource::Combo);
  // A newly picked city moves its marker, so the map is repainted as well as the texts.
  update();
}

void CWorldTimeDlg::OnTimer() {
  for (int i = 0; i < 4; ++i) UpdateCitySlot(i, SlotSource::Combo);
  // The markers cannot have moved: only the texts are repainted.
  update(0, kTextStripTop, width(), height() - kTextStripTop);
}

void CWorldTimeDlg::SaveWorldCities() {
  std::array<QString, kWorldTimeSlots> names;
  // A picker without a city gives an empty name, which the next opening replaces with the slot's
  // default.
  for (int i = 0; i < kWorldTimeSlots; ++i) names[size_t(i)] = SelectedCityName(slots_[i].combo);
  // The dialog closes only when the store took the names; otherwise it stays open with the choices
  // still in the pickers.
  if (StoreWorldTimeCities(this, names)) accept();
}

void CWorldTimeDlg::OnCommand(int id) {
  if (id == 1) return SaveWorldCities();
  CPaintedDialog::OnCommand(id);
}

// Accepting and rejecting both end here, so this one place stops the timer for OK and Cancel
// alike.
void CWorldTimeDlg::done(int result) {
  timer_.Stop();
  CPaintedDialog::done(result);
}

void CWorldTimeDlg::Paint(PaintDc& dc) {
  dc.SetTextColor(DisplayColors().text);
  // The map goes down first, since the markers and the line are drawn over it.
  dc.PatternRectangle(kMapRect, LoadBitmapResource(kWorldMapBitmap));
  for (int i = 0; i < 4; ++i) {
    const WorldCitySlot& slot = slots_[i];
    const SlotLook& look = kSlotLooks[i];
    if (slot.placed)
      dc.Rectangle(
          {slot.markerX, slot.markerY, slot.markerX + kMarkerSize, slot.markerY + kMarkerSize},
          look.color);
    // The colour square is drawn even for a slot without a city; only its marker and time are left
    // out.
    dc.Rectangle(look.legend, look.color);
    if (slot.placed) dc.TextOut(look.textX, look.textY, slot.timeText);
  }
  // The same points serve twice: joined as the line, then one by one, each hatching its one-pixel
  // column from the map's top down to the line.
  QList<QPoint> points;
  points.reserve(kDayNightPoints);
  for (const MapPoint& p : line_) points.append(QPoint(p.x, p.y));
  dc.Polyline(points);
  // The last point, x = 240, lay just off the handheld's screen; here the dialog is wider,
  // and its column is not hatched beside the map.
  for (const MapPoint& p : line_)
    if (p.x < kMapRect.right) dc.SetPixels({p.x, 0, p.x + 1, p.y}, kHatch);
  dc.DescribePicture(kMapRect, QStringLiteral("World map"), MapDescription());
}

QString CWorldTimeDlg::MapDescription() const {
  QString text = QStringLiteral("Night shaded as at ") + FormatClockText(lineMoment_) +
                 QStringLiteral(" UTC.");
  for (int i = 0; i < 4; ++i) {
    // The slots hold no city name, so it is read from the picker again. A slot reads as "Red:
    // London." or "Red: no city."
    const QString city = SelectedCityName(slots_[i].combo);
    text += u' ' + QString::fromUtf16(kSlotLooks[i].colorName) + QStringLiteral(": ") +
            (city.isEmpty() ? QStringLiteral("no city") : city) + u'.';
  }
  return text;
}

}  // namespace quorlith
