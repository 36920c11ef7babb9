#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>
#include <memory>
#include <random>

#include "platform/list_box.h"
#include "platform/sorted_rows.h"
#include "store/city_controls.h"
#include "unit/test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// What a sorted combo shows after AddRow of each text in turn: the order every faster
// way of filling must give.
QStringList OneByOne(const QStringList& texts) {
  QComboBox combo;
  SetSortedStyle(&combo, true);
  for (const QString& text : texts) AddRow(&combo, text);
  return RowTexts(&combo);
}

QStringList Shuffled(QStringList texts, unsigned seed) {
  std::mt19937 random(seed);
  std::shuffle(texts.begin(), texts.end(), random);
  return texts;
}

QStringList Reversed(QStringList texts) {
  std::reverse(texts.begin(), texts.end());
  return texts;
}

// Equal texts (case apart) that must keep the order they came in, and texts that sort
// on their first unequal character, accents and characters beyond the BMP included.
const QStringList kCities = {
    u"Paris (France)"_s,
    u"paris (France)"_s,
    u"Oslo (Norway)"_s,
    u"Zürich (Switzerland)"_s,
    u"ZÜRICH (x)"_s,
    u"Aalborg (Denmark)"_s,
    u"Paris, TX (USA)"_s,
    u"PARIS (France)"_s,
    u"\U00010400 (x)"_s,
    u"Kolkata [Calcutta] (India)"_s,
    u"Abidjan (Côte d'Ivoire)"_s,
    u"oslo (Norway)"_s,
};

// The texts are made when the test runs: sorting them one by one needs the application.
struct SortCase {
  const char* what;
  QStringList (*texts)();
};

class SortedRowsTest : public testing::TestWithParam<SortCase> {};

TEST_P(SortedRowsTest, SortIsWhatAddingOneByOneGives) {
  const QStringList texts = GetParam().texts();
  const QStringList expected = OneByOne(texts);
  EXPECT_EQ(SortedRows(texts), expected);

  QComboBox empty;
  SetSortedStyle(&empty, true);
  AddRows(&empty, texts);
  EXPECT_EQ(RowTexts(&empty), expected);
  EXPECT_EQ(empty.currentIndex(), texts.isEmpty() ? -1 : 0) << "shows its first row";

  // Into rows already there, each text goes after the equal ones, as one by one.
  QComboBox filled;
  SetSortedStyle(&filled, true);
  AddRows(&filled, texts.mid(0, texts.size() / 2));
  AddRows(&filled, texts.mid(texts.size() / 2));
  EXPECT_EQ(RowTexts(&filled), expected);

  ListBox list;
  SetSortedStyle(&list, true);
  AddRows(&list, texts);
  EXPECT_EQ(list.rows(), expected);
  ListBox filledList;
  SetSortedStyle(&filledList, true);
  AddRows(&filledList, texts.mid(0, texts.size() / 2));
  AddRows(&filledList, texts.mid(texts.size() / 2));
  EXPECT_EQ(filledList.rows(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, SortedRowsTest,
    testing::Values(SortCase{"empty", [] { return QStringList(); }},
                    SortCase{"one", [] { return QStringList{u"Oslo (Norway)"_s}; }},
                    SortCase{"cities as they come", [] { return kCities; }},
                    SortCase{"already sorted", [] { return OneByOne(kCities); }},
                    SortCase{"sorted backwards", [] { return Reversed(OneByOne(kCities)); }},
                    SortCase{"sorted with one late arrival",
                             [] { return OneByOne(kCities.mid(1)) + QStringList{kCities[0]}; }},
                    SortCase{"shuffled", [] { return Shuffled(kCities + kCities, 17); }},
                    SortCase{"shuffled again",
                             [] { return Shuffled(kCities + kCities + kCities, 4242); }}),
    test::NameFromWhat());

// A sorted combo of a dialog holds its rows as a string list; rows added to it one by one
// later still land in order, and its row texts read the same either way.
TEST(SortedRowsListComboTest, TakesRowsOneByOneAfterAList) {
  std::unique_ptr<QComboBox> combo(NewListCombo(nullptr));
  SetSortedStyle(combo.get(), true);
  combo->setEditable(true);
  SetRows(combo.get(), SortedRows({u"Oslo"_s, u"Aalborg"_s, u"Zürich"_s}));
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_EQ(AddRow(combo.get(), u"paris"_s), 2);
  EXPECT_EQ(AddRow(combo.get(), u"AALBORG"_s), 1);
  const QStringList expected{u"Aalborg"_s, u"AALBORG"_s, u"Oslo"_s, u"paris"_s, u"Zürich"_s};
  EXPECT_EQ(RowTexts(combo.get()), expected);
  QStringList shown;
  for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(SelectCityRow(combo.get(), u"zü"), 4);
  EXPECT_EQ(combo->currentText(), u"Zürich");
}

}  // namespace
}  // namespace quorlith
