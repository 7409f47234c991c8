#pragma once
// The ranges of the section's inputs that the program computes, and each code's least cover.
#include "materials/design_code.h"

namespace korvante {

struct InputRange {
  double low, high;
};

inline constexpr InputRange kHeightRangeCm{15, 200};
inline constexpr InputRange kWidthRangeCm{12, 200};
inline constexpr InputRange kCoverRangeMm{0, 100};
inline constexpr InputRange kAggregateRangeCm{0.4, 6.3};
inline constexpr double kLargestMomentKNm = 100000;
inline constexpr InputRange kBarCountRange{2, 100};
// The checks' forces [kN] and moments [kNm]: beyond this they are typing errors, not a section's.
inline constexpr InputRange kLoadRange{0, 100000};
inline constexpr InputRange kCreepRange{0, 6};
// A T's flange [cm]: wider than the web, up to 500; at least 4 deep, the tension bars below it.
inline constexpr InputRange kFlangeWidthRangeCm{12, 500};
inline constexpr InputRange kFlangeDepthRangeCm{4, 200};
// The deflection's span [m], its coefficient alpha_k and the total shrinkage strain [per mille].
inline constexpr InputRange kSpanRangeM{0.5, 30};
inline constexpr InputRange kDeflectionFactorRange{0.01, 0.5};
inline constexpr InputRange kShrinkageRangePerMille{0, 1.0};

// The smallest nominal cover a code accepts [mm], and why, for the refusal's message.
struct CoverFloor {
  double leastMm;
  const char* reason;  // empty where the code sets no floor of its own
};

const CoverFloor& CoverFloorOf(const DesignCode& code);

}  // namespace korvante
