/*
 * Checks the phone information dialog against a store holding one city and its country. The
 * fixture writes the entries, and Rows lists the texts, positions and colours that a paint should
 * produce from them. Tests compare that list with the texts collected from a paint, and look at
 * single pixels where clipping or background matters. Since the dialog reads the store at each
 * paint, a test may change an entry while the dialog is open.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "app/main_frame.h"
#include "app/orvanetravel_doc.h"
#include "res/command_ids.h"
#include "store/settings_store.h"
#include "tools/phone_info_dlg.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

class PhoneInfoDlgTest : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    WriteString(u"Cities\\Seattle, WA", u"Country", u"USA");
    WriteString(u"Cities\\Seattle, WA", u"Code", u"1");
    WriteString(u"Cities\\Seattle, WA", u"Areacode", u"206");
    WriteString(u"Countries\\USA", u"Visa", u"1-410-581-3836");
    WriteString(u"Countries\\USA", u"Master", u"1-314-542-7111");
    WriteString(u"Countries\\USA", u"IDD", u"011");
    WriteString(u"Countries\\USA", u"NDD", u"1");
    // The name has to match the city's key above; that city's Country in turn leads to the key
    // under Countries.
    WriteString(u"CityName", u"CityName", u"Seattle, WA");
  }
  // Label at (10, y) in the header colour, its value one pixel inside the box at (100, y).
  static std::vector<PaintedText> Rows(const QString& header, const QString& text,
                                       const QStringList& values) {
    const char16_t* labels[] = {u"City Name",     u"Country Name",    u"Country Code",
                                u"Area Code",     u"Intl. Dial Code", u"Nat. Dial Code",
                                u"VisaCard Toll", u"MasterCard Toll"};
    std::vector<PaintedText> rows;
    for (int i = 0; i < 8; ++i) {
      const int y = 10 + 30 * i;
      // Two entries per row, label first, put the value of row i at index 2 * i + 1: the area code
      // in row 3 is at 7 and the Visa number in row 6 at 13.
      rows.push_back({QString::fromUtf16(labels[i]), 10, y, header});
      // A list shorter than eight gives empty texts for the remaining rows, since value() does not
      // fail past the end.
      rows.push_back({values.value(i), 101, y + 1, text});
    }
    return rows;
  }
};

TEST_F(PhoneInfoDlgTest, OpensInTheChosenColours) {
  WriteNumber(u"Color", u"Bg", 10);  // yellow
  WriteNumber(u"Color", u"Txt", 3);  // dark red
  WriteNumber(u"Color", u"Hr", 5);   // green
  // The colours written above take effect through this call, so it comes before the dialog is
  // built.
  LoadDisplayColors();
  const auto owned = std::make_unique<CPhoneInfoDlg>();
  CPhoneInfoDlg* dialog = owned.get();
  EXPECT_EQ(dialog->windowTitle(), u"Phone Information");
  EXPECT_EQ(dialog->size(), QSize(240, 278));
  EXPECT_EQ(dialog->Control(1)->geometry(), QRect(77, 242, 83, 25));
  EXPECT_EQ(CollectPaintedTexts(dialog),
            Rows(u"#008000"_s, u"#800000"_s,
                 {u"Seattle, WA"_s, u"USA"_s, u"1"_s, u"206"_s, u"011"_s, u"1"_s,
                  u"(USA) 1-410-581-3836"_s, u"(USA) 1-314-542-7111"_s}));
  // This pixel lies above and left of the first label at (10, 10), so it shows the bare
  // background.
  EXPECT_EQ(test::PixelName(test::Grab(dialog), 2, 2), u"#ffff00");
  dialog->ControlAs<QPushButton>(1)->click();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(PhoneInfoDlgTest, EveryPaintRereadsTheStore) {
  CPhoneInfoDlg dialog;
  EXPECT_EQ(CollectPaintedTexts(&dialog)[7].text, u"206");
  WriteString(u"Cities\\Seattle, WA", u"Areacode", u"425");
  WriteString(u"Countries\\USA", u"Visa", u"1-800-847-2911");
  const std::vector<PaintedText> texts = CollectPaintedTexts(&dialog);
  EXPECT_EQ(texts[7].text, u"425");
  // This number is expected just as stored, whereas the fixture's 1-410 number is shown with
  // "(USA)" in front.
  EXPECT_EQ(texts[13].text, u"1-800-847-2911");
}

TEST_F(PhoneInfoDlgTest, ALongValueIsCutAtTheBoxsRightEdge) {
  WriteString(u"Countries\\USA", u"Visa", u"1-410-581-3836 or 1-800-847-2911 from any phone");
  CPhoneInfoDlg dialog;
  const QImage image = test::Grab(&dialog);
  const int top = 190;  // the VisaCard Toll row
  EXPECT_EQ(test::PixelName(image, 100, top), u"#000000") << "the box's dotted outline";
  EXPECT_EQ(test::PixelName(image, 101, top), u"#ffffff");
  EXPECT_EQ(test::PixelName(image, 229, top + 15), u"#000000") << "bottom right of the box";
  // Without ink in the last columns, a text too short to reach the edge would pass the check
  // beyond it and prove nothing.
  bool inked = false;  // the text runs up to the edge
  for (int y = top + 1; y < top + 15; ++y)
    for (int x = 215; x < 229; ++x) inked = inked || test::PixelName(image, x, y) != u"#ffffff";
  EXPECT_TRUE(inked);
  for (int y = top + 1; y < top + 15; ++y)
    for (int x = 230; x < image.width(); ++x)
      ASSERT_EQ(test::PixelName(image, x, y), u"#ffffff") << x << "," << y;
}

}  // namespace
}  // namespace quorlith
