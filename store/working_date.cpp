/*
 * Stores a date as three numbers under one key; ChangeWorkingDate wraps those writes in one store
 * action, so they land together or not at all.
 */
#include "store/working_date.h"

#include "store/settings_store.h"
#include "store/store_action.h"

namespace quorlith {

void StoreWorkingDate(const SystemTime& date) {
  WriteNumber(u"CurrentDate", u"Day", date.wDay);
  WriteNumber(u"CurrentDate", u"Month", date.wMonth);
  WriteNumber(u"CurrentDate", u"Year", date.wYear);
}

bool ChangeWorkingDate(QObject* owner, const SystemTime& date) {
  return StoreAsOneAction(owner, [&] { StoreWorkingDate(date); });
}

}  // namespace quorlith
