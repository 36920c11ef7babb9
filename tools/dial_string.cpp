/*
 * Builds the text to dial from two picked city names, an area code and a phone number.
 * ComputeDialString splits the names, compares the calling codes of both cities, lets
 * ChooseDialCase pick the kind of call and runs the matching builder. Prefixes come from the
 * current country's key, codes from a city's key. The prefix and area code parts bring their own
 * trailing dash, so leaving one out leaves no stray dash.
 */
#include "tools/dial_string.h"

#include "store/city_queries.h"
#include "store/settings_store.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

constexpr QStringView kNoPrefix = u"None";
constexpr QStringView kUnavailable = u"N/A";

QString CityKey(QStringView city) {
  return u"Cities\\"_s.append(city);
}

QString CountryPrefix(QStringView country, QStringView valueName) {
  // Starts empty, so a missing value reaches DialPrefixPart as empty and shows as unavailable, not
  // as "None".
  QString prefix;
  ReadString(u"Countries\\"_s.append(country), valueName, prefix);
  return prefix;
}

QString AreaCodePart(QStringView areaCodeField) {
  return areaCodeField.isEmpty() ? QString() : areaCodeField.toString() + u'-';
}

}  // namespace

void GetCityAreaCode(QStringView city, QString& areaCodeOut) {
  ReadString(CityKey(city), u"AreaCode", areaCodeOut);
}

void GetCityCountryCode(QStringView city, QString& codeOut) {
  ReadString(CityKey(city), u"Code", codeOut);
}

QString DialPrefixPart(QStringView storedPrefix, QStringView unavailableText) {
  if (storedPrefix == kNoPrefix) return {};
  if (storedPrefix.isEmpty() || storedPrefix == kUnavailable) return unavailableText.toString();
  return storedPrefix.toString() + u'-';
}

QString BuildInternationalDialString(QStringView currentCountry, QStringView destinationCity,
                                     QStringView areaCodeField, QStringView phoneNumber) {
  QString code;
  GetCityCountryCode(destinationCity, code);
  // With IDD "011", code "44", area code "20" and number "5551234" this gives "011-44-20-5551234";
  // with an empty area code field, "011-44-5551234".
  return DialPrefixPart(CountryPrefix(currentCountry, u"IDD"), u"IDD N/A-")
      .append(code)
      .append(u'-')
      .append(AreaCodePart(areaCodeField))
      .append(phoneNumber);
}

QString BuildNationalDialString(QStringView currentCountry, QStringView areaCodeField,
                                QStringView phoneNumber) {
  return DialPrefixPart(CountryPrefix(currentCountry, u"NDD"), u"NDD N/A-")
      .append(AreaCodePart(areaCodeField))
      .append(phoneNumber);
}

QString BuildSameCityDialString(QStringView currentCountry, QStringView currentCity,
                                QStringView areaCodeField, QStringView phoneNumber) {
  QString stored;
  GetCityAreaCode(currentCity, stored);
  // A typed area code other than the current city's own makes the call national. The codes are
  // compared as text, so "020" and "20" differ.
  if (!areaCodeField.isEmpty() && areaCodeField != stored)
    return BuildNationalDialString(currentCountry, areaCodeField, phoneNumber);
  return phoneNumber.toString();
}

DialCase ChooseDialCase(QStringView currentCity, QStringView currentCountry,
                        QStringView destinationCity, QStringView destinationCountry,
                        bool sharedCallingCode) {
  // Countries decide first, so two cities of the same name in different countries are not taken
  // for one city.
  if (currentCountry != destinationCountry)
    return sharedCallingCode ? DialCase::National : DialCase::International;
  if (currentCity != destinationCity) return DialCase::National;
  return DialCase::SameCity;
}

std::optional<QString> ComputeDialString(const QuickDialFields& fields) {
  if (!fields.youAreIn || !fields.destination || fields.phoneNumber.isEmpty()) return std::nullopt;
  QString currentCity;
  QString currentCountry;
  QString destinationCity;
  QString destinationCountry;
  SplitCityDisplayName(*fields.youAreIn, currentCity, currentCountry);
  SplitCityDisplayName(*fields.destination, destinationCity, destinationCountry);

  // Lives until the function returns, so the reads in the builders below see the same state of the
  // store as the code comparison.
  const StoreSnapshot snapshot;
  QString currentCode;
  QString destinationCode;
  GetCityCountryCode(currentCity, currentCode);
  GetCityCountryCode(destinationCity, destinationCode);
  // Two cities without a stored code would compare equal, so an empty code never counts as shared.
  const bool sharedCallingCode = !currentCode.isEmpty() && currentCode == destinationCode;
  switch (ChooseDialCase(currentCity, currentCountry, destinationCity, destinationCountry,
                         sharedCallingCode)) {
    case DialCase::International:
      return BuildInternationalDialString(currentCountry, destinationCity, fields.areaCode,
                                          fields.phoneNumber);
    case DialCase::National:
      return BuildNationalDialString(currentCountry, fields.areaCode, fields.phoneNumber);
    case DialCase::SameCity:
      break;
  }
  return BuildSameCityDialString(currentCountry, currentCity, fields.areaCode, fields.phoneNumber);
}

}  // namespace quorlith
