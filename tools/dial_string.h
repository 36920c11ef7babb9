#pragma once
// The digits Quick Dial shows for calling a number in a destination city from the
// city the user is in: the current country's international or national prefix, the
// destination's country code and area code, and the number as typed, joined by "-".

#include <QString>
#include <QStringView>
#include <optional>

namespace quorlith {

// "AreaCode" and "Code" of the city's key; a missing value leaves the output as it was.
void GetCityAreaCode(QStringView city, QString& areaCodeOut);
void GetCityCountryCode(QStringView city, QString& codeOut);

// A stored "IDD" or "NDD" as it starts a dial string: nothing for "None", the
// unavailable text ("IDD N/A-" or "NDD N/A-") for "N/A" or an empty value, otherwise
// the prefix and "-".
QString DialPrefixPart(QStringView storedPrefix, QStringView unavailableText);

// Each reads what it needs of the store; areaCodeField and phoneNumber are the two
// edits' texts.
QString BuildInternationalDialString(QStringView currentCountry, QStringView destinationCity,
                                     QStringView areaCodeField, QStringView phoneNumber);
QString BuildNationalDialString(QStringView currentCountry, QStringView areaCodeField,
                                QStringView phoneNumber);
QString BuildSameCityDialString(QStringView currentCountry, QStringView currentCity,
                                QStringView areaCodeField, QStringView phoneNumber);

enum class DialCase { International, National, SameCity };
// Countries compared first, then cities, both exactly. Two countries of one calling code
// (the USA and Canada on +1, Russia and Kazakhstan on +7) are one numbering plan: a
// call between them is national, as a phone there needs it.
DialCase ChooseDialCase(QStringView currentCity, QStringView currentCountry,
                        QStringView destinationCity, QStringView destinationCountry,
                        bool sharedCallingCode);

// What the Quick Dial Tool's controls hold when the dial string is recomputed.
struct QuickDialFields {
  // The pickers' selected entries (city display names); nullopt for no selection.
  std::optional<QString> youAreIn;
  std::optional<QString> destination;
  QString areaCode;
  QString phoneNumber;
};

// The text to write into the dial-string field, or nullopt to leave the field as it
// is: while the phone number is empty, and while either picker has no selection.
std::optional<QString> ComputeDialString(const QuickDialFields& fields);

}  // namespace quorlith
