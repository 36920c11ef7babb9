#pragma once
// Finding a city, a currency or a unit from what someone typed on the command line: the
// text as a picker shows it or the store's key, without regard to case and with accents
// optional ("tromso" finds "Tromsø (Norway)").

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace quorlith {

// Text as it is compared: case-folded, accents and other marks taken off, and the
// letters that carry their stroke or ligature in themselves (ø, æ, ł, ...) spelt in
// plain Latin letters.
QString LookupFold(QStringView text);

// One row of a picker: its text and what it stands for.
struct LookupRow {
  QString shown;  // "Tromsø (Norway)"
  QString key;    // "Tromsø"
  friend bool operator==(const LookupRow&, const LookupRow&) = default;
};

// The rows a typed text names. A row whose shown text or key equals the text wins; else
// the rows whose shown text or key begin with it; else none. More than one row found
// is ambiguous: the caller lists them.
QList<LookupRow> FindRows(const QList<LookupRow>& rows, QStringView typed);

// Rows whose shown text contains the text, those beginning with it first, each group
// in the rows' order. Every row for an empty text.
QList<LookupRow> RowsContaining(const QList<LookupRow>& rows, QStringView text);

// The cities of the store as the pickers show them, in their sorted order.
QList<LookupRow> CityRows();

}  // namespace quorlith
