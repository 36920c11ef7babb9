/*
 * Checks how the seed text files for phone data, cities and time zones become records in the
 * store. A test puts a file in place, runs one family's import or the whole startup, and reads
 * strings, numbers and key names back. A successful import deletes its file, while a failed one
 * leaves it for another try. Startup also replaces the old records of each family whose file is
 * present and sets the working date from the clock. The later tests make writes fail, or feed
 * random bytes, to see what remains of the tree.
 */
#include <gtest/gtest.h>

#include <random>

#include "app/bootstrap.h"
#include "platform/registry_test_hooks.h"
#include "store/seed_import.h"
#include "store/seed_text.h"
#include "store/settings_store.h"
#include "unit/seed_test.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

class SeedImportTest : public test::SeedTest {
 protected:
  // ReadNumber leaves its argument alone when the value is absent, so the preset comes back.
  // Passing 99 therefore tells a missing value from a stored 0, which the default preset cannot
  // do.
  uint32_t Num(const QString& key, const QString& value, uint32_t preset = 0) {
    ReadNumber(key, value, preset);
    return preset;
  }
};

bool ImportFile(SeedFamily family) {
  switch (family) {
    case SeedFamily::Phone:
      return ImportPhoneFile();
    case SeedFamily::Cities:
      return ImportCitiesFile();
    case SeedFamily::Zones:
      return ImportZonesFile();
  }
  // Reached only by a value outside the enumeration. There is no default case, so a compiler can
  // warn when a new family is not handled above.
  return false;
}

// One input line and the whole state expected after it: the family's key list and count, then the
// values of one record. Values that the store keeps as text go into strings and the others into
// numbers, because the two are read back by different calls.
struct SeedLineCase {
  const char* what;
  SeedFamily family;
  QByteArray line;
  const char16_t* familyKey;
  QStringList records;  // the family's keys afterwards, in order
  // Includes records the import adds by itself: the one Japan line gives 2, for Japan and Europe.
  uint32_t count;
  const char16_t* record;  // below familyKey
  std::vector<std::pair<const char16_t*, const char16_t*>> strings;
  std::vector<std::pair<const char16_t*, uint32_t>> numbers;
};

class SeedLineTest : public SeedImportTest, public testing::WithParamInterface<SeedLineCase> {};

TEST_P(SeedLineTest, BecomesOneRecordOfStringsAndNumbers) {
  const SeedLineCase& c = GetParam();
  Put(c.family, c.line);
  ASSERT_TRUE(ImportFile(c.family));
  const QString familyKey = QString::fromUtf16(c.familyKey);
  // Record names may hold commas and blanks, as in Cities\Seattle, WA; only the backslash
  // separates levels.
  const QString key = familyKey + u"\\"_s + QString::fromUtf16(c.record);
  for (auto [name, value] : c.strings)
    EXPECT_EQ(Str(key, QString::fromUtf16(name)), QStringView(value))
        << QStringView(name).toString().toStdString();
  // Several expected numbers are 0, as dayDayofweek is, so the preset of 99 is needed to prove
  // they were written.
  for (auto [name, value] : c.numbers)
    EXPECT_EQ(Num(key, QString::fromUtf16(name), 99), value)
        << QStringView(name).toString().toStdString();
  EXPECT_EQ(Num(familyKey, u"Count"_s), c.count);
  EXPECT_EQ(SubKeys(familyKey), c.records);
  EXPECT_FALSE(Present(c.family)) << "the file is deleted after the import";
}

