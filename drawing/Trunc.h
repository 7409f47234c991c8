#pragma once
// Real to device integer: clamped to the 32-bit range, then truncated toward zero.
#include <cmath>
#include <cstdint>

namespace korvante {

inline int32_t TruncToInt32(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(v);
}

}  // namespace korvante
