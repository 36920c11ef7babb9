#include "platform/rgb.h"

#include <iterator>

namespace quorlith {

QString Rgb::Name() const {
  // Every painted text is journalled with its colour's name: no format string parsed.
  constexpr char16_t kDigits[] = u"0123456789abcdef";
  const char16_t name[] = {u'#',
                           kDigits[red >> 4],
                           kDigits[red & 15],
                           kDigits[green >> 4],
                           kDigits[green & 15],
                           kDigits[blue >> 4],
                           kDigits[blue & 15]};
  return QString::fromUtf16(name, std::size(name));
}

}  // namespace quorlith
