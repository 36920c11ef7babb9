/*
 * Checks the moon dialog's painted report, frame and picture for fixed dates, then the effect of
 * choosing another date and of closing with OK. The clock and any special colours are set before a
 * dialog is built, as its starting date and look come from them. Results are read as a list of
 * painted texts and as pixels of a grabbed image. The date picker test computes its expected
 * values with the report functions, so it proves which moment was used; the fixed texts elsewhere
 * pin the figures themselves.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>

#include "app/main_frame.h"
#include "app/orvanetravel_doc.h"
#include "astro/moon_format.h"
#include "astro/moon_phase_dlg.h"
#include "platform/registry_test_hooks.h"
#include "platform/resources.h"
#include "res/command_ids.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// The picture cell covers x 100 to 149 and y 50 to 99 of the dialog.
constexpr int kPictureLeft = 100;
constexpr int kPictureTop = 50;
constexpr int kPictureSize = 50;

QString Name(Rgb color) {
  return color.Name();
}

// Pixels of the 50 x 50 picture cell that differ from the bitmap framed by a one-pixel
// black outline.
int PictureMismatches(const QImage& shot, const QImage& bitmap) {
  int mismatches = 0;
  for (int y = 0; y < kPictureSize; ++y) {
    for (int x = 0; x < kPictureSize; ++x) {
      // The outermost ring must be black whatever the bitmap holds there, so only the inner 48 by
      // 48 pixels are compared with the bitmap.
      const bool outline = x == 0 || y == 0 || x == kPictureSize - 1 || y == kPictureSize - 1;
      const QRgb expected = outline ? qRgb(0, 0, 0) : bitmap.pixel(x, y);
      if (shot.pixel(kPictureLeft + x, kPictureTop + y) != expected) ++mismatches;
    }
  }
  return mismatches;
}

class MoonPhaseDlgTest : public test::WindowTest {
 protected:
  QDateTimeEdit* Picker(CMoonPhaseDlg& dialog) {
    return dialog.ControlAs<QDateTimeEdit>(CMoonPhaseDlg::kDatePicker);
  }
};

struct ColorsCase {
  const char* what;
  DisplayColorSet colors;
};

class MoonPhaseColorsTest : public MoonPhaseDlgTest,
                            public testing::WithParamInterface<ColorsCase> {
 protected:
  void SetUp() override {
    // The base set-up goes first, so that nothing it does can undo the colours and clock set
    // below.
    MoonPhaseDlgTest::SetUp();
    DisplayColors() = GetParam().colors;
    // Local time is what the picker starts on; UTC is eight hours later.
    SetClock(test::Moment(2001, 1, 1, 12, 0, 0), test::Moment(2001, 1, 1, 20, 0, 0));
  }
};

TEST_P(MoonPhaseColorsTest, PaintsTheReportOfTheDevicesLocalDateAndTime) {
  CMoonPhaseDlg dialog;
  QDateTimeEdit* picker = Picker(dialog);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->text(), u"1/1/2001");
  // Noon is the local time; had the dialog gone by UTC, the picker would hold 20:00.
  EXPECT_EQ(picker->dateTime().time(), QTime(12, 0, 0));

  const QString header = Name(GetParam().colors.header);
  const QString text = Name(GetParam().colors.text);
  // Only the Date label has the header colour. After it come five labels and then their five
  // values, both groups running down in steps of 20 pixels.
  const std::vector<PaintedText> expected = {
      {u"Date:"_s, 20, 20, header},
      {u"Moon Age:"_s, 25, 110, text},
      {u"Moon Phase:"_s, 25, 130, text},
      {u"% Luminated:"_s, 25, 150, text},
      {u"Lunation:"_s, 25, 170, text},
      {u"Moon/Earth:"_s, 25, 190, text},
      {u"6 Days 1 Hr 23 Mn"_s, 105, 110, text},
      {u"Moon in its first quarter"_s, 105, 130, text},
      {u"36.09 %"_s, 105, 150, text},
      {u"965"_s, 105, 170, text},
      {u"397160.14 Km"_s, 105, 190, text},
  };
  EXPECT_EQ(CollectPaintedTexts(&dialog), expected);
}

TEST_P(MoonPhaseColorsTest, FrameEdgesInTheTextColourOnTheBackground) {
  CMoonPhaseDlg dialog;
  const QImage shot = test::Grab(&dialog);
  const QString background = Name(GetParam().colors.background);
  const QString text = Name(GetParam().colors.text);
  // The frame runs from 20, 70 to 229, 219. Its top edge stops at 96 and resumes at 153: the
  // picture's 100 to 149 widened by three on each side gives the gap 97 to 152. The points at x
  // 19, 20 and 21 on y 150 show that the left line is one pixel wide.
  const struct {
    int x, y;
    const QString& color;
  } pixels[] = {
      {5, 5, background},     {19, 150, background}, {21, 150, background}, {20, 70, text},
      {229, 70, text},        {20, 219, text},       {229, 219, text},      {20, 150, text},
      {229, 150, text},       {60, 70, text},        {96, 70, text},        {153, 70, text},
      {97, 70, background},   {99, 70, background},  {150, 70, background}, {152, 70, background},
      {60, 219, text},        {120, 219, text},      {60, 220, background}, {60, 69, background},
      {228, 150, background}, {60, 100, background},
  };
  for (const auto& p : pixels)
    EXPECT_EQ(test::PixelName(shot, p.x, p.y), p.color) << p.x << "," << p.y;
  // The picture is drawn last, over the top edge between x = 100 and 149, in a gap of the
  // edge three pixels wider each side.
  EXPECT_EQ(PictureMismatches(shot, LoadBitmapResource(183)), 0);
}

INSTANTIATE_TEST_SUITE_P(Colors, MoonPhaseColorsTest,
                         testing::Values(ColorsCase{"Initial", DisplayColorSet{}},
                                         ColorsCase{"YellowDarkRedGreen",
                                                    DisplayColorSet{ColorPalette[10].rgb,
                                                                    ColorPalette[3].rgb,
                                                                    ColorPalette[5].rgb}}),
                         test::NameFromWhat());

// January 2001 takes in the end of one lunation and the start of the next: on the 23rd the age is
// 28 days, on the 25th it has begun again at 0.
struct PhaseCase {
  const char* what;
  int day;  // of January 2001, at noon
  const char* age;
  const char* phase;
  int bitmap;
};

class MoonPhasePictureTest : public MoonPhaseDlgTest,
                             public testing::WithParamInterface<PhaseCase> {};

TEST_P(MoonPhasePictureTest, DrawsThePictureOfThePhaseOneToOne) {
  const PhaseCase& c = GetParam();
  SetClock(test::Moment(2001, 1, c.day, 12, 0, 0));
  CMoonPhaseDlg dialog;
  const std::vector<PaintedText> texts = CollectPaintedTexts(&dialog);
  const PaintedText* phase = test::FindText(texts, QString::fromUtf8(c.phase));
  ASSERT_NE(phase, nullptr);
  EXPECT_EQ(phase->x, 105);
  EXPECT_EQ(phase->y, 130);
  // The age is checked too, because the 19th and the 23rd share phase name and picture and differ
  // here only in their age.
  ASSERT_NE(test::FindText(texts, QString::fromUtf8(c.age)), nullptr) << c.age;

  const QImage& bitmap = LoadBitmapResource(c.bitmap);
  // PictureMismatches reads the bitmap by cell coordinates, so a smaller one would be read outside
  // its bounds.
  ASSERT_EQ(bitmap.size(), QSize(kPictureSize, kPictureSize));
  EXPECT_EQ(PictureMismatches(test::Grab(&dialog), bitmap), 0);
}

// One date in each of the nine age buckets; both waning crescent buckets share 187.
INSTANTIATE_TEST_SUITE_P(
    Buckets, MoonPhasePictureTest,
    testing::Values(
        PhaseCase{"January 25", 25, "0 Days 20 Hr 26 Mn", "New Moon", 186},
        PhaseCase{"January 28", 28, "3 Days 12 Hr 57 Mn", "Waxing Crescent Moon", 189},
        PhaseCase{"January 3", 3, "7 Days 22 Hr 18 Mn", "Moon in its first quarter", 183},
        PhaseCase{"January 6", 6, "10 Days 23 Hr 27 Mn", "Waxing Gibbous Moon", 190},
        PhaseCase{"January 9", 9, "14 Days 8 Hr 30 Mn", "Full Moon", 184},
        PhaseCase{"January 12", 12, "17 Days 19 Hr 59 Mn", "Waning Gibbous Moon", 188},
        PhaseCase{"January 16", 16, "22 Days 2 Hr 30 Mn", "Moon in its last quarter", 185},
        PhaseCase{"January 19", 19, "24 Days 23 Hr 35 Mn", "Waning Crescent Moon", 187},
        PhaseCase{"January 23", 23, "28 Days 14 Hr 27 Mn", "Waning Crescent Moon", 187}),
    test::NameFromWhat());

// Records the rectangles of the paint events a widget receives.
class PaintRecorder : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(event)->rect());
    // False lets the event go on to the widget, which still paints itself.
    return false;
  }
  std::vector<QRect> rects;
};

// The five value texts as painted, top to bottom.
QStringList PaintedValues(QWidget* dialog) {
  QStringList values;
  // Values start at x 105; the labels, at 20 and 25, are dropped.
  for (const PaintedText& t : CollectPaintedTexts(dialog))
    if (t.x == 105) values << t.text;
  return values;
}

// Gives the texts the dialog should paint for a moment, with seconds at 0, in the same order as
// PaintedValues, so the two lists compare directly; entry 0 is the age.
QStringList ValuesAt(int year, int month, int day, int hour, int minute) {
  const std::array<QString, 5> values =
      FormatMoonValues(BuildMoonReport(year, month, day, hour, minute, 0));
  return QStringList(values.begin(), values.end());
}

TEST_F(MoonPhaseDlgTest, DateChosenInThePickerKeepsTheTimeOfDayAndRepaintsAll) {
  // Local time and UTC lie on different days here, so a mix-up of the two would show in the age.
  SetClock(test::Moment(2001, 1, 1, 18, 37, 0), test::Moment(2001, 1, 2, 2, 37, 0));
  CMoonPhaseDlg dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  dialog.activateWindow();
  QDateTimeEdit* picker = Picker(dialog);
  ASSERT_NE(picker, nullptr);
  // The age shows which time of day was used.
  ASSERT_NE(ValuesAt(2004, 3, 15, 18, 37)[0], ValuesAt(2004, 3, 15, 0, 0)[0]);
  // Recording starts after the window is exposed, so that the paint of opening the dialog is not
  // mistaken for the one caused by the new date.
  PaintRecorder recorder;
  dialog.installEventFilter(&recorder);

  // Tab from OK into the picker selects its month; type 3, 15 and 2004, each complete
  // field moving on to the next.
  ASSERT_EQ(QApplication::focusWidget(), dialog.Control(1));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(picker->hasFocus());
  // A 3 completes the month at once, since no two-digit month begins with it; 15 then fills the
  // day and 2004 the year.
  QTest::keyClicks(picker, u"3152004"_s);
  EXPECT_EQ(picker->text(), u"3/15/2004");
  // The whole client area is invalidated, not only what the picker covers.
  EXPECT_TRUE(QTest::qWaitFor([&] {
    // Repaints arrive through the event loop, possibly in several pieces, so all rectangles
    // recorded so far are searched until one equals the client area.
    return std::find(recorder.rects.begin(), recorder.rects.end(), dialog.rect()) !=
           recorder.rects.end();
  }));
  dialog.removeEventFilter(&recorder);
  EXPECT_EQ(PaintedValues(&dialog), ValuesAt(2004, 3, 15, 18, 37));

  // The next day from the drop-down month, opened by its arrow.
  QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 6, picker->height() / 2));
  ASSERT_TRUE(picker->calendarWidget()->isVisible());
  // This is the object name Qt gives the day grid inside the calendar; the keys below must go to
  // that grid and not to the calendar around it.
  QWidget* month = picker->calendarWidget()->findChild<QWidget*>(u"qt_calendar_calendarview"_s);
  ASSERT_NE(month, nullptr);
  // Right moves the selection from the 15th to the 16th and Return accepts it; the time stays at
  // 18:37.
  QTest::keyClick(month, Qt::Key_Right);
  QTest::keyClick(month, Qt::Key_Return);
  EXPECT_EQ(picker->text(), u"3/16/2004");
  EXPECT_EQ(PaintedValues(&dialog), ValuesAt(2004, 3, 16, 18, 37));
}

TEST_F(MoonPhaseDlgTest, OpensFromItsCommandAndClosesOnOkWritingNothing) {
  SetClock(test::Moment(2001, 1, 1, 12, 0, 0));
  COrvanetravelDoc document;
  CMainFrame frame(&document);
  frame.show();
  EXPECT_TRUE(frame.CommandAction(kCommandMoonPhase)->isEnabled());
  bool wrote = false;
  bool seen = false;
  test::OnNextModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<CMoonPhaseDlg*>(modal);
    ASSERT_NE(dialog, nullptr);
    seen = true;
    // Only while the dialog runs: the home view may store its city when it repaints.
    RegistryTestHooks::SetWriteFault(*registry_, [&](Registry::KeyId, QStringView) {
      wrote = true;
      return false;
    });
    EXPECT_EQ(dialog->windowTitle(), u"Moon Phase");
    // The template is 230 pixels wide; shown on the handheld's whole 240-pixel screen width.
    EXPECT_EQ(dialog->size(), QSize(240, 268));
    EXPECT_EQ(dialog->Control(CMoonPhaseDlg::kDatePicker)->geometry(), QRect(68, 18, 147, 25));
    EXPECT_NE(test::FindText(CollectPaintedTexts(dialog), u"965"_s), nullptr);
    auto* ok = dialog->ControlAs<QPushButton>(1);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->geometry(), QRect(72, 231, 83, 25));
    EXPECT_EQ(ok->text(), u"OK");
    // click() runs its handlers before it returns, so a write caused by OK would happen while the
    // hook is still in place.
    ok->click();
    RegistryTestHooks::SetWriteFault(*registry_, nullptr);
  });
  EXPECT_TRUE(frame.TriggerCommand(kCommandMoonPhase));  // returns once the dialog closed
  EXPECT_TRUE(seen);
  EXPECT_FALSE(wrote);
}

}  // namespace
}  // namespace quorlith
