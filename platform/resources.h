#pragma once
// Bitmap and icon resources by number (":/bitmaps/<n>", ":/icons/<n>"). A resource that
// is missing gives a null image, which every caller draws around.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace quorlith {

// Each is decoded once and kept: resources do not change during a run.
const QImage& LoadBitmapResource(int id);
const QIcon& LoadIconResource(int id);
// The icon as drawn at that size on a screen of that pixel ratio; each size is scaled
// once and kept, so opening a window again costs no decoding and no scaling.
const QPixmap& LoadIconPixmap(int id, QSize size, qreal devicePixelRatio);

}  // namespace quorlith
