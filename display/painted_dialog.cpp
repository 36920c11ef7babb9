#include "display/painted_dialog.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "display/colors.h"
#include "platform/date_picker.h"
#include "platform/list_box.h"
#include "platform/paint.h"
#include "platform/painted_accessibility.h"
#include "platform/picker_combo.h"
#include "platform/resources.h"
#include "platform/sorted_rows.h"
#include "res/dialog_templates.h"

namespace quorlith {
namespace {

constexpr int kIconSize = 32;

// The toolkit keeps two pixels each side of an edit's text, two more than the handheld's
// edit did, which cut values that fitted there ("0.0063501" in a rate field). One stays on
// the left, so that the text stands a pixel clear of the frame at every desktop scale.
constexpr QMargins kFieldTextMargins{-1, 0, -2, 0};

// The handheld's fields held their longest values ("0.00635012", "USA (US Dollar)") in
// its narrower system font; ours, at the same height, needs about a tenth more width.
QFont FieldFont() {
  QFont font = SystemFont();
  font.setStretch(90);
  return font;
}

QWidget* MakeControl(const ControlTemplate& c, QWidget* parent) {
  const QString text = QString::fromUtf16(c.text ? c.text : u"");
  switch (c.kind) {
    case ControlKind::Button: {
      auto* button = new QPushButton(text, parent);
      // The focused button takes Enter (keyPressEvent), so it is the one drawn as the
      // default; the template's default button is again when focus leaves the buttons.
      button->setAutoDefault(true);
      button->setDefault(c.styles & kStyleDefault);
      return button;
    }
    case ControlKind::Icon: {
      // Drawn at the platform's icon size, whatever size the picture has.
      auto* icon = new QLabel(parent);
      const QPixmap& picture =
          LoadIconPixmap(text.toInt(), QSize(kIconSize, kIconSize), parent->devicePixelRatioF());
      if (!picture.isNull()) icon->setPixmap(picture);
      icon->setAccessibleName(QStringLiteral("Program icon"));
      icon->setAccessibleDescription(QStringLiteral("The program's icon"));
      icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      return icon;
    }
    case ControlKind::Label:
      return new QLabel(text, parent);
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(text, parent);
      edit->setReadOnly(c.styles & kStyleReadOnly);
      edit->setTextMargins(kFieldTextMargins);
      edit->setFont(FieldFont());
      return edit;
    }
    case ControlKind::Combo:
    case ControlKind::ComboEdit: {
      // The sorted combos take the long lists of the store (cities, currencies) as one
      // string list, without an item per row (sorted_rows.h). An editable one has it from
      // the start, as its completer makes a later change of model slow; any other is given
      // it with its first list, so that one filled row by row keeps the model it has.
      const bool editable = c.kind == ControlKind::ComboEdit;
      QComboBox* combo =
          editable && (c.styles & kStyleSorted) ? NewListCombo(parent) : new PickerCombo(parent);
      combo->setEditable(editable);
      combo->setFont(FieldFont());
      if (combo->isEditable()) {
        combo->lineEdit()->setTextMargins(kFieldTextMargins);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // A chosen row shows from its start, not scrolled to the caret at its end.
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                         [combo] { combo->lineEdit()->setCursorPosition(0); });
      }
      return combo;
    }
    case ControlKind::ListBox:
      return new ListBox(parent);
    case ControlKind::ListView: {
      // Large icons with their names below them, one item selectable at a time.
      auto* list = new QListWidget(parent);
      list->setViewMode(QListView::IconMode);
      list->setMovement(QListView::Static);
      list->setResizeMode(QListView::Adjust);
      list->setIconSize(QSize(kIconSize, kIconSize));
      list->setWordWrap(true);
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      return list;
    }
    case ControlKind::Date:
      return CreateDatePicker(parent);
    case ControlKind::Time:
      return CreateTimePicker(parent);
  }
  return nullptr;
}

}  // namespace

CPaintedDialog::CPaintedDialog(int templateId, QWidget* parent)
    : QDialog(parent), templateId_(templateId) {
  setFont(SystemFont());
  MarkPaintedWindow(this);
  if (const DialogTemplate* t = FindDialogTemplate(templateId)) {
    setWindowTitle(QString::fromUtf16(t->caption));
    setFixedSize(DialogUnitsToPixelsX(t->cx), DialogUnitsToPixelsY(t->cy));
    // A fixed-size dialog offers no maximise, and no minimise that would hide it (and,
    // being modal, the whole program) apart from its owner.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    CreateControls(*t);
  }
}

void CPaintedDialog::CreateControls(const DialogTemplate& dialogTemplate) {
  for (const ControlTemplate& c : dialogTemplate.controls) {
    QWidget* control = MakeControl(c, this);
    if (!control) continue;
    control->setProperty(kControlIdProperty, c.id);
    control->setObjectName(QStringLiteral("control-%1").arg(c.id));
    int height = DialogUnitsToPixelsY(c.cy);
    // A combo's template height includes its dropped-down list; closed, it is one row.
    if (qobject_cast<QComboBox*>(control)) height = std::min(height, control->sizeHint().height());
    control->setGeometry(DialogUnitsToPixelsX(c.x), DialogUnitsToPixelsY(c.y),
                         DialogUnitsToPixelsX(c.cx), height);
    control->setEnabled(!(c.styles & kStyleDisabled));
    SetSortedStyle(control, bool(c.styles & kStyleSorted));
    if (auto* button = qobject_cast<QPushButton*>(control)) {
      const int id = c.id;
      connect(button, &QPushButton::clicked, this, [this, id] { OnCommand(id); });
    }
  }
}

QWidget* CPaintedDialog::Control(int id) const {
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QVariant v = child->property(kControlIdProperty);
    if (v.isValid() && v.toInt() == id) return child;
  }
  return nullptr;
}

int CPaintedDialog::AddString(int id, const QString& text) {
  QWidget* control = Control(id);
  if (auto* combo = qobject_cast<QComboBox*>(control)) return AddRow(combo, text);
  if (auto* list = qobject_cast<ListBox*>(control)) return AddRow(list, text);
  if (auto* list = qobject_cast<QListWidget*>(control)) return AddRow(list, text);
  return -1;
}

void CPaintedDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintDc dc(painter);
  dc.FillSolidRect({0, 0, width(), height()}, DisplayColors().background);
  Paint(dc);
}

void CPaintedDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (enter && plain) {
    // The push button that has the focus takes Enter, as on the handheld.
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
        focused && focused->window() == this) {
      event->accept();
      focused->click();
      return;
    }
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    const bool hasDefault = std::any_of(buttons.begin(), buttons.end(), [](QPushButton* b) {
      return b->isDefault() && b->isVisible();
    });
    if (!hasDefault) {
      event->accept();
      OnCommand(1);
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

void CPaintedDialog::Paint(PaintDc&) {}

void CPaintedDialog::OnCommand(int id) {
  if (id == 1) accept();
  if (id == 2) reject();
}

}  // namespace quorlith
