#include "core/general_method.h"

#include <cmath>

#include "core/numeric.h"
#include "core/section_shape.h"
#include "core/section_state.h"
#include "materials/coefficient_laws.h"
#include "materials/design_code.h"

namespace korvante {

namespace {

constexpr int kMaxEstimates = 100;

using Coefficient = float (*)(float);

// Linear interpolation in a +-5 % bracket around each estimate until f is within 0.001 of the target.
float InverseSearch(Coefficient f, float top, float target, std::vector<float>* estimates) {
  const float step = 0.05f;
  float fFound = 0, fLo = 0, fHi = top, ksiLo = 0, ksiHi = 1.15f, ksi = 0;
  if (target > fHi) return 0;
  int count = 0;
  do {
    const float t = float((double(target) - fLo) / (double(fHi) - fLo));
    ksi = float(ksiLo + (double(ksiHi) - ksiLo) * t);
    if (estimates) estimates->push_back(ksi);
    fFound = f(ksi);
    ksiLo = float(ksi - double(step) * ksi);
    ksiHi = float(ksi + double(step) * ksi);
    fLo = f(ksiLo);
    fHi = f(ksiHi);
  } while (std::fabs(double(target) - fFound) > 0.001 && ++count < kMaxEstimates);
  return ksi;
}

// The compression zone at its limit depth: coefficients, Mc, dM, As2 and the resisting moments.
void CompressionReinforcedAtLimit(SectionResult& s, const CoefficientLaw& law) {
  s.SingleReinforced = false;
  s.xeff = float(double(s.ksi_eff_lim) * s.d);
  s.ksi_eff = s.ksi_eff_lim;
  s.zx = law.zeta(s.ksi_eff_lim);
  s.wx = law.omega(s.ksi_eff_lim);
  s.mx = law.mu(s.ksi_eff_lim);
  s.Mc = float(ShapeOf(s).LawMoment(s.mx, s.d, s.fcd));
  s.dM = float(double(s.Msd) - s.Mc);
  s.As2 = float(s.dM / ((double(s.d) - s.a2) * s.fyd));
  s.MrdC = float(s.Mc + BarArea(s.fi2) * s.n2 * s.fyd * (double(s.d) - s.a2));
  s.MrdY = float(BarArea(s.fi1) * s.n1 * s.zx * s.fyd * s.d);
  s.As1c = float(ShapeOf(s).LawForce(law.omega(s.ksi_eff_lim), s.d, s.fcd) / s.fyd);
}

// The compression zone within its limit at ksi_eff: coefficients, Mc = MrdC and MrdY.
void SingleReinforcedAtKsi(SectionResult& s, const CoefficientLaw& law) {
  s.SingleReinforced = true;
  s.xeff = float(double(s.ksi_eff) * s.d);
  s.zx = law.zeta(s.ksi_eff);
  s.wx = law.omega(s.ksi_eff);
  s.mx = law.mu(s.ksi_eff);
}

void SingleReinforcedMoments(SectionResult& s) {
  s.Mc = float(ShapeOf(s).LawMoment(s.mx, s.d, s.fcd));
  s.MrdC = s.Mc;
  s.MrdY = float(BarArea(s.fi1) * s.n1 * s.zx * s.fyd * s.d);
}

}  // namespace

float OmegaOfKsi(const CoefficientLaw& law, float ksi) { return law.omega(ksi); }

float ZetaOfKsi(const CoefficientLaw& law, float ksi) { return law.zeta(ksi); }

float MuOfKsi(const CoefficientLaw& law, float ksi) { return law.mu(ksi); }

float KsiFromMu(const CoefficientLaw& law, float target, std::vector<float>* estimates) {
  return InverseSearch(law.mu, float(law.muTop), target, estimates);
}

float KsiFromOmega(const CoefficientLaw& law, float target, std::vector<float>* estimates) {
  return InverseSearch(law.omega, float(law.omegaTop), target, estimates);
}

double KsiOfOmegaBisection(const CoefficientLaw& law, double omega, double ksiLimit) {
  constexpr double kKsiTolerance = 1e-7;
  if (!(omega > 0)) return 0;
  if (omega >= law.omega(float(ksiLimit))) return ksiLimit;
  double lo = 0, hi = ksiLimit;
  while (hi - lo > kKsiTolerance) {
    const double mid = 0.5 * (lo + hi);
    (law.omega(float(mid)) < omega ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

SectionStrains StrainsInPlane(const StrainPlane& plane, double ksi, double xeff, double d) {
  SectionStrains e;
  // Without a compression zone (no moment) the plane pivots on the steel in either code: the face at
  // 3.5 per mille would put the bars' strain at infinity.
  const bool noZone = !(xeff > 0);
  if (ksi < plane.steelPivotBelowKsi || noZone) {
    e.eps_s1 = 0.01f;
    e.eps_c = float(double(e.eps_s1) * xeff / (d - xeff));
    if (ksi < plane.parabolaOnlyBelowKsi || noZone) return e;
  } else {
    e.eps_c = 0.0035f;
    e.eps_s1 = float((d - xeff) * double(e.eps_c) / xeff);
  }
  e.y_eps2 = float(0.002 * xeff / double(e.eps_c));
  return e;
}

void GeneralDesign(SectionResult& s, const CoefficientLaw& law) {
  s.mx = float(ShapeOf(s).RelativeMoment(s.Msd, s.d, s.fcd));
  s.ksi_eff = s.mx < law.muTop ? KsiFromMu(law, s.mx) : float(s.ksi_eff_lim + 1.0);
  if (s.ksi_eff <= s.ksi_eff_lim) {
    SingleReinforcedAtKsi(s, law);
    s.As1 = float(ShapeOf(s).LawForce(law.omega(s.ksi_eff), s.d, s.fcd) / s.fyd);
    SingleReinforcedMoments(s);
  } else {
    CompressionReinforcedAtLimit(s, law);
    s.As1 = float(double(s.As1c) + s.As2);
  }
}

void GeneralCapacity(SectionResult& s, const CoefficientLaw& law) {
  s.wx = float(ShapeOf(s).RelativeForce(double(s.fyd) * s.As1, s.d, s.fcd));
  s.ksi_eff = s.wx < law.omegaTop ? KsiFromOmega(law, s.wx) : float(s.ksi_eff_lim + 1.0);
  if (s.ksi_eff <= s.ksi_eff_lim) {
    SingleReinforcedAtKsi(s, law);
    SingleReinforcedMoments(s);
  } else {
    CompressionReinforcedAtLimit(s, law);
  }
}

}  // namespace korvante