// A zones line is the key, two names, the bias, then day, weekday and month for daylight time and
// again for standard time: 1,0,4 and 5,0,10. The bias stays a string although it looks like a
// number. In a cities line the name runs up to the bracket, which is why Seattle, WA keeps its
// comma; after the country come longitude, latitude, zone, code, area code and airport, and only
// the zone is stored as a number.
INSTANTIATE_TEST_SUITE_P(
    Families, SeedLineTest,
    testing::Values(SeedLineCase{"zones line becomes strings and numbers",
                                 SeedFamily::Zones,
                                 "5,Eastern Standard Time,Eastern Daylight Time,300,1,0,4,5,0,10\n",
                                 u"TimeZones",
                                 {u"5"_s},
                                 1,
                                 u"5",
                                 {{u"StdName", u"Eastern Standard Time"},
                                  {u"DayName", u"Eastern Daylight Time"},
                                  {u"Bias", u"300"}},
                                 {{u"dayDay", 1},
                                  {u"dayDayofweek", 0},
                                  {u"dayMonth", 4},
                                  {u"stdDay", 5},
                                  {u"stdDayofweek", 0},
                                  {u"stdMonth", 10}}},
                    SeedLineCase{"cities line keeps the comma in the name",
                                 SeedFamily::Cities,
                                 "Seattle, WA[USA]-12233,4761,4,1,206,SEA\n",
                                 u"Cities",
                                 {u"Seattle, WA"_s},
                                 1,
                                 u"Seattle, WA",
                                 {{u"Country", u"USA"},
                                  {u"Longitude", u"-12233"},
                                  {u"Latitude", u"4761"},
                                  {u"Code", u"1"},
                                  {u"AreaCode", u"206"},
                                  {u"Airportcode", u"SEA"}},
                                 {{u"Timezone", 4}}},
                    SeedLineCase{"phone line and the Europe totals",
                                 SeedFamily::Phone,
                                 "Japan,00531-11-4022,00531-11-3886,010,0,Yen,0.0067\n",
                                 u"Countries",
                                 {u"Japan"_s, u"Europe"_s},
                                 2,
                                 u"Japan",
                                 {{u"Visa", u"00531-11-4022"},
                                  {u"Master", u"00531-11-3886"},
                                  {u"IDD", u"010"},
                                  {u"NDD", u"0"},
                                  {u"Currency", u"Yen"},
                                  {u"Rate", u"0.0067"}},
                                 {}}),
    test::NameFromWhat());

TEST_F(SeedImportTest, EmptyPhoneFileGivesOnlyEurope) {
  // A leftover from before the import. All five Cur values must be 0 afterwards, and the 7 shows
  // that old ones are overwritten.
  WriteNumber(u"Currencies", u"Cur3", 7);
  Put(SeedFamily::Phone, "");
  ASSERT_TRUE(ImportPhoneFile());
  // The file holds no line at all, so Europe and its rate of 0.916257 come from the import itself.
  EXPECT_EQ(SubKeys(u"Countries"_s), QStringList{u"Europe"_s});
  EXPECT_EQ(Str(u"Countries\\Europe"_s, u"Currency"_s), u"EURO");
  EXPECT_EQ(Str(u"Countries\\Europe"_s, u"Rate"_s), u"0.916257");
  EXPECT_EQ(Num(u"Countries"_s, u"Count"_s), 1u);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(Num(u"Currencies"_s, u"Cur%1"_s.arg(i), 99), 0u);
  EXPECT_FALSE(Present(SeedFamily::Phone));
}

TEST_F(SeedImportTest, FileWithItsOwnEuropeRecordKeepsItsEuro) {
  // Europe stands between two other countries, so the test also shows whether its key keeps the
  // file's order or is moved to the end.
  Put(SeedFamily::Phone,
      "Japan,v,m,010,0,Yen,0.0067\n"
      "Europe,v,m,00,None,EURO,1.13607\n"
      "Denmark,v,m,00,None,N/A,\n");
  ASSERT_TRUE(ImportPhoneFile());
  EXPECT_EQ(Str(u"Countries\\Europe"_s, u"Currency"_s), u"EURO");
  EXPECT_EQ(Str(u"Countries\\Europe"_s, u"Rate"_s), u"1.13607") << "not the built-in 0.916257";
  EXPECT_EQ(Str(u"Countries\\Europe"_s, u"IDD"_s), u"00");
  const QStringList keys = SubKeys(u"Countries"_s);
  EXPECT_EQ(keys, (QStringList{u"Japan"_s, u"Europe"_s, u"Denmark"_s}));
  // Three keys and a count of 3. Adding the built-in Europe on top of the file's own would give 4,
  // one more than there are keys.
  EXPECT_EQ(Num(u"Countries"_s, u"Count"_s), uint32_t(keys.size()))
      << "every country key listed, none past the last";
}

struct LinesCase {
  const char* what;
  QByteArray bytes;
  QStringList keys;  // city keys expected, in order
  // Counts imported lines, not keys. The two differ for duplicates: the same line twice gives one
  // key Alpha and a count of 2.
  uint32_t count;
};

class SeedLinesTest : public SeedImportTest, public testing::WithParamInterface<LinesCase> {};

