#pragma once
// The minimum and maximum reinforcement of a code, compared with the bars provided.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/section_state.h"

namespace korvante {

struct DesignCode;

struct ReinforcementChecks {
  float As_min = 0, As_max = 0;      // cm2
  float As1_prov = 0, As2_prov = 0;  // cm2, n * pi * fi^2 / 4 of the laid-out bars
  bool min_ok = false, max_ok = false;
  // A slab's tension bars: centres of the row nearest the face and their largest spacing [cm].
  std::optional<float> bar_spacing, bar_spacing_max;
  bool spacing_ok = true;
  std::vector<std::string> warnings;  // fcd and fyd typed by hand
};

// As,min of the code for b and d of `s` [cm2]; 0 where the code sets no such limit.
float MinimumTensionArea(const SectionResult& s, const DesignCode& code);

// The fewest tension bars of `s` whose centres keep the code's largest spacing of a slab across
// the width inside the stirrups; 0 where `s` is no slab or the code has no such rule.
int32_t SlabBarCount(const SectionResult& s, const DesignCode& code);

// For the section and bars of `s` (d of the laid-out bars); nothing when the code sets no
// such limits. fck and fyk come from the grade tables where fcd and fyd are the tables' values,
// else back from the typed design strengths, with a warning each.
std::optional<ReinforcementChecks> CheckReinforcementLimits(const SectionResult& s, const DesignCode& code);

}  // namespace korvante
