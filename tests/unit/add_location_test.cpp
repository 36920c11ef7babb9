/*
 * Checks the entry of a new city in two stages. CheckNewLocation examines the typed fields and
 * gives either the first refusal or the coordinates as they will be stored; AddNewLocation runs on
 * the same entry, shows a refusal or writes the country and then the city. Most cases start from
 * the acceptable Seattle() entry and change one thing, so that a result can be put down to that
 * change. The storing tests also look at what remains in the store after a failure, since a
 * refusal must write nothing while a name clash leaves the new country behind.
 */
#include <gtest/gtest.h>

#include <QObject>

#include "store/add_location.h"
#include "store/settings_store.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Ends in two spaces because the specific message is appended directly to it.
constexpr char16_t kRefused[] = u"The City cannot be added!  ";

// Everything filled in and acceptable: Seattle, 47.61 North and 122.33 West.
NewLocationEntry Seattle() {
  // The IDD and NDD fields stay empty on purpose: they are optional, and a new country then gets
  // "None" for both.
  NewLocationEntry e;
  e.cityName = u"Seattle, WA"_s;
  e.countryName = u"USA"_s;
  e.airportCode = u"SEA"_s;
  e.countryCode = u"1"_s;
  e.areaCode = u"206"_s;
  e.longitude = u"122.33"_s;
  e.west = true;
  e.latitude = u"47.61"_s;
  // An index into the ZoneRows table, not a zone number. In AddNewLocationTest row 0 leads to zone
  // 4 and row 1 to zone 32.
  e.zoneRow = 0;
  return e;
}

struct CoordinateCase {
  const char* what;
  const char16_t* latitude;
  bool south;
  const char16_t* longitude;
  bool west;
  const char16_t* latitudeText;  // as stored, or the refusal's end when refused
  const char16_t* longitudeText;
};

class CoordinateTest : public testing::TestWithParam<CoordinateCase> {};

TEST_P(CoordinateTest, HundredthsTruncatedAndSignedByTheHemisphere) {
  const CoordinateCase& c = GetParam();
  NewLocationEntry e = Seattle();
  e.latitude = QString::fromUtf16(c.latitude);
  e.south = c.south;
  e.longitude = QString::fromUtf16(c.longitude);
  e.west = c.west;
  const NewLocationCheck check = CheckNewLocation(e);
  // Checked along with the texts, so a case cannot pass on coordinates that came with a refusal.
  EXPECT_EQ(check.refusal, u"");
  EXPECT_EQ(check.latitudeText, QStringView(c.latitudeText));
  EXPECT_EQ(check.longitudeText, QStringView(c.longitudeText));
}

// Reading stops at the first character that is no part of a number: " 12.5abc" is 12.5 and stored
// as 1250, "7,9" is 7 and stored as 700. The hemisphere's sign is put on even when the value is
// zero, hence "-0" for the south. -0.009 times 100 is -0.9, which truncates to 0, so this minus is
// not refused while -47.61 is.
INSTANTIATE_TEST_SUITE_P(
    Typed, CoordinateTest,
    testing::Values(
        CoordinateCase{"north and west", u"47.61", false, u"122.33", true, u"4761", u"-12233"},
        // 33.87 * 100.0 is 3386.9999999999995: truncation loses a hundredth, as it did.
        CoordinateCase{"south and east", u"33.87", true, u"151.21", false, u"-3386", u"15121"},
        // 0.29 * 100.0 is 28.999999999999996 in double arithmetic.
        CoordinateCase{"truncated after multiplying", u"0.29", false, u"0.29", true, u"28", u"-28"},
        CoordinateCase{"leading number only", u" 12.5abc", false, u"7,9", false, u"1250", u"700"},
        CoordinateCase{"no number reads as zero", u"north", true, u"x", false, u"-0", u"0"},
        CoordinateCase{"the poles and the date line", u"90", true, u"180", true, u"-9000",
                       u"-18000"},
        CoordinateCase{"below a hundredth of minus", u"-0.009", false, u"1e-9", false, u"0", u"0"}),
    test::NameFromWhat());

struct RefusalCase {
  const char* what;
  // A plain function pointer, so the table's lambdas must not capture anything.
  void (*change)(NewLocationEntry&);
  const char16_t* message;  // after "The City cannot be added!  "
};

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, GivesTheMessage) {
  NewLocationEntry e = Seattle();
  GetParam().change(e);
  EXPECT_EQ(CheckNewLocation(e).refusal,
            QString::fromUtf16(kRefused) + QString::fromUtf16(GetParam().message));
}

