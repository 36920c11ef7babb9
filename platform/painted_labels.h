#pragma once
// Which painted text names which control of a painted window, for screen readers. The
// painted label that stands beside a control (on its line, to its left) or above it
// names it; a control in a column under a heading, or beside a control so named, shares
// that label; an edit beside a picker and no label is named by the picker's row. Each
// control gets a buddy label of its own that paints nothing, so the toolkit's names and
// label relations (both ways) come from the texts the window paints: a renamed label
// renames its control.
//
// A text that is a control's result (a value beside it on its right, or just below it)
// is read with that control.

#include <QString>
#include <vector>

#include "platform/paint.h"

class QObject;
class QWidget;

namespace quorlith {

// The name of a control near which nothing is painted that could name it (World Time's
// pickers). Call once, when the window is built.
void SetUnpaintedLabel(QWidget* control, const QString& text);

// Brings the window's buddy labels up to date with the texts it painted last (window
// coordinates).
void SyncControlLabels(QWidget* window, const std::vector<PaintedText>& texts);

// A buddy label made by SyncControlLabels; the index of the painted text it stands for,
// or -1 for one that mirrors a picker, a text given by SetUnpaintedLabel or a label
// already standing for another control.
bool IsControlLabel(const QObject* object);
int ControlLabelText(const QObject* label);

// The controls a screen reader moves between: visible children that take focus, push
// buttons apart (they carry their own text).
bool IsLabelledControl(const QWidget* window, const QWidget* control);

// The control whose result the text is (beside it on the right, or right under it), or
// nullptr. Texts without a letter or digit ("=") belong to none.
QWidget* ResultOwner(const QWidget* window, const PaintedText& text);

}  // namespace quorlith
