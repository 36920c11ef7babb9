#include "app/bootstrap.h"

#include "platform/clock.h"
#include "platform/home.h"
#include "store/seed_import.h"
#include "store/settings_store.h"
#include "store/working_date.h"

using namespace Qt::StringLiterals;

namespace quorlith {

std::unique_ptr<Registry> OpenStore(QString* message) {
  QString why;
  std::unique_ptr<Registry> registry = Registry::Open(StoreFilePath(), &why);
  if (!registry && message)
    *message =
        u"Quorlith cannot open its data file\n%1\n\n%2\n\nThe file has been left as it "
        u"is."_s.arg(StoreFilePath(), why);
  return registry;
}

bool RunStoreStartup() {
  for (SeedFamily family : {SeedFamily::Phone, SeedFamily::Cities, SeedFamily::Zones})
    if (!ReplaceFamilyFromSeed(family)) return false;
  WriteWorkingDate();
  return true;
}

void WriteWorkingDate() {
  StoreWorkingDate(ActiveClock().LocalTime());
}

}  // namespace quorlith
