/*
 * Copies live windows into plain values and builds look-alike windows from them. For a dialog,
 * SnapshotControl reads each control by its Qt class, and BareControl later picks the widget to
 * make by the template's control kind; the two sides are matched by position, so the order of the
 * controls must survive the trip. What a window paints itself travels as a shared recording, which
 * Replaying plays back on each paint event. A main frame goes the same way without a template, its
 * menus, toolbar and view being read straight from the widgets.
 */
#include "bench/bare_twins.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStringListModel>
#include <QToolBar>
#include <QWindow>
#include <algorithm>

#include "display/painted_dialog.h"
#include "res/dialog_templates.h"

namespace quorlith::bench {
namespace {

// The casts are tried in order and the first match wins. A control of none of these classes keeps
// just its id, geometry, enabled state and font, with defaults elsewhere.
ControlSnapshot SnapshotControl(QWidget& control) {
  ControlSnapshot s;
  s.id = control.property(kControlIdProperty).toInt();
  s.geometry = control.geometry();
  s.enabled = control.isEnabled();
  s.font = control.font();
  if (auto* button = qobject_cast<QPushButton*>(&control)) {
    s.text = button->text();
    s.autoDefault = button->autoDefault();
  } else if (auto* label = qobject_cast<QLabel*>(&control)) {
    s.text = label->text();
    s.pixmap = label->pixmap();
  } else if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
    s.text = edit->text();
    s.cursor = edit->cursorPosition();
    s.textMargins = edit->textMargins();
  } else if (auto* combo = qobject_cast<QComboBox*>(&control)) {
    for (int i = 0; i < combo->count(); ++i) s.rows << combo->itemText(i);
    s.currentRow = combo->currentIndex();
    s.text = combo->currentText();
    // A style of its own changes how the combo draws and opens.
    if (combo->style() != QApplication::style()) s.style = combo->style();
    // Null for a combo that is not editable, whose cursor then stays -1.
    if (combo->lineEdit()) {
      s.cursor = combo->lineEdit()->cursorPosition();
      s.textMargins = combo->lineEdit()->textMargins();
    }
  } else if (auto* list = qobject_cast<QListView*>(&control)) {
    // Reading through the model serves a QListWidget, which is a QListView too, as well as a view
    // with a model of its own.
    const QAbstractItemModel* model = list->model();
    for (int i = 0; i < model->rowCount(); ++i) {
      const QModelIndex index = model->index(i, 0);
      s.rows << index.data().toString();
      if (list->viewMode() == QListView::IconMode)
        s.rowIcons << index.data(Qt::DecorationRole).value<QIcon>();
    }
    s.currentRow = list->currentIndex().row();
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
      s.selectedRows << index.row();
    s.selectionMode = list->selectionMode();
    s.iconSize = list->iconSize();
    s.gridSize = list->gridSize();
    s.wordWrap = list->wordWrap();
    s.verticalScrollBar = list->verticalScrollBarPolicy();
    if (model->rowCount() > 0 && list->viewMode() == QListView::ListMode) {
      // Wider rows than the view show as a longer horizontal scroll range.
      const QScrollBar* bar = list->horizontalScrollBar();
      // The scroll maximum is the part that does not fit, so adding the viewport gives the full
      // width: a maximum of 50 in a 200 pixel viewport means 250. A maximum of 0 means that
      // everything fits; contents is then 0 and the first row's size hint gives the width.
      const int contents = bar->maximum() > 0 ? bar->maximum() + list->viewport()->width() : 0;
      s.rowSize =
          QSize(std::max(contents, list->sizeHintForIndex(list->model()->index(0, 0)).width()),
                list->sizeHintForRow(0));
    }
  } else if (auto* picker = qobject_cast<QDateTimeEdit*>(&control)) {
    s.dateTime = picker->dateTime();
    s.displayFormat = picker->displayFormat();
    s.calendarPopup = picker->calendarPopup();
    // The locale supplies month and day names when the format asks for them, so the format alone
    // would not reproduce the text.
    s.locale = picker->locale();
  }
  return s;
}

// The rows of a list box, each of one size.
class RowSizedListModel : public QStringListModel {
 public:
  RowSizedListModel(const QStringList& rows, QSize rowSize, QObject* parent)
      : QStringListModel(rows, parent), rowSize_(rowSize) {}
  QVariant data(const QModelIndex& index, int role) const override {
    // The standard item delegate takes a size found under this role as it is, so no row's text is
    // measured.
    if (role == Qt::SizeHintRole) return rowSize_;
    return QStringListModel::data(index, role);
  }

