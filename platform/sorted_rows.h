#pragma once
// The sorted style of list boxes and combo boxes. A sorted control keeps its rows in
// case-insensitive ordinal order of their text as rows are added, never in a
// locale's order, so every machine sorts alike; an unsorted one appends.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>

#include "platform/row_order.h"

class QComboBox;
class QListWidget;
class QWidget;

namespace quorlith {

class ListBox;

// Set by the dialog that owns the control, before any row is added.
void SetSortedStyle(QWidget* control, bool sorted);
bool HasSortedStyle(const QWidget* control);

// Adds a row as the control's style says; returns its index. Among equal texts the
// new row goes last.
int AddRow(QComboBox* combo, const QString& text);
int AddRow(QListWidget* list, const QString& text);
int AddRow(ListBox* list, const QString& text);
// Gives an empty combo these rows, already in the order it shows them, as one list
// model: no item is made per row, and combos given the same list share its text until
// one of them changes. Selects the first row, as a combo does that gets its rows.
void SetRows(QComboBox* combo, const QStringList& rows);
// A combo whose rows are a string list model from the start, so that SetRows need not
// replace its model (which an editable combo's completer makes slow).
QComboBox* NewListCombo(QWidget* parent);
// Adds the rows as AddRow would one by one; into an empty control in one insertion.
void AddRows(QComboBox* combo, const QStringList& texts);
void AddRows(ListBox* list, const QStringList& texts);
// AddRows into each combo, the texts sorted once for all the empty sorted ones.
void AddRowsToEach(std::span<QComboBox* const> combos, QStringList texts);

// Every row's text, in the order shown; without a copy per row for a string list model.
QStringList RowTexts(const QComboBox* combo);

}  // namespace quorlith
