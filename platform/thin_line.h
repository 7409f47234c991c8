#pragma once
// The pixels of Qt's aliased one-pixel line, computed here rather than by Qt.
//
// Why: a sheet is thousands of short thin lines, and QPainter spends most of a preview on its
// per-call set-up, not on the pixels; setting them directly makes the preview several times
// faster. What keeps it honest: the replica follows Qt's cosmetic stroker step for step (26.6
// fixed point, 16.16 slopes, its rounding and its half-pixel caps), and the platform pixel tests
// compare every short line and a set of long ones with what Qt draws, and the golden checksums
// of the previews pin the result. A change of Qt's stroker shows there first.
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace korvante {

// Qt's 16.16 slope of a 26.6 run over a 26.6 rise.
inline int FixedDiv16(int x, int y) {
  if (std::abs(x) > 0x7fff) return int(int64_t(x) * (1 << 16) / y);
  return x * (1 << 16) / y;
}

// The pixels of an aliased one-pixel line with round caps between integer points, in the order
// and with the rounding of Qt's cosmetic stroker (which draws a lone point for a zero length).
template <typename Plot>
void StrokeThinLine(int ax, int ay, int bx, int by, Plot plot) {
  if (ax == bx && ay == by) {
    plot(ax, ay);
    return;
  }
  // 26.6 fixed point; the run is the axis the line advances along most.
  int r1 = ax * 64, s1 = ay * 64, r2 = bx * 64, s2 = by * 64;
  const bool steep = std::abs(bx - ax) < std::abs(by - ay);
  if (steep) std::swap(r1, s1), std::swap(r2, s2);
  if (r1 > r2) std::swap(r1, r2), std::swap(s1, s2);
  const int inc = FixedDiv16(s2 - s1, r2 - r1);
  int s = s1 * (1 << 10);
  r1 -= 32;  // the caps reach half a pixel beyond each end
  s -= inc >> 1;
  r2 += 32;
  int r = (r1 + 32) >> 6;
  const int rEnd = (r2 + 32) >> 6;
  if (r == rEnd) return;
  s += ((r * (1 << 6)) + (inc > 0 ? 32 : 0) - r1) * inc >> 6;
  do {
    if (steep) {
      plot(s >> 16, r);
    } else {
      plot(r, s >> 16);
    }
    s += inc;
  } while (++r < rEnd);
}

}  // namespace korvante
