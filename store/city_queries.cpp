#include "store/city_queries.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/message.h"
#include "platform/numbers.h"
#include "platform/registry.h"
#include "platform/utf8_text.h"
#include "store/record_values.h"
#include "store/settings_store.h"
#include "store/store_action.h"
#include "store/zone_clock.h"

namespace quorlith {
namespace {

using namespace Qt::StringLiterals;

constexpr QStringView kCities = u"Cities";
constexpr QStringView kTimeZones = u"TimeZones";
constexpr QStringView kCount = u"Count";
constexpr QStringView kKolkataKey = u"Kolkata (Calcutta)";
constexpr QByteArrayView kKolkataKeyUtf8 = "Kolkata (Calcutta)";
constexpr QStringView kKolkataShown = u"Kolkata [Calcutta]";
constexpr QStringView kKolkataDisplay = u"Kolkata [Calcutta] (India)";

QString CityKey(QStringView cityKeyName) {
  return u"Cities\\"_s.append(cityKeyName);
}

// Zone numbers are 32-bit on the handheld, whose long conversion saturates there.
int TextToInt32(QStringView text) {
  return int(std::clamp<long>(TextToLong(text), INT_MIN, INT_MAX));
}

void ReadCoordinates(const KeyValues& city, int& longitudeOut, int& latitudeOut) {
  QString longitude;
  QString latitude;
  city.ReadString(u"Longitude", longitude);
  city.ReadString(u"Latitude", latitude);
  longitudeOut = LongitudeFromText(longitude).value_or(0);
  latitudeOut = LatitudeFromText(latitude).value_or(0);
}

double OffsetFromBias(QStringView biasText) {
  return BiasFromText(biasText).value_or(0.0) * kHoursPerMinute * -1.0;
}

double StandardOffset(const KeyValues& zone) {
  QString biasText;
  zone.ReadString(u"Bias", biasText);
  return OffsetFromBias(biasText);
}

}  // namespace

QString CityKeyName(QStringView shownName) {
  if (shownName == kKolkataShown) return kKolkataKey.toString();
  return shownName.toString();
}

QString CurrentCityShownName() {
  QString shown;
  ReadString(u"CityName", u"CityName", shown);
  return shown;
}

QString CurrentCityKeyName() {
  return CityKeyName(CurrentCityShownName());
}

QString CityDisplayName(QStringView keyName, QStringView country) {
  if (keyName == kKolkataKey) return kKolkataDisplay.toString();
  QString shown;
  shown.reserve(keyName.size() + country.size() + 3);
  return shown.append(keyName).append(u" (").append(country).append(u')');
}

QString CityDisplayName(QByteArrayView keyName, QByteArrayView country) {
  if (keyName == kKolkataKeyUtf8) return kKolkataDisplay.toString();
  QString shown(keyName.size() + country.size() + 3, Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(shown.data());
  const qsizetype open = keyName.size();
  if (WidenAscii(keyName, out) && WidenAscii(country, out + open + 2)) {
    out[open] = u' ';
    out[open + 1] = u'(';
    out[shown.size() - 1] = u')';
    return shown;
  }
  return CityDisplayName(QString::fromUtf8(keyName), QString::fromUtf8(country));
}

QString ShownCityName(QStringView displayName) {
  return ShownCityNameView(displayName).toString();
}

QStringView ShownCityNameView(QStringView displayName) {
  const qsizetype open = displayName.indexOf(u'(');
  if (open < 0) return displayName;
  // The character before "(" is the blank that separates the country.
  return displayName.first(std::max<qsizetype>(open - 1, 0));
}

void SplitCityDisplayName(QStringView displayName, QString& cityOut, QString& countryOut) {
  cityOut = CityKeyName(ShownCityName(displayName));
  const qsizetype open = displayName.indexOf(u'(');
  if (open < 0) {
    countryOut.clear();
    return;
  }
  const QStringView rest = displayName.sliced(open + 1);
  const qsizetype close = rest.indexOf(u')');
  countryOut = (close < 0 ? rest : rest.first(close)).toString();
}

QString FormatZoneText(double offset, QStringView zoneName) {
  // A zero bias computes -0.0, which must not show as "-0.0".
  const QString number = offset == 0.0 ? u"0.0"_s : CFormat("%.1f", offset);
  return (offset > 0.0 ? u"+"_s : QString()).append(number).append(u' ').append(zoneName);
}

ZoneRows& ZoneRowTable() {
  static ZoneRows rows{};
  return rows;
}

QStringList ListCityDisplayNames() {
  const StoreSnapshot snapshot;
  uint32_t count = 0;
  ReadNumber(kCities, kCount, count);
  QStringList names;
  // Room for a usual store; a count read from the store may be anything.
  names.reserve(qsizetype(std::min<uint32_t>(count, 4096)));
  // One statement for the first count cities. A "Count" beyond the keys (a corrupt one,
  // or one lowered below zero that wrapped to four billion) would only list empty rows.
  bool ended = false;
  ForEachSubKeyUtf8(kCities, {u"Country"}, count,
                    [&](QByteArrayView name, std::span<const QByteArrayView> texts) {
                      ended = ended || name.isEmpty();
                      if (!ended) names.append(CityDisplayName(name, texts[0]));
                    });
  return names;
}

QStringList ArrangedCityDisplayNames(RowArrangement arrange) {
  // One listing kept for each order: the city dialogs show the same rows again and again.
  struct Kept {
    Registry::ChangeStamp stamp;
    RowArrangement arrange;
    QStringList rows;
  };
  static std::vector<Kept> kept;
  Registry* registry = ActiveRegistry();
  const StoreSnapshot snapshot;
  // The first read fixes the snapshot that the stamp, and the listing, describe.
  uint32_t count = 0;
  ReadNumber(kCities, kCount, count);
  const std::optional<Registry::ChangeStamp> stamp =
      registry ? registry->CurrentChangeStamp() : std::nullopt;
  // Rows of another state of the store are of no more use.
  std::erase_if(kept, [&](const Kept& k) { return !stamp || k.stamp != *stamp; });
  for (const Kept& k : kept)
    if (k.arrange == arrange) return k.rows;
  QStringList rows = arrange ? arrange(ListCityDisplayNames()) : ListCityDisplayNames();
  if (stamp) kept.push_back({*stamp, arrange, rows});
  return rows;
}

QStringList ListZoneEntries(ZoneRows& rows) {
  const StoreSnapshot snapshot;
  uint32_t count = 0;
  ReadNumber(kTimeZones, kCount, count);
  // One statement for the first count zones, at most the rows the table holds; a count
  // beyond the keys lists the keys there are.
  const QList<SubKeyStrings> zones =
      ReadSubKeyStrings(kTimeZones, {u"Bias", u"Stdname"}, std::min<uint32_t>(count, rows.size()));
  QStringList entries;
  entries.reserve(zones.size());
  for (qsizetype i = 0; i < zones.size(); ++i) {
    rows[size_t(i)] = TextToInt32(zones[i].name);
    entries.append(FormatZoneText(OffsetFromBias(zones[i].texts[0]), zones[i].texts[1]));
  }
  return entries;
}

double GetCityLocation(QStringView cityKeyName, int& longitudeOut, int& latitudeOut,
                       double& offsetOut) {
  const StoreSnapshot snapshot;
  const KeyValues city(CityKey(cityKeyName));
  ReadCoordinates(city, longitudeOut, latitudeOut);
  int zone = 0;
  city.ReadNumber(u"Timezone", zone);
  offsetOut = GetZoneOffset(zone);
  return offsetOut;
}

void GetCityCoordinates(QStringView cityKeyName, int& longitudeOut, int& latitudeOut) {
  ReadCoordinates(KeyValues(CityKey(cityKeyName)), longitudeOut, latitudeOut);
}

void GetCityDetails(QStringView cityKeyName, int& longitudeOut, int& latitudeOut,
                    QString& zoneTextOut, QString& airportOut, QString& countryOut) {
  const StoreSnapshot snapshot;
  const KeyValues city(CityKey(cityKeyName));
  ReadCoordinates(city, longitudeOut, latitudeOut);
  countryOut.clear();
  airportOut.clear();
  city.ReadString(u"Country", countryOut);
  city.ReadString(u"Airportcode", airportOut);
  int zone = 0;
  city.ReadNumber(u"Timezone", zone);

  const KeyValues zoneValues(ZoneKey(zone));
  double offset = StandardOffset(zoneValues);
  QString zoneName;
  if (GetZoneDstFlag(zone) == 1) {
    offset = offset + 1.0;
    zoneValues.ReadString(u"DayName", zoneName);
  } else {
    zoneValues.ReadString(u"StdName", zoneName);
  }
  zoneTextOut = FormatZoneText(offset, zoneName);
}

int StoreCity(const NewCity& city) {
  const QString key = CityKey(city.name);
  // "Count" is read and raised in the same transaction as the key it counts: a kill or
  // a second instance can neither leave a key unlisted nor lose an increment.
  StoreAction action;
  const int r = CreateKey(key);
  if (r == 1) return 1;
  // Without its key the values cannot land, and a raised "Count" would list a city
  // that is not there.
  if (r == 2) return 2;
  WriteString(key, u"Longitude", city.longitudeText);
  WriteString(key, u"Latitude", city.latitudeText);
  WriteString(key, u"Airportcode", city.airportCode);
  WriteString(key, u"Code", city.countryCode);
  WriteString(key, u"Areacode", city.areaCode);
  WriteString(key, u"Country", city.country);
  WriteNumber(key, u"Timezone", uint32_t(city.zoneNumber));
  uint32_t count = 0;
  ReadNumber(kCities, kCount, count);
  WriteNumber(kCities, kCount, count + 1);
  return action.Commit() ? 0 : 2;
}

void TellCityExists(QObject* ownerWindow) {
  ShowMessage(ownerWindow, u"City Name already exists, please choose a different name."_s);
}

int AddCity(QStringView cityName, QStringView country, QStringView airportCode,
            QStringView countryCode, QStringView areaCode, QStringView longitudeText,
            QStringView latitudeText, int zoneNumber, QObject* ownerWindow) {
  int r = 2;
  const NewCity city{cityName, country,       airportCode,  countryCode,
                     areaCode, longitudeText, latitudeText, zoneNumber};
  if (!StoreAsOneAction(ownerWindow, [&] { r = StoreCity(city); })) return r == 1 ? 1 : 2;
  // Told once the store's lock is given back, so no other instance waits on the box.
  if (r == 1) TellCityExists(ownerWindow);
  return r;
}

bool RepairCityCount() {
  StoreAction action;
  if (!KeyExists(kCities)) return false;
  const uint32_t keys = CountSubKeys(kCities);
  if (QueryNumber(kCities, kCount) == keys) return false;
  return WriteNumber(kCities, kCount, keys) && action.Commit();
}

bool DeleteCity(QObject* ownerWindow, QStringView cityKeyName) {
  const QString key = CityKey(cityKeyName);
  bool found = false;
  const bool stored = StoreAsOneAction(ownerWindow, [&] {
    // No city has an empty name: "Cities\" alone names the whole family, which a list's
    // padding row (a "Count" above the keys) must not delete.
    found = !cityKeyName.isEmpty() && KeyExists(key);
    if (!found) return;
    DeleteKey(key);
    uint32_t count = 0;
    ReadNumber(kCities, kCount, count);
    // A count that is already 0 is wrong; wrapping it to four billion would be worse.
    if (count > 0) WriteNumber(kCities, kCount, count - 1);
  });
  if (stored && !found) ShowMessage(ownerWindow, u"City is not found in database"_s);
  return stored;
}

}  // namespace quorlith
