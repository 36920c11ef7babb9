#include "app/main_frame.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/command_table.h"
#include "app/orvanetravel_view.h"
#include "platform/paint.h"
#include "platform/resources.h"
#include "res/command_ids.h"
#include "res/menu_resources.h"

namespace quorlith {

CMainFrame::CMainFrame(COrvanetravelDoc* document, QWidget* parent)
    : QMainWindow(parent), view_(new COrvanetravelView(document, this)) {
  setWindowTitle(QStringLiteral("Quorlith"));
  setObjectName(QStringLiteral("main-frame"));
  setFont(SystemFont());
  setContextMenuPolicy(Qt::PreventContextMenu);  // the command bar cannot be hidden
  BuildMenus();
  BuildToolbar();

  // The application's own About command has no menu item.
  addAction(MakeCommandAction(kCommandAbout, QStringLiteral("About Quorlith")));

  setCentralWidget(view_);
  // As wide as the handheld's screen, as high as the command bar and the view need.
  setFixedSize(COrvanetravelView::kWidth, menuBar()->sizeHint().height() +
                                              commandBar_->sizeHint().height() +
                                              COrvanetravelView::kHeight);
  // A window of fixed size offers no maximise, which would do nothing.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
}

QAction* CMainFrame::MakeCommandAction(int command, const QString& text) {
  auto* action = new QAction(text, this);
  action->setObjectName(QStringLiteral("command-%1").arg(command));
  action->setData(command);
  if (command == kCommandExit) {
    connect(action, &QAction::triggered, this, &QWidget::close);
  } else {
    connect(action, &QAction::triggered, this, [this, command] { OnCommand(command); });
  }
  return action;
}

void CMainFrame::BuildMenus() {
  for (const MenuPopup& popup : MainMenu()) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf16(popup.title));
    for (const MenuItem& item : popup.items) {
      if (item.command == kSeparator)
        menu->addSeparator();
      else
        menu->addAction(MakeCommandAction(item.command, QString::fromUtf16(item.text)));
    }
  }
}

void CMainFrame::BuildToolbar() {
  commandBar_ = addToolBar(QStringLiteral("Toolbar"));
  commandBar_->setObjectName(QStringLiteral("command-bar"));
  commandBar_->setMovable(false);
  commandBar_->setFloatable(false);
  commandBar_->setIconSize(QSize(kToolbarImageSize, kToolbarImageSize));
  commandBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  const QImage& strip = LoadBitmapResource(kToolbarBitmap);
  for (const ToolbarButton& button : MainToolbar()) {
    QAction* action = MakeCommandAction(button.command, QString::fromUtf16(button.tip));
    action->setToolTip(QString::fromUtf16(button.tip));
    // Without the bitmap the buttons are still made and work, but get no icon.
    if (!strip.isNull()) {
      // The strip is a row of square cells, so image index 2 starts two image widths from the left
      // edge.
      const QImage cell = strip.copy(button.imageIndex * kToolbarImageSize, 0, kToolbarImageSize,
                                     kToolbarImageSize);
      action->setIcon(PixelArtIcon(cell));
    }
    commandBar_->addAction(action);
  }
}

QAction* CMainFrame::CommandAction(int command) const {
  return findChild<QAction*>(QStringLiteral("command-%1").arg(command));
}

bool CMainFrame::TriggerCommand(int command) {
  QAction* action = CommandAction(command);
  // QAction::trigger ignores a disabled action without saying so; this test is what lets the
  // caller learn of it.
  if (!action || !action->isEnabled()) return false;
  // The connected slot runs inside this call, so true is returned only after the command has been
  // handled.
  action->trigger();
  return true;
}

void CMainFrame::OnCommand(int command) {
  // A dialog may have changed the location, the date or the colours; a desktop does not
  // repaint what a closed dialog covered, so the view is asked to.
  if (RunCommandDialog(command, this)) view_->update();
}

}  // namespace quorlith
