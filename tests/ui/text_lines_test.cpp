// A text a window paints beside a field stands on the field's text line: its ink rests on
// the same baseline as the field's own text, at every desktop scale.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>
#include <map>
#include <optional>

#include "display/colors.h"
#include "store/city_queries.h"
#include "store/settings_store.h"
#include "tools/currency_rates_dlg.h"
#include "tools/time_calc_dlg.h"
#include "ui/ui_test_support.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// The row most ink columns end on: the baseline, which descenders ("(", "g", "/") and
// round bottoms leave to a few columns only. In device pixels of the image; nullopt
// without ink.
std::optional<int> Baseline(const QImage& image, const QRect& area,
                            const std::function<bool(int x, int y)>& ink) {
  std::map<int, int> bottoms;
  const QRect r = area & image.rect();
  for (int x = r.left(); x <= r.right(); ++x)
    for (int y = r.bottom(); y >= r.top(); --y)
      if (ink(x, y)) {
        ++bottoms[y];
        break;
      }
  if (bottoms.empty()) return std::nullopt;
  return std::max_element(bottoms.begin(), bottoms.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

bool Differ(QRgb a, QRgb b) {
  return std::abs(qGray(a) - qGray(b)) > 60;
}

// The baseline of the field's own text in the window's device pixels: the field drawn
// as it is against the same field without its text.
std::optional<int> FieldBaseline(QWidget* field, int scale) {
  auto* combo = qobject_cast<QComboBox*>(field);
  auto* edit = qobject_cast<QLineEdit*>(field);
  if (!edit && combo && combo->isEditable()) edit = combo->lineEdit();
  if (!edit && !combo) edit = field->findChild<QLineEdit*>();  // a date or time field
  if (!edit && !combo) return std::nullopt;
  const int row = combo ? combo->currentIndex() : -1;
  const QString text = edit ? edit->text() : QString();
  // An empty field's line is where a digit would stand.
  if (edit && text.isEmpty()) edit->setText(u"10"_s);
  const QImage with = test::Grab(field);
  if (edit)
    edit->setText(QString());
  else
    combo->setCurrentIndex(-1);
  const QImage without = test::Grab(field);
  if (edit)
    edit->setText(text);
  else
    combo->setCurrentIndex(row);
  const std::optional<int> line = Baseline(with, with.rect(), [&](int x, int y) {
    return Differ(with.pixel(x, y), without.pixel(x, y));
  });
  if (!line) return std::nullopt;
  return *line + field->y() * scale;
}

struct Misaligned {
  QString text;
  int painted;
  int field;
};

// Every text with a letter or digit painted on a field's line (its middle within the
// field's height, left or right of it) against that field's baseline.
std::vector<Misaligned> TextsOffTheirFieldsLine(CPaintedDialog& dialog, int scale, int* measured) {
  const std::vector<PaintedText> texts = CollectPaintedTexts(&dialog);
  const QImage window = test::Grab(&dialog);
  const QRgb background = qRgb(DisplayColors().background.red, DisplayColors().background.green,
                               DisplayColors().background.blue);
  const QFontMetrics metrics(SystemFont());
  std::vector<QWidget*> fields;
  for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child) ||
        qobject_cast<QDateTimeEdit*>(child))
      fields.push_back(child);
  std::vector<Misaligned> off;
  *measured = 0;
  for (const PaintedText& t : texts) {
    if (!std::any_of(t.text.begin(), t.text.end(), [](QChar c) { return c.isLetterOrNumber(); }))
      continue;
    const QRect box(t.x, t.y, metrics.horizontalAdvance(t.text), metrics.height());
    // The nearest field on the text's line, left or right of it.
    QWidget* field = nullptr;
    int nearest = 0;
    for (QWidget* f : fields) {
      const QRect g = f->geometry();
      const int middle = box.center().y();
      if (middle < g.top() || middle > g.bottom() ||
          (box.right() >= g.left() && box.left() <= g.right()))
        continue;
      const int gap = box.left() > g.right() ? box.left() - g.right() : g.left() - box.right();
      if (!field || gap < nearest) {
        field = f;
        nearest = gap;
      }
    }
    if (!field) continue;
    const std::optional<int> own = FieldBaseline(field, scale);
    if (!own) continue;
    // The text's ink wherever it was drawn near the place asked for, outside the fields.
    const QRect area(box.left() * scale, (box.top() - 8) * scale, box.width() * scale,
                     (box.height() + 16) * scale);
    const std::optional<int> painted = Baseline(window, area, [&](int x, int y) {
      for (QWidget* f : fields)
        if (f->geometry().contains(x / scale, y / scale)) return false;
      return Differ(window.pixel(x, y), background);
    });
    ++*measured;
    if (!painted || std::abs(*painted - *own) > 1)
      off.push_back({t.text, painted.value_or(-1), *own});
  }
  return off;
}

std::string Describe(const std::vector<Misaligned>& off) {
  std::string s;
  for (const Misaligned& m : off)
    s += (m.text + u": painted on row %1, the field's text on %2; "_s.arg(m.painted).arg(m.field))
             .toStdString();
  return s;
}

class TextLinesTest : public test::WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(TextLinesTest, TimeCalculatorResultsStandOnTheirPickersLines) {
  const int scale = GetParam();
  test::SetDesktopScale(scale);
  WriteNumber(u"TimeZones", u"Count", 2);
  WriteString(u"TimeZones\\85", u"Stdname", u"GMT Standard Time");
  WriteString(u"TimeZones\\85", u"Bias", u"0");
  WriteString(u"TimeZones\\235", u"Stdname", u"Tokyo Standard Time");
  WriteString(u"TimeZones\\235", u"Bias", u"-540");
  for (const char16_t* city : {u"London", u"Aalborg", u"Tokyo", u"Paris", u"New York, NY"})
    AddCity(city, u"Somewhere", u"XXX", u"1", u"2", u"0", u"0", city[0] == u'T' ? 235 : 85,
            nullptr);
  WriteString(u"CityName", u"CityName", u"London");
  CTimeCalcDlg dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  int measured = 0;
  const std::vector<Misaligned> off = TextsOffTheirFieldsLine(dialog, scale, &measured);
  EXPECT_EQ(measured, 6) << "the five results and \"You are in:\"";
  EXPECT_TRUE(off.empty()) << "scale " << scale << ": " << Describe(off);
}

TEST_P(TextLinesTest, CurrencyRatesCodesStandOnTheirRatesLines) {
  const int scale = GetParam();
  test::SetDesktopScale(scale);
  WriteString(u"Countries\\USA"_s, u"Currency", u"US Dollar"_s);
  WriteString(u"Countries\\USA"_s, u"Rate", u"1"_s);
  WriteString(u"Countries\\Japan"_s, u"Currency", u"Yen"_s);
  WriteString(u"Countries\\Japan"_s, u"Rate", u"0.00635012"_s);
  WriteNumber(u"Countries", u"Count", 2);
  CCurrencyRatesDlg dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  int measured = 0;
  const std::vector<Misaligned> off = TextsOffTheirFieldsLine(dialog, scale, &measured);
  EXPECT_GE(measured, 5) << "each \"USD\" beside its rate";
  EXPECT_TRUE(off.empty()) << "scale " << scale << ": " << Describe(off);
}

INSTANTIATE_TEST_SUITE_P(AtEachDesktopScale, TextLinesTest, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace quorlith
