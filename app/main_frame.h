#pragma once
// The only top-level window: menu bar, toolbar and the home view. Every command of
// the menus and the toolbar is a QAction named "command-<id>" whose data is the id;
// each runs its dialog modally and forgets it.

#include <QMainWindow>
#include <QSize>

class QAction;
class QToolBar;

namespace quorlith {

class COrvanetravelDoc;
class COrvanetravelView;

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit CMainFrame(COrvanetravelDoc* document, QWidget* parent = nullptr);

  // Its fixed size in handheld pixels with the system font, known before the display is
  // opened, since the desktop scale is chosen from it.
  static constexpr QSize kFixedSize{240, 317};

  COrvanetravelView* View() const { return view_; }
  QToolBar* CommandBar() const { return commandBar_; }
  // The action of a command id (menu item, toolbar button, or the application's own
  // About command); nullptr for an id the frame does not carry.
  QAction* CommandAction(int command) const;
  // Chooses the command as a click would; false when it is unknown or disabled.
  bool TriggerCommand(int command);

 private:
  QAction* MakeCommandAction(int command, const QString& text);
  void OnCommand(int command);
  void BuildMenus();
  void BuildToolbar();

  COrvanetravelView* view_;
  QToolBar* commandBar_ = nullptr;
};

}  // namespace quorlith
