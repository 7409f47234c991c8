/*
 * Supplies the omega, zeta and mu functions of xi as plain function pointers for the two laws, and
 * integrates the parabola-rectangle block over a slice of the compression zone. Above the second
 * bound, the three-range functions hand over to the ultimate-face formulas. Both laws share muTop
 * and omegaTop.
 */
#include "materials/coefficient_laws.h"

namespace korvante {

namespace {

constexpr double kLowerBound = kParabolaOnlyBelowKsi;
constexpr double kUpperBound = kSteelPivotBelowKsi;
constexpr double kMuTop = 0.486, kOmegaTop = 0.931;

float UltimateFaceOmega(float ksi) { return float(17.0 / 21.0 * ksi); }
float UltimateFaceZeta(float ksi) { return float(1 - 99.0 / 238.0 * ksi); }
// At xi = 0.3, omega is about 0.2429 and zeta about 0.8752. This gives mu of about 0.2126, which
// matches omega * zeta.
float UltimateFaceMu(float ksi) {
  const double x = ksi;
  return float(17.0 / 21.0 * x - 33.0 / 98.0 * x * x);
}

float ThreeRangeOmega(float ksi) {
  const double x = ksi;
  if (x <= kLowerBound) return float(5 * x * x * (1 - 8.0 / 3.0 * x) / ((1 - x) * (1 - x)));
  // At the upper bound 0.259, this branch gives about 0.2096 and the ultimate-face branch about
  // 0.2097, so the switch barely jumps.
  if (x <= kUpperBound) return float((16 * x - 1) / 15);
  return UltimateFaceOmega(ksi);
}

float ThreeRangeZeta(float ksi) {
  const double x = ksi;
  if (x <= kLowerBound) return float((3 * x * x - 12 * x + 4) / (4 * (1 - 8.0 / 3.0 * x)));
  if (x <= kUpperBound) return float(1 - (8.55 * x * x - 1.1 * x + 0.05) / (16 * x - 1));
  return UltimateFaceZeta(ksi);
}

float ThreeRangeMu(float ksi) {
  const double x = ksi;
  if (x <= kLowerBound) return float(1.25 * x * x * (3 * x * x - 12 * x + 4) / ((1 - x) * (1 - x)));
  if (x <= kUpperBound) return float(1.14 * x - 0.57 * x * x - 0.07);
  return UltimateFaceMu(ksi);
}

// The stress per fcd integrated over the strain per 2 per mille, u: 2u - u^2 up to 1, then 1;
// and the same stress times u.
double StressIntegral(double u) { return u <= 1 ? u * u - u * u * u / 3 : 2.0 / 3.0 + (u - 1); }
double StressMomentIntegral(double u) { return u <= 1 ? 2 * u * u * u / 3 - u * u * u * u / 4 : 5.0 / 12.0 + (u * u - 1) / 2; }

}  // namespace

StressSlice ParabolaRectangleSlice(double faceStrain, double x, double t) {
  constexpr double kTopStrain = 0.002;
  // A zero, negative or NaN input fails the test and returns the zero slice.
  if (!(faceStrain > 0 && x > 0 && t > 0)) return {};
  // Depth y = x (1 - u / uc): the slice [0, t] is the strain range [ut, uc].
  const double uc = faceStrain / kTopStrain, ut = uc * (1 - (t < x ? t : x) / x);
  const double f0 = StressIntegral(uc) - StressIntegral(ut);
  const double f1 = StressMomentIntegral(uc) - StressMomentIntegral(ut);
  // Dividing by uc turns the integral over u back into depth. As an example, with faceStrain
  // 0.0035 and t = x, uc is 1.75 and ut is 0, so f0 = 2/3 + 0.75 and force = x / 1.75 * f0, which
  // is about 0.8095 x, the same as UltimateFaceOmega's factor.
  return {x / uc * f0, x / uc * x * (f0 - f1 / uc)};
}

const CoefficientLaw kThreeRangeLaw = {ThreeRangeOmega, ThreeRangeZeta, ThreeRangeMu, kMuTop, kOmegaTop};
const CoefficientLaw kUltimateFaceLaw = {UltimateFaceOmega, UltimateFaceZeta, UltimateFaceMu, kMuTop,
                                          kOmegaTop};

}  // namespace korvante
