#pragma once
// Bare twins: the program's windows rebuilt from plain Qt widgets, with everything they
// show taken from memory. A twin has the same template (size, controls and their
// places), the same rows and texts in its controls and the same painting, replayed from
// a recording of the real window's own paint; it reads no store and computes nothing.
// It is the floor that opening and painting the real window is measured against.

#include <QDateTime>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QLocale>
#include <QMargins>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

#include "bench/paint_recording.h"

class QDialog;
class QMainWindow;
class QStyle;
class QWidget;

namespace quorlith::bench {

// What one control of a dialog shows.
struct ControlSnapshot {
  int id = 0;
  QRect geometry;
  bool enabled = true;
  QString text;  // button, label or edit text; an editable combo's edit text
  QStringList rows;
  QList<QIcon> rowIcons;  // one per row of an icon list, else empty
  int currentRow = -1;
  QList<int> selectedRows;  // of a list, which may have a current row not selected
  int selectionMode = 0;
  int cursor = -1;  // of an edit or an editable combo
  QPixmap pixmap;
  QDateTime dateTime;
  QString displayFormat;  // of a picker
  bool calendarPopup = false;
  QLocale locale;
  // How an icon list lays its items out.
  QSize iconSize;
  QSize gridSize;
  bool wordWrap = false;
  Qt::ScrollBarPolicy verticalScrollBar = Qt::ScrollBarAsNeeded;
  // Of a list box's rows: their height, and the width of the widest.
  QSize rowSize;
  QMargins textMargins;      // of an edit or an editable combo's edit
  QFont font;                // fields take a narrower face than the dialog's
  bool autoDefault = false;  // of a button
  QStyle* style = nullptr;   // of a combo with a style of its own (not owned)
};

// A dialog as it was shown: its own paint and each control's contents.
struct DialogSnapshot {
  int templateId = 0;
  QString caption;
  QSize size;
  std::shared_ptr<const PaintRecording> painting;
  QList<ControlSnapshot> controls;
};

// The dialog must be a CPaintedDialog; it is painted once to take its recording.
DialogSnapshot SnapshotDialog(QDialog& dialog);
// The twin, built from the same template as the snapshot's dialog.
std::unique_ptr<QDialog> BuildBareDialog(const DialogSnapshot& snapshot);

struct MenuSnapshot {
  QString title;
  struct Item {
    QString text;  // empty for a separator
    bool enabled = true;
  };
  QList<Item> items;
};

// The main frame as it was shown: menus, toolbar buttons and the view's painting.
struct FrameSnapshot {
  QString title;
  QSize size;
  QSize viewSize;
  QSize iconSize;
  QList<MenuSnapshot> menus;
  struct Button {
    QIcon icon;
    QString tip;
    bool enabled = true;
  };
  QList<Button> buttons;
  std::shared_ptr<const PaintRecording> viewPainting;
};

// The window must be a CMainFrame; its view is painted once to take its recording.
FrameSnapshot SnapshotFrame(QMainWindow& frame);
std::unique_ptr<QMainWindow> BuildBareFrame(const FrameSnapshot& snapshot);

// How many pixels two pictures of windows differ in: a twin must look like its window,
// or it is no floor for it.
int DifferingPixels(const QImage& a, const QImage& b);

// Shows the window and paints it at once, as opening it does.
void ShowAndPaint(QWidget& window);

}  // namespace quorlith::bench
