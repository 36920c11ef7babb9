// Cost of the sun engine alone and of the grid the World Time map walks when it draws
// its day and night line once per opening.
#include <benchmark/benchmark.h>

#include <cmath>

#include "astro/sun_engine.h"

namespace {

using quorlith::ComputeSunEvents;
using quorlith::SunEvents;
using quorlith::SystemTime;

SystemTime Date(int year, int month, int day) {
  SystemTime t;
  t.wYear = static_cast<uint16_t>(year);
  t.wMonth = static_cast<uint16_t>(month);
  t.wDay = static_cast<uint16_t>(day);
  return t;
}

void BM_ComputeSunEvents(benchmark::State& state) {
  const SystemTime date = Date(2001, 12, 21);
  double longitude = -122.33;
  for (auto _ : state) {
    benchmark::DoNotOptimize(longitude);
    SunEvents e = ComputeSunEvents(longitude, 47.61, -8, date, 6.0, 6.0);
    benchmark::DoNotOptimize(e);
  }
}
BENCHMARK(BM_ComputeSunEvents);

// 57 columns 4 pixels apart on a 240-pixel map of 360 degrees, and 71 rows of 1.5
// degrees, each column in the 15-degree zone of its longitude.
void BM_WorldTimeGrid(benchmark::State& state) {
  const SystemTime date = Date(2026, 6, 21);
  for (auto _ : state) {
    int sum = 0;
    for (int x = 4; x <= 228; x += 4) {
      const double longitude = x * 1.5 - 180.0;
      const double zone = std::floor((longitude - 7.5) * 0.06666666666666667) + 1;
      for (int y = 19; y <= 89; ++y) {
        const SunEvents e = ComputeSunEvents(longitude, 90.0 - y * 1.5, zone, date, 15.0, 15.0);
        sum += e.sunriseMinute + e.sunsetMinute;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 57 * 71);
}
BENCHMARK(BM_WorldTimeGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
