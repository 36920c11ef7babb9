#pragma once
// The bitmaps and icons live in a resource file compiled into the static UI
// library; the linker keeps them only when something refers to them. Call once
// at start-up, before the first ":/bitmaps/..." or ":/icons/..." is loaded.
// Paths: ":/bitmaps/N" and ":/icons/N" with N the resource number.

namespace quorlith {

void LoadImageResources();

}  // namespace quorlith
