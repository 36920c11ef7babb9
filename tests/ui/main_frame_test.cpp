/*
 * Checks the main window, from its menus and toolbar to the dialogs behind the commands, both
 * about boxes included. A command is triggered by its number, and the call comes back only when
 * the modal dialog it opened has closed. A test that opens one therefore registers a callback with
 * OnNextModal first; the callback inspects the open dialog and closes it, and what it found
 * travels back through captured locals. The exit test instead puts a hook into the fixture's
 * registry to notice writes, and takes it out before it ends.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include "app/about_box_dlg.h"
#include "app/about_dlg.h"
#include "app/about_texts.h"
#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/orvanetravel_doc.h"
#include "app/orvanetravel_view.h"
#include "display/painted_text.h"
#include "platform/registry_test_hooks.h"
#include "platform/resources.h"
#include "res/command_ids.h"
#include "res/menu_resources.h"
#include "store/settings_store.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

class MainFrameTest : public test::WindowTest {
 protected:
  // Each item as "text id", a separator as "-".
  static QStringList Items(const QList<QAction*>& actions) {
    QStringList items;
    for (QAction* a : actions)
      items << (a->isSeparator() ? u"-"_s : a->text() + u' ' + a->data().toString());
    return items;
  }

  // The frame takes the document's address, so the document is declared first and destroyed last.
  COrvanetravelDoc document_;
  CMainFrame frame_{&document_};
};

TEST_F(MainFrameTest, MenusHoldTheCommandsInOrder) {
  const QList<QAction*> menus = frame_.menuBar()->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), u"&Tools");
  EXPECT_EQ(menus[1]->text(), u"Settings");
  // The trailing number is the command carried in the action's data, so a caption tied to the
  // wrong command fails just as a wrong order does.
  EXPECT_EQ(Items(menus[0]->menu()->actions()),
            (QStringList{u"Time Information 32772"_s, u"Phone Information 32773"_s,
                         u"Shopping information 32776"_s, u"-"_s, u"Quick Dial Tool 32775"_s,
                         u"Units Conversion Tool 32774"_s, u"Currency Conversion Tool 32790"_s,
                         u"Distance Calculator 32791"_s, u"Moon Phase 32794"_s,
                         u"World Time 32795"_s, u"Time Calculator 32796"_s, u"-"_s,
                         u"About Quorlith... 32789"_s, u"-"_s, u"E&xit 57665"_s}));
  EXPECT_EQ(Items(menus[1]->menu()->actions()),
            (QStringList{u"Change Location 32778"_s, u"Add New Location 32779"_s,
                         u"Delete Location 32784"_s, u"-"_s, u"Change Date 32777"_s, u"-"_s,
                         u"Change Twilight Angles 32780"_s, u"Add New Angles 32781"_s, u"-"_s,
                         u"Update Currency Rates 32792"_s, u"-"_s, u"&Preferences... 32793"_s}));
}

TEST_F(MainFrameTest, ToolbarHoldsFiveButtonsWithTips) {
  QStringList tips;
  for (QAction* a : frame_.CommandBar()->actions())
    tips << a->toolTip() + u' ' + a->data().toString();
  // Toolbar buttons have numbers of their own: Phone Information is 32783 here and 32773 in the
  // menu, though both open the same dialog.
  EXPECT_EQ(tips, (QStringList{u"Phone Information 32783"_s, u"Quick Dial Tool 32786"_s,
                               u"Shopping Information 32785"_s, u"Units Conversion 32787"_s,
                               u"Time Information 32788"_s}));
}

// Each command of the menus and the toolbar opens the dialog of its caption and template;
// a toolbar button the same as its menu twin.
TEST_F(MainFrameTest, EveryCommandOpensItsDialog) {
  const struct {
    int command;
    const char16_t* caption;
    // Compared as well as the caption, so that a dialog with the right title but built from
    // another template is caught.
    int templateId;
  } cases[] = {
      {32772, u"Time Information", 133},     {32773, u"Phone Information", 135},
      {32774, u"Units Conversion", 138},     {32775, u"Quick Dial Tool", 137},
      {32776, u"Shopping Information", 136}, {32777, u"Change Date", 132},
      {32778, u"Select Location", 130},      {32779, u"AddNewCity", 131},
      {32780, u"Twilight Conventions", 141}, {32781, u"Add New Angles", 142},
      {32784, u"Delete City", 145},          {32789, u"About Quorlith...", 169},
      {32790, u"Currency Conversion", 174},  {32791, u"Distance Calculator", 176},
      {32792, u"Currency Rates", 175},       {32793, u"Color Preferences", 178},
      {32794, u"Moon Phase", 180},           {32795, u"World Time", 192},
      {32796, u"Time Calculator", 193},      {57664, u"About Quorlith", 100},
      {32783, u"Phone Information", 135},    {32785, u"Shopping Information", 136},
      {32786, u"Quick Dial Tool", 137},      {32787, u"Units Conversion", 138},
      {32788, u"Time Information", 133},
  };
  // A command added to the table without a case here stops the test. Exit is not among the cases,
  // as it opens no dialog, and is looked at after the loop.
  ASSERT_EQ(CommandTable().size(), std::size(cases));
  for (const auto& c : cases) {
    QAction* action = frame_.CommandAction(c.command);
    ASSERT_NE(action, nullptr) << c.command;
    EXPECT_EQ(action->objectName(), u"command-%1"_s.arg(c.command));
    EXPECT_TRUE(action->isEnabled()) << c.command;
    QString caption;
    // Reset for each command, so a callback that did not run, or a modal that is no
    // CPaintedDialog, leaves -1 and cannot pass with the previous command's number.
    int templateId = -1;
    // Must be registered before the trigger: TriggerCommand does not return while the dialog is
    // open, and it is this callback that closes it.
    test::OnNextModal([&](QWidget* modal) {
      if (auto* dialog = qobject_cast<CPaintedDialog*>(modal)) templateId = dialog->TemplateId();
      caption = modal->windowTitle();
      modal->close();
    });
    EXPECT_TRUE(frame_.TriggerCommand(c.command)) << c.command;
    EXPECT_EQ(caption, QString::fromUtf16(c.caption)) << c.command;
    EXPECT_EQ(templateId, c.templateId) << c.command;
  }
  EXPECT_TRUE(frame_.CommandAction(kCommandExit)->isEnabled());
  EXPECT_EQ(frame_.CommandAction(12345), nullptr);
  EXPECT_FALSE(frame_.TriggerCommand(12345));
}

// The main window's bitmaps are decoded ahead, on a thread of their own, as the program
// starts; each is the picture as decoded here, and a bitmap not read ahead is found too.
TEST(StartupBitmapsTest, BitmapsReadAheadAreThePicturesAsDecoded) {
  for (const int id : {kToolbarBitmap, kWorldMapBitmap, 184 /* full moon */}) {
    const QImage& loaded = LoadBitmapResource(id);
    // Two null images compare equal, so a failed load has to be ruled out first.
    ASSERT_FALSE(loaded.isNull()) << id;
    // QImage equality takes the pixel format into account, so the fresh decode is converted to the
    // format of the loaded picture.
    EXPECT_EQ(loaded,
              QImage(u":/bitmaps/"_s + QString::number(id)).convertToFormat(loaded.format()))
        << id;
  }
}

