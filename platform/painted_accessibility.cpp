/*
 * Keeps what each widget of a painted window drew last and presents it to screen readers beside
 * the window's real controls. RecordPaintedTexts stores a paint in the hidden PaintedTexts child
 * that MarkPaintedWindow made, merges the visible sources into the window's lists and, with a
 * reader listening, passes the old texts to Announce. PaintedWindowAccessible copies nothing: a
 * query reads the merged lists again and works out the reading order afresh, and its items know
 * only an index into those lists. PaintedWindowFactory recognises a painted window by that hidden
 * child, so a window has to be marked before its interface is first asked for.
 */
#include "platform/painted_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "platform/painted_labels.h"

namespace quorlith {
namespace {

constexpr char kTextsName[] = "painted-texts";
// Texts whose tops are this close share a line: a value sits one pixel below its label,
// a control a few pixels above the label beside it.
constexpr int kSameLine = 4;

// Kept as a child of the window, so it lives and dies with it.
class PaintedTexts final : public QObject {
 public:
  explicit PaintedTexts(QWidget* window) : QObject(window) {
    setObjectName(QLatin1String(kTextsName));
  }
  // What the window and each child of it painted last, in window coordinates; the
  // window's own texts come first.
  struct Source {
    // Becomes null when the widget is destroyed; RecordPaintedTexts then drops the source.
    QPointer<QWidget> widget;
    std::vector<PaintedText> texts;
    std::vector<PaintedPicture> pictures;
  };
  std::vector<Source> sources;
  std::vector<PaintedText> texts;  // all sources together, in that order
  std::vector<PaintedPicture> pictures;
  // Set by the first recorded paint. It tells a window that painted no text from one not painted
  // yet, which LastPaintedTexts has to paint first.
  bool painted = false;
};

// Looks at direct children only, so a painted window nested in another is not taken for its
// parent. The cast is a dynamic_cast because PaintedTexts has no Q_OBJECT macro, which
// qobject_cast would need. Null for a null or unmarked window.
PaintedTexts* TextsOf(const QWidget* window) {
  if (!window) return nullptr;
  return dynamic_cast<PaintedTexts*>(
      window->findChild<QObject*>(QLatin1String(kTextsName), Qt::FindDirectChildrenOnly));
}

// One child of a painted window in reading order: a painted text or a control.
struct ReadingEntry {
  // The entry's own top at first; Reading then replaces it with the top of its line, so entries of
  // one line compare equal.
  int top = 0;
  int x = 0;
  // Pictures are numbered on from the texts: with 3 texts, 3 is the first picture. It is -1 for a
  // control.
  int text = -1;       // index into the painted texts
  int control = -1;    // index among the window's own accessible children
  bool stops = false;  // a control that ends a label's line
};

// What a screen reader is told about one painted text.
struct TextRole {
  QString name;
  QString value;  // empty unless the text is a value
  // Index of the text that labels this one, -1 when there is none.
  int label = -1;
  QWidget* owner = nullptr;  // the control whose result the text is
  // The reverse of label: indices of the values that this text labels.
  std::vector<int> labelled;
};

class PaintedWindowAccessible;

// One painted text or picture. It holds no content, only its place in the owner's lists, so after
// a repaint the same object reports the new text. The owner registers and deletes it, and must
// outlive it because of the raw pointer.
class PaintedTextAccessible final : public QAccessibleInterface {
 public:
  PaintedTextAccessible(const PaintedWindowAccessible* owner, int index)
      : owner_(owner), index_(index) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;

 private:
  bool IsPicture() const;
  const PaintedWindowAccessible* owner_;
  int index_;
};

class PaintedWindowAccessible final : public QAccessibleWidget {
 public:
  explicit PaintedWindowAccessible(QWidget* window)
      : QAccessibleWidget(
            window, qobject_cast<QDialog*>(window) ? QAccessible::Dialog : QAccessible::Client) {}
  // The items point back to this interface, so they have to go with it. They were registered with
  // QAccessible, which deletes them by id.
  ~PaintedWindowAccessible() override {
    for (QAccessible::Id id : items_) QAccessible::deleteAccessibleInterface(id);
  }

