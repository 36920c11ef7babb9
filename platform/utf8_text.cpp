#include "platform/utf8_text.h"

namespace quorlith {

bool WidenAscii(QByteArrayView bytes, char16_t* out) {
  // One pass that stops at the first byte beyond ASCII: names are short, and vector code
  // costs more to set up than it saves on them.
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) return false;
    *out++ = byte;
  }
  return true;
}

}  // namespace quorlith
