// What a screen reader finds in painted windows: every painted text as a static text in
// reading order, values named by their labels, and the windows' controls among them.

#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QDialog>
#include <QSet>

#include "app/command_table.h"
#include "app/orvanetravel_doc.h"
#include "app/orvanetravel_view.h"
#include "astro/moon_phase_dlg.h"
#include "store/settings_store.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

QString RoleName(QAccessible::Role role) {
  switch (role) {
    case QAccessible::StaticText:
      return u"text"_s;
    case QAccessible::PushButton:
      return u"button"_s;
    case QAccessible::SpinBox:
      return u"spinbox"_s;
    default:
      return u"role %1"_s.arg(int(role));
  }
}

// Each child as "<role> <name>", with " = <value>" for a value.
QStringList Children(QAccessibleInterface* window) {
  QStringList children;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    QString line = RoleName(child->role()) + u' ' + child->text(QAccessible::Name);
    if (child->role() == QAccessible::StaticText && !child->text(QAccessible::Value).isEmpty())
      line += u" = "_s + child->text(QAccessible::Value);
    children << line;
  }
  return children;
}

QAccessibleInterface* LabelOf(QAccessibleInterface* value) {
  const auto related = value->relations(QAccessible::Label);
  return related.isEmpty() ? nullptr : related.first().first;
}

std::vector<QAccessible::Event> g_events;
std::vector<std::string> g_eventNames;

void RecordEvent(QAccessibleEvent* event) {
  g_events.push_back(event->type());
  QAccessibleInterface* iface = event->accessibleInterface();
  g_eventNames.push_back(iface ? iface->text(QAccessible::Name).toStdString() : std::string());
}

// What a screen reader's bridge does when it starts listening.
void SetAccessibilityActive(bool active) {
  if (QPlatformAccessibility* platform =
          QGuiApplicationPrivate::platformIntegration()->accessibility())
    platform->setActive(active);
}

