/*
 * Turns JSON requests into real mouse and key events on a window's controls, and describes those
 * controls as JSON. Each operation has two stages: a preparing function finds the control, checks
 * the request against its present state and returns either an error text or an action; the action,
 * when called, sends the events and gives the answer. Preparing changes nothing in the window.
 * Since events run the program's own handlers, which may destroy the control, the actions hold
 * QPointer guards and test them before going on.
 */
#include "driver/control_input.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <optional>

#include "display/painted_dialog.h"
#include "driver/request_fields.h"
#include "platform/numbers.h"

using namespace Qt::StringLiterals;

namespace quorlith {
namespace {

// Buttons of a message box carry no template id, so this table gives each standard button a fixed
// one. FindControl and DescribeControls both read it, which keeps the ids listed and the ids
// accepted the same.
const struct {
  int id;
  QMessageBox::StandardButton button;
} kBoxButtons[] = {
    {1, QMessageBox::Ok},    {2, QMessageBox::Cancel}, {3, QMessageBox::Abort},
    {4, QMessageBox::Retry}, {5, QMessageBox::Ignore}, {6, QMessageBox::Yes},
    {7, QMessageBox::No},
};

// Qt reports "no row" as -1; the answer carries null instead, while row 0 stays the number 0.
QJsonValue RowOrNull(int row) {
  return row < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(row);
}

// One visible day, month or year section is enough, so a picker showing both date and time counts
// as a date picker here.
bool HoldsDate(const QDateTimeEdit* edit) {
  return edit->displayedSections() & QDateTimeEdit::DateSections_Mask;
}

// Picks the fields by the widget's class. An empty object means the widget is nothing to operate,
// and DescribeControls leaves it out.
QJsonObject Describe(QWidget* control, int id) {
  QJsonObject c{{u"id"_s, id}, {u"enabled"_s, control->isEnabled()}};
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    QJsonArray items;
    for (int i = 0; i < combo->count(); ++i) items.append(combo->itemText(i));
    c[u"kind"_s] = u"combo"_s;
    c[u"text"_s] = combo->currentText();
    c[u"items"_s] = items;
    c[u"selected"_s] = RowOrNull(combo->currentIndex());
  } else if (auto* list = qobject_cast<QListView*>(control)) {
    QJsonArray items;
    int selected = -1;
    const QAbstractItemModel* model = list->model();
    const QItemSelectionModel* selection = list->selectionModel();
    for (int i = 0, n = model->rowCount(); i < n; ++i) {
      const QModelIndex index = model->index(i, 0);
      items.append(index.data().toString());
      // Keeps the first selected row: with rows 2 and 4 selected the answer is 2.
      if (selected < 0 && selection->isSelected(index)) selected = i;
    }
    c[u"kind"_s] = list->viewMode() == QListView::IconMode ? u"listview"_s : u"list"_s;
    c[u"items"_s] = items;
    c[u"selected"_s] = RowOrNull(selected);
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    c[u"kind"_s] = u"edit"_s;
    c[u"text"_s] = edit->text();
    c[u"readonly"_s] = edit->isReadOnly();
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    c[u"kind"_s] = u"button"_s;
    c[u"text"_s] = button->text();
  } else if (auto* picker = qobject_cast<QDateTimeEdit*>(control)) {
    const QDateTime value = picker->dateTime();
    // A date picker reports its time as well; a picker without date sections reports the time
    // alone.
    if (HoldsDate(picker)) {
      c[u"kind"_s] = u"date"_s;
      c[u"date"_s] = value.date().toString(u"yyyy-MM-dd"_s);
    } else {
      c[u"kind"_s] = u"time"_s;
    }
    c[u"time"_s] = value.time().toString(u"HH:mm:ss"_s);
  } else {
    return {};  // labels and icons are painted, not operated
  }
  return c;
}

// A refusal is an error text with an empty action, so there is nothing to run.
PreparedInput Refuse(const QString& error) {
  return {error, {}};
}

// Left click in the middle of a rectangle of the widget.
void ClickAt(QWidget* widget, const QRect& rect) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, rect.center());
}

}  // namespace

