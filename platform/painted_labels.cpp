/*
 * Matches the texts a window has painted with its child controls by geometry alone and records the
 * outcome in invisible buddy labels. A sync first marks the texts that are results, since those
 * may name nothing, then visits the controls from top to bottom and names each in turn. Names
 * found so far are handed on, so a later control can take over the name of one above it or to its
 * left; this makes the visiting order matter. Nothing is remembered here between syncs: the labels
 * and two dynamic properties on the widgets hold all that lasts.
 */
#include "platform/painted_labels.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <map>

namespace quorlith {
namespace {

// Set on the control itself; kLabelText is set on its ControlLabel.
constexpr char kUnpaintedLabel[] = "unpaintedLabel";
constexpr char kLabelText[] = "labelText";
// A heading names the control under it from this far above at most.
constexpr int kAboveReach = 40;
// A result under its control touches it.
constexpr int kBelowReach = 3;

// Paints nothing: the window has painted its text already, where the label stands.
class ControlLabel final : public QLabel {
 public:
  explicit ControlLabel(QWidget* parent) : QLabel(parent) {
    // The label may lie over the painted text, so clicks there must reach the window beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("control-label"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {}
};

// Takes x and y as the text's top left corner and measures in SystemFont(). The width is at least
// 1, so an empty text still has a valid rectangle.
QRect TextRect(const PaintedText& t) {
  const QFontMetrics metrics(SystemFont());
  return QRect(t.x, t.y, std::max(1, metrics.horizontalAdvance(t.text)), metrics.height());
}

bool HasWord(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The text's middle lies within the control's height.
bool Beside(const QRect& text, const QRect& control) {
  // A control from 100 to 123 and a text from 104 to 119: the middle is 111, so they share a line.
  const int middle = text.center().y();
  return middle >= control.top() && middle <= control.bottom();
}

// Compares horizontal extents only; callers check the vertical distance themselves.
bool Overlaps(const QRect& a, const QRect& b) {
  return a.left() <= b.right() && a.right() >= b.left();
}

// Sorted by y, then x, which NameControl relies on to find the controls above already named. A
// single pixel counts: (200, 99) comes before (10, 100).
std::vector<QWidget*> Controls(const QWidget* window) {
  std::vector<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (IsLabelledControl(window, w)) controls.push_back(w);
  std::stable_sort(controls.begin(), controls.end(), [](QWidget* a, QWidget* b) {
    return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
  });
  return controls;
}

// Where a control's name comes from.
struct Naming {
  // Index into the texts of the current sync, or -1.
  int text = -1;              // a painted text
  QWidget* mirror = nullptr;  // a picker's row
  QString given;              // SetUnpaintedLabel
  // Lets the name pass down a column at any distance.
  bool fromAbove = false;
};

// Tries the sources in a fixed order and the first that fits wins: given name, text to the left,
// picker to the left, heading above, then the name of the control above or to the left. Returns an
// empty Naming if none fits.
Naming NameControl(const QWidget* window, QWidget* control, const std::vector<PaintedText>& texts,
                   const std::vector<bool>& results, const std::map<QWidget*, Naming>& named) {
  Naming naming;
  const QVariant given = control->property(kUnpaintedLabel);
  // A given name ends the search even when it is empty; the control then gets no label.
  if (given.isValid()) {
    naming.given = given.toString();
    return naming;
  }
  const QRect box = control->geometry();
  int best = -1;
  for (size_t i = 0; i < texts.size(); ++i) {
    const QRect r = TextRect(texts[i]);
    if (results[i] || !HasWord(texts[i].text) || !Beside(r, box) || r.left() >= box.left())
      continue;
    // The text starting furthest right is the nearest: of texts at 10 and 60 before a control at
    // 120, the one at 60 wins.
    if (best < 0 || r.left() > texts[size_t(best)].x) best = int(i);
  }
  if (best >= 0) {
    naming.text = best;
    return naming;
  }
  // The nearest control to the left on the line.
  QWidget* left = nullptr;
  for (QWidget* other : Controls(window))
    if (other != control && other->x() < box.left() && Beside(other->geometry(), box) &&
        (!left || other->x() > left->x()))
      left = other;
  if (left && qobject_cast<QComboBox*>(left) && qobject_cast<QLineEdit*>(control)) {
    naming.mirror = left;
    return naming;
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    const QRect r = TextRect(texts[i]);
    // With the control's top at 100, a text whose bottom lies from 60 to 102 qualifies.
    if (results[i] || !HasWord(texts[i].text) || r.bottom() > box.top() + 2 ||
        box.top() - r.bottom() > kAboveReach || !Overlaps(r, box))
      continue;
    if (best < 0 || r.bottom() > TextRect(texts[size_t(best)]).bottom()) best = int(i);
  }
  if (best >= 0) {
    naming.text = best;
    naming.fromAbove = true;
    return naming;
  }
  // A column under a heading, or a control stacked right under another (a unit under its
  // value): the label of the control above.
  QWidget* above = nullptr;
  for (QWidget* other : Controls(window))
    if (other != control && other->geometry().bottom() < box.top() &&
        Overlaps(other->geometry(), box) && (!above || other->y() > above->y()))
      above = other;
  // The whole Naming is copied, fromAbove included, so a third row can inherit from the second.
  // QRect's bottom is inclusive and touching controls differ by 1, hence the + 1.
  if (above)
    if (auto it = named.find(above);
        it != named.end() &&
        (it->second.fromAbove || box.top() - above->geometry().bottom() <= kBelowReach + 1))
      return it->second;
  if (left)
    if (auto it = named.find(left); it != named.end()) return it->second;
  return naming;
}

// ControlLabel declares no Q_OBJECT, so dynamic_cast tells it from other labels.
ControlLabel* LabelFor(QWidget* window, const QWidget* control) {
  for (QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
    if (auto* own = dynamic_cast<ControlLabel*>(label); own && own->buddy() == control) return own;
  return nullptr;
}

}  // namespace

void SetUnpaintedLabel(QWidget* control, const QString& text) {
  control->setProperty(kUnpaintedLabel, text);
}

bool IsControlLabel(const QObject* object) {
  return dynamic_cast<const ControlLabel*>(object) != nullptr;
}

int ControlLabelText(const QObject* label) {
  const QVariant v = label ? label->property(kLabelText) : QVariant();
  return v.isValid() ? v.toInt() : -1;
}

bool IsLabelledControl(const QWidget* window, const QWidget* control) {
  // isVisibleTo ignores whether the window itself is shown, so labels can be synced before that.
  return control->parentWidget() == window && !control->isWindow() &&
         control->isVisibleTo(window) && control->focusPolicy() != Qt::NoFocus &&
         !qobject_cast<const QAbstractButton*>(control) && !IsControlLabel(control);
}

QWidget* ResultOwner(const QWidget* window, const PaintedText& text) {
  if (!HasWord(text.text)) return nullptr;
  const QRect r = TextRect(text);
  QWidget* owner = nullptr;
  const std::vector<QWidget*> controls = Controls(window);
  // A text before a control on its line is that control's label, whatever stands before it.
  const bool labels = std::any_of(controls.begin(), controls.end(), [&](QWidget* control) {
    return Beside(r, control->geometry()) && control->x() >= r.right();
  });
  for (QWidget* control : controls) {
    const QRect box = control->geometry();
    const bool right = !labels && Beside(r, box) && box.right() <= r.left();
    const bool under =
        r.top() > box.bottom() && r.top() - box.bottom() <= kBelowReach && Overlaps(r, box);
    // Of several candidates the rightmost wins, which is the nearest for a text on the control's
    // line.
    if ((right || under) && (!owner || control->x() > owner->x())) owner = control;
  }
  return owner;
}

void SyncControlLabels(QWidget* window, const std::vector<PaintedText>& texts) {
  std::vector<bool> results(texts.size());
  // Settled for all texts before any control is named, as NameControl skips results whichever
  // control it is naming.
  for (size_t i = 0; i < texts.size(); ++i) results[i] = ResultOwner(window, texts[i]) != nullptr;
  std::map<QWidget*, Naming> named;
  std::vector<bool> standing(texts.size());
  for (QWidget* control : Controls(window)) {
    const Naming naming = NameControl(window, control, texts, results, named);
    named[control] = naming;
    ControlLabel* label = LabelFor(window, control);
    if (naming.text < 0 && !naming.mirror && naming.given.isEmpty()) {
      delete label;
      continue;
    }
    // A list's accessible name ignores buddies; it takes the label's text as its own.
    if (qobject_cast<QAbstractItemView*>(control) && naming.text >= 0)
      control->setAccessibleName(texts[size_t(naming.text)].text.trimmed());
    if (!label) {
      label = new ControlLabel(window);
      label->setBuddy(control);
      label->show();
    }
    if (naming.mirror) {
      auto* picker = static_cast<QComboBox*>(naming.mirror);
      // Each sync connects again; without this the connections would pile up.
      QObject::disconnect(picker, nullptr, label, nullptr);
      // An empty picker's own name stands in for its row.
      const QVariant pickerName = picker->property(kUnpaintedLabel);
      label->setText(picker->currentText().isEmpty() && pickerName.isValid()
                         ? pickerName.toString()
                         : picker->currentText());
      QObject::connect(picker, &QComboBox::currentTextChanged, label, &QLabel::setText);
    } else {
      label->setText(naming.text >= 0 ? texts[size_t(naming.text)].text : naming.given);
    }
    // The first control a painted text names takes its place in the reading order.
    const bool stands = naming.text >= 0 && !standing[size_t(naming.text)];
    // If text 0 heads two edits, the first one's label gets index 0 and the text's rectangle, the
    // second's gets -1 and an empty rectangle.
    if (stands) standing[size_t(naming.text)] = true;
    label->setProperty(kLabelText, stands ? naming.text : -1);
    label->setGeometry(stands ? TextRect(texts[size_t(naming.text)]) : QRect());
  }
}

}  // namespace quorlith
