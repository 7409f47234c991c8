/*
 * Checks a section's bars against a design code's minimum and maximum reinforcement area and, for
 * slabs, the largest bar spacing. Characteristic strengths are recovered from ten times the
 * section's design values through the code's tables, and their warnings are copied into the
 * result. A code without limit rules gives zero or nothing.
 */
#include "core/reinforcement_checks.h"

#include <algorithm>
#include <cmath>

#include "core/numeric.h"
#include "core/section_shape.h"
#include "materials/design_code.h"

namespace korvante {

namespace {

struct Characteristics {
  CharacteristicValue fck, fyk;
};

// Both strengths use ten times the section's design value and the code's own partial factor for
// that material.
Characteristics CharacteristicsOf(const SectionResult& s, const DesignCode& code) {
  return {CharacteristicOfDesign(*code.concrete, s.ConcreteClass.str(), 10.0 * s.fcd, code.concreteFactor, "fcd"),
          CharacteristicOfDesign(*code.steel, s.SteelClass.str(), 10.0 * s.fyd, code.steelFactor, "fyd")};
}

float MinimumArea(const ReinforcementLimitRule& limits, const Characteristics& c, const SectionResult& s) {
  // fctm = 0.30 fck^(2/3); fck 30 gives about 2.90.
  const double fctm = 0.30 * std::cbrt(c.fck.value * c.fck.value);
  return float(std::max(limits.fctmFactor * fctm / c.fyk.value, limits.minRatio) * s.b * s.d);
}

double LargestBarSpacing(const SlabRule& slab, const SectionResult& s) {
  return std::min(slab.barSpacingHeightRatio * s.h, slab.barSpacingCapCm);
}

}  // namespace

float MinimumTensionArea(const SectionResult& s, const DesignCode& code) {
  const ReinforcementLimitRule* limits = code.limits;
  return limits ? MinimumArea(*limits, CharacteristicsOf(s, code), s) : 0;
}

int32_t SlabBarCount(const SectionResult& s, const DesignCode& code) {
  const SlabRule* slab = SlabRuleOf(code, s.b, s.h);
  if (!slab) return 0;
  // The outer bars' centres span the width inside the stirrups less one bar.
  const double span = double(s.b) - 2.0 * s.cnom - 2.0 * s.fiS - s.fi1;
  // Intervals are rounded up, plus one for the end bar: a span of 90 with a limit of 25 gives
  // ceil(3.6)+1 = 5 bars.
  return TruncToInt(std::ceil(span / LargestBarSpacing(*slab, s)) + 1.0);
}

std::optional<ReinforcementChecks> CheckReinforcementLimits(const SectionResult& s, const DesignCode& code) {
  if (!code.limits) return std::nullopt;
  const Characteristics characteristics = CharacteristicsOf(s, code);
  ReinforcementChecks c;
  c.As_min = MinimumArea(*code.limits, characteristics, s);
  c.As_max = float(code.limits->maxRatio * ShapeOf(s).GrossArea());
  c.As1_prov = float(s.n1 * BarArea(s.fi1));
  c.As2_prov = float(s.n2 * BarArea(s.fi2));
  c.min_ok = c.As1_prov >= c.As_min;
  // The maximum takes both bar groups against the shape's gross area, while the minimum uses only
  // As1 against b and d.
  c.max_ok = double(c.As1_prov) + c.As2_prov <= c.As_max;
  if (const SlabRule* slab = SlabRuleOf(code, s.b, s.h)) {
    // The clear gap plus one diameter is the spacing from centre to centre.
    c.bar_spacing = float(double(s.gap1) + s.fi1);
    c.bar_spacing_max = float(LargestBarSpacing(*slab, s));
    c.spacing_ok = *c.bar_spacing <= *c.bar_spacing_max;
  }
  for (const CharacteristicValue* value : {&characteristics.fck, &characteristics.fyk})
    if (value->warning) c.warnings.push_back(*value->warning);
  return c;
}

}  // namespace korvante
