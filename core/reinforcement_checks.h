#pragma once
// The minimum and maximum reinforcement of the active code, compared with the bars provided.
#include <optional>

#include "core/zmienne.h"

namespace korvante {

struct ReinforcementChecks {
  float As_min = 0, As_max = 0;      // cm2
  float As1_prov = 0, As2_prov = 0;  // cm2, n * pi * fi^2 / 4 of the laid-out bars
  bool min_ok = false, max_ok = false;
};

// As,min of the active code for b and d of `s` [cm2]; 0 where the code sets no such limit.
float MinimumTensionArea(const TSectionState& s);

// For the section and bars of `s` (d of the laid-out bars); nothing when the active code sets no
// such limits. fck and fyk come from the grade tables, else back from the design strengths in use.
std::optional<ReinforcementChecks> CheckReinforcementLimits(const TSectionState& s);

}  // namespace korvante
