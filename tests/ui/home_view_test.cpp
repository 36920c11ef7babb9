/*
 * Paints the home view against a store filled by the test and compares texts, marker position and
 * single pixels with fixed values. The fixture builds the view before the test body writes its
 * city, so the view has to pick up the facts later, by the time it paints. Painting can write too:
 * on an empty store it saves the default city's name, which is why that name is read back after
 * the paint.
 */
#include <gtest/gtest.h>

#include "app/orvanetravel_doc.h"
#include "app/orvanetravel_view.h"
#include "store/settings_store.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

class HomeViewTest : public test::WindowTest {
 protected:
  // Longitude and latitude are hundredths of a degree, negative for west: -12233 is shown as
  // 122.33 West. Timezone 4 leads to the key TimeZones\4, whose Bias of 480 minutes becomes -8.0
  // hours. The city is stored but not chosen; unless the default Seattle is meant, the test must
  // write CityName as well.
  void StoreCity(const QString& name, const QString& longitude, const QString& latitude) {
    const QString key = u"Cities\\"_s + name;
    WriteString(key, u"Country", u"United States");
    WriteString(key, u"Airportcode", u"SEA");
    WriteString(key, u"Longitude", longitude);
    WriteString(key, u"Latitude", latitude);
    WriteNumber(key, u"Timezone", 4);
    WriteString(u"TimeZones\\4", u"Stdname", u"Pacific Standard Time");
    WriteString(u"TimeZones\\4", u"Bias", u"480");
  }
  std::vector<PaintedText> Paint() { return CollectPaintedTexts(&view_); }
  // The value texts of the six rows, in painting order.
  QStringList Values() {
    QStringList values;
    for (const PaintedText& t : Paint())
      if (t.x == 91) values << t.text;
    return values;
  }

  // Declared before the view, which takes its address: members are built in this order and
  // destroyed in reverse.
  COrvanetravelDoc document_;
  COrvanetravelView view_{&document_};
};

TEST_F(HomeViewTest, EmptyStoreShowsSeattleAndStoresIt) {
  const std::vector<PaintedText> texts = Paint();
  const std::vector<PaintedText> expected = {
      {u"City"_s, 10, 140, u"#0000ff"_s},         {u"Seattle, WA"_s, 91, 141, u"#000000"_s},
      {u"Country"_s, 10, 160, u"#0000ff"_s},      {u""_s, 91, 161, u"#000000"_s},
      {u"Airport Code"_s, 10, 180, u"#0000ff"_s}, {u""_s, 91, 181, u"#000000"_s},
      {u"Longitude"_s, 10, 200, u"#0000ff"_s},    {u"0.00 East"_s, 91, 201, u"#000000"_s},
      {u"Latitude"_s, 10, 220, u"#0000ff"_s},     {u"0.00 North"_s, 91, 221, u"#000000"_s},
      {u"TimeZone"_s, 10, 240, u"#0000ff"_s},     {u"0.0 "_s, 91, 241, u"#000000"_s},
  };
  EXPECT_EQ(texts, expected);
  QString city;
  ReadString(u"CityName", u"CityName", city);
  EXPECT_EQ(city, u"Seattle, WA");
  // At zero degrees the five-pixel marker has its corner at 117, 57 and so its centre at 119, 59,
  // in the middle of the 240 by 120 map.
  EXPECT_EQ(view_.MarkerX(), 117);
  EXPECT_EQ(view_.MarkerY(), 57);
}