TEST_P(SeedLinesTest, ImportsTheRecordsTheFileHolds) {
  Put(SeedFamily::Cities, GetParam().bytes);
  ASSERT_TRUE(ImportCitiesFile());
  EXPECT_EQ(SubKeys(u"Cities"_s), GetParam().keys);
  EXPECT_EQ(Num(u"Cities"_s, u"Count"_s), GetParam().count);
  EXPECT_FALSE(Present(SeedFamily::Cities)) << "the file is deleted after the import";
  // The airport code is the last field of a line, so a line end left in the text would show here:
  // AAA with a carriage return has size 4.
  for (const QString& key : GetParam().keys)
    EXPECT_EQ(Str(u"Cities\\"_s + key, u"Airportcode"_s).size(), 3) << key.toStdString();
}

// The bytes as UTF-16 without a byte-order mark.
QByteArray Utf16(const QByteArray& latin1, bool bigEndian) {
  QByteArray out;
  // Each byte becomes one 16-bit unit whose high byte is zero: A is 41 00 in little-endian order
  // and 00 41 in big-endian. That holds for Latin-1 input only, so UTF-8 sequences must not be
  // passed in.
  for (const char c : latin1) {
    out.append(bigEndian ? '\0' : c);
    out.append(bigEndian ? c : '\0');
  }
  return out;
}

// Complete city lines without a line end; each case adds its own. kB often comes last, so that its
// record proves the import went on after a bad line.
const QByteArray kA = "Alpha[X]1,2,3,4,5,AAA";
const QByteArray kB = "Beta[X]1,2,3,4,5,BBB";
// The comma in the name must not be taken for a field separator.
const QByteArray kC = "Gamma, GA[X]1,2,3,4,5,CCC";

