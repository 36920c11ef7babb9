/*
 * Formats a colour as zero-padded hexadecimal: red 255, green 0, blue 10 gives "#ff000a".
 */
#include "platform/rgb.h"

namespace quorlith {

QString Rgb::Name() const {
  return QString::asprintf("#%02x%02x%02x", red, green, blue);
}

}  // namespace quorlith
