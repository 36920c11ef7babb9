#pragma once
// The controls of a window as the protocol sees them, and user input on them: clicks
// on rows and buttons, typing and pasting, and keyboard steps in date and time pickers,
// all sent as input events so that the notifications are the ones a person causes.

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <functional>

class QComboBox;
class QWidget;

namespace quorlith {

// The control with that template id in a dialog; in a message box, its button with
// that command id (1 = OK, 2 = Cancel, 6 = Yes, 7 = No). nullptr if there is none.
QWidget* FindControl(QWidget* window, int id);

// Every control of the window that the protocol has a kind for, in template order.
QJsonArray DescribeControls(QWidget* window);

// An input checked against the control and ready to be delivered.
struct PreparedInput {
  QString error;                     // set when the control does not take it
  std::function<QJsonObject()> run;  // delivers it; answers ok or why it failed
};

// Opens the combo's drop-down as a click on its arrow would and clicks the row, so that
// the combo reports it activated. False, with the list closed, when the list did not take
// the click.
bool ClickComboRow(QComboBox* combo, int row);

// op is "select", "type", "paste", "set_date", "set_time" or "click".
PreparedInput PrepareControlInput(const QString& op, QWidget* window, const QJsonObject& request);

}  // namespace quorlith