// An empty line, or one without an opening bracket, ends the import; a line with a bracket but
// otherwise unusable is skipped and the next one is read. A name of 993 bytes is kept, in a line
// of 1009, and one of 994 is skipped. Coordinates are hundredths of a degree: -18000 and 9000 are
// kept, 18001 and -9001 are not, and thirty nines must not overflow into range. The explicit
// length 22 carries the NUL byte, at which a plain C string would end.
INSTANTIATE_TEST_SUITE_P(
    Files, SeedLinesTest,
    testing::Values(
        LinesCase{"final_lf",
                  kA + "\n" + kB + "\n" + kC + "\n",
                  {u"Alpha"_s, u"Beta"_s, u"Gamma, GA"_s},
                  3},
        LinesCase{
            "no_final_lf", kA + "\n" + kB + "\n" + kC, {u"Alpha"_s, u"Beta"_s, u"Gamma, GA"_s}, 3},
        LinesCase{"crlf",
                  kA + "\r\n" + kB + "\r\n" + kC + "\r\n",
                  {u"Alpha"_s, u"Beta"_s, u"Gamma, GA"_s},
                  3},
        LinesCase{"empty_line_ends_the_import", kA + "\n\n" + kB + "\n", {u"Alpha"_s}, 1},
        LinesCase{"line_without_separator_ends_it", kA + "\nno bracket\n" + kB, {u"Alpha"_s}, 1},
        LinesCase{"missing_fields_skipped",
                  kA + "\nShort[X]1,2\nNoCountry[X\n" + kB,
                  {u"Alpha"_s, u"Beta"_s},
                  2},
        LinesCase{"overlong_line_skipped",
                  kA + "\nLong[X]1,2,3,4,5," + QByteArray(1010, 'Z') + "\n" + kB,
                  {u"Alpha"_s, u"Beta"_s},
                  2},
        LinesCase{"backslash_or_empty_name_skipped",
                  kA + "\nA\\B[X]1,2,3,4,5,ABC\n[X]1,2,3,4,5,EMP\n" + kB,
                  {u"Alpha"_s, u"Beta"_s},
                  2},
        LinesCase{"duplicates_count_twice", kA + "\n" + kA + "\n", {u"Alpha"_s}, 2},
        LinesCase{"utf8_bom", "\xEF\xBB\xBF" + kA + "\n", {u"Alpha"_s}, 1},
        LinesCase{"cr_only",
                  kA + "\r" + kB + "\r" + kC + "\r",
                  {u"Alpha"_s, u"Beta"_s, u"Gamma, GA"_s},
                  3},
        LinesCase{"mixed_line_ends",
                  kA + "\r\n" + kB + "\r" + kC + "\n",
                  {u"Alpha"_s, u"Beta"_s, u"Gamma, GA"_s},
                  3},
        LinesCase{
            "utf16le_without_bom", Utf16(kA + "\r\n" + kB, false), {u"Alpha"_s, u"Beta"_s}, 2},
        LinesCase{
            "utf16be_without_bom", Utf16(kA + "\n" + kB + "\n", true), {u"Alpha"_s, u"Beta"_s}, 2},
        LinesCase{"utf16_nul_in_a_name_skipped",
                  Utf16(kA + "\n" + QByteArray("Nu\0ll[X]1,2,3,4,5,NUL\n", 22) + kB, false),
                  {u"Alpha"_s, u"Beta"_s},
                  2},
        LinesCase{"name_the_store_cannot_keep_skipped",
                  kA +
                      "\nNon\xEF\xBF\xBF"
                      "char[X]1,2,3,4,5,NON\n" +
                      kB,
                  {u"Alpha"_s, u"Beta"_s},
                  2},
        LinesCase{"nul_in_a_name_skipped",
                  kA + "\n" + QByteArray("Nu\0ll[X]1,2,3,4,5,NUL\n", 22) + kB,
                  {u"Alpha"_s, u"Beta"_s},
                  2},
        LinesCase{"name_too_long_for_a_key_skipped",
                  kA + "\n" + QByteArray(994, 'N') + "[X]1,2,3,4,5,LNG\n" + kB,
                  {u"Alpha"_s, u"Beta"_s},
                  2},
        LinesCase{"longest_name_that_fits",
                  QByteArray(993, 'N') + "[X]1,2,3,4,5,LNG",
                  {QString(993, u'N')},
                  1},
        LinesCase{"coordinates_beyond_the_globe_skipped",
                  "Far[X]18001,0,3,4,5,FAR\nPole[X]0,-9001,3,4,5,POL\nBig[X]" +
                      QByteArray(30, '9') + ",0,3,4,5,BIG\n" + kB,
                  {u"Beta"_s},
                  1},
        LinesCase{"coordinates_at_the_limits_kept",
                  "Edge[X]-18000,9000,3,4,5,EDG\n" + kB,
                  {u"Edge"_s, u"Beta"_s},
                  2},
        LinesCase{"invalid_utf8_line_skipped",
                  "Z\xC3\xBCrich[X]1,2,3,4,5,ZRH\nBogot\xE1[X]1,2,3,4,5,BOG\n" + kB,
                  {u"Z\u00fcrich"_s, u"Beta"_s},
                  2}),
    test::NameFromWhat());

TEST_F(SeedImportTest, NumberFieldsReadTheirLeadingInteger) {
  // The fields from dayDay on show the rule: empty gives 0, +2 gives 2, 4 with a trailing blank
  // gives 4, and abc gives 0. A sign is accepted, reading stops at the first character that is no
  // digit, and no digits at all count as 0 without rejecting the line.
  Put(SeedFamily::Zones, "7,S,D, -330x,,+2,4 ,abc,0,10\n");
  ASSERT_TRUE(ImportZonesFile());
  // All start at 99 so that the zeros expected below must come from the store.
  int day = 99, dow = 99, month = 99, stdDay = 99;
  ReadNumber(u"TimeZones\\7", u"dayDay", day);
  ReadNumber(u"TimeZones\\7", u"dayDayofweek", dow);
  ReadNumber(u"TimeZones\\7", u"dayMonth", month);
  ReadNumber(u"TimeZones\\7", u"stdDay", stdDay);
  EXPECT_EQ(day, 0);
  EXPECT_EQ(dow, 2);
  EXPECT_EQ(month, 4);
  EXPECT_EQ(stdDay, 0);
  EXPECT_EQ(Str(u"TimeZones\\7"_s, u"Bias"_s), u" -330x") << "strings are taken verbatim";
}