TEST_F(MainFrameTest, WindowIsTheHandheldsWidth) {
  frame_.show();
  EXPECT_EQ(frame_.windowTitle(), u"Quorlith");
  EXPECT_EQ(frame_.width(), 240);
  EXPECT_EQ(frame_.View()->size(), QSize(240, 268));
  // The desktop scale is chosen from this size before the window exists.
  EXPECT_EQ(frame_.size(), CMainFrame::kFixedSize);
}

TEST_F(MainFrameTest, TitleBarsShowTheProgramIconAndFindTheDesktopEntry) {
  // The base name of the desktop entry, without its suffix, as Qt expects it.
  EXPECT_EQ(QGuiApplication::desktopFileName(), u"quorlith");
  // The sizes drawn for title bars, each sent to the window system at start-up.
  EXPECT_EQ(frame_.windowIcon().availableSizes(),
            (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
}

TEST_F(MainFrameTest, ExitClosesTheWindowAndWritesNothing) {
  frame_.show();
  frame_.View()->repaint();  // the first paint may write "CityName"
  bool wrote = false;
  // Set only after the first paint, so a city name saved by that paint is not counted against the
  // exit.
  RegistryTestHooks::SetWriteFault(*registry_, [&](Registry::KeyId, QStringView) {
    wrote = true;
    return false;
  });
  EXPECT_TRUE(frame_.TriggerCommand(kCommandExit));
  EXPECT_FALSE(frame_.isVisible());
  EXPECT_FALSE(wrote);
  // The hook refers to the local variable above, and the registry outlives this function, so it
  // must not stay installed.
  RegistryTestHooks::SetWriteFault(*registry_, nullptr);
}

// Stands for the documents' line, which names where this build's documents are.
const QString kDocs = u"<docs>"_s;

struct AboutCase {
  const char* what;
  int command;
  const char* caption;
  QSize size;
  // 1 in one box, CAboutDlg::kOkButton in the other, which has no control 1.
  int okId;
  // In painting order; an entry equal to kDocs is filled in when the test runs, as its text
  // depends on the build and the dialog's width.
  std::vector<PaintedText> texts;
};

class AboutBoxTest : public MainFrameTest, public testing::WithParamInterface<AboutCase> {};

TEST_P(AboutBoxTest, PaintsItsLinesAndClosesOnOk) {
  const AboutCase& c = GetParam();
  WriteNumber(u"Color", u"Bg", 10);  // yellow
  WriteNumber(u"Color", u"Txt", 3);  // dark red
  // The dialog is to appear in the colours just stored, so they are loaded before the command
  // runs: 10 becomes #ffff00 and 3 becomes #800000.
  LoadDisplayColors();
  frame_.show();
  bool seen = false;
  test::OnNextModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<CPaintedDialog*>(modal);
    // A failed assertion here leaves only the callback, not the test; seen is set after it and
    // checked at the end for that reason.
    ASSERT_NE(dialog, nullptr);
    seen = true;
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(dialog->size(), c.size);
    std::vector<PaintedText> expected = c.texts;
    // The documents' line keeps the same margin on both sides: at x 30 in the 240-pixel box it has
    // 180 pixels, at x 10 in the 208-pixel box 188.
    for (PaintedText& line : expected)
      if (line.text == kDocs) line.text = FittedLine(AboutDocsLine(), dialog->width() - 2 * line.x);
    EXPECT_EQ(CollectPaintedTexts(dialog), expected);
    EXPECT_EQ(test::PixelName(test::Grab(dialog), 2, 2), u"#ffff00");
    auto* ok = dialog->ControlAs<QPushButton>(c.okId);
    ASSERT_NE(ok, nullptr);
    // Comes last, because it ends the dialog and lets TriggerCommand return.
    ok->click();
  });
  EXPECT_TRUE(frame_.TriggerCommand(c.command));  // returns once the dialog closed
  EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(
    Both, AboutBoxTest,
    testing::Values(AboutCase{"Command 32789",
                              kCommandAboutBox,
                              "About Quorlith...",
                              {240, 207},
                              1,
                              {{u"Quorlith V3.0"_s, 70, 20, u"#800000"_s},
                               {u"Free software, MIT License"_s, 70, 40, u"#800000"_s},
                               {u"The Quorlith developers"_s, 70, 60, u"#800000"_s},
                               {kDocs, 30, 80, u"#800000"_s},
                               {u"City data © GeoNames, CC BY 4.0"_s, 30, 100, u"#800000"_s},
                               // A new store: no zone derivation recorded, the shipped rates.
                               {u"Zone rules: as shipped"_s, 30, 120, u"#800000"_s},
                               {u"Currency rates: 2026-09-29"_s, 30, 140, u"#800000"_s}}},
                    AboutCase{"Command 57664",
                              kCommandAbout,
                              "About Quorlith",
                              {208, 161},
                              CAboutDlg::kOkButton,
                              {{u"Quorlith"_s, 40, 20, u"#800000"_s},
                               {u"Free software, MIT License"_s, 40, 40, u"#800000"_s},
                               {u"The Quorlith developers"_s, 40, 60, u"#800000"_s},
                               {kDocs, 10, 80, u"#800000"_s},
                               {u"City data © GeoNames, CC BY 4.0"_s, 10, 100, u"#800000"_s}}}),
    test::NameFromWhat());

TEST_F(MainFrameTest, AboutBoxButtonsSitWhereTheTemplateSays) {
  CAboutBoxDlg box;
  EXPECT_EQ(box.Control(1)->geometry(), QRect(77, 170, 83, 25));
  CAboutDlg about;
  EXPECT_EQ(about.Control(CAboutDlg::kOkButton)->geometry(), QRect(57, 117, 83, 25));
  EXPECT_EQ(about.Control(1), nullptr);
}

// Every opening of an about box shows the one copy of the program icon made for 32
// pixels, its 32-pixel picture, and a sharper screen gets a copy of its own.
TEST_F(MainFrameTest, AboutBoxIconIsMadeOnceAndKept) {
  CAboutBoxDlg box;
  CAboutDlg about;
  // Copying a QPixmap shares its data and keeps its cache key, so equal keys below mean one pixmap
  // and not just equal pixels.
  const QPixmap shown = box.ControlAs<QLabel>(-1)->pixmap();
  ASSERT_EQ(shown.size(), QSize(32, 32));
  EXPECT_EQ(about.ControlAs<QLabel>(-1)->pixmap().cacheKey(), shown.cacheKey());
  EXPECT_EQ(shown.toImage(), QIcon(u":/icons/128-32"_s).pixmap(QSize(32, 32), 1.0).toImage());
  // 32 logical pixels at a ratio of 2.0 are 64 device pixels; the differing key shows that the 1.0
  // copy was not handed out again.
  const QPixmap& sharp = LoadIconPixmap(128, QSize(32, 32), 2.0);
  EXPECT_EQ(sharp.size(), QSize(64, 64));
  EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
  EXPECT_NE(sharp.cacheKey(), shown.cacheKey());
  EXPECT_TRUE(LoadIconPixmap(196, QSize(32, 32), 1.0).isNull()) << "no such icon";
}

}  // namespace
}  // namespace quorlith