 private:
  QSize rowSize_;
};

// A window whose own paint replays a recording.
template <typename Widget>
class Replaying : public Widget {
 public:
  explicit Replaying(std::shared_ptr<const PaintRecording> painting)
      : painting_(std::move(painting)) {}

 protected:
  // The base class's paint is not called: the recording replaces it, while child controls still
  // get paint events of their own. The whole recording is played whatever area was asked for, and
  // Qt clips it to that area.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painting_->Replay(painter);
  }

 private:
  std::shared_ptr<const PaintRecording> painting_;
};

using BareDialog = Replaying<QDialog>;

// Makes the widget for one template control as a child of parent, which owns it. Contents come
// from the snapshot and fixed traits from the template's style bits; BuildBareDialog sets geometry
// and enabled state afterwards.
QWidget* BareControl(const ControlTemplate& c, const ControlSnapshot& s, QWidget* parent) {
  switch (c.kind) {
    case ControlKind::Button: {
      auto* button = new QPushButton(s.text, parent);
      button->setAutoDefault(s.autoDefault);
      // Read from the template because the snapshot does not record which button is the default.
      button->setDefault(c.styles & kStyleDefault);
      return button;
    }
    case ControlKind::Icon: {
      auto* icon = new QLabel(parent);
      icon->setPixmap(s.pixmap);
      icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return icon;
    }
    case ControlKind::Label:
      return new QLabel(s.text, parent);
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(s.text, parent);
      edit->setReadOnly(c.styles & kStyleReadOnly);
      edit->setFont(s.font);
      edit->setTextMargins(s.textMargins);
      // Set after the text, since the constructor leaves the cursor at the end. In a text longer
      // than the field, the cursor decides which part is in view.
      edit->setCursorPosition(s.cursor);
      return edit;
    }
    case ControlKind::Combo:
    case ControlKind::ComboEdit: {
      // One list model holds the rows, filled once the combo (and an editable one's
      // completer) is set up, so nothing is made per row and nothing is filled twice.
      auto* combo = new QComboBox(parent);
      // Before the rows, so that they are measured once, in the field's font.
      combo->setFont(s.font);
      // setStyle takes no ownership, so the style object must outlive this combo as well as the
      // snapshot.
      if (s.style) combo->setStyle(s.style);
      auto* model = new QStringListModel(combo);
      combo->setModel(model);
      combo->setEditable(c.kind == ControlKind::ComboEdit);
      if (combo->isEditable()) combo->setInsertPolicy(QComboBox::NoInsert);
      model->setStringList(s.rows);
      combo->setCurrentIndex(s.currentRow);
      if (combo->isEditable()) {
        // Comes after setCurrentIndex, which puts the row's own text into the field; the recorded
        // text may match no row. The cursor follows last because setting the text moves it.
        combo->setEditText(s.text);
        combo->lineEdit()->setTextMargins(s.textMargins);
        combo->lineEdit()->setCursorPosition(s.cursor);
      }
      return combo;
    }
    case ControlKind::ListView: {
      auto* list = new QListWidget(parent);
      list->setViewMode(QListView::IconMode);
      // Icon mode by default lets the user drag items about; Static pins them.
      list->setMovement(QListView::Static);
      list->setResizeMode(QListView::Adjust);
      list->setIconSize(s.iconSize);
      list->setGridSize(s.gridSize);
      list->setWordWrap(s.wordWrap);
      list->setVerticalScrollBarPolicy(s.verticalScrollBar);
      // An item constructed with the list as parent appends itself and belongs to the list. A row
      // without a recorded icon gets an empty one.
      for (qsizetype i = 0; i < s.rows.size(); ++i)
        new QListWidgetItem(i < s.rowIcons.size() ? s.rowIcons[i] : QIcon(), s.rows[i], list);
      list->setSelectionMode(QAbstractItemView::SelectionMode(s.selectionMode));
      // NoUpdate moves the current row without selecting it, so the selection ends up as exactly
      // the recorded rows.
      list->setCurrentRow(s.currentRow, QItemSelectionModel::NoUpdate);
      for (int row : s.selectedRows) list->item(row)->setSelected(true);
      return list;
    }
    case ControlKind::ListBox: {
      // Rows of one height, laid out without measuring each: the size of every row,
      // as wide as the widest, is known from the snapshot.
      auto* list = new QListView(parent);
      // Lets the view take the first row's size for the rest, which holds here because the model
      // gives one size for every row.
      list->setUniformItemSizes(true);
      // A view does not own its model, so the list is made the model's parent. setModel also
      // installs a new selection model, which is why selectionModel() is fetched after it.
      list->setModel(new RowSizedListModel(s.rows, s.rowSize, list));
      list->setSelectionMode(QAbstractItemView::SelectionMode(s.selectionMode));
      QItemSelectionModel* selection = list->selectionModel();
      if (s.currentRow >= 0)
        selection->setCurrentIndex(list->model()->index(s.currentRow, 0),
                                   QItemSelectionModel::NoUpdate);
      for (int row : s.selectedRows)
        selection->select(list->model()->index(row, 0), QItemSelectionModel::Select);
      return list;
    }
    // Both kinds use one widget class; the recorded display format is what makes it show a date or
    // a time.
    case ControlKind::Date:
    case ControlKind::Time: {
      auto* picker = new QDateTimeEdit(s.dateTime, parent);
      picker->setLocale(s.locale);
      picker->setDisplayFormat(s.displayFormat);
      picker->setCalendarPopup(s.calendarPopup);
      return picker;
    }
  }
  return nullptr;
}

