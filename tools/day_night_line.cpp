/*
 * Traces the border between day and night across the map as one point per column step. The first
 * columns are sampled from top to bottom until the daylight state changes; a column without a
 * change keeps y = 0. FillDayNightGaps then replaces those zeros from neighbouring points, so it
 * must run after the search.
 */
#include "tools/day_night_line.h"

#include <algorithm>
#include <cmath>

#include "tools/world_clock.h"

namespace quorlith {
namespace {

constexpr int kColumnStep = 4;
constexpr int kEasternHalfX = 120;  // columns from here on start one row higher
constexpr int kWesternFirstRow = 20;
constexpr int kEasternFirstRow = 19;
// Filled points stay inside the map's one-pixel frame (rows 0 and 119).
constexpr int kTopInnerRow = 1;
constexpr int kBottomInnerRow = 118;

constexpr int kMinutesPerDay = 24 * 60;

int ClockMinute(int hour12, int minute, int pm) {
  // The remainder turns hour 12 into 0: 12:30 am gives 30, 12:30 pm gives 750.
  return (hour12 % 12 + (pm ? 12 : 0)) * 60 + minute;
}

// Returns the first row whose state differs from that of the column's top sample. Sampling starts
// at row 19 or 20, so 0 can stand for "no crossing" without clashing with a real row.
int ColumnCrossing(int x, const SystemTime& utc) {
  const double longitude = LongitudeFromMapX(x);
  const double zone = NominalZone(longitude);
  SystemTime now = utc;
  ApplyZoneOffset(now, zone);
  // Every sample of the column asks the sun engine about the same date and zone: its
  // position is taken once, and only sunrise and sunset are wanted.
  const SunTransit transit = ComputeSunTransit(longitude, zone, now);
  bool stateSet = false;
  Daylight state = Daylight::Day;
  for (int y = FirstSampleRow(x); y <= kLastSampleRow; ++y) {
    const SunEvents events = ComputeSunriseSunset(transit, LatitudeFromMapY(y));
    const Daylight daylight = ClassifyDaylight(now, events);
    if (!stateSet) {
      state = daylight;
      stateSet = true;
    }
    if (daylight != state) return y;
  }
  return 0;
}

int Clamped(int y) {
  return std::clamp(y, kTopInnerRow, kBottomInnerRow);
}

int Sign(int v) {
  return (v > 0) - (v < 0);
}

}  // namespace

Daylight ClassifyDaylight(const SystemTime& now, const SunEvents& events) {
  if (events.sunriseState == SunEventState::SunNeverSets) return Daylight::Day;
  if (events.sunriseState == SunEventState::SunNeverRises) return Daylight::Night;
  const int minute = now.wHour * 60 + now.wMinute;
  const int sunrise = ClockMinute(events.sunriseHour, events.sunriseMinute, events.sunrisePm) +
                      kMinutesPerDay * events.sunriseDay;
  const int sunset = ClockMinute(events.sunsetHour, events.sunsetMinute, events.sunsetPm) +
                     kMinutesPerDay * events.sunsetDay;
  // The span of the day before and of the day after may reach into this one.
  for (int day = -1; day <= 1; ++day) {
    // With sunrise at 20:00 (1200) and sunset at 4:00 the next day (1680), 2:00 is minute 120. It
    // misses the unshifted span but lies in the one moved back a day, -240 to 240, and so counts
    // as day.
    const int shift = kMinutesPerDay * day;
    if (minute >= sunrise + shift && minute < sunset + shift) return Daylight::Day;
  }
  return Daylight::Night;
}

double NominalZone(double longitude) {
  // Zones are 15 degrees wide and centred on multiples of 15: -7.5 up to but not including 7.5
  // gives 0, and 7.5 gives 1.
  return std::floor((longitude - 7.5) * 0.06666666666666667) + 1;
}

int FirstSampleRow(int x) {
  return x < kEasternHalfX ? kWesternFirstRow : kEasternFirstRow;
}

DayNightLine FindDayNightCrossings(const SystemTime& utc) {
  DayNightLine line;
  for (int i = 0; i < kDayNightPoints; ++i) line[i] = {kColumnStep * (i + 1), 0};
  for (int i = 0; i < kDayNightSampledPoints; ++i) line[i].y = ColumnCrossing(line[i].x, utc);
  return line;
}

void FillDayNightGaps(DayNightLine& line) {
  const auto found = std::find_if(line.begin(), line.end(), [](const MapPoint& p) { return p.y; });
  // With no crossing in any column there is nothing to fill from, and the line stays all zeros.
  if (found == line.end()) return;
  for (auto p = line.begin(); p != found; ++p) p->y = found->y;

  // Starting after the first found point ensures that line[b - 1] exists and is not 0.
  int b = int(found - line.begin()) + 1;
  while (b < kDayNightPoints) {
    if (line[b].y != 0) {
      ++b;
      continue;
    }
    int e = b;
    while (e < kDayNightPoints && line[e].y == 0) ++e;
    const int before = line[b - 1].y;
    if (e == kDayNightPoints) {
      // A gap running to the end carries on in the last direction, one row per point, or stays
      // level if the last two points were level or only one exists.
      const int step = b >= 2 ? Sign(before - line[b - 2].y) : 0;
      for (int k = b; k < e; ++k) line[k].y = Clamped(line[k - 1].y + step);
      return;
    }
    bool rising;
    if (b >= 2) {
      rising = line[b - 2].y > before;
    } else {
      // With a single point before the gap there is no direction to follow, so the line heads for
      // the nearer end of the sampled rows.
      rising = before - FirstSampleRow(line[0].x) < kLastSampleRow - before;
    }
    const int middle = b + (e - b) / 2;
    const int first = rising ? -1 : 1;
    // The gap becomes a bump that turns at its middle: four points after row 40, when rising, get
    // 39, 38, 39 and 40. The point after the gap is not consulted, so a jump may remain there.
    for (int k = b; k < e; ++k) line[k].y = Clamped(line[k - 1].y + (k < middle ? first : -first));
    b = e + 1;
  }
}

DayNightLine ComputeDayNightLine(const SystemTime& utc) {
  DayNightLine line = FindDayNightCrossings(utc);
  FillDayNightGaps(line);
  return line;
}

}  // namespace quorlith
