#pragma once
// Painted text for screen readers. A painted window (the home view, every dialog)
// draws its labels and values itself, so they are not controls a screen reader can
// find. Every PaintDc that paints such a window, or a widget inside one, keeps the texts
// it drew; the window's accessible interface exposes them as static texts in reading
// order (top to bottom, then left to right, with the window's controls among them), and
// a text that follows another on its line is a value named by that line's label:
// "City: Seattle, WA". The window's controls are named by the painted labels beside or
// above them (painted_labels.h), a text that is a control's result is read with it
// ("London (United Kingdom): 12/21 12:00 PM"), and described pictures are graphics
// with a name and a description.

#include <vector>

#include "platform/paint.h"

class QWidget;

namespace quorlith {

// Makes the window's painted texts accessible. Call once, from its constructor.
void MarkPaintedWindow(QWidget* window);
bool IsPaintedWindow(const QWidget* window);

// The marked window that painted is (itself or the nearest ancestor within its window),
// nullptr when there is none.
QWidget* PaintedWindowFor(QWidget* painted);

// Called by PaintDc at the end of each paint of a widget that PaintedWindowFor finds a
// window for, with the texts in the widget's coordinates. When a screen reader listens,
// texts that changed are announced.
void RecordPaintedTexts(QWidget* painted, std::vector<PaintedText> texts,
                        std::vector<PaintedPicture> pictures = {});
// The window's texts from the last paints of it and of its visible children, in
// window coordinates (a window not painted yet is painted off screen first).
const std::vector<PaintedText>& LastPaintedTexts(QWidget* window);
// The pictures described with them, likewise.
const std::vector<PaintedPicture>& LastPaintedPictures(QWidget* window);

// Installs the accessible interfaces of painted windows. Call once at start-up.
void InstallPaintedAccessibility();

}  // namespace quorlith
