#pragma once
// The line between day and night on World Time's map: 60 points, point i at
// x = 4 (i + 1). Each of the columns x = 4..228 is sampled from its start row (20 west
// of x = 120, 19 from there on) down to row 89, asking the sun engine whether each
// sample is in day or in night at the column's nominal zone time; the first row whose
// answer differs from the first sample's is the column's crossing. Columns without a
// crossing, and the last three points, which are never sampled, are filled from their
// neighbours.

#include <array>

#include "astro/sun_engine.h"
#include "platform/clock.h"

namespace quorlith {

inline constexpr int kDayNightPoints = 60;
inline constexpr int kDayNightSampledPoints = 57;  // x = 4 .. 228

struct MapPoint {
  int x = 0;
  int y = 0;  // 0: no crossing found (real crossings lie on rows 20..89)

  friend bool operator==(const MapPoint&, const MapPoint&) = default;
};
using DayNightLine = std::array<MapPoint, kDayNightPoints>;

enum class Daylight { Day = 1, Night = 2 };

// Whether a local time falls between sunrise and sunset of the events computed for its
// date and zone, compared to the minute on the clock: from sunrise (inclusive) to
// sunset (exclusive) is day. A sunrise or sunset that falls on the day before or after
// counts on that day, so a daylight span across midnight stays one span. Where the sun
// never sets it is day, where it never rises night.
Daylight ClassifyDaylight(const SystemTime& now, const SunEvents& events);

// The 15-degree zone centred on the multiple of 15 degrees nearest a longitude, in
// hours east of UTC.
double NominalZone(double longitude);

// The first and last sampled row of a column.
int FirstSampleRow(int x);
inline constexpr int kLastSampleRow = 89;

// Step 1 and 2: the points with the crossing of every sampled column at the UTC
// moment, y = 0 where a column has none; the last three points keep y = 0.
DayNightLine FindDayNightCrossings(const SystemTime& utc);

// Step 3: gives every point with y = 0 a y from its neighbours. A leading run takes the
// first crossing's y. A later run with a crossing after it is a bump: from the point
// before it, it moves one pixel a point the way the line went over the two points before
// the run (up when it rose, else down) and turns back at its middle; with only one point
// before it, it sets off towards the nearer end of the sampled rows. A run at the right
// end carries on the slope of the two points before it (up, down or level) without
// turning. Filled points stay on the map's inner rows (1..118). Without any crossing
// nothing is filled.
void FillDayNightGaps(DayNightLine& line);

// Both steps: the line World Time draws for that UTC moment.
DayNightLine ComputeDayNightLine(const SystemTime& utc);

}  // namespace quorlith
