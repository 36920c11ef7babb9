/*
 * Covers the stored list of twilight methods: loading it for the dialog, choosing a row, adding a
 * row, and the helpers that turn tenths of a degree into shown degrees and back.
 * LoadTwilightChoices seeds three methods and a counter when the counter key is missing, and the
 * other calls then work on those keys. Method n lives under key n with Dawn and Dusk subkeys,
 * while the active method is a separate copy under DDMethod, DawnAngle and DuskAngle. Results are
 * checked by reading the store back and by the recorded messages, and injected write faults show
 * that adding and choosing are all or nothing.
 */
#include <gtest/gtest.h>

#include <QObject>

#include "astro/twilight_methods.h"
#include "platform/registry_test_hooks.h"
#include "store/settings_store.h"
#include "unit/angle_refusal_cases.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Kept in key order: entry i is stored under key i, and the row numbers expected below rely on
// these positions.
const QStringList kBuiltIn = {u"Astronomical Twilight"_s, u"Civil Twilight"_s,
                              u"Nautical Twilight"_s};

class TwilightMethodsTest : public test::StoreTest {
 protected:
  // Starts from a marker, so a read that leaves the text alone cannot pass for a stored empty
  // value.
  static QString Text(const QString& key, const QString& value) {
    QString text = u"<missing>"_s;
    ReadString(key, value, text);
    return text;
  }
  // Starts from 12345, a count no test here expects, so a read that yields nothing fails the
  // comparison.
  static uint32_t Count() {
    uint32_t count = 12345;
    ReadNumber(u"MethodCounter", u"NumMethods", count);
    return count;
  }
  // Takes a path relative to StoreRoot(), joined without a separator. It tells only that the key
  // is there: a key whose value write failed still counts as existing.
  bool KeyExists(const QString& key) const {
    return registry_->OpenKey(StoreRoot() + key).has_value();
  }
  // Value writes named valueName fail while it is set.
  void FailWritesOf(const QString& valueName) {
    // The match is on the value name alone, so DawnAngle fails both under a method's subkey and in
    // the active copy. The name is captured by value because the hook outlives this call; it stays
    // set until a test passes nullptr.
    RegistryTestHooks::SetWriteFault(
        *registry_, [valueName](Registry::KeyId, QStringView name) { return name == valueName; });
  }
  QStringList MessageTexts() const {
    QStringList texts;
    for (const test::RecordedMessage& m : messages_.messages) texts << m.text;
    return texts;
  }

  // Passed in as the owner, so tests can compare its address with the owner recorded in a message.
  QObject owner_;
};

TEST_F(TwilightMethodsTest, FirstOpeningSeedsTheBuiltInMethods) {
  EXPECT_FALSE(KeyExists(u"MethodCounter"_s));
  const TwilightChoices choices = LoadTwilightChoices(&owner_);
  EXPECT_EQ(choices.methods, kBuiltIn);
  // Nothing is active yet, so no row matches and the absent angles show as 0.0.
  EXPECT_EQ(choices.selectedRow, -1);
  EXPECT_EQ(choices.dawnText, u"0.0");
  EXPECT_EQ(choices.duskText, u"0.0");
  EXPECT_EQ(Count(), 3u);
  // Tenths of a degree in row order, so 180 means 18.0. Dawn and dusk of a built-in method start
  // out equal.
  const char16_t* angles[] = {u"180", u"60", u"120"};
  for (int i = 0; i < 3; ++i) {
    const QString key = QString::number(i);
    // The name sits in a value called like its own key: key 0 holds it in value 0.
    EXPECT_EQ(Text(key, key), kBuiltIn[i]);
    EXPECT_EQ(Text(key + u"\\Dawn"_s, u"DawnAngle"_s), QStringView(angles[i]));
    EXPECT_EQ(Text(key + u"\\Dusk"_s, u"DuskAngle"_s), QStringView(angles[i]));
  }
  EXPECT_FALSE(KeyExists(u"DDMethod"_s)) << "nothing is active before OK";
  EXPECT_TRUE(messages_.messages.empty());
}

