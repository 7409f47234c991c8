#include "core/reinforcement_checks.h"

#include <algorithm>
#include <cmath>

#include "core/numeric.h"
#include "materials/design_code.h"

namespace korvante {

float MinimumTensionArea(const TSectionState& s) {
  const DesignCode& code = *ActiveCode;
  if (!code.limits) return 0;
  const double fck = CharacteristicStrength(*code.concrete, s.ConcreteClass.str(), 10.0 * s.fcd, code.concreteFactor);
  const double fyk = CharacteristicStrength(*code.steel, s.SteelClass.str(), 10.0 * s.fyd, code.steelFactor);
  const double fctm = 0.30 * std::cbrt(fck * fck);
  return float(std::max(code.limits->fctmFactor * fctm / fyk, code.limits->minRatio) * s.b * s.d);
}

std::optional<ReinforcementChecks> CheckReinforcementLimits(const TSectionState& s) {
  const DesignCode& code = *ActiveCode;
  if (!code.limits) return std::nullopt;
  ReinforcementChecks c;
  c.As_min = MinimumTensionArea(s);
  c.As_max = float(code.limits->maxRatio * s.b * s.h);
  c.As1_prov = float(s.n1 * BarArea(s.fi1));
  c.As2_prov = float(s.n2 * BarArea(s.fi2));
  c.min_ok = c.As1_prov >= c.As_min;
  c.max_ok = double(c.As1_prov) + c.As2_prov <= c.As_max;
  return c;
}

}  // namespace korvante