class BareView : public Replaying<QWidget> {
 public:
  explicit BareView(std::shared_ptr<const PaintRecording> painting)
      : Replaying(std::move(painting)) {
    // Qt then skips erasing the background before a paint, so the recording has to cover the whole
    // view.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
};

}  // namespace

DialogSnapshot SnapshotDialog(QDialog& dialog) {
  DialogSnapshot s;
  if (auto* painted = qobject_cast<CPaintedDialog*>(&dialog)) s.templateId = painted->TemplateId();
  s.caption = dialog.windowTitle();
  s.size = dialog.size();
  s.painting = PaintRecording::Record(dialog);
  // Just the direct children that carry a control id are taken, which leaves out helper widgets
  // inside a control. Their order becomes the order of s.controls, on which BuildBareDialog
  // relies.
  for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->property(kControlIdProperty).isValid()) s.controls << SnapshotControl(*child);
  return s;
}

std::unique_ptr<QDialog> BuildBareDialog(const DialogSnapshot& snapshot) {
  auto dialog = std::make_unique<BareDialog>(snapshot.painting);
  dialog->setWindowTitle(snapshot.caption);
  dialog->setFixedSize(snapshot.size);
  const DialogTemplate* t = FindDialogTemplate(snapshot.templateId);
  // Without a matching template the twin keeps its caption, size and painting but has no controls.
  if (!t) return dialog;
  // Template and snapshot list the controls in the same order.
  for (qsizetype i = 0; i < qsizetype(t->controls.size()) && i < snapshot.controls.size(); ++i) {
    // The index stops at the shorter list: with five template controls and four snapshots, the
    // fifth control is not made.
    const ControlSnapshot& s = snapshot.controls[i];
    QWidget* control = BareControl(t->controls[i], s, dialog.get());
    if (!control) continue;
    control->setGeometry(s.geometry);
    control->setEnabled(s.enabled);
  }
  return dialog;
}

