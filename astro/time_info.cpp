#include "astro/time_info.h"

#include <cstdint>

#include "astro/sun_engine.h"
#include "astro/time_info_format.h"
#include "platform/numbers.h"
#include "platform/variant_time.h"
#include "store/city_queries.h"
#include "store/settings_store.h"

namespace quorlith {

const std::array<const char16_t*, kTimeInfoRows> TimeInfoLabels = {
    u"Location", u"Date", u"Dawn", u"Sunrise", u"Sunset", u"Dusk", u"Day Length"};

SystemTime ReadWorkingDate() {
  uint32_t day = 0;
  uint32_t month = 0;
  uint32_t year = 0;
  const KeyValues stored(u"CurrentDate");
  stored.ReadNumber(u"Day", day);
  stored.ReadNumber(u"Month", month);
  stored.ReadNumber(u"Year", year);
  SystemTime date;
  date.wDay = static_cast<uint16_t>(day);
  date.wMonth = static_cast<uint16_t>(month);
  date.wYear = static_cast<uint16_t>(year);
  return date;
}

namespace {

// The events of the working date on the place's own clock. A zone kept a day away from
// its longitude's sun (Samoa and Tonga keep UTC+13 at 172 to 175 degrees west) puts the
// transit of the date the engine is given on the next or the previous local day; the
// working date's own events are then the engine's of the day before or after, read a
// day earlier or later on the clock.
SunEvents ComputeWorkingDateEvents(double longitude, double latitude, double offset,
                                   const SystemTime& date, double dawnAngle, double duskAngle) {
  const double noon = ComputeSunTransit(longitude, offset, date).noon;
  const int days = noon >= 24.0 ? -1 : (noon < 0.0 ? 1 : 0);
  double variant = 0.0;
  SystemTime neighbour;
  if (days != 0 && SystemTimeToVariantTime(date, &variant) &&
      VariantTimeToSystemTime(variant + days, &neighbour))
    return ComputeSunEvents(longitude, latitude, offset + 24.0 * days, neighbour, dawnAngle,
                            duskAngle);
  return ComputeSunEvents(longitude, latitude, offset, date, dawnAngle, duskAngle);
}

}  // namespace

TwilightAngles ReadActiveTwilightAngles() {
  QString dawnText;
  QString duskText;
  ReadString(u"DawnAngle", u"DawnAngle", dawnText);
  ReadString(u"DuskAngle", u"DuskAngle", duskText);
  return {AngleDegrees(dawnText), AngleDegrees(duskText)};
}

double AngleDegrees(QStringView tenths) {
  return TextToLong(tenths) * 0.1;
}

TimeInfoValues ComputeTimeInfo(const QString& cityKeyName, const SystemTime& date,
                               TwilightAngles angles) {
  int longitude = 0;
  int latitude = 0;
  double offset = 0.0;
  GetCityLocation(cityKeyName, longitude, latitude, offset);
  const SunEvents events = ComputeWorkingDateEvents(longitude * 0.01, latitude * 0.01, offset, date,
                                                    angles.dawn, angles.dusk);
  const SunEventTexts texts = FormatSunEvents(events);
  return {cityKeyName, FormatEventDate(date), texts.dawn, texts.sunrise, texts.sunset,
          texts.dusk,  texts.dayLength};
}

TimeInfoValues LoadTimeInfo() {
  // One look at the store for every read of the paint.
  const StoreSnapshot snapshot;
  return ComputeTimeInfo(CurrentCityKeyName(), ReadWorkingDate(), ReadActiveTwilightAngles());
}

}  // namespace quorlith
