#pragma once
// The twilight methods in the store: key "MethodCounter" counts them, method i lives in
// key i (its name in the value named i, its angles in the subkeys "Dawn" and "Dusk"),
// and "DDMethod", "DawnAngle", "DuskAngle" hold the active method's name and a copy of
// its angles. Angles are stored as decimal text in tenths of a degree ("180" = 18.0).
// Failures are told in message boxes captioned with the application's name and owned
// by the dialog that asked.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

class QObject;

namespace quorlith {

struct TwilightMethod {
  const char16_t* name;
  const char16_t* angle;  // dawn and dusk alike, tenths of a degree
};
extern const std::array<TwilightMethod, 3> kBuiltInTwilightMethods;

// Writes the built-in methods as keys 0, 1 and 2. Stops at the first method key it
// cannot create and at a name it cannot write.
void SeedTwilightMethods();

// A stored angle as the dialogs show it, in degrees with one decimal: "60" gives "6.0",
// a text without a number "0.0".
QString AngleText(QStringView tenths);

// The row of the first method whose name begins with prefix (case-insensitive), looking
// from the second row on and then at the first. -1 for an empty prefix or no match.
int FindMethodRow(const QStringList& methods, QStringView prefix);

// What the Twilight Conventions dialog shows when it opens.
struct TwilightChoices {
  QStringList methods;   // row r is method r
  int selectedRow = -1;  // the active method's row, -1 when none is chosen or found
  QString dawnText;      // the active copy, as AngleText shows it
  QString duskText;
};
// Creates and seeds the method family the first time, then lists the methods. After
// "Error Creating Key" or "Error Reading Key" nothing is listed.
TwilightChoices LoadTwilightChoices(QObject* owner);

// The stored angle texts of method row (tenths); empty when the method has none.
void ReadMethodAngles(int row, QString& dawnTenths, QString& duskTenths);

// The methods as the Twilight Conventions dialog lists them, read without writing
// anything: the built-in three while the family has not been made yet.
struct ListedTwilightMethod {
  QString name;
  QString dawnTenths;
  QString duskTenths;
};
QList<ListedTwilightMethod> ListTwilightMethods();

// Makes method row, named rowText, the active one and copies its angles. A row below 0
// stores nothing: the active method stays as it was. The name and both angles land
// together; false when the store refused them (the user told in a box owned by owner).
bool ChooseTwilightMethod(QObject* owner, int row, const QString& rowText);

// A typed angle in degrees as stored: the leading number in single precision, times ten,
// truncated toward zero ("18" gives "180", "6.25" gives "62").
enum class AngleEntry { Valid, Empty, NotANumber, OutOfRange };
AngleEntry ParseAngleEntry(QStringView typed, QString& tenthsOut);

// What the Add New Angles dialog does after OK.
enum class AddMethodOutcome {
  Close,     // added, or refused after telling why (the handheld closes the dialog then)
  KeepOpen,  // the user can correct the entry, or the method key could not be written
};
// Adds the method as the next key, counting it first. Nothing is added when a field is
// empty, an angle holds no usable number or the counter cannot be read.
AddMethodOutcome AddTwilightMethod(QObject* owner, QStringView name, QStringView dawnTyped,
                                   QStringView duskTyped);

}  // namespace quorlith
