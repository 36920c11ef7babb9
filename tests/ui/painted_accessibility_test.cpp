// What a screen reader finds in painted windows: every painted text as a static text in
// reading order, values named by their labels, and the windows' controls among them.

#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QDialog>
#include <QPainter>
#include <QSet>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "app/orvanetravel_doc.h"
#include "app/orvanetravel_view.h"
#include "astro/moon_phase_dlg.h"
#include "display/painted_dialog.h"
#include "platform/paint.h"
#include "store/settings_store.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// A role outside the expected five comes out as its number, so a failed comparison shows which
// role turned up instead of stopping at an unknown one.
QString RoleName(QAccessible::Role role) {
  switch (role) {
    case QAccessible::StaticText:
      return u"text"_s;
    case QAccessible::PushButton:
      return u"button"_s;
    case QAccessible::EditableText:
      return u"edit"_s;
    case QAccessible::Graphic:
      return u"picture"_s;
    case QAccessible::Client:
      return u"widget"_s;
    default:
      return u"role %1"_s.arg(int(role));
  }
}

// Each child as "<role> <name>", with " = <value>" for a value.
std::vector<std::string> Children(QAccessibleInterface* window) {
  // Built by index, so the list keeps the order in which a screen reader would walk the children.
  std::vector<std::string> children;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    // The separating space is added even when the name is empty, which is why an unnamed edit is
    // expected as "edit " and an unnamed widget as "widget ".
    QString line = RoleName(child->role()) + u' ' + child->text(QAccessible::Name);
    // Values are added for static texts alone: a label has no value and stays bare, and a control
    // that reports a value is still listed by role and name.
    if (child->role() == QAccessible::StaticText && !child->text(QAccessible::Value).isEmpty())
      line += u" = "_s + child->text(QAccessible::Value);
    children.push_back(line.toStdString());
  }
  return children;
}

// Each relation is a pair of interface and relation flags, so the inner first is the interface
// itself. A value without a label gives null, which the caller's comparison then reports.
QAccessibleInterface* LabelOf(QAccessibleInterface* value) {
  const auto related = value->relations(QAccessible::Label);
  return related.isEmpty() ? nullptr : related.first().first;
}

// Globals, because Qt takes the update handler as a plain function pointer that cannot carry a
// fixture with it. RecordEvent adds one entry to each vector per event, so equal indexes belong
// together until one of them is cleared alone.
std::vector<QAccessible::Event> g_events;
std::vector<std::string> g_eventNames;

void RecordEvent(QAccessibleEvent* event) {
  g_events.push_back(event->type());
  QAccessibleInterface* iface = event->accessibleInterface();
  // An event without an interface still adds an empty name, which keeps the two vectors in step.
  g_eventNames.push_back(iface ? iface->text(QAccessible::Name).toStdString() : std::string());
}

// What a screen reader's bridge does when it starts listening.
void SetAccessibilityActive(bool active) {
  // A platform may offer no accessibility support and return null here; the switch is then
  // skipped, and the check in Listen fails the test.
  if (QPlatformAccessibility* platform =
          QGuiApplicationPrivate::platformIntegration()->accessibility())
    platform->setActive(active);
}

class PaintedAccessibilityTest : public test::WindowTest {
 protected:
  void TearDown() override {
    // Only a test that has called Listen has a handler to put back. In the others previous_ is
    // still null, and installing that would remove whatever handler was in place.
    if (listening_) {
      QAccessible::installUpdateHandler(previous_);
      SetAccessibilityActive(false);
    }
    test::WindowTest::TearDown();
  }
  // Coordinates are stored as whole hundredths of a degree, negative for west: -12233 is read out
  // as 122.33 West and 4761 as 47.61 North. Every city stored here shares them and the time zone,
  // so two cities of one country differ only in name and airport code.
  void StoreCity(const QString& name, const QString& country, const QString& airport) {
    const QString key = u"Cities\\"_s + name;
    WriteString(key, u"Country", country);
    WriteString(key, u"Airportcode", airport);
    WriteString(key, u"Longitude", u"-12233");
    WriteString(key, u"Latitude", u"4761");
    // The number picks the key TimeZones\4 written below. Its bias is in minutes with the sign
    // turned round: 480 / 60 = 8 is read out as -8.0.
    WriteNumber(key, u"Timezone", 4);
    WriteString(u"TimeZones\\4", u"Stdname", u"Pacific Standard Time");
    WriteString(u"TimeZones\\4", u"Dayname", u"Pacific Standard Time");
    WriteString(u"TimeZones\\4", u"Bias", u"480");
  }
  // As a screen reader's bridge would: accessibility on, events recorded.
  void Listen() {
    // The vectors outlive a test, so entries left by an earlier one in the same process have to go
    // first.
    g_events.clear();
    g_eventNames.clear();
    SetAccessibilityActive(true);
    // Installing returns the handler that was there before, and TearDown needs it to restore the
    // old state.
    previous_ = QAccessible::installUpdateHandler(&RecordEvent);
    ASSERT_TRUE(QAccessible::isActive());
    listening_ = true;
  }