  // Counts reading entries, not items: controls are included and texts replaced by a buddy label
  // are left out. It therefore differs from ItemCount.
  int childCount() const override { return int(Reading().size()); }

  // The index is a place in reading order and may mean another child after a repaint. The entry
  // leads either to an item or to the base class's own numbering of the controls.
  QAccessibleInterface* child(int index) const override {
    const std::vector<ReadingEntry> reading = Reading();
    if (index < 0 || index >= int(reading.size())) return nullptr;
    const ReadingEntry& entry = reading[size_t(index)];
    return entry.text >= 0 ? Item(entry.text) : QAccessibleWidget::child(entry.control);
  }

  // Comparing pointers works because Item returns the same registered interface for an index as
  // long as that item exists.
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int count = childCount();
    for (int i = 0; i < count; ++i)
      if (this->child(i) == child) return i;
    return -1;
  }

  // The point is in screen coordinates, as is TextRect. Controls are tried before what is painted,
  // and texts before pictures, so a text drawn over a picture is the one found.
  QAccessibleInterface* childAt(int x, int y) const override {
    if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y)) return control;
    for (int i = 0; i < ItemCount(); ++i)
      if (TextRect(i).contains(x, y)) return Item(i);
    return nullptr;
  }

  const std::vector<PaintedText>& Texts() const { return LastPaintedTexts(widget()); }
  const std::vector<PaintedPicture>& Pictures() const { return LastPaintedPictures(widget()); }
  // The validity test comes first because widget() must not be used once the window is gone.
  int TextCount() const { return isValid() ? int(Texts().size()) : 0; }
  // Texts first, then pictures.
  int ItemCount() const { return isValid() ? int(Texts().size() + Pictures().size()) : 0; }
  // Takes an item index, not a picture index: with 3 texts, item 4 is picture 1. The index must
  // not be below TextCount.
  const PaintedPicture& Picture(int index) const { return Pictures()[size_t(index - TextCount())]; }

  // Pictures carry their own rectangle, whose exclusive right and bottom give the size by plain
  // subtraction. A text is measured in the system font, and an empty one still gets a width of 1
  // so that its rectangle is not empty.
  QRect TextRect(int index) const {
    if (index >= TextCount()) {
      const WinRect& r = Picture(index).rect;
      return QRect(widget()->mapToGlobal(QPoint(r.left, r.top)),
                   QSize(r.right - r.left, r.bottom - r.top));
    }
    const PaintedText& t = Texts()[size_t(index)];
    const QFontMetrics metrics(SystemFont());
    return QRect(widget()->mapToGlobal(QPoint(t.x, t.y)),
                 QSize(std::max(1, metrics.horizontalAdvance(t.text)), metrics.height()));
  }

  // A text that is a control's result is read with the control's value; any other text
  // on a line after its first text, with no control between them, is a value of the
  // line's label.
  TextRole Role(int index) const {
    // The index must be that of a text; callers turn pictures away first, as they have no entry in
    // texts.
    const std::vector<ReadingEntry> reading = Reading();
    const std::vector<PaintedText>& texts = Texts();
    TextRole role;
    role.name = texts[size_t(index)].text;
    if ((role.owner = ResultOwner(widget(), texts[size_t(index)]))) {
      role.value = role.name;
      QAccessibleInterface* owner = QAccessible::queryAccessibleInterface(role.owner);
      const QString of = owner ? owner->text(QAccessible::Value) : QString();
      const QString separator =
          qobject_cast<QLineEdit*>(role.owner) ? QStringLiteral(" ") : QStringLiteral(": ");
      // A line edit holding "12" with the result "km" reads "12 km"; other controls are joined
      // with a colon. If the control has no value, the name stays the bare text.
      if (!of.isEmpty()) role.name = of + separator + role.value;
      return role;
    }
    // Walks the reading order with lineLabel as the label in force on the current line. With text
    // 4 "City:" and text 5 "Seattle, WA" on one line, Role(5) gets label 4 and Role(4) gets 5 in
    // labelled.
    int lineLabel = -1;
    for (size_t i = 0; i < reading.size(); ++i) {
      if (i == 0 || reading[i].top != reading[i - 1].top) lineLabel = -1;
      const int text = reading[i].text;
      if (text < 0 || text >= int(texts.size())) {  // a control or a picture
        // The next text after such a control starts as a label of its own; other controls and
        // pictures leave the label in force.
        if (reading[i].stops) lineLabel = -1;
        continue;
      }
      // Another control's result is neither a label nor a value here, and the label before it
      // stays in force for later texts.
      if (ResultOwner(widget(), texts[size_t(text)])) continue;
      if (lineLabel < 0) {
        lineLabel = text;
      } else if (text == index) {
        role.label = lineLabel;
      } else if (lineLabel == index) {
        role.labelled.push_back(text);
      }
    }
    // "City:" and "Seattle, WA" give "City: Seattle, WA"; a label without a colon gets one.
    // Trimming removes the space left behind when the value is empty.
    if (role.label >= 0) {
      role.value = role.name;
      const QString label = texts[size_t(role.label)].text;
      const QString separator = label.endsWith(u':') ? QStringLiteral(" ") : QStringLiteral(": ");
      role.name = (label + separator + role.value).trimmed();
    }
    return role;
  }

  // Syncs first, since the texts may have changed since the last query. Null when the index is out
  // of range.
  QAccessibleInterface* Item(int index) const {
    SyncItems();
    if (index < 0 || index >= int(items_.size())) return nullptr;
    return QAccessible::accessibleInterface(items_[size_t(index)]);
  }

  // After a paint that changed the texts: what a listening screen reader is told.
  void Announce(const std::vector<PaintedText>& before) {
    // Goes by item index. Surplus items are reported while they still exist, because SyncItems
    // below deletes them and their ids would then lead nowhere.
    const size_t count = size_t(ItemCount());
    for (size_t i = count; i < items_.size(); ++i) {
      QAccessibleEvent gone(QAccessible::accessibleInterface(items_[i]),
                            QAccessible::ObjectDestroyed);
      QAccessible::updateAccessibility(&gone);
    }
    // Has to be taken before SyncItems changes the size. With 4 items before and 6 now, kept is 4,
    // so items 4 and 5 are announced as created and 0 to 3 only if their text differs. A text that
    // merely moved or changed colour is not announced.
    const size_t kept = std::min(items_.size(), count);
    SyncItems();
    const std::vector<PaintedText>& now = Texts();
    for (size_t i = 0; i < count; ++i) {
      if (i >= kept) {
        QAccessibleEvent created(Item(int(i)), QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
      } else if (i < now.size() && (i >= before.size() || before[i].text != now[i].text)) {
        QAccessibleEvent changed(Item(int(i)), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
      }
    }
  }

 private:
  // The painted texts and the controls, by line from the top, then from the left. A line
  // is keyed by the top of its first entry.
  std::vector<ReadingEntry> Reading() const {
    std::vector<ReadingEntry> reading;
    if (!isValid()) return reading;
    const std::vector<PaintedText>& texts = Texts();
    // A control's buddy label stands in the place of the text it names.
    std::vector<bool> replaced(texts.size());
    const int controls = QAccessibleWidget::childCount();
    for (int j = 0; j < controls; ++j) {
      const QAccessibleInterface* control = QAccessibleWidget::child(j);
      const auto* w = control ? qobject_cast<const QWidget*>(control->object()) : nullptr;
      if (w && IsControlLabel(w)) {
        const int text = ControlLabelText(w);
        // A label with no text in range is left out of the reading order altogether.
        if (text < 0 || text >= int(texts.size())) continue;
        replaced[size_t(text)] = true;
      }
      // The geometry is relative to the parent, which is the window, so it compares directly with
      // the texts' coordinates. A child that is no widget is placed at the origin.
      const QPoint at = w ? w->geometry().topLeft() : QPoint();
      reading.push_back({at.y(), at.x(), -1, j, w && IsLabelledControl(widget(), w)});
    }
    for (size_t i = 0; i < texts.size(); ++i)
      if (!replaced[i]) reading.push_back({texts[i].y, texts[i].x, int(i), -1});
    const std::vector<PaintedPicture>& pictures = Pictures();
    for (size_t i = 0; i < pictures.size(); ++i)
      reading.push_back({pictures[i].rect.top, pictures[i].rect.left, int(texts.size() + i), -1});
    // Lines can only be formed from entries already in order of their tops. The sort is stable, so
    // ties keep the order of insertion: controls, texts, pictures.
    std::stable_sort(reading.begin(), reading.end(),
                     [](const ReadingEntry& a, const ReadingEntry& b) { return a.top < b.top; });
    int lineTop = 0;
    // The distance is measured from the first entry of the line, not from the previous one, so a
    // line cannot creep downwards. Tops 10, 13, 14 and 15 give a line at 10 with three entries and
    // a new line at 15.
    for (size_t i = 0; i < reading.size(); ++i) {
      if (i == 0 || reading[i].top - lineTop > kSameLine) lineTop = reading[i].top;
      reading[i].top = lineTop;
    }
    // A second sort is needed because "within 4 pixels" is not transitive and could not serve as a
    // sort order; the equal line tops can.
    std::stable_sort(reading.begin(), reading.end(),
                     [](const ReadingEntry& a, const ReadingEntry& b) {
                       return a.top != b.top ? a.top < b.top : a.x < b.x;
                     });
    return reading;
  }

  // Brings the items to one for each text and picture, adding and removing only at the end so that
  // the others keep their ids. An item's meaning can still shift: when a text is added, the item
  // that was the first picture becomes a text.
  void SyncItems() const {
    const size_t count = size_t(ItemCount());
    while (items_.size() < count)
      items_.push_back(QAccessible::registerAccessibleInterface(
          new PaintedTextAccessible(this, int(items_.size()))));
    while (items_.size() > count) {
      QAccessible::deleteAccessibleInterface(items_.back());
      items_.pop_back();
    }
  }

  // The id at place i belongs to the item with index i. Mutable because const queries create the
  // items on demand.
  mutable std::vector<QAccessible::Id> items_;
};

// Turns false as soon as the lists shrink below the index, even before SyncItems deletes the item.
bool PaintedTextAccessible::isValid() const {
  return owner_->isValid() && index_ < owner_->ItemCount();
}

QWindow* PaintedTextAccessible::window() const {
  return owner_->window();
}

QAccessibleInterface* PaintedTextAccessible::parent() const {
  return const_cast<PaintedWindowAccessible*>(owner_);
}

// Each pair says what the other object is to this text: a value returns its line's label, or the
// control whose result it is, as Label, and a label returns its values as Labelled. Pictures have
// no relations.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> PaintedTextAccessible::relations(
    QAccessible::Relation match) const {
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related;
  if (!isValid()) return related;
  if (IsPicture()) return related;
  const TextRole role = owner_->Role(index_);
  if ((match & QAccessible::Label) && role.label >= 0)
    related.append({owner_->Item(role.label), QAccessible::Label});
  if ((match & QAccessible::Label) && role.owner)
    if (QAccessibleInterface* owner = QAccessible::queryAccessibleInterface(role.owner))
      related.append({owner, QAccessible::Label});
  if (match & QAccessible::Labelled)
    for (int value : role.labelled) related.append({owner_->Item(value), QAccessible::Labelled});
  return related;
}

