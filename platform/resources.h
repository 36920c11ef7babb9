#pragma once
// Bitmap and icon resources by number (":/bitmaps/<n>", ":/icons/<n>"). A resource that
// is missing gives a null image, which every caller draws around.

#include <QIcon>
#include <QImage>

namespace quorlith {

// Loaded once and kept: resources do not change during a run.
const QImage& LoadBitmapResource(int id);
QIcon LoadIconResource(int id);

}  // namespace quorlith
