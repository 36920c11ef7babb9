#pragma once
// Base of every dialog: built from its template (caption, client size and controls),
// it fills its client area with the background colour and hands the rest of the
// painting to Paint. Controls are found by their template id.

#include <QDialog>
#include <QString>

class QKeyEvent;
class QWidget;

namespace quorlith {

class PaintDc;
struct DialogTemplate;

class CPaintedDialog : public QDialog {
  Q_OBJECT

 public:
  // A template number that does not exist gives an empty dialog without controls.
  explicit CPaintedDialog(int templateId, QWidget* parent = nullptr);

  int TemplateId() const { return templateId_; }
  // The control with that template id, nullptr if there is none.
  QWidget* Control(int id) const;
  template <typename T>
  T* ControlAs(int id) const {
    return qobject_cast<T*>(Control(id));
  }

  // Adds a row to a combo or list box: at the end, or in case-insensitive ordinal
  // order of the texts for a sorted control (after rows that compare equal). Returns
  // the row's index, -1 if the control takes no rows.
  int AddString(int id, const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Enter clicks the push button that has the focus; elsewhere it goes to the default
  // button, and in a dialog without one it still chooses OK (id 1), as the handheld's
  // dialog manager does.
  void keyPressEvent(QKeyEvent* event) override;
  // Draws the dialog's own texts after the background has been filled.
  virtual void Paint(PaintDc& dc);
  // A button of the template was pressed: 1 accepts and 2 rejects the dialog.
  virtual void OnCommand(int id);

 private:
  void CreateControls(const DialogTemplate& dialogTemplate);

  int templateId_;
};

// The handheld's screen width: a dialog whose painting reaches its right edge is shown
// this wide, as the handheld showed every dialog on its whole screen.
inline constexpr int kHandheldScreenWidth = 240;

// The property that carries a control's template id.
inline constexpr char kControlIdProperty[] = "controlId";

}  // namespace quorlith