// Each case spoils the good entry in one respect, apart from the empty entry and the one with both
// coordinates cleared, which settle which message comes first. A country's key path is three units
// longer than a city's, "Countries\" against "Cities\", so its name is already too long at 991: 33
// + 991 = 1024. 1e30 fits a double but no integer and 1e999 fits neither; both must end in the
// range message.
INSTANTIATE_TEST_SUITE_P(
    Entries, RefusalTest,
    testing::Values(RefusalCase{"all empty gives only the first",
                                [](NewLocationEntry& e) { e = NewLocationEntry{}; },
                                u"You must enter the City Name."},
                    RefusalCase{"backslash in the city name",
                                [](NewLocationEntry& e) { e.cityName = u"Old\\New"_s; },
                                u"The City Name cannot hold \"\\\"."},
                    RefusalCase{"trailing backslash in the city name",
                                [](NewLocationEntry& e) { e.cityName = u"Oslo\\"_s; },
                                u"The City Name cannot hold \"\\\"."},
                    RefusalCase{"parenthesis in the city name",
                                [](NewLocationEntry& e) { e.cityName = u"Paris (Texas)"_s; },
                                u"The City Name cannot hold \"(\"."},
                    // Its row would read back as Kolkata's key, so Delete would delete that.
                    RefusalCase{"the row text of another city's key",
                                [](NewLocationEntry& e) {
                                  e.cityName = u"Kolkata [Calcutta]"_s;
                                  e.countryName = u"Fakeland"_s;
                                },
                                u"The City Name \"Kolkata [Calcutta]\" is how the lists show "
                                u"Kolkata (Calcutta)."},
                    // "Software\Orvane\Travel\Cities\" and 994 units: one over 1023.
                    RefusalCase{"city name too long for its key",
                                [](NewLocationEntry& e) { e.cityName = QString(994, u'a'); },
                                u"The City Name is too long."},
                    RefusalCase{"backslash in the country name",
                                [](NewLocationEntry& e) { e.countryName = u"Trinidad\\Tobago"_s; },
                                u"The Country Name cannot hold \"\\\"."},
                    RefusalCase{"country name too long for its key",
                                [](NewLocationEntry& e) { e.countryName = QString(991, u'a'); },
                                u"The Country Name is too long."},
                    RefusalCase{"latitude above 90",
                                [](NewLocationEntry& e) { e.latitude = u"90.01"_s; },
                                u"The Latitude must be between 0 and 90."},
                    RefusalCase{"latitude with a sign of its own",
                                [](NewLocationEntry& e) { e.latitude = u"-47.61"_s; },
                                u"The Latitude must be between 0 and 90."},
                    RefusalCase{"latitude beyond any integer",
                                [](NewLocationEntry& e) { e.latitude = u"1e30"_s; },
                                u"The Latitude must be between 0 and 90."},
                    RefusalCase{"longitude above 180",
                                [](NewLocationEntry& e) { e.longitude = u"180.01"_s; },
                                u"The Longitude must be between 0 and 180."},
                    RefusalCase{"longitude overflowing a double",
                                [](NewLocationEntry& e) { e.longitude = u"1e999"_s; },
                                u"The Longitude must be between 0 and 180."},
                    RefusalCase{"latitude is examined before longitude",
                                [](NewLocationEntry& e) {
                                  // Both are cleared, so the message for the latitude shows which
                                  // of the two is looked at first.
                                  e.longitude.clear();
                                  e.latitude.clear();
                                },
                                u"You must enter the Latitude."},
                    RefusalCase{"no zone row", [](NewLocationEntry& e) { e.zoneRow = -1; },
                                u"You must select a time zone."}),
    test::NameFromWhat());

