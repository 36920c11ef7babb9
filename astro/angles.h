#pragma once
// Angle reduction shared by the sun and moon engines.

#include <cmath>

namespace quorlith {

// Reduces an angle in degrees to [0, 360). Multiplying by 1/360 rather than dividing
// keeps the results bit for bit those of the engines' published arithmetic.
inline double NormalizeDegrees(double a) {
  return a - 360.0 * std::floor(a * (1.0 / 360.0));
}

}  // namespace quorlith
