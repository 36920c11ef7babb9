/*
 * Checks what the Time Information dialog paints, by collecting its texts and grabbing its pixels.
 * The fixture stores one city, its zone and a working date; each test then changes the store and
 * builds the dialog, which works its times out from those values. Expected texts come in paint
 * order, label then value, so the value of row i has index 2 * i + 1.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "app/main_frame.h"
#include "app/orvanetravel_doc.h"
#include "astro/time_info_dlg.h"
#include "res/command_ids.h"
#include "store/settings_store.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

class TimeInfoDlgTest : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    const QString key = u"Cities\\Seattle, WA"_s;
    // Hundredths of a degree, west negative: -12233 is 122.33 degrees west.
    WriteString(key, u"Longitude", u"-12233");
    WriteString(key, u"Latitude", u"4761");
    WriteNumber(key, u"Timezone", 4);
    // Minutes to add to local time to get UTC, so 480 is UTC-8.
    WriteString(u"TimeZones\\4", u"Bias", u"480");  // no daylight saving rule
    WriteString(u"CityName", u"CityName", u"Seattle, WA");
    WriteNumber(u"CurrentDate", u"Day", 21);
    WriteNumber(u"CurrentDate", u"Month", 12);
    WriteNumber(u"CurrentDate", u"Year", 2001);
  }
  // Label at (10, y) in the header colour, its value one pixel inside the box at (90, y).
  static std::vector<PaintedText> Rows(const QString& header, const QString& text,
                                       const QStringList& values) {
    const char16_t* labels[] = {u"Location", u"Date", u"Dawn",      u"Sunrise",
                                u"Sunset",   u"Dusk", u"Day Length"};
    std::vector<PaintedText> rows;
    for (int i = 0; i < 7; ++i) {
      const int y = 10 + 30 * i;
      rows.push_back({QString::fromUtf16(labels[i]), 10, y, header});
      // A list shorter than seven gives empty texts for the remaining rows.
      rows.push_back({values.value(i), 91, y + 1, text});
    }
    return rows;
  }
};

TEST_F(TimeInfoDlgTest, PaintsTheRowsInTheChosenColoursAndOkCloses) {
  WriteString(u"DawnAngle", u"DawnAngle", u"60");
  WriteString(u"DuskAngle", u"DuskAngle", u"60");
  WriteNumber(u"Color", u"Bg", 10);  // yellow
  WriteNumber(u"Color", u"Txt", 3);  // dark red
  WriteNumber(u"Color", u"Hr", 5);   // green
  // Must follow the writes above, or the chosen colours would not be picked up.
  LoadDisplayColors();
  const auto owned = std::make_unique<CTimeInfoDlg>();
  CTimeInfoDlg* dialog = owned.get();
  EXPECT_EQ(dialog->windowTitle(), u"Time Information");
  EXPECT_EQ(dialog->size(), QSize(238, 268));
  // An angle of 60 puts dawn and dusk 36 minutes outside sunrise and sunset. The day length is not
  // the difference of the displayed times, which would be 8:26.
  EXPECT_EQ(CollectPaintedTexts(dialog),
            Rows(u"#008000"_s, u"#800000"_s,
                 {u"Seattle, WA"_s, u"21 December 2001"_s, u"7:18 AM"_s, u"7:54 AM"_s, u"4:20 PM"_s,
                  u"4:56 PM"_s, u"8 Hours and 25 minutes"_s}));
  EXPECT_EQ(test::PixelName(test::Grab(dialog), 2, 2), u"#ffff00");
  dialog->ControlAs<QPushButton>(1)->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(TimeInfoDlgTest, WithoutAMethodAnglesAreZeroAndEachPaintRereads) {
  CTimeInfoDlg dialog;
  std::vector<PaintedText> texts = CollectPaintedTexts(&dialog);
  ASSERT_EQ(texts.size(), 14u);
  // At angle zero dawn falls 6 minutes after the 7:54 sunrise, and dusk 6 minutes before the 4:20
  // sunset.
  EXPECT_EQ(texts[5].text, u"8:00 AM") << "dawn after the -0.8333 degree sunrise";
  EXPECT_EQ(texts[11].text, u"4:14 PM");

  WriteString(u"DawnAngle", u"DawnAngle", u"180");
  WriteString(u"DuskAngle", u"DuskAngle", u"90");  // dusk 1.5 hours after sunset
  // The same dialog paints again, so the new angles must come from the store, not from values kept
  // at construction.
  texts = CollectPaintedTexts(&dialog);
  EXPECT_EQ(texts[5].text, u"6:01 AM");
  EXPECT_EQ(texts[11].text, u"5:50 PM");
}

TEST_F(TimeInfoDlgTest, ValuesSitInDottedBoxesAndAreClipped) {
  WriteString(u"CityName", u"CityName", u"A city whose name is far too long for its box");
  CTimeInfoDlg dialog;
  const QImage image = test::Grab(&dialog);
  // Neighbouring pixels of the top edge differ because the line is dotted.
  EXPECT_EQ(test::PixelName(image, 90, 10), u"#000000");
  EXPECT_EQ(test::PixelName(image, 91, 10), u"#ffffff");
  EXPECT_EQ(test::PixelName(image, 229, 25), u"#000000") << "bottom right of the box";
  // Columns 230 to 237 lie between the box and the window's right edge, where an unclipped name
  // would leave ink.
  for (int y = 11; y < 25; ++y)
    for (int x = 230; x < 238; ++x)
      ASSERT_EQ(test::PixelName(image, x, y), u"#ffffff") << x << "," << y;
  EXPECT_EQ(dialog.Control(1)->geometry(), QRect(77, 231, 83, 25));
}

}  // namespace
}  // namespace quorlith