// Starts from an empty entry and fills one field per step. The entry keeps what earlier steps gave
// it, so each message names the next field still missing and the table's order is the order of the
// checks.
TEST(CheckNewLocationTest, MessagesComeInTurnAsTheFieldsAreFilledInOrder) {
  const NewLocationEntry full = Seattle();
  NewLocationEntry e;
  const struct {
    void (*fill)(NewLocationEntry&, const NewLocationEntry&);
    const char16_t* nextMessage;  // once this field is filled
  } steps[] = {
      {[](NewLocationEntry&, const NewLocationEntry&) {}, u"You must enter the City Name."},
      {[](NewLocationEntry& e, const NewLocationEntry& f) { e.cityName = f.cityName; },
       u"You must enter the Country Name."},
      {[](NewLocationEntry& e, const NewLocationEntry& f) { e.countryName = f.countryName; },
       u"You must enter the Latitude."},
      {[](NewLocationEntry& e, const NewLocationEntry& f) { e.latitude = f.latitude; },
       u"You must enter the Longitude."},
      {[](NewLocationEntry& e, const NewLocationEntry& f) { e.longitude = f.longitude; },
       u"You must enter the Country Phone Code."},
      {[](NewLocationEntry& e, const NewLocationEntry& f) { e.countryCode = f.countryCode; },
       u"You must enter the City AreaCode."},
      {[](NewLocationEntry& e, const NewLocationEntry& f) { e.areaCode = f.areaCode; },
       u"You must enter the City Airport Code."},
      {[](NewLocationEntry& e, const NewLocationEntry& f) { e.airportCode = f.airportCode; },
       u"You must select a time zone."},
  };
  for (const auto& step : steps) {
    step.fill(e, full);
    EXPECT_EQ(CheckNewLocation(e).refusal,
              QString::fromUtf16(kRefused) + QString::fromUtf16(step.nextMessage));
  }
  // A default entry has no valid zone row, which is why the last step still ends in a refusal. Row
  // 0 is a valid choice and must not be taken for "nothing selected".
  e.zoneRow = 0;
  EXPECT_EQ(CheckNewLocation(e).refusal, u"") << "IDD and NDD are optional";
}

// Both paths are exactly at the limit of 1023 units: 30 + 993 for the city and 33 + 990 for the
// country. One more unit in either is refused in the table above.
TEST(CheckNewLocationTest, NamesUpToTheLongestKeyPathAreTaken) {
  NewLocationEntry e = Seattle();
  e.cityName = QString(993, u'a');
  e.countryName = QString(990, u'b');
  EXPECT_EQ(CheckNewLocation(e).refusal, u"");
}

// The one name whose parenthesis is accepted, because the lists have a form of their own for it,
// with brackets. "Paris (Texas)" is refused.
TEST(CheckNewLocationTest, KolkataMayBeAddedAgainUnderItsOwnName) {
  NewLocationEntry e = Seattle();
  e.cityName = u"Kolkata (Calcutta)"_s;
  EXPECT_EQ(CheckNewLocation(e).refusal, u"");
}

class AddNewLocationTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // Rows that are not set hold 0, so a wrong index would store zone 0 and not one of the two
    // expected numbers.
    rows_.fill(0);
    rows_[0] = 4;
    rows_[1] = 32;
  }
  // ReadString leaves the text alone when there is no such value. The marker therefore tells a
  // missing value from one that is stored empty.
  static QString Text(const QString& key, const QString& value) {
    QString text = u"<missing>"_s;
    ReadString(key, value, text);
    return text;
  }
  ZoneRows rows_;
  QObject owner_;
};

TEST_F(AddNewLocationTest, NewCountryGetsItsFirstTimeValuesAndTheCityItsZone) {
  NewLocationEntry e = Seattle();
  e.zoneRow = 1;
  EXPECT_TRUE(AddNewLocation(&owner_, e, rows_));
  EXPECT_TRUE(messages_.messages.empty());
  // No subkeys under the country; what it holds are the values compared below.
  EXPECT_EQ(SubKeys(u"Countries\\USA"_s), QStringList{});
  const QList<std::pair<QString, RegistryValue>> values =
      registry_->Values(*registry_->OpenKey(StoreRoot() + u"Countries\\USA"_s));
  QStringList stored;
  for (const auto& [name, value] : values) stored << name + u'=' + value.text;
  // Names, texts and order are all compared. IDD and NDD read "None" because Seattle() leaves them
  // empty.
  EXPECT_EQ(stored, (QStringList{u"check="_s, u"NDD=None"_s, u"IDD=None"_s,
                                 u"Visa=1-410-581-3836"_s, u"Master=1-314-542-7111"_s}));
  EXPECT_EQ(Text(u"Cities\\Seattle, WA"_s, u"Latitude"_s), u"4761");
  EXPECT_EQ(Text(u"Cities\\Seattle, WA"_s, u"Longitude"_s), u"-12233");
  uint32_t zone = 0;
  ReadNumber(u"Cities\\Seattle, WA", u"Timezone", zone);
  EXPECT_EQ(zone, 32u);
  // 7 is a marker: it survives only if Count was never written under Countries.
  uint32_t countryCount = 7;
  ReadNumber(u"Countries", u"Count", countryCount);
  EXPECT_EQ(countryCount, 7u) << "a country added here is not counted";
}

