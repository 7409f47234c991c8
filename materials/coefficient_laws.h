#pragma once
// The general method's coefficients of the relative depth xi = x / d of the compression zone:
// omega (relative force), zeta (lever arm / d) and mu = omega * zeta (relative moment).

namespace korvante {

struct CoefficientLaw {
  float (*omega)(float ksi);
  float (*zeta)(float ksi);
  float (*mu)(float ksi);
};

// Parabola-rectangle concrete with the strain plane pivoting on 10 per mille in the steel up to
// xi = 0.167, then through the concrete's 2 per mille point, then on 3.5 per mille at the face.
extern const CoefficientLaw kThreeRangeLaw;
// The same concrete with the compression face always at 3.5 per mille (steel without a strain limit).
extern const CoefficientLaw kUltimateFaceLaw;

}  // namespace korvante
