#pragma once
// A colour as plain RGB, as the handheld's drawing calls take it, so the core needs no
// Gui module.

#include <QString>
#include <cstdint>

namespace quorlith {

struct Rgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;

  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
  // Lower-case "#rrggbb".
  QString Name() const;
};

}  // namespace quorlith