// Opens the drop-down, clicks the row and takes the closing of the list as the sign that the click
// was accepted. The row must exist in the model; PrepareSelect checks that beforehand.
bool ClickComboRow(QComboBox* combo, int row) {
  // The list takes a click at once: only a press on the arrow makes it wait out a
  // double click before it takes a release.
  combo->showPopup();
  QAbstractItemView* view = combo->view();
  const QModelIndex index =
      combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
  // A long list shows only some of its rows. The row has to be scrolled into view before its
  // rectangle is taken, or the click would land outside the viewport.
  view->scrollTo(index);
  // Choosing a row can run handlers that destroy the combo, and its view goes with it. The guard
  // is therefore tested before the view is touched again, and a combo that has gone counts as a
  // click taken.
  QPointer<QComboBox> guard(combo);
  ClickAt(view->viewport(), view->visualRect(index));
  if (guard && view->isVisible()) {
    // A list still open did not take the click; it is closed so that it does not stay over the
    // window and catch the next input.
    combo->hidePopup();
    return false;
  }
  return true;
}

namespace {

// Resolves the request to a row number while preparing. "row" wins when both fields are present,
// and "text" is looked up only without it.
PreparedInput PrepareSelect(QWidget* control, int id, RequestFields& fields) {
  auto* combo = qobject_cast<QComboBox*>(control);
  auto* list = qobject_cast<QListView*>(control);
  if (!combo && !list) return Refuse(u"control %1 has no rows to select"_s.arg(id));
  QStringList rows;
  if (combo) {
    for (int i = 0; i < combo->count(); ++i) rows << combo->itemText(i);
  } else {
    const QAbstractItemModel* model = list->model();
    for (int i = 0, n = model->rowCount(); i < n; ++i) rows << model->index(i, 0).data().toString();
  }
  int row = -1;
  if (fields.Has("row")) {
    const std::optional<qint64> r = fields.Integer("row", 0, 1 << 30);
    if (!r) return Refuse(fields.Error());
    // Rows count from 0: with three rows, 2 is the last one accepted and 3 is refused.
    if (*r >= rows.size())
      return Refuse(u"control %1 has %2 rows, no row %3"_s.arg(id).arg(rows.size()).arg(*r));
    row = int(*r);
  } else if (fields.Has("text")) {
    const std::optional<QString> text = fields.Text("text");
    if (!text) return Refuse(fields.Error());
    // The whole text must match, including case, and among equal rows the first is taken: in "A",
    // "B", "B" the text "B" gives row 1.
    row = int(rows.indexOf(*text));
    if (row < 0) return Refuse(u"control %1 has no row \"%2\""_s.arg(id).arg(*text));
  } else {
    return Refuse(u"missing field \"row\" or \"text\""_s);
  }
  if (!control->isEnabled()) return Refuse(u"control %1 is disabled"_s.arg(id));
  if (list && list->selectionMode() == QAbstractItemView::NoSelection)
    return Refuse(u"control %1 takes no selection"_s.arg(id));

  // The combo and list pointers captured below are this same widget, so the one guard tells
  // whether they may still be used.
  QPointer<QWidget> guard(control);
  if (combo) {
    return {{}, [guard, combo, row] {
              if (!guard) return ErrorAnswer(u"the control is gone"_s);
              if (!ClickComboRow(combo, row))
                return ErrorAnswer(u"the drop-down did not take the click"_s);
              return OkAnswer();
            }};
  }
  return {{}, [guard, list, row] {
            if (!guard) return ErrorAnswer(u"the control is gone"_s);
            const QModelIndex index = list->model()->index(row, 0);
            list->scrollTo(index);
            ClickAt(list->viewport(), list->visualRect(index));
            return OkAnswer();
          }};
}

// The key that carries a character: its own for ASCII letters, digits and signs.
Qt::Key KeyFor(QChar c) {
  // Qt's key codes for printable ASCII are the character codes with letters in upper case: "a"
  // gives 0x41, Key_A. Anything else, such as an accented letter, is an unknown key, and the text
  // sent with the event carries the character.
  const char16_t u = c.toUpper().unicode();
  return (u >= 0x20 && u < 0x7F) ? Qt::Key(u) : Qt::Key_unknown;
}

// Replaces the edit's text: Ctrl+A, then one key per character, or, for a paste, the
// text on the clipboard and Ctrl+V, so that the line edit's own paste path (one insert,
// with its length limit and edit signals) takes it, as a person gets a long text in.
PreparedInput PrepareType(QWidget* control, int id, RequestFields& fields, bool paste) {
  const std::optional<QString> text = fields.Text("text");
  if (!text) return Refuse(fields.Error());
  QLineEdit* edit = qobject_cast<QLineEdit*>(control);
  // A combo that is not editable has no line edit, so it falls into the refusal below.
  if (auto* combo = qobject_cast<QComboBox*>(control)) edit = combo->lineEdit();
  if (!edit) return Refuse(u"control %1 cannot be typed into"_s.arg(id));
  if (!control->isEnabled()) return Refuse(u"control %1 is disabled"_s.arg(id));
  if (edit->isReadOnly()) return Refuse(u"control %1 is read-only"_s.arg(id));

  // Guards the edit that receives the keys, which for a combo is its inner line edit and not the
  // control itself.
  QPointer<QLineEdit> guard(edit);
  const QString typed = *text;
  return {{}, [guard, typed, paste] {
            if (!guard) return ErrorAnswer(u"the control is gone"_s);
            guard->setFocus(Qt::MouseFocusReason);
            // With everything selected, the first character typed, or the paste, replaces the old
            // text.
            QTest::keyClick(guard, Qt::Key_A, Qt::ControlModifier);
            if (paste) {
              QGuiApplication::clipboard()->setText(typed);
              // Setting the clipboard emits signals whose handlers could close the window, hence
              // the second test. The pasted text stays on the clipboard afterwards.
              if (guard) QTest::keyClick(guard, Qt::Key_V, Qt::ControlModifier);
              return OkAnswer();
            }
            // With no character to type, nothing would replace the selection, so Backspace deletes
            // it.
            if (typed.isEmpty()) {
              QTest::keyClick(guard, Qt::Key_Backspace);
              return OkAnswer();
            }
            // Stops early if a handler of an earlier key destroyed the edit.
            for (qsizetype i = 0; i < typed.size() && guard; ++i) {
              // A character outside the basic plane is one key press of two units.
              const qsizetype units = typed.at(i).isHighSurrogate() && i + 1 < typed.size() ? 2 : 1;
              const QString key = typed.mid(i, units);
              QTest::sendKeyEvent(QTest::Click, guard, KeyFor(key.at(0)), key, Qt::NoModifier);
              // For "a", a surrogate pair and "b", four units in all, the keys are sent at i = 0,
              // 1 and 3.
              i += units - 1;
            }
            return OkAnswer();
          }};
}

// Presses Up or Down (Page Up or Page Down for tens) in one section of a picker.
void StepSection(QDateTimeEdit* picker, QDateTimeEdit::Section section, int steps) {
  if (steps == 0) return;
  // The keys act on the picker's current section, so it has to be set first.
  picker->setCurrentSection(section);
  const bool up = steps > 0;
  int left = up ? steps : -steps;
  // 23 steps are two Page keys and three arrow keys; -4 is four presses of Down.
  for (; left >= 10; left -= 10) QTest::keyClick(picker, up ? Qt::Key_PageUp : Qt::Key_PageDown);
  for (; left > 0; --left) QTest::keyClick(picker, up ? Qt::Key_Up : Qt::Key_Down);
}

QDateTimeEdit* PickerOf(QWidget* control) {
  return qobject_cast<QDateTimeEdit*>(control);
}

// Refuses whatever the picker cannot reach, then returns an action that walks to the date one
// section at a time.
PreparedInput PrepareSetDate(QWidget* control, int id, RequestFields& fields) {
  const std::optional<QString> text = fields.Text("date");
  if (!text) return Refuse(fields.Error());
  static const QRegularExpression pattern(u"^([0-9]{4})-([0-9]{2})-([0-9]{2})$"_s);
  const QRegularExpressionMatch m = pattern.match(*text);
  const QDate date =
      m.hasMatch() ? QDate(int(TextToLong(m.capturedView(1))), int(TextToLong(m.capturedView(2))),
                           int(TextToLong(m.capturedView(3))))
                   : QDate();
  // Text of the wrong shape and a day that does not exist, such as 2027-02-30, both end as an
  // invalid QDate and share this refusal.
  if (!date.isValid()) return Refuse(u"field \"date\" must be a date YYYY-MM-DD"_s);
  QDateTimeEdit* picker = PickerOf(control);
  if (!picker || !HoldsDate(picker)) return Refuse(u"control %1 is no date picker"_s.arg(id));
  if (!control->isEnabled()) return Refuse(u"control %1 is disabled"_s.arg(id));
  if (picker->isReadOnly()) return Refuse(u"control %1 is read-only"_s.arg(id));
  if (date < picker->minimumDate() || date > picker->maximumDate())
    return Refuse(u"control %1 takes dates from %2 to %3"_s.arg(id).arg(
        picker->minimumDate().toString(u"yyyy-MM-dd"_s),
        picker->maximumDate().toString(u"yyyy-MM-dd"_s)));
  // Each of the three parts is set through its own section, so all of them must be on display.
  const QDateTimeEdit::Sections shown = picker->displayedSections();
  for (auto section :
       {QDateTimeEdit::DaySection, QDateTimeEdit::MonthSection, QDateTimeEdit::YearSection})
    if (!(shown & section)) return Refuse(u"control %1 shows no day, month and year"_s.arg(id));

  QPointer<QDateTimeEdit> guard(picker);
  // Each distance is read from the picker just before its step. From 2027-01-31 to 2028-02-29 the
  // walk is 2027-01-01, 2028-01-01, 2028-02-01, 2028-02-29; the year comes before the final day so
  // that 29 February exists by then.
  return {{}, [guard, date] {
            if (!guard) return ErrorAnswer(u"the control is gone"_s);
            guard->setFocus(Qt::MouseFocusReason);
            // Day 1 first, so that no step passes through a day the month lacks.
            StepSection(guard, QDateTimeEdit::DaySection, 1 - guard->date().day());
            if (guard)
              StepSection(guard, QDateTimeEdit::YearSection, date.year() - guard->date().year());
            if (guard)
              StepSection(guard, QDateTimeEdit::MonthSection, date.month() - guard->date().month());
            if (guard)
              StepSection(guard, QDateTimeEdit::DaySection, date.day() - guard->date().day());
            // The picker's range or a handler may hold it at another value, so the date reached is
            // compared with the one asked for.
            if (!guard || guard->date() != date)
              return ErrorAnswer(u"the picker did not reach the date"_s);
            return OkAnswer();
          }};
}

PreparedInput PrepareSetTime(QWidget* control, int id, RequestFields& fields) {
  const std::optional<QString> text = fields.Text("time");
  if (!text) return Refuse(fields.Error());
  static const QRegularExpression pattern(u"^([0-9]{2}):([0-9]{2})(?::([0-9]{2}))?$"_s);
  const QRegularExpressionMatch m = pattern.match(*text);
  // The seconds group is optional; when it is absent its captured length is 0.
  const bool withSeconds = m.hasMatch() && m.capturedLength(3) > 0;
  // Without a match, -1 makes the time invalid, so bad shape and values such as 24:00 get the same
  // refusal.
  const int hour = m.hasMatch() ? int(TextToLong(m.capturedView(1))) : -1;
  const int minute = m.hasMatch() ? int(TextToLong(m.capturedView(2))) : -1;
  const int second = withSeconds ? int(TextToLong(m.capturedView(3))) : 0;
  if (!QTime::isValid(hour, minute, second))
    return Refuse(u"field \"time\" must be a time HH:MM or HH:MM:SS"_s);
  QDateTimeEdit* picker = PickerOf(control);
  const QDateTimeEdit::Sections shown =
      picker ? picker->displayedSections() : QDateTimeEdit::Sections();
  if (!picker || !(shown & QDateTimeEdit::TimeSections_Mask))
    return Refuse(u"control %1 is no time picker"_s.arg(id));
  if (!control->isEnabled()) return Refuse(u"control %1 is disabled"_s.arg(id));
  if (picker->isReadOnly()) return Refuse(u"control %1 is read-only"_s.arg(id));
  const QTime now = picker->time();
  // A request without seconds keeps the picker's own: 14:30 on a picker at 09:15:20 becomes
  // 14:30:20.
  const QTime target(hour, minute, withSeconds ? second : now.second());
  // The seconds section is needed only if the second has to change, so a picker showing just hours
  // and minutes still takes HH:MM.
  if (!(shown & QDateTimeEdit::HourSection) || !(shown & QDateTimeEdit::MinuteSection) ||
      (target.second() != now.second() && !(shown & QDateTimeEdit::SecondSection)))
    return Refuse(u"control %1 does not show every part of that time"_s.arg(id));
  if (target < picker->minimumTime() || target > picker->maximumTime())
    return Refuse(u"control %1 does not take that time"_s.arg(id));

  QPointer<QDateTimeEdit> guard(picker);
  // Going from 09:15 to 14:30 takes five presses of Up in the hours, then one Page Up and five of
  // Up in the minutes.
  return {{}, [guard, target] {
            if (!guard) return ErrorAnswer(u"the control is gone"_s);
            guard->setFocus(Qt::MouseFocusReason);
            // Hours step through the whole day; a 12-hour picker's AM/PM follows them.
            StepSection(guard, QDateTimeEdit::HourSection, target.hour() - guard->time().hour());
            if (guard)
              StepSection(guard, QDateTimeEdit::MinuteSection,
                          target.minute() - guard->time().minute());
            if (guard)
              StepSection(guard, QDateTimeEdit::SecondSection,
                          target.second() - guard->time().second());
            if (!guard || guard->time() != target)
              return ErrorAnswer(u"the picker did not reach the time"_s);
            return OkAnswer();
          }};
}

PreparedInput PrepareClick(QWidget* control, int id) {
  auto* button = qobject_cast<QAbstractButton*>(control);
  if (!button) return Refuse(u"control %1 is no button"_s.arg(id));
  if (!button->isEnabled()) return Refuse(u"control %1 is disabled"_s.arg(id));
  // A person could not press a hidden button, so this is refused although the button exists.
  if (!button->isVisible()) return Refuse(u"control %1 is hidden"_s.arg(id));
  QPointer<QAbstractButton> guard(button);
  return {{}, [guard] {
            if (!guard) return ErrorAnswer(u"the control is gone"_s);
            // The event is delivered directly, so a handler that runs a modal dialog with exec(),
            // as the colour buttons of CColorPrefsDlg do, holds this call until that dialog
            // closes. The answer is given only after that.
            QTest::mouseClick(guard, Qt::LeftButton);
            return OkAnswer();
          }};
}

}  // namespace

