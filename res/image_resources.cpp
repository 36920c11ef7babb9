#include "res/image_resources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares the generated initialiser and must not sit inside a
// namespace.
static void InitImagesQrc() {
  Q_INIT_RESOURCE(images);
  Q_INIT_RESOURCE(moon);
}

namespace quorlith {

void LoadImageResources() {
  InitImagesQrc();
}

}  // namespace quorlith