class PaintedAccessibilityTest : public test::WindowTest {
 protected:
  void TearDown() override {
    if (listening_) {
      QAccessible::installUpdateHandler(previous_);
      SetAccessibilityActive(false);
    }
    test::WindowTest::TearDown();
  }
  void StoreCity(const QString& name, const QString& country, const QString& airport) {
    const QString key = u"Cities\\"_s + name;
    WriteString(key, u"Country", country);
    WriteString(key, u"Airportcode", airport);
    WriteString(key, u"Longitude", u"-12233");
    WriteString(key, u"Latitude", u"4761");
    WriteNumber(key, u"Timezone", 4);
    WriteString(u"TimeZones\\4", u"Stdname", u"Pacific Standard Time");
    WriteString(u"TimeZones\\4", u"Dayname", u"Pacific Standard Time");
    WriteString(u"TimeZones\\4", u"Bias", u"480");
  }
  // As a screen reader's bridge would: accessibility on, events recorded.
  void Listen() {
    g_events.clear();
    g_eventNames.clear();
    SetAccessibilityActive(true);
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
  EXPECT_EQ(
      Children(home),
      (QStringList{u"text City"_s, u"text City: Seattle, WA = Seattle, WA"_s, u"text Country"_s,
                   u"text Country: USA = USA"_s, u"text Airport Code"_s,
                   u"text Airport Code: SEA = SEA"_s, u"text Longitude"_s,
                   u"text Longitude: 122.33 West = 122.33 West"_s, u"text Latitude"_s,
                   u"text Latitude: 47.61 North = 47.61 North"_s, u"text TimeZone"_s,
                   u"text TimeZone: -8.0 Pacific Standard Time = -8.0 Pacific Standard Time"_s}));
  QAccessibleInterface* city = home->child(1);
  ASSERT_EQ(LabelOf(city), home->child(0));
  EXPECT_EQ(home->child(0)->relations(QAccessible::Labelled).value(0).first, city);
  EXPECT_EQ(city->parent(), home);
  EXPECT_EQ(home->indexOfChild(city), 1);
  // Where the value is painted, on screen.
  const QPoint valueTopLeft = view.mapToGlobal(QPoint(91, 141));
  EXPECT_EQ(city->rect().topLeft(), valueTopLeft);
  EXPECT_EQ(home->childAt(valueTopLeft.x() + 2, valueTopLeft.y() + 2), city);
}

TEST_F(PaintedAccessibilityTest, DialogListsTextsAndControlsLineByLine) {
  SetClock(test::Moment(2001, 1, 1, 12, 0, 0), test::Moment(2001, 1, 1, 20, 0, 0));
  CMoonPhaseDlg dialog;
  QAccessibleInterface* moon = QAccessible::queryAccessibleInterface(&dialog);
  ASSERT_NE(moon, nullptr);
  EXPECT_EQ(moon->role(), QAccessible::Dialog);
  EXPECT_EQ(moon->text(QAccessible::Name), u"Moon Phase");
  // Painted labels first and values after them; read row by row, the picker beside its
  // label, the OK button last. The labels are in the text colour, like the values.
  const QStringList children = Children(moon);
  ASSERT_EQ(children.size(), 13) << children.join(u'\n').toStdString();
  EXPECT_EQ(children[0], u"text Date:");
  EXPECT_TRUE(children[1].startsWith(u"spinbox"_s)) << children[1].toStdString();
  EXPECT_EQ(
      children.mid(2, 10),
      (QStringList{u"text Moon Age:"_s, u"text Moon Age: 6 Days 1 Hr 23 Mn = 6 Days 1 Hr 23 Mn"_s,
                   u"text Moon Phase:"_s,
                   u"text Moon Phase: Moon in its first quarter = Moon in its first quarter"_s,
                   u"text % Luminated:"_s, u"text % Luminated: 36.09 % = 36.09 %"_s,
                   u"text Lunation:"_s, u"text Lunation: 965 = 965"_s, u"text Moon/Earth:"_s,
                   u"text Moon/Earth: 397160.14 Km = 397160.14 Km"_s}));
  EXPECT_EQ(children[12], u"button OK");
}

TEST_F(PaintedAccessibilityTest, ARepaintAnnouncesTheValuesThatChanged) {
  StoreCity(u"Seattle, WA"_s, u"USA"_s, u"SEA"_s);
  StoreCity(u"Tacoma, WA"_s, u"USA"_s, u"TIW"_s);
  COrvanetravelDoc document;
  COrvanetravelView view(&document);
  QAccessibleInterface* home = QAccessible::queryAccessibleInterface(&view);
  QAccessibleInterface* city = home->child(1);
  ASSERT_EQ(city->text(QAccessible::Value), u"Seattle, WA");

  Listen();
  WriteString(u"CityName", u"CityName", u"Tacoma, WA");
  CollectPaintedTexts(&view);
  EXPECT_EQ(home->child(1), city) << "the same object, renamed";
  EXPECT_EQ(city->text(QAccessible::Name), u"City: Tacoma, WA");
  EXPECT_EQ(g_eventNames, (std::vector<std::string>{"City: Tacoma, WA", "Airport Code: TIW"}));
  EXPECT_EQ(g_events,
            (std::vector<QAccessible::Event>{QAccessible::NameChanged, QAccessible::NameChanged}));

  g_events.clear();
  CollectPaintedTexts(&view);
  EXPECT_TRUE(g_events.empty()) << "an unchanged repaint says nothing";
}

// Every dialog built on the painted base, including dialogs added later, exposes what
// it paints without code of its own.
TEST_F(PaintedAccessibilityTest, EveryDialogOfTheCommandTableExposesItsTexts) {
  int dialogs = 0;
  for (const CommandEntry& entry : CommandTable()) {
    if (!entry.factory) continue;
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
      exposed.insert(value.isEmpty() ? child->text(QAccessible::Name) : value);
    }
    for (const PaintedText& text : painted)
      EXPECT_TRUE(text.text.isEmpty() || exposed.contains(text.text))
          << entry.className << ": " << text.text.toStdString();
    ++dialogs;
  }
  EXPECT_GE(dialogs, 5);
}

}  // namespace
}  // namespace quorlith
