/*
 * Computes l0 from the span kind, each side's flange share by the min rule, and their sum with the
 * web.
 */
#include "materials/flange_width.h"

#include <algorithm>

namespace korvante {

namespace {

// For b = 100 and l0 = 600 the three candidates are 80, 120 and 100, so the side gives 80.
double SideWidth(double b, double l0) { return std::min({0.2 * b + 0.1 * l0, 0.2 * l0, b}); }

}  // namespace

double ZeroMomentFactor(SpanKind kind) {
  switch (kind) {
    case SpanKind::EndSpan: return 0.85;
    case SpanKind::InteriorSpan: return 0.70;
    case SpanKind::SimplySupported: break;
  }
  // A simply supported span, or any other value that no case matches, uses the full span.
  return 1.0;
}

FlangeWidth EffectiveFlangeWidth(SpanKind kind, double l, double b1, double b2, double bw) {
  FlangeWidth w;
  w.l0 = ZeroMomentFactor(kind) * l;
  w.beff1 = SideWidth(b1, w.l0);
  w.beff2 = SideWidth(b2, w.l0);
  w.beff = w.beff1 + w.beff2 + bw;
  return w;
}

}  // namespace korvante