QWidget* FindControl(QWidget* window, int id) {
  if (auto* box = qobject_cast<QMessageBox*>(window)) {
    // An id from the table still gives nullptr when this box lacks that button.
    for (const auto& b : kBoxButtons)
      if (b.id == id) return box->button(b.button);
    return nullptr;
  }
  for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QVariant v = child->property(kControlIdProperty);
    // An unset property would read as 0, so without the validity test a request for id 0 could hit
    // a widget that has no id.
    if (v.isValid() && v.toInt() == id) return child;
  }
  return nullptr;
}

// Lists a message box's buttons in the table's order, and any other window's direct children that
// carry a template id in child order.
QJsonArray DescribeControls(QWidget* window) {
  QJsonArray controls;
  if (auto* box = qobject_cast<QMessageBox*>(window)) {
    for (const auto& b : kBoxButtons)
      if (QAbstractButton* button = box->button(b.button)) controls.append(Describe(button, b.id));
    return controls;
  }
  for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QVariant v = child->property(kControlIdProperty);
    if (!v.isValid()) continue;
    const QJsonObject c = Describe(child, v.toInt());
    if (!c.isEmpty()) controls.append(c);
  }
  return controls;
}

PreparedInput PrepareControlInput(const QString& op, QWidget* window, const QJsonObject& request) {
  RequestFields fields(request);
  // The limits are those of a 32-bit int, so the casts to int below lose nothing.
  const std::optional<qint64> id = fields.Integer("id", INT32_MIN, INT32_MAX);
  if (!id) return Refuse(fields.Error());
  QWidget* control = FindControl(window, int(*id));
  if (!control)
    return Refuse(u"the top window \"%1\" has no control %2"_s.arg(window->windowTitle()).arg(*id));
  const int cid = int(*id);
  if (op == u"select") return PrepareSelect(control, cid, fields);
  if (op == u"type" || op == u"paste") return PrepareType(control, cid, fields, op == u"paste");
  if (op == u"set_date") return PrepareSetDate(control, cid, fields);
  if (op == u"set_time") return PrepareSetTime(control, cid, fields);
  // An op that matched none of the tests above is treated as a click.
  return PrepareClick(control, cid);
}

}  // namespace quorlith