bool PaintedTextAccessible::IsPicture() const {
  return index_ >= owner_->TextCount();
}

QAccessible::Role PaintedTextAccessible::role() const {
  return isValid() && IsPicture() ? QAccessible::Graphic : QAccessible::StaticText;
}

// The validity test guards the lookups by index below. Name and value are worked out from the
// whole reading order at each call, so they follow the controls' current values too.
QString PaintedTextAccessible::text(QAccessible::Text t) const {
  if (!isValid()) return {};
  if (IsPicture()) {
    const PaintedPicture& picture = owner_->Picture(index_);
    if (t == QAccessible::Name) return picture.name;
    if (t == QAccessible::Description) return picture.description;
    return {};
  }
  switch (t) {
    case QAccessible::Name:
      return owner_->Role(index_).name;
    case QAccessible::Value:
      return owner_->Role(index_).value;
    default:
      return {};
  }
}

QRect PaintedTextAccessible::rect() const {
  return isValid() ? owner_->TextRect(index_) : QRect();
}

QAccessible::State PaintedTextAccessible::state() const {
  QAccessible::State state;
  state.readOnly = true;
  if (!isValid() || !owner_->object() || !static_cast<QWidget*>(owner_->object())->isVisible())
    state.invisible = true;
  return state;
}

// A date or time field reads as the text it shows ("12/21/2001", "12:05 AM"); the
// toolkit's spin box would report a number, which a date has not, and gives its line
// edit no accessible text.
class DateTimeFieldAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit DateTimeFieldAccessible(QDateTimeEdit* field)
      : QAccessibleWidget(field, QAccessible::EditableText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Field()->text();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    return state;
  }
  // The text interface is the second base class, so the cast adjusts the address; a plain "this"
  // passed on as void* would point at the wrong part of the object.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The text interface, over the field's line edit.
  void selection(int, int* start, int* end) const override {
    *start = Line() ? Line()->selectionStart() : 0;
    *end = Line() && Line()->hasSelectedText() ? *start + Line()->selectedText().size() : *start;
  }
  int selectionCount() const override { return Line() && Line()->hasSelectedText() ? 1 : 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return Line() ? Line()->cursorPosition() : 0; }
  void setCursorPosition(int) override {}
  // The end is exclusive, and a negative or too large end means the end of the text. For
  // "12/21/2001", (3, 5) gives "21" and (6, -1) gives "2001"; an end before the start gives an
  // empty string.
  QString text(int start, int end) const override {
    const QString all = Field()->text();
    if (end < 0 || end > all.size()) end = int(all.size());
    return all.mid(start, std::max(0, end - start));
  }
  int characterCount() const override { return int(Field()->text().size()); }
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // The whole text is reported as one run without attributes.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  QDateTimeEdit* Field() const { return static_cast<QDateTimeEdit*>(widget()); }
  // Looked up at each call and possibly null, which is why the callers test it.
  QLineEdit* Line() const { return Field()->findChild<QLineEdit*>(); }
};