TEST_F(AddNewLocationTest, ExistingCountryKeepsItsValues) {
  WriteString(u"Countries\\USA", u"IDD", u"011");
  WriteString(u"Countries\\USA", u"Currency", u"Dollar");
  NewLocationEntry e = Seattle();
  e.idd = u"00"_s;
  e.ndd = u"0"_s;
  EXPECT_TRUE(AddNewLocation(&owner_, e, rows_));
  EXPECT_EQ(Text(u"Countries\\USA"_s, u"IDD"_s), u"011");
  // The entered NDD is dropped even though the country had none: an existing country is not
  // completed from the dialog.
  EXPECT_EQ(Text(u"Countries\\USA"_s, u"NDD"_s), u"<missing>");
  EXPECT_EQ(Text(u"Countries\\USA"_s, u"Visa"_s), u"<missing>");
  // Empty and not "<missing>", so this value is written for an existing country too.
  EXPECT_EQ(Text(u"Countries\\USA"_s, u"check"_s), u"");
}

TEST_F(AddNewLocationTest, NameClashStaysOpenAndKeepsTheNewCountry) {
  // The existing city has another country, so the check at the end can show that its record was
  // not overwritten.
  WriteString(u"Cities\\Seattle, WA", u"Country", u"United States");
  NewLocationEntry e = Seattle();
  e.idd = u"011"_s;
  EXPECT_FALSE(AddNewLocation(&owner_, e, rows_));
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text,
            u"City Name already exists, please choose a different name.");
  EXPECT_EQ(messages_.messages[0].caption, u"") << "AddCity's box has no caption of its own";
  // The country is made before the city is tried, and it is not taken back when the city's name
  // turns out to be in use.
  EXPECT_EQ(Text(u"Countries\\USA"_s, u"IDD"_s), u"011");
  EXPECT_EQ(Text(u"Cities\\Seattle, WA"_s, u"Country"_s), u"United States");
}

TEST_F(AddNewLocationTest, RefusalIsOwnedByTheDialogAndStoresNothing) {
  NewLocationEntry e = Seattle();
  e.countryName = u"Trinidad\\Tobago"_s;
  EXPECT_FALSE(AddNewLocation(&owner_, e, rows_));
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text,
            u"The City cannot be added!  The Country Name cannot hold \"\\\".");
  EXPECT_EQ(messages_.messages[0].caption, u"Quorlith");
  EXPECT_EQ(messages_.messages[0].owner, &owner_);
  // An empty path lists the top level of the store, so neither a Countries nor a Cities key was
  // created on the way to the refusal.
  EXPECT_EQ(SubKeys(QString()), QStringList{}) << "nothing may be written";
}

TEST_F(AddNewLocationTest, NamesTooLongForTheirKeysKeepTheDialogOpenAndStoreNothing) {
  // Before, the city's key could not be made: the dialog closed without a word, the
  // city lost and its country made; a country's key, its IDD and NDD went missing.
  for (auto change : {+[](NewLocationEntry& e) { e.cityName = QString(1023, u'a'); },
                      +[](NewLocationEntry& e) { e.countryName = QString(1023, u'b'); }}) {
    // A fresh entry per round, so the second round has only the country's name too long. The unary
    // plus turns both lambdas into function pointers, which gives the braced list one element
    // type.
    NewLocationEntry e = Seattle();
    change(e);
    // Without this the second round would count the first round's message as well.
    messages_.messages.clear();
    EXPECT_FALSE(AddNewLocation(&owner_, e, rows_));
    EXPECT_EQ(messages_.messages.size(), 1u);
    EXPECT_EQ(SubKeys(QString()), QStringList{}) << "nothing may be written";
  }
}

}  // namespace
}  // namespace quorlith
