#pragma once
// Importing the three seed files from "\windows" into the store. Each line is one
// record; a successful import deletes its file, so it is read once.

#include <QString>

namespace quorlith {

enum class SeedFamily { Phone, Cities, Zones };

inline constexpr char16_t kSeedMessage[] =
    u"Not Enough Memory!  Please Free some memory space and then reinstall Quorlith";

// Each returns false only when a store write failed (the message has been shown and
// the file stays for the next start); a missing file is not a failure.
bool ImportPhoneFile();
bool ImportCitiesFile();
bool ImportZonesFile();

// The start-up step for one family: when its seed file can be opened, the old family
// key is deleted and the file imported, as one transaction, so a crash leaves either
// the old family or the whole new one. False when the start-up must end.
bool ReplaceFamilyFromSeed(SeedFamily family);

QString SeedFilePath(SeedFamily family);

}  // namespace quorlith
