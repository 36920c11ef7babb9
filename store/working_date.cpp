/*
 * Keeps the date as three separate numbers, each written by WriteNumber in its own transaction.
 */
#include "store/working_date.h"

#include "store/settings_store.h"

namespace quorlith {

void StoreWorkingDate(const SystemTime& date) {
  WriteNumber(u"CurrentDate", u"Day", date.wDay);
  WriteNumber(u"CurrentDate", u"Month", date.wMonth);
  WriteNumber(u"CurrentDate", u"Year", date.wYear);
}

}  // namespace quorlith
