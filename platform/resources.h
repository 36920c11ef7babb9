#pragma once
// Bitmap and icon resources by number (":/bitmaps/<n>", ":/icons/<n>"). A resource that
// is missing gives a null image, which every caller draws around.

#include <QIcon>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>

namespace quorlith {

// Loaded once and kept, as every resource here: resources do not change during a run. A
// bitmap with see-through pixels keeps them (premultiplied ARGB); one without is opaque
// RGB.
const QImage& LoadBitmapResource(int id);
// Decodes those bitmaps on a thread of its own while the caller goes on, and has the
// toolkit load its image plugins there; the first bitmap asked for waits for it. Once
// the application object exists, once in a run.
void ReadBitmapsAhead(const QList<int>& ids);

// An icon drawn at the handheld's resolution is enlarged by whole factors, nearest
// neighbour, so it stays as crisp as the painted windows. An icon drawn larger than the
// handheld's 32 x 32 (the program icon) is taken from its sizes ":/icons/<n>" and
// ":/icons/<n>-<size>", at most largest pixels wide, and is never enlarged. Each size
// is decoded when it is first drawn.
QIcon LoadIconResource(int id, int largest = 256);
// The icon as drawn at that size on a screen of that pixel ratio, made once for each.
const QPixmap& LoadIconPixmap(int id, QSize size, qreal devicePixelRatio);

// The picture enlarged by the largest whole factor that fits the size asked for,
// nearest neighbour. Disabled and selected looks come from the style, so see-through
// pixels stay see-through in every mode.
QIcon PixelArtIcon(const QImage& picture);

}  // namespace quorlith