TEST_F(TwilightMethodsTest, LaterOpeningsListWhatIsStored) {
  LoadTwilightChoices(&owner_);
  // A second seeding would put the built-in name back, so the renamed row shows that loading
  // leaves existing keys alone.
  WriteString(u"0", u"0", u"Renamed");
  WriteNumber(u"MethodCounter", u"NumMethods", 5);  // 3 and 4 have no keys
  EXPECT_EQ(LoadTwilightChoices(&owner_).methods,
            (QStringList{u"Renamed"_s, u"Civil Twilight"_s, u"Nautical Twilight"_s, u""_s, u""_s}));
  EXPECT_EQ(Count(), 5u);
}

struct CorruptCountCase {
  const char* what;
  uint32_t stored;
  int listed;        // rows the dialog lists
  uint32_t addedAs;  // the key a new method then gets
};

class CorruptCountTest : public TwilightMethodsTest,
                         public testing::WithParamInterface<CorruptCountCase> {};

// Loading trusts the counter only while it stays close to the last existing key, here 2. Adding
// must use the same corrected count, or the new method would land on a key far beyond the listed
// rows.
TEST_P(CorruptCountTest, RowsEndAtTheLastKeyWhenTheCountRunsFarPastIt) {
  const CorruptCountCase& c = GetParam();
  LoadTwilightChoices(&owner_);
  WriteNumber(u"MethodCounter", u"NumMethods", c.stored);
  const TwilightChoices choices = LoadTwilightChoices(&owner_);
  ASSERT_EQ(choices.methods.size(), c.listed);
  EXPECT_EQ(choices.methods.mid(0, 3), kBuiltIn);
  EXPECT_EQ(AddTwilightMethod(&owner_, u"Test", u"19.5", u"9"), AddMethodOutcome::Close);
  EXPECT_EQ(Text(QString::number(c.addedAs), QString::number(c.addedAs)), u"Test");
  EXPECT_EQ(Count(), c.addedAs + 1) << "the counter is set right by the add";
  // In the first case the count is now 20, the value that is cut back to 3 in the second case.
  // Here it is listed in full, because key 19 now exists.
  EXPECT_EQ(LoadTwilightChoices(&owner_).methods.value(int(c.addedAs)), u"Test");
}

// The first two cases pin the limit from both sides. With keys 0 to 2 present, a count of 19
// leaves 16 keyless rows and is believed; 20 leaves 17 and falls back to 3.
INSTANTIATE_TEST_SUITE_P(Counts, CorruptCountTest,
                         testing::Values(CorruptCountCase{"a few keyless rows listed", 19, 19, 19},
                                         CorruptCountCase{"one more is corrupt", 20, 3, 3},
                                         CorruptCountCase{"two million", 2000000, 3, 3},
                                         CorruptCountCase{"wrapped below zero", 0xFFFFFFFFu, 3, 3}),
                         test::NameFromWhat());

TEST_F(TwilightMethodsTest, ChoosingAMethodCopiesItsAngles) {
  LoadTwilightChoices(&owner_);
  QString dawn, dusk;
  ReadMethodAngles(2, dawn, dusk);
  EXPECT_EQ(dawn, u"120");
  EXPECT_EQ(dusk, u"120");
  EXPECT_FALSE(KeyExists(u"DawnAngle"_s)) << "reading a row stores nothing";

  ChooseTwilightMethod(nullptr, 1, u"Civil Twilight"_s);
  EXPECT_EQ(Text(u"DDMethod"_s, u"DDMethod"_s), u"Civil Twilight");
  EXPECT_EQ(Text(u"DawnAngle"_s, u"DawnAngle"_s), u"60");
  EXPECT_EQ(Text(u"DuskAngle"_s, u"DuskAngle"_s), u"60");

  const TwilightChoices again = LoadTwilightChoices(&owner_);
  EXPECT_EQ(again.selectedRow, 1);
  EXPECT_EQ(again.dawnText, u"6.0");
  EXPECT_EQ(again.duskText, u"6.0");

  // The copy stays when the method's own keys change later.
  WriteString(u"1\\Dawn", u"DawnAngle", u"65");
  EXPECT_EQ(LoadTwilightChoices(&owner_).dawnText, u"6.0");
}

