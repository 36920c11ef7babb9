/*
 * Ties the rows of a city list, written "City (Country)", to the current city and to the stored
 * cities. The first group only searches lists of strings for the row to select. The second fills a
 * store with three cities and a current one, then chooses and deletes by row text and looks at the
 * store and at the messages shown. Kolkata recurs because its shown name has brackets where its
 * key has parentheses, so both forms must lead to the same city.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <array>

#include "store/city_queries.h"
#include "store/location_choice.h"
#include "store/settings_store.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// A list, the current city's name and the index expected, with -1 for no row.
struct RowCase {
  const char* what;
  // Shorter lists need no padding: elements without an initialiser are nullptr.
  std::array<const char16_t*, 3> rows;  // nullptr after the last
  const char16_t* current;
  int row;
};

class FindCityRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(FindCityRowTest, SelectsTheCurrentCitysRow) {
  QStringList rows;
  // Null pointers stand only after the last row, so skipping them does not shift the indices.
  for (const char16_t* r : GetParam().rows)
    if (r) rows << QString::fromUtf16(r);
  EXPECT_EQ(FindCityRow(rows, GetParam().current), GetParam().row);
}

// An exact city name wins over a prefix: "Birmingham" is also the start of row 1, "Birmingham, AL
// (USA)", but row 2 is expected. "Par" matches no city exactly and falls back to the prefix in
// "Paris (France)". An empty name is the start of every row and still has to give -1.
INSTANTIATE_TEST_SUITE_P(
    Lists, FindCityRowTest,
    testing::Values(
        RowCase{"its own row",
                {{u"Kolkata [Calcutta] (India)", u"Seattle, WA (USA)"}},
                u"Seattle, WA",
                1},
        RowCase{"the first row is looked at last",
                {{u"Seattle, WA (USA)", u"Tokyo (Japan)"}},
                u"Seattle, WA",
                0},
        RowCase{"Kolkata by its shown name",
                {{u"Kolkata [Calcutta] (India)", u"Lima (Peru)"}},
                u"Kolkata [Calcutta]",
                0},
        RowCase{
            "without regard to case", {{u"Oslo (Norway)", u"Zürich (Switzerland)"}}, u"ZÜRICH", 1},
        RowCase{"its own row before a longer name",
                {{u"Aalborg (Denmark)", u"Birmingham, AL (USA)", u"Birmingham (United Kingdom)"}},
                u"Birmingham",
                2},
        RowCase{"a row without a country, whole",
                {{u"Oslo (Norway)", u"Atlantis Bay (Nowhere)", u"Atlantis"}},
                u"atlantis",
                2},
        RowCase{
            "a prefix when no row is the city", {{u"Oslo (Norway)", u"Paris (France)"}}, u"Par", 1},
        RowCase{"no row of that name", {{u"Oslo (Norway)", u"Paris (France)"}}, u"Lima", -1},
        RowCase{"no current city", {{u"Oslo (Norway)", u"Paris (France)"}}, u"", -1},
        RowCase{"an empty list", {{nullptr}}, u"Oslo", -1}),
    test::NameFromWhat());

class LocationChoiceTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    for (const auto& [name, country] :
         {std::pair{u"Seattle, WA"_s, u"USA"_s}, std::pair{u"Kolkata (Calcutta)"_s, u"India"_s},
          std::pair{u"Paris"_s, u"France"_s}})
      WriteString(u"Cities\\"_s + name, u"Country", country);
    // The count is stored apart from the city keys and has to agree with the three written above;
    // deleting a city is expected to lower it too.
    WriteNumber(u"Cities", u"Count", 3);
    WriteString(u"CityName", u"CityName", u"Seattle, WA");
  }
  // Serves only as an address, to see that a message gets the owner handed to DeleteLocation.
  QObject owner_;
};

// The current city is kept under its shown name, and the key name is derived when asked for.
TEST_F(LocationChoiceTest, ChoosingKolkataStoresItsShownName) {
  ChooseLocation(nullptr, u"Kolkata [Calcutta] (India)");
  EXPECT_EQ(CurrentCityShownName(), u"Kolkata [Calcutta]");
  EXPECT_EQ(CurrentCityKeyName(), u"Kolkata (Calcutta)");
}

TEST_F(LocationChoiceTest, TheCurrentCityIsNotDeleted) {
  EXPECT_EQ(DeleteLocation(&owner_, u"Seattle, WA (USA)"), DeleteOutcome::KeepOpen);
  // Fatal, because the lines below index the first message.
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text,
            u"Sorry, This is your current location, it can't be deleted");
  EXPECT_EQ(messages_.messages[0].caption, u"Quorlith");
  EXPECT_EQ(messages_.messages[0].owner, &owner_);
  EXPECT_EQ(SubKeys(u"Cities"_s).size(), 3);
}

// The city's key and the count must change together: one key fewer and 2 instead of 3. The
// remaining keys are expected in the order SetUp wrote them.
TEST_F(LocationChoiceTest, AnotherRowDeletesItsCityUnderItsKeyName) {
  EXPECT_EQ(DeleteLocation(&owner_, u"Kolkata [Calcutta] (India)"), DeleteOutcome::Close);
  EXPECT_TRUE(messages_.messages.empty());
  EXPECT_EQ(SubKeys(u"Cities"_s), (QStringList{u"Seattle, WA"_s, u"Paris"_s}));
  // Starts at a value that cannot pass, in case the read leaves it unchanged.
  uint32_t count = 0;
  ReadNumber(u"Cities", u"Count", count);
  EXPECT_EQ(count, 2u);
}

// Unlike the refusal for the current city, this one shows a message and still returns Close. An
// empty name appended to "Cities\" names no city, only the family, hence the check that all three
// keys remain.
TEST_F(LocationChoiceTest, ARowWithoutACityDeletesNothing) {
  // The row of an empty name, as a list padded to a "Count" above the keys once showed.
  EXPECT_EQ(DeleteLocation(&owner_, u" ()"), DeleteOutcome::Close);
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text, u"City is not found in database");
  EXPECT_EQ(SubKeys(u"Cities"_s).size(), 3) << "the family itself must stay";
}

// The current name is stored with brackets and the city's key has parentheses, so a plain
// comparison of the two would miss the match and delete the current city.
TEST_F(LocationChoiceTest, KolkataAsTheCurrentCityIsNotDeleted) {
  ChooseLocation(nullptr, u"Kolkata [Calcutta] (India)");
  EXPECT_EQ(DeleteLocation(&owner_, u"Kolkata [Calcutta] (India)"), DeleteOutcome::KeepOpen);
  EXPECT_EQ(SubKeys(u"Cities"_s).size(), 3);
}

}  // namespace
}  // namespace quorlith
