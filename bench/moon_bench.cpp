#include <benchmark/benchmark.h>

#include "astro/moon_engine.h"

namespace {

// One dialog repaint's worth of work.
void BM_BuildMoonReport(benchmark::State& state) {
  int day = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(quorlith::BuildMoonReport(2001, 1, day, 12, 0, 0));
    day = day % 28 + 1;
  }
}
BENCHMARK(BM_BuildMoonReport);

}  // namespace