// Row -1 is tried on a store without an active method and again over an existing one, since code
// that cleared the old choice would pass the first half alone.
TEST_F(TwilightMethodsTest, NoSelectedRowStoresNothing) {
  LoadTwilightChoices(&owner_);
  ChooseTwilightMethod(nullptr, -1, QString());
  EXPECT_FALSE(KeyExists(u"DDMethod"_s));
  EXPECT_FALSE(KeyExists(u"DawnAngle"_s));

  ChooseTwilightMethod(nullptr, 2, u"Nautical Twilight"_s);
  ChooseTwilightMethod(nullptr, -1, QString());
  EXPECT_EQ(Text(u"DDMethod"_s, u"DDMethod"_s), u"Nautical Twilight");
  EXPECT_EQ(Text(u"DuskAngle"_s, u"DuskAngle"_s), u"120");
}

// No built-in method has the angles 155 or 90, so 15.5 and 9.0 can only come from the active copy.
TEST_F(TwilightMethodsTest, ActiveMethodMatchingNoRowSelectsNoneButShowsTheCopy) {
  LoadTwilightChoices(&owner_);
  WriteString(u"DDMethod", u"DDMethod", u"Gone");
  WriteString(u"DawnAngle", u"DawnAngle", u"155");
  WriteString(u"DuskAngle", u"DuskAngle", u"90");
  const TwilightChoices choices = LoadTwilightChoices(&owner_);
  EXPECT_EQ(choices.selectedRow, -1);
  EXPECT_EQ(choices.dawnText, u"15.5");
  EXPECT_EQ(choices.duskText, u"9.0");
}

