#pragma once
// The effective width of a T's compression flange from the span, by PN-EN 1992-1-1 (5.3.2.1):
// l0 from the span and its position, and each side's share of the flange. Lengths in cm.
namespace korvante {

// Where the span lies: l0 = l, 0.85 l1 or 0.70 l2.
enum class SpanKind { SimplySupported, EndSpan, InteriorSpan };

struct FlangeWidth {
  double l0 = 0;                   // the distance between points of zero moment
  double beff1 = 0, beff2 = 0;     // min(0.2 bi + 0.1 l0, 0.2 l0, bi) of each side
  double beff = 0;                 // beff1 + beff2 + bw
};

// The flange over a web bw wide whose sides reach b1 and b2 (half the clear distances to the next
// webs, or the overhangs), on a span l of the given kind.
FlangeWidth EffectiveFlangeWidth(SpanKind kind, double l, double b1, double b2, double bw);

// The factor of l0 to the span (1, 0.85, 0.70).
double ZeroMomentFactor(SpanKind kind);

// The share of the span lengths to which the factors hold: adjacent spans in a ratio of 2/3 to 1.5.
inline constexpr double kLeastAdjacentSpanRatio = 2.0 / 3.0, kLargestAdjacentSpanRatio = 1.5;

}  // namespace korvante
