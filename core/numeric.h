#pragma once
// Shared numeric rules of the calculations: pi, bar area, real-to-int truncation.
#include <cmath>
#include <cstdint>
#include <limits>

namespace korvante {

// The ten-digit pi used by every formula of the system.
constexpr double kPi = 3.141592654;

// Area of one bar of diameter fi (cm2 for cm), in the order (0.5 fi) * pi * (0.5 fi).
inline double BarArea(double fi) { return (0.5 * fi) * kPi * (0.5 * fi); }

// Truncation toward zero, clamped to the 32-bit range first; NaN gives 0.
inline int32_t TruncToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

}  // namespace korvante