// Null leaves the object to Qt's other factories. Qt keeps the interface it gets for an object, so
// the answer given at the first query stays in use. A date or time field gets its own interface
// only inside a painted window.
QAccessibleInterface* PaintedWindowFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (IsPaintedWindow(widget)) return new PaintedWindowAccessible(widget);
  if (auto* field = qobject_cast<QDateTimeEdit*>(widget);
      field && PaintedWindowFor(field->parentWidget()))
    return new DateTimeFieldAccessible(field);
  return nullptr;
}

// A screen reader that starts listening finds every open window's controls named.
class LabelActivation final : public QAccessible::ActivationObserver {
 public:
  // While nobody listens, RecordPaintedTexts stores texts but does not name controls, so that is
  // made up for here. Windows not painted yet are passed over; their first paint names their
  // controls.
  void accessibilityActiveChanged(bool active) override {
    if (!active) return;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      QList<QWidget*> windows = top->findChildren<QWidget*>();
      windows.append(top);
      for (QWidget* window : windows)
        if (PaintedTexts* kept = TextsOf(window); kept && kept->painted)
          SyncControlLabels(window, kept->texts);
    }
  }
};

}  // namespace

// The window owns the new object. A second call finds it and adds nothing.
void MarkPaintedWindow(QWidget* window) {
  if (!TextsOf(window)) new PaintedTexts(window);
}