// The search ignores case, starts at row 1 and reaches row 0 last. The row must begin with the
// whole prefix, so a text longer than the row finds nothing, and an empty prefix selects no row.
TEST(FindMethodRowTest, PrefixFromTheSecondRowThenTheFirst) {
  const struct {
    const char16_t* prefix;
    int row;
  } cases[] = {
      {u"", -1},
      {u"Civil Twilight", 1},
      {u"civil", 1},
      {u"Astronomical Twilight", 0},  // found after wrapping
      {u"N", 2},
      {u"Twilight", -1},  // a prefix, not a part
      {u"Civil Twilight at sea", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(FindMethodRow(kBuiltIn, c.prefix), c.row);
  // Rows 0 and 2 both begin with Test. In the order 1, 2, 0 the search meets Test 2 first, so the
  // exact match in row 0 does not win.
  const QStringList tests = {u"Test"_s, u"Other"_s, u"Test 2"_s};
  EXPECT_EQ(FindMethodRow(tests, u"Test"), 2) << "the second row is looked at first";
  // With a single row the start at row 1 is already past the end, so the match depends on
  // wrapping. The ü also needs case folding beyond ASCII.
  EXPECT_EQ(FindMethodRow(QStringList{u"Zürich"_s}, u"ZÜRICH"), 0);
  EXPECT_EQ(FindMethodRow(QStringList{}, u"Test"), -1);
}

// The leading integer counts and the rest is dropped: 12x reads as 12 and shows 1.2, while text
// without a number reads as 0. For -5 the whole part is 0, so the sign must be kept separately to
// give -0.5; -0 is plain zero and shows none.
TEST(AngleTextTest, TenthsShownAsDegrees) {
  const struct {
    const char16_t* stored;
    const char16_t* shown;
  } cases[] = {
      {u"180", u"18.0"}, {u"60", u"6.0"},  {u"195", u"19.5"}, {u"", u"0.0"},   {u"abc", u"0.0"},
      {u"-5", u"-0.5"},  {u"12x", u"1.2"}, {u" 7", u"0.7"},   {u"62", u"6.2"}, {u"-0", u"0.0"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AngleText(c.stored), QStringView(c.shown))
        << QStringView(c.stored).toString().toStdString();
}

TEST(ParseAngleEntryTest, TenthsInSinglePrecisionTruncated) {
  const struct {
    const char16_t* typed;
    AngleEntry entry;
    const char16_t* tenths;
  } cases[] = {
      {u"18", AngleEntry::Valid, u"180"},
      {u"12.5", AngleEntry::Valid, u"125"},
      {u"6.25", AngleEntry::Valid, u"62"},
      {u"19.5", AngleEntry::Valid, u"195"},
      {u"9", AngleEntry::Valid, u"90"},
      {u"0.7", AngleEntry::Valid, u"7"},  // 6.99999988 as a double, 7 in single precision
      {u" 7.5 degrees", AngleEntry::Valid, u"75"},
      {u"-3.55", AngleEntry::Valid, u"-35"},
      {u"1e2", AngleEntry::Valid, u"1000"},
      {u"", AngleEntry::Empty, u""},
      {u"abc", AngleEntry::NotANumber, u""},
      {u" ", AngleEntry::NotANumber, u""},
      {u".", AngleEntry::NotANumber, u""},
      {u"1e30", AngleEntry::OutOfRange, u""},
      {u"1e39", AngleEntry::OutOfRange, u""},
  };
  for (const auto& c : cases) {
    // The preset text shows that a refused entry empties the output and does not leave an old
    // value behind.
    QString tenths = u"preset"_s;
    EXPECT_EQ(ParseAngleEntry(c.typed, tenths), c.entry)
        << QStringView(c.typed).toString().toStdString();
    EXPECT_EQ(tenths, QStringView(c.tenths)) << QStringView(c.typed).toString().toStdString();
  }
}

// The old count names the new key: with 3 methods the next key is 3, and the counter then moves to
// 4.
TEST_F(TwilightMethodsTest, NewMethodBecomesTheNextKey) {
  LoadTwilightChoices(&owner_);
  EXPECT_EQ(AddTwilightMethod(&owner_, u"Test", u"19.5", u"9"), AddMethodOutcome::Close);
  EXPECT_TRUE(messages_.messages.empty());
  EXPECT_EQ(Count(), 4u);
  EXPECT_EQ(Text(u"3"_s, u"3"_s), u"Test");
  EXPECT_EQ(Text(u"3\\Dawn"_s, u"DawnAngle"_s), u"195");
  EXPECT_EQ(Text(u"3\\Dusk"_s, u"DuskAngle"_s), u"90");
  EXPECT_FALSE(KeyExists(u"DDMethod"_s)) << "a new method is not made active";
  EXPECT_EQ(LoadTwilightChoices(&owner_).methods, kBuiltIn + QStringList{u"Test"_s});
}

TEST_F(TwilightMethodsTest, TypedTextsAreTakenAsTheirBuffersHoldThem) {
  LoadTwilightChoices(&owner_);
  // The 5 lies past the 1023 units a buffer takes: what is left holds no number.
  EXPECT_EQ(AddTwilightMethod(&owner_, u"Dark", QString(1023, u' ') + u"5"_s, u"9"),
            AddMethodOutcome::KeepOpen);
  EXPECT_EQ(
      MessageTexts(),
      QStringList{u"Your method cannot be added!  The Dawn Twilight Angle must be a number"_s});
  // The key is again 3, since the refused entry above used up no number.
  const QString name = u"Dark"_s + QChar(0) + u"er"_s;
  EXPECT_EQ(AddTwilightMethod(&owner_, name, u"12", u"9"), AddMethodOutcome::Close);
  // Asks the registry directly, so a cut made while reading the text back could not hide letters
  // stored after the NUL.
  const std::optional<RegistryValue> stored =
      registry_->QueryValue(*registry_->OpenKey(StoreRoot() + u"3"_s), u"3");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->text, u"Dark") << "the name ends at its NUL";
}

class AddMethodRefusalTest : public TwilightMethodsTest,
                             public testing::WithParamInterface<test::AngleRefusalCase> {};

// Some refusals keep the dialog open and others close it, but either way there is one message and
// the store is unchanged.
TEST_P(AddMethodRefusalTest, TellsWhyAndAddsNothing) {
  const test::AngleRefusalCase& c = GetParam();
  LoadTwilightChoices(&owner_);
  EXPECT_EQ(AddTwilightMethod(&owner_, c.name, c.dawn, c.dusk),
            c.keepsDialog ? AddMethodOutcome::KeepOpen : AddMethodOutcome::Close);
  // An ASSERT, because the lines below index the first message.
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text, QStringView(c.message));
  EXPECT_EQ(messages_.messages[0].caption, u"Quorlith");
  EXPECT_EQ(messages_.messages[0].owner, &owner_);
  EXPECT_EQ(Count(), 3u);
  // Key 3 is the one a successful add would have created.
  EXPECT_FALSE(KeyExists(u"3"_s));
}

INSTANTIATE_TEST_SUITE_P(Entries, AddMethodRefusalTest, testing::ValuesIn(test::kAngleRefusals),
                         test::NameFromWhat());

// Adding opens the counter key but never creates it; seeding is left to loading. The dialog closes
// here, unlike after a failed write, which keeps it open.
TEST_F(TwilightMethodsTest, AddingBeforeTheFirstOpeningCannotOpenTheCounter) {
  EXPECT_EQ(AddTwilightMethod(&owner_, u"Test", u"19.5", u"9"), AddMethodOutcome::Close);
  EXPECT_EQ(MessageTexts(), QStringList{u"Error Opening Key"_s});
  EXPECT_FALSE(KeyExists(u"MethodCounter"_s));
  EXPECT_FALSE(KeyExists(u"0"_s));
}

// Seeding depends on whether the counter key exists, not on its value. A key without NumMethods is
// therefore an error for both adding and loading, and loading then lists nothing.
TEST_F(TwilightMethodsTest, CounterWithoutACountCannotBeRead) {
  CreateKey(u"MethodCounter");
  EXPECT_EQ(AddTwilightMethod(&owner_, u"Test", u"19.5", u"9"), AddMethodOutcome::Close);
  EXPECT_EQ(MessageTexts(), QStringList{u"Error Reading Key"_s});
  EXPECT_FALSE(KeyExists(u"0"_s));

  const TwilightChoices choices = LoadTwilightChoices(&owner_);
  // The messages were not cleared, so the first text is from the add and the second from the load.
  EXPECT_EQ(MessageTexts(), (QStringList{u"Error Reading Key"_s, u"Error Reading Key"_s}));
  EXPECT_TRUE(choices.methods.isEmpty());
  EXPECT_FALSE(KeyExists(u"0"_s)) << "an existing counter is not seeded";
}

// A method is added whole or not at all: whichever of its four writes fails, nothing of
// it is stored, the user hears once why, and the dialog keeps the entry.
TEST_F(TwilightMethodsTest, AMethodWhoseWriteFailsIsNotAddedAndTheDialogStaysOpen) {
  LoadTwilightChoices(&owner_);
  // These are the value names one add writes, 3 being the name. Each pass needs the one before it
  // to have left no trace: with a leftover count of 4 the next add would use key 4, and the fault
  // on 3 would never strike.
  for (const QString& failing : {u"NumMethods"_s, u"3"_s, u"DawnAngle"_s, u"DuskAngle"_s}) {
    SCOPED_TRACE(failing.toStdString());
    messages_.messages.clear();
    FailWritesOf(failing);
    EXPECT_EQ(AddTwilightMethod(&owner_, u"Test", u"19.5", u"9"), AddMethodOutcome::KeepOpen);
    RegistryTestHooks::SetWriteFault(*registry_, nullptr);
    ASSERT_EQ(messages_.messages.size(), 1u);
    EXPECT_TRUE(messages_.messages[0].text.startsWith(u"Quorlith could not store this change"));
    EXPECT_TRUE(messages_.messages[0].text.contains(u"Nothing was stored"));
    EXPECT_EQ(messages_.messages[0].owner, &owner_);
    EXPECT_EQ(Count(), 3u);
    EXPECT_FALSE(KeyExists(u"3"_s));
  }
  // With the fault gone the same entry succeeds, and it still gets key 3.
  EXPECT_EQ(AddTwilightMethod(&owner_, u"Test", u"19.5", u"9"), AddMethodOutcome::Close);
  EXPECT_EQ(Count(), 4u);
  EXPECT_EQ(Text(u"3\\Dusk"_s, u"DuskAngle"_s), u"90");
}

TEST_F(TwilightMethodsTest, TheChosenMethodIsStoredWithBothAnglesOrNotAtAll) {
  LoadTwilightChoices(&owner_);
  // Stores a complete earlier choice that differs from row 1 in name and both angles (120 against
  // 60), so a partial write would show. A failed choice must bring these values back, not just
  // remove the new ones.
  ASSERT_TRUE(ChooseTwilightMethod(&owner_, 2, u"Nautical Twilight"_s));
  for (const QString& failing : {u"DDMethod"_s, u"DawnAngle"_s, u"DuskAngle"_s}) {
    SCOPED_TRACE(failing.toStdString());
    FailWritesOf(failing);
    EXPECT_FALSE(ChooseTwilightMethod(&owner_, 1, u"Civil Twilight"_s));
    RegistryTestHooks::SetWriteFault(*registry_, nullptr);
    EXPECT_EQ(Text(u"DDMethod"_s, u"DDMethod"_s), u"Nautical Twilight");
    EXPECT_EQ(Text(u"DawnAngle"_s, u"DawnAngle"_s), u"120");
    EXPECT_EQ(Text(u"DuskAngle"_s, u"DuskAngle"_s), u"120");
  }
}

TEST_F(TwilightMethodsTest, FirstOpeningThatCannotCountSeedsNothingUntilItCan) {
  FailWritesOf(u"NumMethods"_s);
  TwilightChoices choices = LoadTwilightChoices(&owner_);
  RegistryTestHooks::SetWriteFault(*registry_, nullptr);
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_TRUE(messages_.messages[0].text.contains(u"Nothing was stored"));
  EXPECT_EQ(messages_.messages[0].caption, u"Quorlith");
  EXPECT_EQ(messages_.messages[0].owner, &owner_);
  EXPECT_TRUE(choices.methods.isEmpty());
  // The key itself must go too: a counter key left without a count would stop later loads from
  // seeding, and the list would stay empty.
  EXPECT_FALSE(KeyExists(u"MethodCounter"_s));
  EXPECT_FALSE(KeyExists(u"0"_s)) << "no method without the count that lists it";
  choices = LoadTwilightChoices(&owner_);
  EXPECT_EQ(choices.methods, kBuiltIn);
}

// Loading reports that it cannot create its key, where adding without a counter reports that it
// cannot open one.
TEST_F(TwilightMethodsTest, StoreThatCannotBeOpenedListsNothing) {
  const ScopedRegistry none(nullptr);
  const TwilightChoices choices = LoadTwilightChoices(&owner_);
  EXPECT_EQ(MessageTexts(), QStringList{u"Error Creating Key"_s});
  EXPECT_TRUE(choices.methods.isEmpty());
}

// Seeding writes a method's name before its angles and does not undo finished work, so method 0
// stays whole. Key 1 exists because only the write of its value fails, not the creation of the
// key.
TEST_F(TwilightMethodsTest, SeedingStopsAtANameItCannotWrite) {
  FailWritesOf(u"1"_s);
  SeedTwilightMethods();
  RegistryTestHooks::SetWriteFault(*registry_, nullptr);
  EXPECT_EQ(Text(u"0"_s, u"0"_s), u"Astronomical Twilight");
  EXPECT_EQ(Text(u"0\\Dusk"_s, u"DuskAngle"_s), u"180");
  EXPECT_TRUE(KeyExists(u"1"_s));
  EXPECT_FALSE(KeyExists(u"1\\Dawn"_s));
  EXPECT_FALSE(KeyExists(u"2"_s));
}

}  // namespace
}  // namespace quorlith
