// What a screen reader hears of every dialog: each control it can reach named by the
// painted label beside or above it, the label related to that control and back, results
// read with their controls, and pictures named and described.

#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QWidget>
#include <cstdio>
#include <map>

#include "app/command_table.h"
#include "display/painted_dialog.h"
#include "platform/paint.h"
#include "res/command_ids.h"
#include "store/settings_store.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Goes straight to the platform plugin, because no assistive tool is there to switch accessibility
// on during a test. A platform without an accessibility bridge returns null and nothing happens;
// the assertion in SetUp is what then stops the test.
void SetAccessibilityActive(bool active) {
  if (QPlatformAccessibility* platform =
          QGuiApplicationPrivate::platformIntegration()->accessibility())
    platform->setActive(active);
}

// The name a screen reader gives a control: a picker's comes from its label relation
// (the toolkit names a picker by its row on this platform), any other's is its own.
QString SpokenName(QAccessibleInterface* control) {
  const auto labels = control->relations(QAccessible::Label);
  // A picker with no label relation gets an empty name here, so Walk reports it as unnamed instead
  // of accepting its row text as a name.
  if (qobject_cast<QComboBox*>(control->object()))
    return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
  return control->text(QAccessible::Name);
}

struct Heard {
  int reachable = 0;
  int named = 0;
  // Collected as text and not asserted on the spot, so that one run reports the faults of all the
  // dialogs together.
  std::vector<std::string> faults;
  // An id missing here is later read as an empty name, and two controls sharing an id would leave
  // the later one's name.
  std::map<int, QString> names;  // by control id
};

// Walks one dialog as a screen reader does.
Heard Walk(QDialog* dialog, const char* className) {
  Heard heard;
  // Called for its effect, as the result is dropped: the labels are painted and not widgets, so
  // the dialog has to be rendered before its accessible children are walked.
  CollectPaintedTexts(dialog);
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dialog);
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    auto* widget = qobject_cast<QWidget*>(child->object());
    // A picture is told by its role because it may have no widget behind it; a control is a widget
    // that can take focus. Other children, such as the painted texts, are passed over.
    const bool picture = child->role() == QAccessible::Graphic;
    const bool control = widget && widget->focusPolicy() != Qt::NoFocus;
    if (!picture && !control) continue;
    ++heard.reachable;
    const QString name = SpokenName(child);
    const std::string what =
        std::string(className) + " " + (widget ? widget->objectName() : u"picture"_s).toStdString();
    // A missing description is a fault of its own, but the picture can still count as named below.
    if (picture && child->text(QAccessible::Description).isEmpty())
      heard.faults.push_back(what + ": a picture without a description");
    if (name.trimmed().isEmpty()) {
      heard.faults.push_back(what + ": no name");
      // Leaves the child out of the named count, so that the totals compared at the end of the
      // test differ as well.
      continue;
    }
    ++heard.named;
    if (widget) heard.names[widget->property(kControlIdProperty).toInt()] = name.trimmed();
    // Each label names its own control, and says so both ways.
    for (const auto& [label, relation] : child->relations(QAccessible::Label)) {
      // The label has to point back at this very interface, compared by address. A label may name
      // several controls, so one match among its relations is enough.
      bool back = false;
      for (const auto& [labelled, r] : label->relations(QAccessible::Labelled))
        back = back || labelled == child;
      if (!back) heard.faults.push_back(what + ": its label does not name it back");
    }
  }
  return heard;
}

class AccessibleNamesTest : public test::WindowTest {
 protected:
  void SetUp() override {
    test::WindowTest::SetUp();
    SetAccessibilityActive(true);
    // A fatal failure in SetUp keeps the test body from running, where inactive accessibility
    // would only produce misleading faults.
    ASSERT_TRUE(QAccessible::isActive());
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp, so accessibility is off again before the base fixture
    // takes its parts down.
    SetAccessibilityActive(false);
    test::WindowTest::TearDown();
  }
};

