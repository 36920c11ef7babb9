#include "platform/uniform_rows.h"

#include <QFontMetricsF>
#include <QListView>
#include <QStyledItemDelegate>
#include <algorithm>
#include <array>
#include <vector>

namespace quorlith {
namespace {

// Below the combining marks: letters whose advances add up, apart from kerning.
constexpr char16_t kFirstShaped = 0x0300;
// Kerning, which the estimate leaves out, changes a row by far less than this.
constexpr qreal kKerningShare = 0.05;
constexpr size_t kMostMeasured = 64;

class UniformRowDelegate : public QStyledItemDelegate {
 public:
  UniformRowDelegate(QSize size, QObject* parent) : QStyledItemDelegate(parent), size_(size) {}
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return size_; }

 private:
  QSize size_;
};

}  // namespace

int WidestRow(const QStringList& rows, const QFontMetricsF& metrics) {
  std::array<qreal, kFirstShaped> advance;
  advance.fill(-1);
  struct Estimate {
    qreal width;
    int row;
    bool exact;
  };
  std::vector<Estimate> estimates;
  estimates.reserve(size_t(rows.size()));
  for (int r = 0; r < int(rows.size()); ++r) {
    const QString& text = rows[r];
    qreal width = 0;
    bool simple = true;
    for (QChar c : text) {
      const char16_t u = c.unicode();
      if (u >= kFirstShaped) {
        simple = false;
        break;
      }
      if (advance[u] < 0) advance[u] = metrics.horizontalAdvance(c);
      width += advance[u];
    }
    if (!simple) width = metrics.horizontalAdvance(text);
    estimates.push_back({width, r, !simple});
  }
  if (estimates.empty()) return -1;
  // The rows estimated near the widest, widest first, are measured whole.
  const size_t near = std::min(kMostMeasured, estimates.size());
  std::partial_sort(estimates.begin(), estimates.begin() + near, estimates.end(),
                    [](const Estimate& a, const Estimate& b) { return a.width > b.width; });
  const qreal reach = estimates.front().width * (1 - kKerningShare);
  int widest = estimates.front().row;
  qreal widestWidth = -1;
  for (size_t i = 0; i < near && estimates[i].width >= reach; ++i) {
    const Estimate& e = estimates[i];
    const qreal width = e.exact ? e.width : metrics.horizontalAdvance(rows[e.row]);
    if (width > widestWidth) {
      widestWidth = width;
      widest = e.row;
    }
  }
  return widest;
}

void UseUniformRows(QListView* list, const QStringList& rows) {
  // The city lists are given the same kept rows at every opening; the rows held here
  // keep their data, so an equal pointer is the same rows.
  struct Found {
    QStringList rows;
    QString font;
    int widest = -1;
  };
  static Found last;
  const QString font = list->font().key();
  if (last.rows.constData() != rows.constData() || last.rows.size() != rows.size() ||
      last.font != font)
    last = {rows, font, WidestRow(rows, QFontMetricsF(list->font()))};
  const int widest = last.widest;
  if (widest < 0) return;
  const QAbstractItemModel* model = list->model();
  const int width = list->sizeHintForIndex(model->index(widest, 0)).width();
  const int height = list->sizeHintForIndex(model->index(0, 0)).height();
  list->setItemDelegate(new UniformRowDelegate(QSize(width, height), list));
  list->setUniformItemSizes(true);
}

}  // namespace quorlith