TEST_F(SeedImportTest, FailedFirstWriteStopsKeepsEarlierRecordsAndTheFile) {
  WriteString(u"Cities\\Old", u"Country", u"Gone");
  Put(SeedFamily::Cities, kA + "\n" + kB + "\n" + kC + "\n");
  // Fails one value of the second of three records, so there is something before and something
  // after the failure. The key is looked up at every write because Beta does not exist until the
  // import makes it. The registry takes full paths, hence StoreRoot, which WriteString and Str do
  // without.
  RegistryTestHooks::SetWriteFault(*registry_, [this](Registry::KeyId key, QStringView name) {
    return name == u"Country" && key == registry_->OpenKey(StoreRoot() + u"Cities\\Beta"_s);
  });
  EXPECT_FALSE(RunStoreStartup());
  // Removed before the checks, so that no later write meets the fault.
  RegistryTestHooks::SetWriteFault(*registry_, nullptr);
  // ASSERT, because the next lines index the first message. One failure gives exactly one message.
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text, QString::fromUtf16(kSeedMessage));
  EXPECT_TRUE(messages_.messages[0].caption.isEmpty());
  EXPECT_EQ(messages_.messages[0].owner, nullptr);
  // The file stays, so the next startup finds it and imports the family again from the beginning.
  EXPECT_TRUE(Present(SeedFamily::Cities));
  // A single refused write stops the import without undoing it: Alpha stays, and Gamma is not
  // reached. This differs from a full disk, tested further down, where the old family comes back
  // whole.
  EXPECT_EQ(Str(u"Cities\\Alpha"_s, u"Airportcode"_s), u"AAA");
  EXPECT_EQ(Str(u"Cities\\Gamma, GA"_s, u"Airportcode"_s), u"");
  EXPECT_EQ(Str(u"Cities\\Old"_s, u"Country"_s), u"") << "the old family was replaced";
  EXPECT_EQ(Num(u"Cities"_s, u"Count"_s, 99), 99u) << "no totals after a failure";
}

TEST_F(SeedImportTest, StartupReplacesOnlyTheFamiliesWhoseFilesArePresent) {
  // Records in all three families but a file for only one: zone 1 must vanish, while the hand-made
  // city and country stay.
  WriteString(u"Cities\\Mine", u"Country", u"Added by hand");
  WriteString(u"Countries\\Mine", u"IDD", u"00");
  WriteString(u"TimeZones\\1", u"Stdname", u"Old");
  Put(SeedFamily::Zones, "2,New Standard,New Daylight,0,5,0,3,5,0,10\n");
  // Fixes the clock, so that the working date written by startup can be compared with known
  // numbers.
  SetClock(test::Moment(2026, 12, 22, 9, 30));
  ASSERT_TRUE(RunStoreStartup());
  EXPECT_EQ(SubKeys(u"TimeZones"_s), QStringList{u"2"_s});
  EXPECT_EQ(Str(u"Cities\\Mine"_s, u"Country"_s), u"Added by hand");
  EXPECT_EQ(Str(u"Countries\\Mine"_s, u"IDD"_s), u"00");
  EXPECT_FALSE(Present(SeedFamily::Zones));
  EXPECT_EQ(Num(u"CurrentDate"_s, u"Day"_s), 22u);
  EXPECT_EQ(Num(u"CurrentDate"_s, u"Month"_s), 12u);
  EXPECT_EQ(Num(u"CurrentDate"_s, u"Year"_s), 2026u);
}

TEST_F(SeedImportTest, StartupWithoutSeedFilesChangesOnlyTheWorkingDate) {
  WriteString(u"Cities\\Mine", u"Country", u"X");
  // An old date that differs from the clock in day, month and year, so each of the three values
  // must be rewritten to pass.
  WriteNumber(u"CurrentDate", u"Day", 29);
  WriteNumber(u"CurrentDate", u"Month", 2);
  WriteNumber(u"CurrentDate", u"Year", 2004);
  SetClock(test::Moment(2026, 7, 15));
  ASSERT_TRUE(RunStoreStartup());
  EXPECT_EQ(SubKeys(u"Cities"_s), QStringList{u"Mine"_s});
  EXPECT_EQ(Num(u"CurrentDate"_s, u"Day"_s), 15u);
  EXPECT_EQ(Num(u"CurrentDate"_s, u"Month"_s), 7u);
  EXPECT_EQ(Num(u"CurrentDate"_s, u"Year"_s), 2026u);
  // Startup must not put a seed file in place by itself.
  EXPECT_FALSE(test::FileExists(HomePath() + u"/windows/OrvanePhone.txt"_s));
}

