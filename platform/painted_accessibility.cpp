/*
 * Keeps the texts that painted windows draw and presents them to Qt's accessibility layer as
 * static text items among the window's controls. A marked window carries a hidden child object
 * holding the texts of each widget painted in it; RecordPaintedTexts replaces one widget's share,
 * rebuilds the joint list and, if that changed while accessibility is active, has the window's
 * interface announce it. The interfaces store no text themselves: they hold indexes and read the
 * joint list on each query, which paints a window first if nothing has been recorded for it.
 * Marking must come before Qt first asks for the window's interface, because Qt keeps the
 * interface it gets for an object.
 */
#include "platform/painted_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QFontMetrics>
#include <QPointer>
#include <QWidget>
#include <algorithm>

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
    // The name is how TextsOf finds this object again among the window's direct children.
    setObjectName(QLatin1String(kTextsName));
  }
  // What the window and each child of it painted last, in window coordinates; the
  // window's own texts come first.
  struct Source {
    // Turns null when the widget is destroyed, so a new widget at the same address is not taken
    // for the old one.
    QPointer<QWidget> widget;
    std::vector<PaintedText> texts;
  };
  std::vector<Source> sources;
  std::vector<PaintedText> texts;  // all sources together, in that order
  // Set by the first recorded paint, even one without texts, so that an empty window is not
  // painted again for every query.
  bool painted = false;
};

PaintedTexts* TextsOf(const QWidget* window) {
  if (!window) return nullptr;
  // The class has no Q_OBJECT macro, so the lookup goes by name and the cast confirms the type.
  return dynamic_cast<PaintedTexts*>(
      window->findChild<QObject*>(QLatin1String(kTextsName), Qt::FindDirectChildrenOnly));
}

// One child of a painted window in reading order: a painted text or a control.
struct ReadingEntry {
  int top = 0;
  int x = 0;
  // Exactly one of text and control is set; the other stays -1.
  int text = -1;     // index into the painted texts
  int control = -1;  // index among the window's own accessible children
};

// What a screen reader is told about one painted text.
struct TextRole {
  QString name;
  QString value;  // empty unless the text is a value
  // Index of the text that labels this one, or -1 when it starts its line or stands alone.
  int label = -1;
  std::vector<int> labelled;
};

class PaintedWindowAccessible;

// Stands for whatever text is now at its index, not for one fixed text: after a repaint the same
// item may read differently, or be invalid if the list became shorter.
class PaintedTextAccessible final : public QAccessibleInterface {
 public:
  PaintedTextAccessible(const PaintedWindowAccessible* owner, int index)
      : owner_(owner), index_(index) {}

  bool isValid() const override;
  // There is no QObject behind a text, so the owner registers each item with QAccessible and keeps
  // its id.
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
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override;

 private:
  // A plain pointer: the owner deletes its items in its destructor, so they do not outlive it.
  const PaintedWindowAccessible* owner_;
  int index_;
};

class PaintedWindowAccessible final : public QAccessibleWidget {
 public:
  explicit PaintedWindowAccessible(QWidget* window)
      : QAccessibleWidget(
            window, qobject_cast<QDialog*>(window) ? QAccessible::Dialog : QAccessible::Client) {}
  ~PaintedWindowAccessible() override {
    for (QAccessible::Id id : items_) QAccessible::deleteAccessibleInterface(id);
  }

  // Texts and controls together. Code that wants the controls alone calls the QAccessibleWidget
  // versions by their qualified names; inside Reading an unqualified call would recurse without
  // end.
  int childCount() const override { return int(Reading().size()); }

