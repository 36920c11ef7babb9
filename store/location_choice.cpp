#include "store/location_choice.h"

#include "platform/find_row.h"
#include "platform/message.h"
#include "store/city_queries.h"
#include "store/settings_store.h"
#include "store/store_action.h"

using namespace Qt::StringLiterals;

namespace quorlith {

int FindCityRow(const QStringList& rows, QStringView name) {
  if (name.isEmpty()) return -1;
  // A bare prefix search would pick "Birmingham, AL" for "Birmingham" when that row
  // comes first, and OK would then move the user without being asked.
  const qsizetype count = rows.size();
  const qsizetype n = name.size();
  for (qsizetype k = 1; k <= count; ++k) {
    const qsizetype row = k % count;
    // Nearly every row is told apart by where its "(" is, before any comparison: a
    // shown name of n characters ends one blank before it.
    const QString& text = rows[row];
    const bool bare = text.size() == n;
    if (!bare && (text.size() <= n + 1 || text[n + 1] != u'(')) continue;
    if (ShownCityNameView(text).compare(name, Qt::CaseInsensitive) == 0) return int(row);
  }
  return FindStringRow(rows, name);
}

bool ChooseLocation(QObject* owner, QStringView rowText) {
  return StoreAsOneAction(owner,
                          [&] { WriteString(u"CityName", u"CityName", ShownCityName(rowText)); });
}

DeleteOutcome DeleteLocation(QObject* owner, QStringView rowText) {
  const QString current = CurrentCityShownName();
  const QString shown = ShownCityName(rowText);
  if (shown == current) {
    ShowAppMessage(owner, u"Sorry, This is your current location, it can't be deleted"_s);
    return DeleteOutcome::KeepOpen;
  }
  return DeleteCity(owner, CityKeyName(shown)) ? DeleteOutcome::Close : DeleteOutcome::KeepOpen;
}

}  // namespace quorlith
