/*
 * Reads and writes the four slot names, each stored under one word used as both key and value, and
 * chooses a default when the name read is empty. The slot indexes the tables unchecked, so it must
 * be 0 to 3.
 */
#include "tools/world_time_cities.h"

#include "store/city_queries.h"
#include "store/settings_store.h"
#include "store/store_action.h"

namespace quorlith {
namespace {

constexpr const char16_t* kStoreNames[kWorldTimeSlots] = {u"City1", u"City2", u"City3", u"City4"};
// Slot 0 has no fixed default: WorldTimeCityName answers it with the current location and does not
// read the null entry.
constexpr const char16_t* kWellKnown[kWorldTimeSlots] = {nullptr, u"London", u"New York, NY",
                                                         u"Tokyo"};

}  // namespace

QString WorldTimeCityName(int slot) {
  const QStringView storeName = kStoreNames[slot];
  QString name;
  ReadString(storeName, storeName, name);
  if (!name.isEmpty()) return name;
  return slot == 0 ? CurrentCityShownName() : QString::fromUtf16(kWellKnown[slot]);
}

bool StoreWorldTimeCities(QObject* owner, const std::array<QString, kWorldTimeSlots>& names) {
  return StoreAsOneAction(owner, [&] {
    for (int slot = 0; slot < kWorldTimeSlots; ++slot)
      WriteString(kStoreNames[slot], kStoreNames[slot], names[size_t(slot)]);
  });
}

}  // namespace quorlith
