#pragma once
// What the window benchmarks share: a store of many cities, and a reporter that prints
// how our runs compare with their bare Qt twins after the runs.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/registry.h"

namespace quorlith::bench {

// A <home> and store of their own, made the active ones while it lives, holding that
// many cities "City 0", "City 1", ... (country "Country", 50 zones), written in one
// transaction, with "City 500" the current city.
class CityStore {
 public:
  explicit CityStore(int cities);
  ~CityStore();
  // False, after saying why on standard error, when the store could not be opened.
  bool Opened() const { return registry_ != nullptr; }

 private:
  QTemporaryDir home_;
  std::unique_ptr<Registry> registry_;
};

// Keeps each run's time per iteration so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  // "what: 1.23 x the bare twin" for the two runs by name; nothing if either is missing.
  void PrintRatio(const char* what, const std::string& ours, const std::string& bare) const;

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace quorlith::bench
