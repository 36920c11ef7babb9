#pragma once
// A list box of one-line rows held as one string list: no item object per row, so that
// thousands of rows cost a list's copy, not an allocation, a variant and a signal each.
// One row is selectable at a time, and rows are never edited in place.

#include <QListView>
#include <QStringList>

class QStringListModel;

namespace quorlith {

class ListBox : public QListView {
  Q_OBJECT

 public:
  explicit ListBox(QWidget* parent = nullptr);

  int count() const;
  QString text(int row) const;
  // Every row, in the order shown; the list itself, not a copy per row.
  QStringList rows() const;
  // Replaces every row; no row is current or selected afterwards.
  void setRows(const QStringList& rows);
  void insertRow(int row, const QString& text);
  void clear();

  // The current row, which the arrow keys move (-1 for none); setting it selects it.
  int currentRow() const;
  void setCurrentRow(int row);
  // The first selected row, -1 for none.
  int selectedRow() const;

 private:
  QStringListModel* rows_;
};

}  // namespace quorlith
