#include "bench/ratio_pairs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QtGlobal>

namespace quorlith::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Microseconds of one run, averaged over a batch. Without a set-up step the batch is
// timed as one block, so the clock's own cost stays out of short operations.
double Sample(const Side& side, int batch, int warmup = 0) {
  for (int i = 0; i < warmup; ++i) {
    if (side.prepare) side.prepare();
    side.run();
  }
  Clock::duration total{};
  if (!side.prepare) {
    const auto start = Clock::now();
    for (int i = 0; i < batch; ++i) side.run();
    total = Clock::now() - start;
  } else {
    for (int i = 0; i < batch; ++i) {
      side.prepare();
      const auto start = Clock::now();
      side.run();
      total += Clock::now() - start;
    }
  }
  return std::chrono::duration<double, std::micro>(total).count() / batch;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

PairResult Measure(const Pair& pair) {
  // One untimed round first: caches warm, statements prepared, fonts loaded.
  Sample(pair.ours, 1);
  Sample(pair.floor, 1);
  std::vector<double> ours;
  std::vector<double> floor;
  // Fewer samples for a run under a profiler.
  const int samples = std::min(
      pair.samples, qEnvironmentVariableIntValue("QUORLITH_RATIO_SAMPLES") ?: pair.samples);
  for (int s = 0; s < samples; ++s) {
    // Alternating which side goes first keeps a drift in the machine's load from
    // favouring either.
    if (s % 2) {
      ours.push_back(Sample(pair.ours, pair.batch, pair.warmup));
      floor.push_back(Sample(pair.floor, pair.batch, pair.warmup));
    } else {
      floor.push_back(Sample(pair.floor, pair.batch, pair.warmup));
      ours.push_back(Sample(pair.ours, pair.batch, pair.warmup));
    }
  }
  return {Median(ours), Median(floor)};
}

void PrintRatio(const std::string& name, const PairResult& result) {
  const double ratio = result.floorUs > 0 ? result.oursUs / result.floorUs : 0;
  std::printf("ratio %s %.2f %.2f %.2f\n", name.c_str(), result.oursUs, result.floorUs, ratio);
  std::fflush(stdout);
}

}  // namespace quorlith::bench