TEST_F(HomeViewTest, SeattleShowsItsFactsAndMarker) {
  StoreCity(u"Seattle, WA"_s, u"-12233"_s, u"4761"_s);
  const QStringList values = Values();
  ASSERT_EQ(values.size(), 6);
  EXPECT_EQ(values.mid(0, 5), (QStringList{u"Seattle, WA"_s, u"United States"_s, u"SEA"_s,
                                           u"122.33 West"_s, u"47.61 North"_s}));
  EXPECT_EQ(values[5], u"-8.0 Pacific Standard Time");
  EXPECT_EQ(view_.MarkerX(), 40);
  EXPECT_EQ(view_.MarkerY(), 29);

  const QImage image = test::Grab(&view_);
  EXPECT_EQ(test::PixelName(image, 40, 29), u"#000000") << "marker outline";
  EXPECT_EQ(test::PixelName(image, 42, 31), u"#ff0000") << "marker inside";
  EXPECT_EQ(test::PixelName(image, 44, 33), u"#000000");
  EXPECT_EQ(test::PixelName(image, 0, 0), u"#000000") << "map frame";
  EXPECT_EQ(test::PixelName(image, 239, 119), u"#000000");
}

TEST_F(HomeViewTest, ZeroLongitudeAndLatitudeAreEastAndNorth) {
  // A minus sign in front of zero must not turn North into South.
  StoreCity(u"Null Island"_s, u"0"_s, u"-0"_s);
  WriteString(u"CityName", u"CityName", u"Null Island");
  const QStringList values = Values();
  ASSERT_EQ(values.size(), 6);
  EXPECT_EQ(values[3], u"0.00 East");
  EXPECT_EQ(values[4], u"0.00 North");
}

TEST_F(HomeViewTest, KolkataShowsItsKeyName) {
  StoreCity(u"Kolkata (Calcutta)"_s, u"8838"_s, u"2257"_s);
  // The chosen name has square brackets where the city's key has round ones; the key's spelling is
  // the one to show.
  WriteString(u"CityName", u"CityName", u"Kolkata [Calcutta]");
  const QStringList values = Values();
  ASSERT_FALSE(values.isEmpty());
  EXPECT_EQ(values[0], u"Kolkata (Calcutta)");
}

TEST_F(HomeViewTest, ValueBoxesHaveDottedOutlines) {
  const QImage image = test::Grab(&view_);
  // Every other pixel of the outline is inverted, starting at the box's corner.
  EXPECT_EQ(test::PixelName(image, 90, 140), u"#000000");
  EXPECT_EQ(test::PixelName(image, 91, 140), u"#ffffff");
  EXPECT_EQ(test::PixelName(image, 92, 140), u"#000000");
  // The bottom right corner is 139 pixels across and 15 down from the first, an even sum of 154,
  // so it is inverted as well.
  EXPECT_EQ(test::PixelName(image, 229, 155), u"#000000");
  EXPECT_EQ(test::PixelName(image, 230, 155), u"#ffffff") << "right edge is exclusive";
}

TEST_F(HomeViewTest, LongValuesAreClippedToTheirBox) {
  StoreCity(u"Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch, Wales"_s, u"-413"_s,
            u"5322"_s);
  WriteString(u"CityName", u"CityName",
              u"Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch, Wales");
  const QImage image = test::Grab(&view_);
  for (int y = 141; y < 156; ++y)
    for (int x = 230; x < 240; ++x)
      ASSERT_EQ(test::PixelName(image, x, y), u"#ffffff") << x << "," << y;
}

TEST_F(HomeViewTest, StoredColoursPaintHeadersAndIgnoreBadIndices) {
  WriteNumber(u"Color", u"Hr", 8);
  WriteNumber(u"Color", u"Bg", 11);
  // Brings the indices just written into the colours used for painting: 8 gives red headers, while
  // 11 leaves the background white.
  LoadDisplayColors();
  const std::vector<PaintedText> texts = Paint();
  ASSERT_EQ(texts.size(), 12u);
  // Painting alternates header and value, so even entries are headers and odd ones values.
  for (size_t i = 0; i < texts.size(); i += 2) EXPECT_EQ(texts[i].color, u"#ff0000");
  for (size_t i = 1; i < texts.size(); i += 2) EXPECT_EQ(texts[i].color, u"#000000");
  EXPECT_EQ(test::PixelName(test::Grab(&view_), 5, 130), u"#ffffff");
}

}  // namespace
}  // namespace quorlith
