#pragma once
// What the Phone Information dialog shows for the current city: its country, the
// country's calling code, the city's area code, the country's international and
// national prefixes and the two card-service numbers. Read from the store afresh on
// every call.

#include <QString>
#include <QStringView>
#include <array>

namespace quorlith {

inline constexpr int kPhoneInfoRows = 8;

// "City Name", "Country Name", "Country Code", "Area Code", "Intl. Dial Code",
// "Nat. Dial Code", "VisaCard Toll", "MasterCard Toll".
extern const std::array<const char16_t*, kPhoneInfoRows> PhoneInfoLabels;

using PhoneInfoValues = std::array<QString, kPhoneInfoRows>;

// "Country", "Code" and "AreaCode" of the city's key; an output whose value is missing
// keeps what it held.
void GetCityPhoneCodes(QStringView city, QString& countryOut, QString& codeOut,
                       QString& areaCodeOut);

// The eight values, in the order of the labels. Missing values are empty; the two
// numbers that Add New Location stores for a new country are marked "(USA) ".
PhoneInfoValues LoadPhoneInfo();

}  // namespace quorlith