TEST_F(SeedImportTest, CitiesFileImportsWithoutAPhoneFile) {
  Put(SeedFamily::Cities, kA + "\n");
  ASSERT_TRUE(RunStoreStartup());
  EXPECT_EQ(SubKeys(u"Cities"_s), QStringList{u"Alpha"_s});
  // No phone file, no Europe: the built-in record comes only with an import of that family,
  // whereas an empty phone file does produce it.
  EXPECT_EQ(SubKeys(u"Countries"_s), QStringList{});
}

TEST_F(SeedImportTest, ArbitraryBytesImportWithoutHarmToTheTree) {
  // A fixed seed makes the generator give the same sequence each time, so a run number printed by
  // a failure can be reproduced.
  std::mt19937 random(7);
  // The length is given because the set holds a NUL byte. The bytes favour trouble: separators,
  // both line ends, the backslash, and parts of UTF-8 sequences and byte-order marks.
  const QByteArray alphabet("[],\\\r\n\x00\xC3\xA9\xFF\xFE-0123456789 abcXYZ", 29);
  for (int run = 0; run < 200; ++run) {
    QByteArray file;
    const int size = int(random() % 400);
    for (int i = 0; i < size; ++i) file += alphabet[int(random() % alphabet.size())];
    // Every third file gets a byte-order mark: the UTF-16 one for odd runs such as 3 and 9, the
    // UTF-8 one for even runs such as 0 and 6. The same bytes are thereby read in different
    // encodings.
    if (run % 3 == 0) file.prepend(run % 2 ? "\xFF\xFE" : "\xEF\xBB\xBF");
    Put(SeedFamily::Cities, file);
    // Succeeds even when no line is usable, since bad lines are skipped or end the import. Each
    // run replaces the cities of the one before, so the checks below see this run alone.
    ASSERT_TRUE(ReplaceFamilyFromSeed(SeedFamily::Cities).Succeeded()) << run;
    uint32_t count = 0;
    ReadNumber(u"Cities", u"Count", count);
    // At least, not equal: a repeated name raises the count without adding a key.
    EXPECT_GE(count, uint32_t(SubKeys(u"Cities"_s).size())) << run;
    // A backslash in a name would split it into two levels, so names that contain one must not get
    // through as keys.
    for (const QString& city : SubKeys(u"Cities"_s))
      EXPECT_EQ(SubKeys(u"Cities\\"_s + city), QStringList{}) << "no nested keys, run " << run;
  }
  EXPECT_TRUE(registry_->CheckIntegrity());
}

TEST_F(SeedImportTest, AFullDiskKeepsTheOldFamilyWholeAndTheFile) {
  WriteString(u"Cities\\Old", u"Country", u"Before");
  WriteNumber(u"Cities", u"Count", 1);
  QByteArray file;
  // 3000 short records are meant to outgrow the size limit set below, so that the disk fills up
  // during the import and not before it.
  for (int i = 0; i < 3000; ++i) file += "City " + QByteArray::number(i) + "[X]1,2,3,4,5,ABC\n";
  Put(SeedFamily::Cities, file);
  // Set after the old record and the file are in place, so that only the import runs into it.
  RegistryTestHooks::LimitFileSize(*registry_, 8);
  EXPECT_FALSE(RunStoreStartup());
  ASSERT_EQ(messages_.messages.size(), 1u);
  EXPECT_EQ(messages_.messages[0].text, QString::fromUtf16(kSeedMessage));
  EXPECT_TRUE(Present(SeedFamily::Cities));
  // Reads everything anew from the file, so the checks do not rest on what the instance that
  // failed still remembers.
  ReopenStore();
  EXPECT_TRUE(registry_->CheckIntegrity());
  // The removal of the old family belongs to the same transaction as the new records, so losing
  // that transaction brings Old and its count of 1 back.
  EXPECT_EQ(SubKeys(u"Cities"_s), QStringList{u"Old"_s});
  EXPECT_EQ(Num(u"Cities"_s, u"Count"_s), 1u);
}

TEST_F(SeedImportTest, AMissingFileIsNoFailure) {
  // No file counts as success with nothing to do, so startup can run without any seed files. The
  // store must stay untouched, without even the Europe record that an empty file would give.
  EXPECT_TRUE(ImportPhoneFile());
  EXPECT_EQ(SubKeys(u"Countries"_s), QStringList{});
  EXPECT_EQ(CreateKey(u"Countries"), 0) << "nothing was written";
}

}  // namespace
}  // namespace quorlith
