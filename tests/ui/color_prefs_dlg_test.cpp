/*
 * Drives the colour palette and the colour preferences dialog with clicks and then looks at three
 * places: the pending choices, the stored numbers and the colours in use. The palette hands back
 * an index; the preferences dialog keeps it pending until its own OK, which stores it. Since the
 * preferences dialog opens the palette modally, AnswerPalette has to queue its answer before Press
 * clicks the button that opens it. The last test follows a new background through to the pixels of
 * the main window's view.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/main_frame.h"
#include "app/orvanetravel_doc.h"
#include "app/orvanetravel_view.h"
#include "display/color_choices.h"
#include "display/color_palette_dlg.h"
#include "display/color_prefs_dlg.h"
#include "res/command_ids.h"
#include "store/settings_store.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

class ColorPrefsDlgTest : public test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Pending choices outlive a single dialog, so they are cleared on both sides of each test.
    DiscardPendingColors();
  }
  void TearDown() override {
    DiscardPendingColors();
    WindowTest::TearDown();
  }
  static QListWidget* Swatches(CColorPaletteDlg* palette) {
    return palette->ControlAs<QListWidget>(CColorPaletteDlg::kSwatchList);
  }
  static void ClickSwatch(CColorPaletteDlg* palette, const QString& name) {
    QListWidget* list = Swatches(palette);
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    // A failed ASSERT leaves just this helper, not the test that called it. The item rectangle
    // below is in viewport coordinates, so the click goes to the viewport.
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found[0]).center());
  }
  // The palette that the next button press opens: clicks the swatch (none for an empty
  // name), then the button.
  static void AnswerPalette(const QString& swatch, int button) {
    // The lambda runs after this function has returned, so it holds its own copies of the name and
    // button.
    test::OnNextModal([swatch, button](QWidget* modal) {
      auto* palette = qobject_cast<CColorPaletteDlg*>(modal);
      ASSERT_NE(palette, nullptr);
      if (!swatch.isEmpty()) ClickSwatch(palette, swatch);
      palette->ControlAs<QPushButton>(button)->click();
    });
  }
  static void Press(CColorPrefsDlg& prefs, int id) { prefs.ControlAs<QPushButton>(id)->click(); }
  static uint32_t Stored(const char16_t* value) {
    // 99 survives when the value is absent, which is how the tests tell that nothing was stored.
    uint32_t index = 99;
    ReadNumber(u"Color", value, index);
    return index;
  }
};

TEST_F(ColorPrefsDlgTest, PaletteShowsTheElevenSwatchesByNameWithNothingSelected) {
  CColorPaletteDlg palette;
  EXPECT_EQ(palette.windowTitle(), u"Color Palette");
  EXPECT_EQ(palette.size(), QSize(247, 277));
  palette.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&palette));
  QListWidget* list = Swatches(&palette);
  EXPECT_EQ(list->viewMode(), QListView::IconMode);
  ASSERT_EQ(list->count(), kPaletteSize);
  for (int i = 0; i < kPaletteSize; ++i) {
    QListWidgetItem* item = list->item(i);
    EXPECT_EQ(item->text(), QStringView(ColorPalette[i].name));
    const QImage swatch = item->icon().pixmap(32, 32).toImage();
    EXPECT_EQ(QColor(swatch.pixel(16, 16)).name(), ColorPalette[i].rgb.Name()) << i;
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(item)))
        << "every swatch is in sight without scrolling: " << i;
  }
  EXPECT_TRUE(list->selectedItems().isEmpty()) << "focus alone selects nothing";

  palette.ControlAs<QPushButton>(1)->click();
  EXPECT_EQ(palette.ChosenIndex(), kNoColorChoice);
}

TEST_F(ColorPrefsDlgTest, PaletteAnswersTheClickedSwatchOnOkOnly) {
  // Button 1 is OK and answers RED's index 8; button 2 is Cancel and discards the same click.
  for (const auto& [button, chosen] : {std::pair{1, 8}, std::pair{2, kNoColorChoice}}) {
    CColorPaletteDlg palette;
    palette.show();
    ClickSwatch(&palette, u"RED"_s);
    palette.ControlAs<QPushButton>(button)->click();
    EXPECT_FALSE(palette.isVisible());
    EXPECT_EQ(palette.ChosenIndex(), chosen) << "button " << button;
  }
}

TEST_F(ColorPrefsDlgTest, PaletteCancelClearsAnEarlierChoiceForThatColour) {
  CColorPrefsDlg prefs;
  prefs.show();
  AnswerPalette(u"YELLOW"_s, 1);
  Press(prefs, CColorPrefsDlg::kBackgroundButton);
  AnswerPalette(u"GREEN"_s, 1);
  Press(prefs, CColorPrefsDlg::kTextButton);
  // Cancelling this second background visit withdraws YELLOW too, so OK leaves Bg unstored and the
  // background white, while GREEN goes in as index 5.
  AnswerPalette(u"RED"_s, 2);
  Press(prefs, CColorPrefsDlg::kBackgroundButton);
  EXPECT_EQ(PendingColorChoices().background, kNoColorChoice);
  Press(prefs, 1);
  EXPECT_FALSE(prefs.isVisible());
  EXPECT_EQ(DisplayColors().background.Name(), u"#ffffff");
  EXPECT_EQ(DisplayColors().text.Name(), u"#008000");
  EXPECT_EQ(Stored(u"Bg"), 99u);
  EXPECT_EQ(Stored(u"Txt"), 5u);
}

TEST_F(ColorPrefsDlgTest, AVisitEndedWithoutOkLeavesNothingForTheNext) {
  // The inner scope destroys the first dialog before the next opens. RED must not reach the second
  // dialog's OK, so the header stays blue and Hr unstored.
  for (const bool escape : {false, true}) {
    {
      CColorPrefsDlg prefs;
      prefs.show();
      AnswerPalette(u"RED"_s, 1);
      Press(prefs, CColorPrefsDlg::kHeaderButton);
      if (escape)
        QTest::keyClick(&prefs, Qt::Key_Escape);
      else
        Press(prefs, 2);
      EXPECT_FALSE(prefs.isVisible());
    }
    CColorPrefsDlg next;
    next.show();
    Press(next, 1);
    EXPECT_EQ(DisplayColors().header.Name(), u"#0000ff") << (escape ? "Escape" : "Cancel");
    EXPECT_EQ(Stored(u"Hr"), 99u);
  }
}

TEST_F(ColorPrefsDlgTest, HomeViewRepaintsOnceTheDialogCloses) {
  COrvanetravelDoc document;
  CMainFrame frame(&document);
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  QCoreApplication::processEvents();
  int paints = 0;
  struct PaintCounter : QObject {
    int* count;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++*count;
      // Returning false lets the view still handle the paint that was counted.
      return false;
    }
  } counter;
  counter.count = &paints;
  frame.View()->installEventFilter(&counter);

  test::OnNextModal([](QWidget* modal) {
    auto* prefs = qobject_cast<CColorPrefsDlg*>(modal);
    ASSERT_NE(prefs, nullptr);
    // Index 10 is yellow, the #ffff00 expected at the pixel checked below.
    PendingColorChoices().background = 10;  // as the palette would leave it
    prefs->ControlAs<QPushButton>(1)->click();
  });
  ASSERT_TRUE(frame.TriggerCommand(kCommandColorPrefs));
  // Paints made while the command ran are dropped from the count; what follows must come from a
  // repaint still due after the dialog closed.
  paints = 0;
  QCoreApplication::processEvents();
  EXPECT_GE(paints, 1) << "the new colours show without waiting for something to cover it";
  EXPECT_EQ(test::PixelName(test::Grab(frame.View()), 5, 200), u"#ffff00");
}

}  // namespace
}  // namespace quorlith
