#pragma once
// What the rows of ratio_bench share: the folder of the run, the shipped store that the
// windows and point reads use, the pairs collected so far, and the name filter.

#include <QRegularExpression>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_pairs.h"

namespace quorlith {
class Registry;
}

namespace quorlith::bench {

class RatioContext {
 public:
  // The filter is a regular expression that a wanted name contains a match of.
  RatioContext(QString root, const QString& only) : root_(std::move(root)), only_(only) {}

  bool Wanted(const std::string& name) const {
    return only_.match(QString::fromStdString(name)).hasMatch();
  }
  // A folder of its own below the run's folder.
  QString Home(const char* name) const;

  // Imports the shipped seed files into a store of its own and makes it the active one.
  bool OpenShippedStore();
  const QString& ShippedHome() const { return shippedHome_; }
  // Makes the shipped store the active one again, as every row leaves it.
  void UseShipped() const;

  void Add(Pair pair) {
    if (Wanted(pair.name)) pairs_.push_back(std::move(pair));
  }
  // Something the pairs need while they run.
  template <typename T>
  T* Keep(std::shared_ptr<T> thing) {
    kept_.push_back(thing);
    return thing.get();
  }
  void MeasureAll();

 private:
  QString root_;
  QRegularExpression only_;
  QString shippedHome_;
  std::shared_ptr<Registry> shipped_;
  std::vector<Pair> pairs_;
  std::vector<std::shared_ptr<void>> kept_;
};

// Rows of the windows: the main window, each dialog and the two kinds of start.
void AddWindowPairs(RatioContext& context);
void AddStartPairs(RatioContext& context);
// Rows of the store: point reads, a durable write, listing, seed imports.
void AddStorePairs(RatioContext& context);
void AddImportPairs(RatioContext& context);
// "rss" lines: the peak memory of seed imports, each in a child process of its own.
void PrintImportPeaks(RatioContext& context);

// The child's side of PrintImportPeaks; returns its exit status.
int RunChildStep(const char* step, const char* home);
inline constexpr char kChildStep[] = "QUORLITH_RATIO_CHILD";
inline constexpr char kChildHome[] = "QUORLITH_RATIO_HOME";

}  // namespace quorlith::bench