  bool listening_ = false;
  QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(PaintedAccessibilityTest, HomeViewReadsEachValueWithItsLabel) {
  StoreCity(u"Seattle, WA"_s, u"USA"_s, u"SEA"_s);
  COrvanetravelDoc document;
  COrvanetravelView view(&document);
  QAccessibleInterface* home = QAccessible::queryAccessibleInterface(&view);
  ASSERT_NE(home, nullptr);
  // Labels stand at even indexes, each value right behind its label. A value is named "label:
  // value" so that it makes sense when read alone, while its Value holds just the painted text.
  EXPECT_EQ(Children(home),
            (std::vector<std::string>{
                "text City", "text City: Seattle, WA = Seattle, WA", "text Country",
                "text Country: USA = USA", "text Airport Code", "text Airport Code: SEA = SEA",
                "text Longitude", "text Longitude: 122.33 West = 122.33 West", "text Latitude",
                "text Latitude: 47.61 North = 47.61 North", "text TimeZone",
                "text TimeZone: -8.0 Pacific Standard Time = -8.0 Pacific Standard Time"}));
  QAccessibleInterface* city = home->child(1);
  ASSERT_EQ(LabelOf(city), home->child(0));
  // The relation is checked from the label's side too. With no relation at all, value(0) yields a
  // pair with a null interface, so the test fails here without a crash.
  EXPECT_EQ(home->child(0)->relations(QAccessible::Labelled).value(0).first, city);
  EXPECT_EQ(city->parent(), home);
  EXPECT_EQ(home->indexOfChild(city), 1);
  // Where the value is painted, on screen.
  const QPoint valueTopLeft = view.mapToGlobal(QPoint(91, 141));
  EXPECT_EQ(city->rect().topLeft(), valueTopLeft);
  // Both rect and childAt work in screen coordinates. The two pixels step inside the text, off its
  // very edge.
  EXPECT_EQ(home->childAt(valueTopLeft.x() + 2, valueTopLeft.y() + 2), city);
}

TEST_F(PaintedAccessibilityTest, DialogListsTextsAndControlsLineByLine) {
  // The moon's age, phase, lunation and distance expected below hold for this moment only, so the
  // clock is fixed before the dialog is built.
  SetClock(test::Moment(2001, 1, 1, 12, 0, 0), test::Moment(2001, 1, 1, 20, 0, 0));
  CMoonPhaseDlg dialog;
  QAccessibleInterface* moon = QAccessible::queryAccessibleInterface(&dialog);
  ASSERT_NE(moon, nullptr);
  EXPECT_EQ(moon->role(), QAccessible::Dialog);
  EXPECT_EQ(moon->text(QAccessible::Name), u"Moon Phase");
  // Painted labels first and values after them; read row by row, the picker beside its
  // label, the moon's picture under it, the OK button last. The labels are in
  // the text colour, like the values.
  const std::vector<std::string> children = Children(moon);
  // The fourteen are the date label, its edit, the picture, five pairs of label and value, and the
  // button. It is an assertion because the indexes below would otherwise run past the end.
  ASSERT_EQ(children.size(), 14u);
  EXPECT_EQ(children[0], "text Date:");
  EXPECT_EQ(children[1], "edit ");
  EXPECT_EQ(children[2], "picture Moon");
  EXPECT_EQ(std::vector<std::string>(children.begin() + 3, children.begin() + 13),
            (std::vector<std::string>{
                "text Moon Age:", "text Moon Age: 6 Days 1 Hr 23 Mn = 6 Days 1 Hr 23 Mn",
                "text Moon Phase:",
                "text Moon Phase: Moon in its first quarter = Moon in its first quarter",
                "text % Luminated:", "text % Luminated: 36.09 % = 36.09 %",
                "text Lunation:", "text Lunation: 965 = 965",
                "text Moon/Earth:", "text Moon/Earth: 397160.14 Km = 397160.14 Km"}));
  EXPECT_EQ(children[13], "button OK");
}

TEST_F(PaintedAccessibilityTest, ARepaintAnnouncesTheValuesThatChanged) {
  StoreCity(u"Seattle, WA"_s, u"USA"_s, u"SEA"_s);
  StoreCity(u"Tacoma, WA"_s, u"USA"_s, u"TIW"_s);
  COrvanetravelDoc document;
  COrvanetravelView view(&document);
  QAccessibleInterface* home = QAccessible::queryAccessibleInterface(&view);
  QAccessibleInterface* city = home->child(1);
  // Reading the value first makes sure that the view starts from Seattle, so that the switch to
  // Tacoma is a real change.
  ASSERT_EQ(city->text(QAccessible::Value), u"Seattle, WA");

  Listen();
  // Only the store changes and the view is not told; the new city is found when the texts are
  // collected again.
  WriteString(u"CityName", u"CityName", u"Tacoma, WA");
  CollectPaintedTexts(&view);
  EXPECT_EQ(home->child(1), city) << "the same object, renamed";
  EXPECT_EQ(city->text(QAccessible::Name), u"City: Tacoma, WA");
  // Country, coordinates and time zone read the same for both cities, so just the name and the
  // airport code are announced, in reading order.
  EXPECT_EQ(g_eventNames, (std::vector<std::string>{"City: Tacoma, WA", "Airport Code: TIW"}));
  EXPECT_EQ(g_events,
            (std::vector<QAccessible::Event>{QAccessible::NameChanged, QAccessible::NameChanged}));

  g_events.clear();
  CollectPaintedTexts(&view);
  EXPECT_TRUE(g_events.empty()) << "an unchanged repaint says nothing";
}

// A widget inside a painted dialog that paints with a PaintDc of its own, as a map or a
// clock might, and a dialog that paints in a paint event of its own.
class PaintedClock : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintDc dc(painter);
    dc.TextOut(2, 3, u"10:15 AM"_s);
  }
};