bool IsPaintedWindow(const QWidget* window) {
  return TextsOf(window) != nullptr;
}

QWidget* PaintedWindowFor(QWidget* painted) {
  // The climb ends after a top-level widget has been tested, so an unmarked dialog is not credited
  // to the painted window that is its parent.
  for (QWidget* w = painted; w; w = w->isWindow() ? nullptr : w->parentWidget())
    if (IsPaintedWindow(w)) return w;
  return nullptr;
}

void RecordPaintedTexts(QWidget* painted, std::vector<PaintedText> texts,
                        std::vector<PaintedPicture> pictures) {
  QWidget* window = PaintedWindowFor(painted);
  if (!window) return;
  if (painted != window) {
    // A text at (2, 3) in a child at (20, 50) is kept at (22, 53), so all sources share the
    // window's coordinates.
    const QPoint offset = painted->mapTo(window, QPoint());
    for (PaintedText& text : texts) {
      text.x += offset.x();
      text.y += offset.y();
    }
    for (PaintedPicture& picture : pictures)
      picture.rect = {picture.rect.left + offset.x(), picture.rect.top + offset.y(),
                      picture.rect.right + offset.x(), picture.rect.bottom + offset.y()};
  }
  PaintedTexts* kept = TextsOf(window);
  // A paint replaces only its own widget's source; what the other widgets drew stays.
  auto source = std::find_if(kept->sources.begin(), kept->sources.end(),
                             [&](const PaintedTexts::Source& s) { return s.widget == painted; });
  if (source != kept->sources.end()) {
    source->texts = std::move(texts);
    source->pictures = std::move(pictures);
  } else {
    kept->sources.insert(painted == window ? kept->sources.begin() : kept->sources.end(),
                         {painted, std::move(texts), std::move(pictures)});
  }
  // Children that are gone or hidden take their texts with them.
  std::vector<PaintedText> all;
  std::vector<PaintedPicture> allPictures;
  // Has to come before the loop, which uses each widget without a null test. A hidden child keeps
  // its source and is merely left out of the merged lists, so its texts can return when it is
  // shown again.
  std::erase_if(kept->sources, [](const PaintedTexts::Source& s) { return !s.widget; });
  for (const PaintedTexts::Source& s : kept->sources)
    if (s.widget == window || s.widget->isVisibleTo(window)) {
      all.insert(all.end(), s.texts.begin(), s.texts.end());
      allPictures.insert(allPictures.end(), s.pictures.begin(), s.pictures.end());
    }
  // The flag is set before anything below asks for the texts, as LastPaintedTexts would otherwise
  // start another paint. A first paint goes on even when it drew nothing and the lists are equal.
  const bool first = !std::exchange(kept->painted, true);
  if (!first && kept->texts == all && kept->pictures == allPictures) return;
  kept->pictures = std::move(allPictures);
  // The new lists are stored before Announce, which reads them back through the window's interface
  // and needs the old texts only for comparison.
  std::vector<PaintedText> before = std::exchange(kept->texts, std::move(all));
  if (!QAccessible::isActive()) return;
  // Controls are named before the announcement, because the reading order looks at their labels.
  SyncControlLabels(window, kept->texts);
  if (auto* iface =
          dynamic_cast<PaintedWindowAccessible*>(QAccessible::queryAccessibleInterface(window)))
    iface->Announce(before);
}

// The result refers to the stored list, whose contents the next changed paint replaces, so it
// should not be held across one. The off-screen paint fills the list through RecordPaintedTexts. A
// null or unmarked window gives an empty list.
const std::vector<PaintedText>& LastPaintedTexts(QWidget* window) {
  static const std::vector<PaintedText> none;
  PaintedTexts* kept = TextsOf(window);
  if (!kept) return none;
  if (!kept->painted) CollectPaintedTexts(window);
  return kept->texts;
}

const std::vector<PaintedPicture>& LastPaintedPictures(QWidget* window) {
  static const std::vector<PaintedPicture> none;
  PaintedTexts* kept = TextsOf(window);
  if (!kept) return none;
  if (!kept->painted) CollectPaintedTexts(window);
  return kept->pictures;
}

// Later calls do nothing. The observer is static because Qt keeps only a pointer to it.
void InstallPaintedAccessibility() {
  static bool installed = false;
  if (installed) return;
  QAccessible::installFactory(&PaintedWindowFactory);
  static LabelActivation activation;
  QAccessible::installActivationObserver(&activation);
  installed = true;
}

}  // namespace quorlith