FrameSnapshot SnapshotFrame(QMainWindow& frame) {
  FrameSnapshot s;
  s.title = frame.windowTitle();
  s.size = frame.size();
  for (QAction* top : frame.menuBar()->actions()) {
    QMenu* menu = top->menu();
    if (!menu) continue;
    MenuSnapshot m{top->text(), {}};
    // Submenus are not followed; an entry that opens one is kept as its text and enabled state.
    for (QAction* item : menu->actions())
      m.items.push_back({item->isSeparator() ? QString() : item->text(), item->isEnabled()});
    s.menus << m;
  }
  // findChild gives one toolbar, so a second would not be copied. With none, the button list stays
  // empty.
  if (auto* bar = frame.findChild<QToolBar*>()) {
    s.iconSize = bar->iconSize();
    for (QAction* action : bar->actions())
      s.buttons.push_back({action->icon(), action->toolTip(), action->isEnabled()});
  }
  if (QWidget* view = frame.centralWidget()) {
    s.viewSize = view->size();
    s.viewPainting = PaintRecording::Record(*view);
  }
  return s;
}

// No action is connected to anything, so the menus and buttons look right but trigger nothing.
std::unique_ptr<QMainWindow> BuildBareFrame(const FrameSnapshot& snapshot) {
  auto window = std::make_unique<QMainWindow>();
  window->setWindowTitle(snapshot.title);
  for (const MenuSnapshot& m : snapshot.menus) {
    QMenu* menu = window->menuBar()->addMenu(m.title);
    for (const MenuSnapshot::Item& item : m.items) {
      // SnapshotFrame stores a separator as an empty text, so emptiness is the sole mark of one
      // here.
      if (item.text.isEmpty())
        menu->addSeparator();
      else
        menu->addAction(item.text)->setEnabled(item.enabled);
    }
  }
  QToolBar* bar = window->addToolBar(QString());
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setIconSize(snapshot.iconSize);
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (const FrameSnapshot::Button& button : snapshot.buttons)
    bar->addAction(button.icon, button.tip)->setEnabled(button.enabled);
  auto* view = new BareView(snapshot.viewPainting);
  view->setFixedSize(snapshot.viewSize);
  // The window takes ownership of the view here, which is why it is made with a plain new.
  window->setCentralWidget(view);
  window->setFixedSize(snapshot.size);
  return window;
}

int DifferingPixels(const QImage& a, const QImage& b) {
  // Bringing both pictures to one format without alpha makes the comparison depend on colour
  // alone, not on how each was stored.
  const QImage one = a.convertToFormat(QImage::Format_RGB32);
  const QImage two = b.convertToFormat(QImage::Format_RGB32);
  // Pictures of different sizes count as wholly different: 100 by 50 against 100 by 51 gives 5000,
  // the pixel count of the first.
  if (one.size() != two.size()) return one.width() * one.height();
  int differing = 0;
  for (int y = 0; y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x) differing += one.pixel(x, y) != two.pixel(x, y);
  return differing;
}

void ShowAndPaint(QWidget& window) {
  window.show();
  // The first paint comes with the window system's first expose; a paint asked for
  // before it would be dropped.
  const QWindow* handle = window.windowHandle();
  // processEvents returns once nothing is pending, so the limit of 1000 counts passes, not time.
  // If the window is still not exposed by then, the function returns without reporting it.
  for (int i = 0; handle && !handle->isExposed() && i < 1000; ++i)
    QCoreApplication::processEvents();
}

}  // namespace quorlith::bench