// The dialog's text is painted at y 43 and the clock's at 40 + 3 = 43, so the two share a line
// although different widgets paint them. That makes "Seattle" the label of the time.
class OwnPaintDialog : public CPaintedDialog {
 public:
  OwnPaintDialog() : CPaintedDialog(0) {
    setFixedSize(200, 100);
    clock = new PaintedClock(this);
    clock->setGeometry(100, 40, 80, 20);
  }
  // Owned by the dialog as its Qt parent; kept public so that the test can hide it.
  PaintedClock* clock;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintDc dc(painter);
    dc.TextOut(10, 43, u"Seattle"_s);
  }
};

TEST_F(PaintedAccessibilityTest, TextsOfChildWidgetsJoinTheirWindowsLines) {
  OwnPaintDialog dialog;
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&dialog);
  EXPECT_EQ(Children(iface), (std::vector<std::string>{"text Seattle", "widget ",
                                                       "text Seattle: 10:15 AM = 10:15 AM"}));
  // The text's place in the clock is moved by the clock's place in the dialog: (100, 40) + (2, 3)
  // = (102, 43).
  EXPECT_EQ(iface->child(2)->rect().topLeft(), dialog.mapToGlobal(QPoint(102, 43)));

  // A hidden child's texts go with it (the widget itself stays listed, as Qt lists it).
  dialog.clock->hide();
  CollectPaintedTexts(&dialog);
  // With the time gone nothing follows "Seattle" on its line, and it stays as a plain text.
  EXPECT_EQ(Children(iface), (std::vector<std::string>{"text Seattle", "widget "}));
}

// Every dialog built on the painted base, including dialogs added later, exposes what
// it paints without code of its own.
TEST_F(PaintedAccessibilityTest, EveryDialogOfTheCommandTableExposesItsTexts) {
  int dialogs = 0;
  for (const CommandEntry& entry : CommandTable()) {
    // Created without a parent, so the unique_ptr is the sole owner and each dialog is gone before
    // the next is built. Its interfaces must not be used after that.
    std::unique_ptr<QDialog> dialog = entry.factory(nullptr);
    ASSERT_NE(dialog, nullptr) << entry.command;
    const std::vector<PaintedText> painted = CollectPaintedTexts(dialog.get());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(dialog.get());
    ASSERT_NE(iface, nullptr) << entry.className;
    EXPECT_EQ(iface->role(), QAccessible::Dialog) << entry.className;
    QSet<QString> exposed;
    for (int i = 0; i < iface->childCount(); ++i) {
      QAccessibleInterface* child = iface->child(i);
      if (child->role() != QAccessible::StaticText) continue;
      const QString value = child->text(QAccessible::Value);
      // A labelled value carries the label in its name, as in "City: Seattle, WA", so it is
      // matched by its value; a plain text has no value and is matched by its name.
      exposed.insert(value.isEmpty() ? child->text(QAccessible::Name) : value);
    }
    for (const PaintedText& text : painted)
      EXPECT_TRUE(text.text.isEmpty() || exposed.contains(text.text))
          << entry.className << ": " << text.text.toStdString();
    ++dialogs;
  }
  // A lower bound keeps an empty table from passing unnoticed, yet lets dialogs be added without
  // touching the test.
  EXPECT_GE(dialogs, 5);
}

}  // namespace
}  // namespace quorlith
