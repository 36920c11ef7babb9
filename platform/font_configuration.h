#pragma once
// The system's font configuration, read ahead: parsing it is most of what the first
// measured text costs, and it needs no display, so it can be read while one is opened.

namespace quorlith {

// Starts reading the font configuration on a thread of its own; the toolkit's font
// database then finds it read. Once, at the start of the program, before the
// application object exists.
void StartReadingFontConfiguration();

// Waits until the configuration started above is read, so that the toolkit does not
// read it a second time meanwhile: before the first text is measured or drawn. Returns
// at once where nothing was started.
void AwaitFontConfiguration();

}  // namespace quorlith