// Walk checks each dialog for missing names, descriptions and back relations; the table adds the
// exact wording for chosen controls. A table row is matched by class name, so a row whose class
// has no dialog in the command table is never compared.
TEST_F(AccessibleNamesTest, EveryDialogOfTheCommandTableNamesEveryControlAndPicture) {
  // (class, control id, the name a listener hears)
  const struct {
    const char* className;
    int id;
    const char16_t* name;
  } expected[] = {
      {"CQuickDialDlg", 1001, u"You are in"},
      {"CQuickDialDlg", 1014, u"Destination"},
      {"CQuickDialDlg", 1010, u"Phone No"},
      {"CQuickDialDlg", 1015, u"Phone No"},
      {"CQuickDialDlg", 1016, u"You dial"},
      {"CAddCityDlg", 1006, u"City Name"},
      {"CAddCityDlg", 1013, u"IDD"},
      {"CAddCityDlg", 1014, u"NDD"},
      {"CAddCityDlg", 1022, u"Longitude"},
      {"CAddCityDlg", 1021, u"Latitude"},
      {"CAddCityDlg", 1001, u"Timezone"},
      {"CTimeCalcDlg", 1049, u"You are in:"},
      {"CTimeCalcDlg", 1048, u"You are in:"},
      {"CTimeCalcDlg", 1055, u"You are in:"},
      {"CTimeCalcDlg", 1050, u"Time in other parts of the world:"},
      {"CTimeCalcDlg", 1054, u"Time in other parts of the world:"},
      {"CWorldTimeDlg", 1049, u"Red city"},
      {"CWorldTimeDlg", 1047, u"Yellow city"},
      {"CUnitsDlg", 1019, u"From Unit"},
      {"CUnitsDlg", 1018, u"To Unit"},
      {"CDistanceDlg", 1066, u"Speed"},
      {"CTwilightDlg", 1023, u"Dusk Angle"},
      {"CAddAnglesDlg", 1023, u"Method Name"},
      {"CShoppingDlg", 1013, u"Size Conversions:"},
      {"CChangeDateDlg", 1007, u"Change Date:"},
      {"CMoonPhaseDlg", 1046, u"Date:"},
      {"CCurrencyDlg", 1033, u"Currency 1"},
      {"CCurrencyRatesDlg", 1040, u"Currency 5"},
  };
  int reachable = 0;
  int named = 0;
  int dialogs = 0;
  for (const CommandEntry& entry : CommandTable()) {
    // Commands without a factory open no dialog and do not count towards the total.
    if (!entry.factory) continue;
    std::unique_ptr<QDialog> dialog = entry.factory(nullptr);
    const Heard heard = Walk(dialog.get(), entry.className);
    for (const std::string& fault : heard.faults) ADD_FAILURE() << fault;
    for (const auto& row : expected) {
      // Wrapping one side in a string_view compares the characters; two plain char pointers would
      // be compared by address.
      if (std::string_view(row.className) != entry.className) continue;
      EXPECT_EQ((heard.names.count(row.id) ? heard.names.at(row.id) : QString()).toStdString(),
                QString::fromUtf16(row.name).toStdString())
          << entry.className << " " << row.id;
    }
    reachable += heard.reachable;
    named += heard.named;
    ++dialogs;
  }
  std::printf("%d of %d controls and pictures named, %d dialogs\n", named, reachable, dialogs);
  // With no dialogs at all this would hold as 0 == 0, which is why the number of dialogs has a
  // lower bound too.
  EXPECT_EQ(named, reachable);
  EXPECT_GE(dialogs, 15);
}

// Matches by prefix, so callers can leave out a changing tail such as a time. The first match in
// child order wins, and null means that there is none, which one check below relies on.
QAccessibleInterface* TextNamed(QAccessibleInterface* window, const QString& start) {
  for (int i = 0; i < window->childCount(); ++i)
    if (window->child(i)->text(QAccessible::Name).startsWith(start)) return window->child(i);
  return nullptr;
}

