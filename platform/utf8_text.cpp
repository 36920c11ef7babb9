#include "platform/utf8_text.h"

namespace quorlith {

bool WidenAscii(QByteArrayView bytes, char16_t* out) {
  // Two plain passes without an early exit, which the compiler turns into vector code.
  unsigned char any = 0;
  for (const char c : bytes) any |= static_cast<unsigned char>(c);
  if (any >= 0x80) return false;
  for (const char c : bytes) *out++ = static_cast<unsigned char>(c);
  return true;
}

}  // namespace quorlith
