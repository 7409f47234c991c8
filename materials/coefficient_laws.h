#pragma once
// The general method's coefficients of the relative depth xi = x / d of the compression zone:
// omega (relative force), zeta (lever arm / d) and mu = omega * zeta (relative moment).

namespace korvante {

// The three-range law's bounds of xi: up to the first the steel pivots on 10 per mille and the stress
// block is a parabola alone; from the second the compression face is at 3.5 per mille.
inline constexpr double kParabolaOnlyBelowKsi = 0.167, kSteelPivotBelowKsi = 0.259;

struct CoefficientLaw {
  float (*omega)(float ksi);
  float (*zeta)(float ksi);
  float (*mu)(float ksi);
  double muTop, omegaTop;  // the largest mu and omega the inverse searches look for
};

// The parabola-rectangle stress (2 per mille at its top) of a zone x deep whose face is at
// `faceStrain`, taken from the face down to t <= x per unit width and per fcd: its force [cm] and
// the force's first moment about the face [cm2].
struct StressSlice {
  double force = 0, firstMoment = 0;
};
StressSlice ParabolaRectangleSlice(double faceStrain, double x, double t);

// Parabola-rectangle concrete with the strain plane pivoting on 10 per mille in the steel up to
// xi = 0.167, then through the concrete's 2 per mille point, then on 3.5 per mille at the face.
extern const CoefficientLaw kThreeRangeLaw;
// The same concrete with the compression face always at 3.5 per mille (steel without a strain limit).
extern const CoefficientLaw kUltimateFaceLaw;

}  // namespace korvante
