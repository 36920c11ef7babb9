#pragma once
// Painted text for screen readers. A painted window (the home view, every dialog)
// draws its labels and values itself, so they are not controls a screen reader can
// find. Each PaintDc made for such a window keeps the texts it drew; the window's
// accessible interface exposes them as static texts in reading order (top to bottom,
// then left to right, with the window's controls among them), and a text that follows
// another on its line is a value named by that line's label: "City: Seattle, WA".

#include <vector>

#include "platform/paint.h"

class QWidget;

namespace quorlith {

// Makes the window's painted texts accessible. Call once, from its constructor.
void MarkPaintedWindow(QWidget* window);
bool IsPaintedWindow(const QWidget* window);

// The texts of the window's last paint, in drawing order (a window not painted yet is
// painted off screen first). Called by PaintDc at the end of each paint of a marked
// window; when a screen reader listens, texts that changed are announced.
void RecordPaintedTexts(QWidget* window, std::vector<PaintedText> texts);
const std::vector<PaintedText>& LastPaintedTexts(QWidget* window);

// Installs the accessible interfaces of painted windows. Call once at start-up.
void InstallPaintedAccessibility();

}  // namespace quorlith
