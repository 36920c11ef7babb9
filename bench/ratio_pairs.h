#pragma once
// Measuring a path of the program against its floor side by side: the two run in turns,
// sample after sample, so that whatever else the machine is doing weighs on both alike,
// and each is reported as the median time of one operation.

#include <functional>
#include <string>

namespace quorlith::bench {

struct Side {
  std::function<void()> run;
  // Untimed, before every run (fresh files, a store put back); may be empty.
  std::function<void()> prepare;
};

struct Pair {
  std::string name;
  Side ours;
  Side floor;
  int samples = 21;
  int batch = 1;  // runs per sample; a sample's time is divided by it
  // Untimed runs before each sample, where the first run after the other side's pays
  // for what that side left behind (caches, the store file's journal).
  int warmup = 0;
};

struct PairResult {
  double oursUs = 0;
  double floorUs = 0;
};

PairResult Measure(const Pair& pair);

// "ratio NAME OURS_US FLOOR_US RATIO" on stdout.
void PrintRatio(const std::string& name, const PairResult& result);

}  // namespace quorlith::bench
