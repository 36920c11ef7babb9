/*
 * Gathers the Phone Information values in two steps: the current city's key gives the country and
 * codes, then that country's key gives the prefixes and card numbers. The result is a plain array
 * whose positions match PhoneInfoLabels.
 */
#include "tools/phone_info.h"

#include "store/city_queries.h"
#include "store/settings_store.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// The defaults of a new country: the card services' numbers in the USA.
constexpr QStringView kDefaultVisa = u"1-410-581-3836";
constexpr QStringView kDefaultMaster = u"1-314-542-7111";
constexpr QStringView kUsaMark = u"(USA) ";

// The match is on the exact text, so a country whose own stored number equals the default is
// marked as well.
QString MarkDefault(const QString& number, QStringView usaNumber) {
  return number == usaNumber ? kUsaMark.toString().append(number) : number;
}

}  // namespace

const std::array<const char16_t*, kPhoneInfoRows> PhoneInfoLabels = {
    u"City Name",       u"Country Name",   u"Country Code",  u"Area Code",
    u"Intl. Dial Code", u"Nat. Dial Code", u"VisaCard Toll", u"MasterCard Toll"};

void GetCityPhoneCodes(QStringView city, QString& countryOut, QString& codeOut,
                       QString& areaCodeOut) {
  const QString key = u"Cities\\"_s.append(city);
  ReadString(key, u"Country", countryOut);
  ReadString(key, u"Code", codeOut);
  ReadString(key, u"AreaCode", areaCodeOut);
}

PhoneInfoValues LoadPhoneInfo() {
  // Keeps the city and country reads on one state of the store.
  const StoreSnapshot snapshot;
  const QString city = CurrentCityKeyName();
  QString country;
  QString code;
  QString areaCode;
  GetCityPhoneCodes(city, country, code, areaCode);

  // Needs the country just read, so GetCityPhoneCodes has to run first.
  const QString countryKey = u"Countries\\"_s.append(country);
  QString visa;
  QString master;
  QString idd;
  QString ndd;
  ReadString(countryKey, u"Visa", visa);
  ReadString(countryKey, u"Master", master);
  ReadString(countryKey, u"IDD", idd);
  ReadString(countryKey, u"NDD", ndd);
  // The dialog pairs values and labels by index, so a change of order here must be made in
  // PhoneInfoLabels too.
  return {city,
          country,
          code,
          areaCode,
          idd,
          ndd,
          MarkDefault(visa, kDefaultVisa),
          MarkDefault(master, kDefaultMaster)};
}

}  // namespace quorlith