TEST_F(AccessibleNamesTest, ResultsAreReadWithTheirControlsAndPicturesSayWhatTheyShow) {
  for (const auto& [name, country] :
       {std::pair{u"Seattle, WA"_s, u"USA"_s}, std::pair{u"London"_s, u"United Kingdom"_s}}) {
    WriteString(u"Cities\\"_s + name, u"Country", country);
    WriteNumber(u"Cities\\"_s + name, u"Timezone", 4);
  }
  WriteNumber(u"Cities", u"Count", 2);
  WriteString(u"CityName", u"CityName", u"Seattle, WA");
  WriteString(u"TimeZones\\4", u"Bias", u"480");
  WriteString(u"City2", u"City2", u"London");
  // Local time is 04:00 and UTC 12:00, eight hours apart, which matches the bias of 480 minutes
  // stored for zone 4. The UTC moment is the one quoted in the map's description below.
  SetClock(test::Moment(2001, 12, 21, 4, 0, 0), test::Moment(2001, 12, 21, 12, 0, 0));
  const auto open = [](int command) { return FindCommand(command)->factory(nullptr); };

  std::unique_ptr<QDialog> world = open(kCommandWorldTime);
  CollectPaintedTexts(world.get());
  QAccessibleInterface* map = QAccessible::queryAccessibleInterface(world.get());
  QAccessibleInterface* clock = TextNamed(map, u"London (United Kingdom): "_s);
  ASSERT_NE(clock, nullptr) << "the green slot's time, read with its picker";
  // value(0) gives a null pair when there is no relation, so a missing label fails the comparison
  // and does not index an empty list.
  EXPECT_EQ(clock->relations(QAccessible::Label).value(0).first,
            QAccessible::queryAccessibleInterface(
                static_cast<CPaintedDialog*>(world.get())->Control(1048)));
  QAccessibleInterface* picture = TextNamed(map, u"World map"_s);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->role(), QAccessible::Graphic);
  // Red comes from the stored CityName and green from City2; the two slots left unset must be
  // spoken as having no city.
  EXPECT_EQ(picture->text(QAccessible::Description).toStdString(),
            u"Night shaded as at 12/21 12:00 PM UTC. Red: Seattle, WA. Green: London. Blue: no "
            u"city. Yellow: no city."_s.toStdString());

  std::unique_ptr<QDialog> rates = open(kCommandCurrencyRates);
  CollectPaintedTexts(rates.get());
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(rates.get());
  EXPECT_EQ(TextNamed(table, u"=: "_s), nullptr) << "a sign is no label";

  std::unique_ptr<QDialog> moon = open(kCommandMoonPhase);
  CollectPaintedTexts(moon.get());
  QAccessibleInterface* phase =
      TextNamed(QAccessible::queryAccessibleInterface(moon.get()), u"Moon"_s);
  ASSERT_NE(phase, nullptr);
  EXPECT_EQ(phase->role(), QAccessible::Graphic);
  // Only the ending is checked, so the test does not depend on the percentage worked out for this
  // date.
  EXPECT_TRUE(phase->text(QAccessible::Description).endsWith(u"% luminated"))
      << phase->text(QAccessible::Description).toStdString();
  // A date field reads as the date it shows, not as a number.
  QAccessibleInterface* date = QAccessible::queryAccessibleInterface(
      static_cast<CPaintedDialog*>(moon.get())->Control(1046));
  EXPECT_EQ(date->text(QAccessible::Value), u"12/21/2001");
  EXPECT_EQ(date->valueInterface(), nullptr);
  ASSERT_NE(date->textInterface(), nullptr);
  EXPECT_EQ(date->textInterface()->text(0, -1), u"12/21/2001");
}

}  // namespace
}  // namespace quorlith