  QAccessibleInterface* child(int index) const override {
    const std::vector<ReadingEntry> reading = Reading();
    if (index < 0 || index >= int(reading.size())) return nullptr;
    const ReadingEntry& entry = reading[size_t(index)];
    return entry.text >= 0 ? Item(entry.text) : QAccessibleWidget::child(entry.control);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    const int count = childCount();
    // Comparing pointers works because Item returns the same registered interface for an index as
    // long as that item exists.
    for (int i = 0; i < count; ++i)
      if (this->child(i) == child) return i;
    return -1;
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    // Controls are asked first, since they lie on top of what the window painted.
    if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y)) return control;
    for (int i = 0; i < TextCount(); ++i)
      if (TextRect(i).contains(x, y)) return Item(i);
    return nullptr;
  }

  const std::vector<PaintedText>& Texts() const { return LastPaintedTexts(widget()); }
  int TextCount() const { return isValid() ? int(Texts().size()) : 0; }

  QRect TextRect(int index) const {
    const PaintedText& t = Texts()[size_t(index)];
    const QFontMetrics metrics(SystemFont());
    // Screen coordinates, as childAt expects. An empty text still gets a width of one pixel, so
    // its rectangle is not empty.
    return QRect(widget()->mapToGlobal(QPoint(t.x, t.y)),
                 QSize(std::max(1, metrics.horizontalAdvance(t.text)), metrics.height()));
  }

  // Every text on a line after its first text is a value of the line's label.
  TextRole Role(int index) const {
    const std::vector<ReadingEntry> reading = Reading();
    const std::vector<PaintedText>& texts = Texts();
    TextRole role;
    role.name = texts[size_t(index)].text;
    int lineLabel = -1;
    for (size_t i = 0; i < reading.size(); ++i) {
      // Reading gives all entries of a line the same top, so a change of top starts a new line
      // without a label.
      if (i == 0 || reading[i].top != reading[i - 1].top) lineLabel = -1;
      const int text = reading[i].text;
      // Controls are passed over: the first text of a line is its label even when a control stands
      // to its left.
      if (text < 0) continue;
      if (lineLabel < 0) {
        lineLabel = text;
      } else if (text == index) {
        role.label = lineLabel;
      } else if (lineLabel == index) {
        role.labelled.push_back(text);
      }
    }
    if (role.label >= 0) {
      role.value = role.name;
      const QString label = texts[size_t(role.label)].text;
      // "City:" with "Seattle, WA" gives "City: Seattle, WA", and "Wind" with "5 mph" gives "Wind:
      // 5 mph". Trimming drops the space left behind when the value is empty.
      const QString separator = label.endsWith(u':') ? QStringLiteral(" ") : QStringLiteral(": ");
      role.name = (label + separator + role.value).trimmed();
    }
    return role;
  }

  QAccessibleInterface* Item(int index) const {
    // Brings the items in step with the texts first, so every valid index has an interface.
    SyncItems();
    if (index < 0 || index >= int(items_.size())) return nullptr;
    return QAccessible::accessibleInterface(items_[size_t(index)]);
  }

  // After a paint that changed the texts: what a listening screen reader is told.
  void Announce(const std::vector<PaintedText>& before) {
    const std::vector<PaintedText>& now = Texts();
    // Surplus items are reported before SyncItems deletes them, while their interfaces still exist
    // to be named in the event.
    for (size_t i = now.size(); i < items_.size(); ++i) {
      QAccessibleEvent gone(QAccessible::accessibleInterface(items_[i]),
                            QAccessible::ObjectDestroyed);
      QAccessible::updateAccessibility(&gone);
    }
    // Taken before SyncItems grows the list: with 3 items and 5 texts, kept is 3, so texts 3 and 4
    // are announced as created and 0 to 2 are only compared. A text that merely moved or changed
    // colour raises no event.
    const size_t kept = std::min(items_.size(), now.size());
    SyncItems();
    for (size_t i = 0; i < now.size(); ++i) {
      if (i >= kept) {
        QAccessibleEvent created(Item(int(i)), QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
      } else if (i >= before.size() || before[i].text != now[i].text) {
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
    for (size_t i = 0; i < texts.size(); ++i)
      reading.push_back({texts[i].y, texts[i].x, int(i), -1});
    const int controls = QAccessibleWidget::childCount();
    for (int j = 0; j < controls; ++j) {
      const QAccessibleInterface* control = QAccessibleWidget::child(j);
      const auto* w = control ? qobject_cast<const QWidget*>(control->object()) : nullptr;
      // Relative to the window, the same coordinates the texts are kept in. An entry without a
      // widget sorts at the origin.
      const QPoint at = w ? w->geometry().topLeft() : QPoint();
      reading.push_back({at.y(), at.x(), -1, j});
    }
    std::stable_sort(reading.begin(), reading.end(),
                     [](const ReadingEntry& a, const ReadingEntry& b) { return a.top < b.top; });
    int lineTop = 0;
    for (size_t i = 0; i < reading.size(); ++i) {
      // Measured from the line's first entry, not the previous one, so lines cannot chain
      // together: tops 10, 14 and 18 give a line at 10 holding two entries and a new line at 18.
      if (i == 0 || reading[i].top - lineTop > kSameLine) lineTop = reading[i].top;
      reading[i].top = lineTop;
    }
    // The second sort is needed because a control a few pixels higher than its label came before
    // it in the first; now x decides within a line. Being stable, it leaves texts before controls
    // at the same spot.
    std::stable_sort(reading.begin(), reading.end(),
                     [](const ReadingEntry& a, const ReadingEntry& b) {
                       return a.top != b.top ? a.top < b.top : a.x < b.x;
                     });
    return reading;
  }

  // Adds or removes items at the end only, so the remaining ones keep their index and id.
  void SyncItems() const {
    const size_t count = size_t(TextCount());
    while (items_.size() < count)
      items_.push_back(QAccessible::registerAccessibleInterface(
          new PaintedTextAccessible(this, int(items_.size()))));
    while (items_.size() > count) {
      QAccessible::deleteAccessibleInterface(items_.back());
      items_.pop_back();
    }
  }

  // Mutable because items are made on demand from const queries.
  mutable std::vector<QAccessible::Id> items_;
};

bool PaintedTextAccessible::isValid() const {
  return owner_->isValid() && index_ < owner_->TextCount();
}

QWindow* PaintedTextAccessible::window() const {
  return owner_->window();
}

QAccessibleInterface* PaintedTextAccessible::parent() const {
  return const_cast<PaintedWindowAccessible*>(owner_);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> PaintedTextAccessible::relations(
    QAccessible::Relation match) const {
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related;
  if (!isValid()) return related;
  const TextRole role = owner_->Role(index_);
  // The two directions of one link: a value points to its label, a label to all its values. The
  // match is a set of flags, so both may be asked for at once.
  if ((match & QAccessible::Label) && role.label >= 0)
    related.append({owner_->Item(role.label), QAccessible::Label});
  if (match & QAccessible::Labelled)
    for (int value : role.labelled) related.append({owner_->Item(value), QAccessible::Labelled});
  return related;
}

QString PaintedTextAccessible::text(QAccessible::Text t) const {
  if (!isValid()) return {};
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

QAccessibleInterface* PaintedWindowFactory(const QString&, QObject* object) {
  auto* window = qobject_cast<QWidget*>(object);
  // Returning null for other objects leaves them to Qt's other factories.
  if (window && IsPaintedWindow(window)) return new PaintedWindowAccessible(window);
  return nullptr;
}

}  // namespace

void MarkPaintedWindow(QWidget* window) {
  // The window owns the new object as its parent; marking a window twice changes nothing.
  if (!TextsOf(window)) new PaintedTexts(window);
}

bool IsPaintedWindow(const QWidget* window) {
  return TextsOf(window) != nullptr;
}

QWidget* PaintedWindowFor(QWidget* painted) {
  // The climb ends at the first top-level widget, so a dialog's texts never go to the window that
  // opened it.
  for (QWidget* w = painted; w; w = w->isWindow() ? nullptr : w->parentWidget())
    if (IsPaintedWindow(w)) return w;
  return nullptr;
}

void RecordPaintedTexts(QWidget* painted, std::vector<PaintedText> texts) {
  QWidget* window = PaintedWindowFor(painted);
  if (!window) return;
  if (painted != window) {
    // A text at (5, 2) in a child placed at (20, 30) is kept at (25, 32).
    const QPoint offset = painted->mapTo(window, QPoint());
    for (PaintedText& text : texts) {
      text.x += offset.x();
      text.y += offset.y();
    }
  }
  PaintedTexts* kept = TextsOf(window);
  auto source = std::find_if(kept->sources.begin(), kept->sources.end(),
                             [&](const PaintedTexts::Source& s) { return s.widget == painted; });
  if (source != kept->sources.end())
    source->texts = std::move(texts);
  else
    kept->sources.insert(painted == window ? kept->sources.begin() : kept->sources.end(),
                         {painted, std::move(texts)});
  // Children that are gone or hidden take their texts with them.
  std::vector<PaintedText> all;
  // Must come before the loop, which dereferences every widget.
  std::erase_if(kept->sources, [](const PaintedTexts::Source& s) { return !s.widget; });
  // isVisibleTo asks whether the child would show if the window did, so the texts also count while
  // the window itself is still hidden or painted off screen.
  for (const PaintedTexts::Source& s : kept->sources)
    if (s.widget == window || s.widget->isVisibleTo(window))
      all.insert(all.end(), s.texts.begin(), s.texts.end());
  kept->painted = true;
  if (kept->texts == all) return;
  // The new list is in place before Announce runs, because Announce reads it through
  // LastPaintedTexts; the old one is kept for comparison.
  std::vector<PaintedText> before = std::exchange(kept->texts, std::move(all));
  if (!QAccessible::isActive()) return;
  if (auto* iface =
          dynamic_cast<PaintedWindowAccessible*>(QAccessible::queryAccessibleInterface(window)))
    iface->Announce(before);
}

const std::vector<PaintedText>& LastPaintedTexts(QWidget* window) {
  // Gives callers a lasting reference to return for a window that is null or not marked.
  static const std::vector<PaintedText> none;
  PaintedTexts* kept = TextsOf(window);
  if (!kept) return none;
  // The returned list is not needed: the PaintDc used in that paint records the texts here through
  // RecordPaintedTexts.
  if (!kept->painted) CollectPaintedTexts(window);
  return kept->texts;
}

void InstallPaintedAccessibility() {
  static bool installed = false;
  if (installed) return;
  QAccessible::installFactory(&PaintedWindowFactory);
  installed = true;
}

}  // namespace quorlith
