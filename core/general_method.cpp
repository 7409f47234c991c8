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

// The relative depth in [0, ksiLimit] where the increasing `f` reaches `target`, by bisection to 1e-7.
template <class F>
double BisectKsi(F f, double target, double ksiLimit) {
  constexpr double kKsiTolerance = 1e-7;
  if (!(target > 0)) return 0;
  if (target >= f(ksiLimit)) return ksiLimit;
  double lo = 0, hi = ksiLimit;
  while (hi - lo > kKsiTolerance) {
    const double mid = 0.5 * (lo + hi);
    (f(mid) < target ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

// The zone's omega, zeta and mu at ksi, relative to the web's bw d fcd: the law's own for a rectangle,
// the law's stress integrated over the widths for a T.
struct ZoneCoefficients {
  float w, z, m;
};

ZoneCoefficients CoefficientsAt(const SectionResult& s, const DesignCode& code, double ksi) {
  const SectionShape shape = ShapeOf(s);
  if (!shape.IsTee()) {
    const float k = float(ksi);
    return {code.law->omega(k), code.law->zeta(k), code.law->mu(k)};
  }
  const ZoneForces zone = shape.LawZone(FaceStrainInPlane(code.strain, ksi), ksi * s.d, s.d, s.fcd);
  const double w = shape.RelativeForce(zone.force, s.d, s.fcd), m = shape.RelativeMoment(zone.moment, s.d, s.fcd);
  return {float(w), float(w > 0 ? m / w : 1), float(m)};
}

// The compression zone at its limit depth: coefficients, Mc, dM, As2 and the resisting moments.
void CompressionReinforcedAtLimit(SectionResult& s, const DesignCode& code) {
  s.SingleReinforced = false;
  s.xeff = float(double(s.ksi_eff_lim) * s.d);
  s.ksi_eff = s.ksi_eff_lim;
  const ZoneCoefficients c = CoefficientsAt(s, code, s.ksi_eff_lim);
  s.zx = c.z;
  s.wx = c.w;
  s.mx = c.m;
  s.Mc = float(ShapeOf(s).LawMoment(s.mx, s.d, s.fcd));
  s.dM = float(double(s.Msd) - s.Mc);
  s.As2 = float(s.dM / ((double(s.d) - s.a2) * s.fyd));
  s.MrdC = float(s.Mc + BarArea(s.fi2) * s.n2 * s.fyd * (double(s.d) - s.a2));
  s.MrdY = float(BarArea(s.fi1) * s.n1 * s.zx * s.fyd * s.d);
  s.As1c = float(ShapeOf(s).LawForce(s.wx, s.d, s.fcd) / s.fyd);
}

// The compression zone within its limit at ksi_eff: coefficients, Mc = MrdC and MrdY.
void SingleReinforcedAtKsi(SectionResult& s, const DesignCode& code) {
  s.SingleReinforced = true;
  s.xeff = float(double(s.ksi_eff) * s.d);
  const ZoneCoefficients c = CoefficientsAt(s, code, s.ksi_eff);
  s.zx = c.z;
  s.wx = c.w;
  s.mx = c.m;
}

// A T's relative depth whose zone carries the moment (design) or the force (capacity) of `s`;
// above the limit where even the limit falls short.
double TeeKsi(const SectionResult& s, const DesignCode& code, bool ofMoment) {
  const auto zone = [&](double ksi) {
    const ZoneCoefficients c = CoefficientsAt(s, code, ksi);
    return double(ofMoment ? c.m : c.w);
  };
  const SectionShape shape = ShapeOf(s);
  const double target = ofMoment ? shape.RelativeMoment(s.Msd, s.d, s.fcd)
                                 : shape.RelativeForce(double(s.fyd) * s.As1, s.d, s.fcd);
  if (target > zone(s.ksi_eff_lim)) return s.ksi_eff_lim + 1.0;
  return BisectKsi(zone, target, s.ksi_eff_lim);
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
  return BisectKsi([&law](double ksi) { return law.omega(float(ksi)); }, omega, ksiLimit);
}

double KsiOfZoneForce(const SectionResult& s, const DesignCode& code, double force) {
  const SectionShape shape = ShapeOf(s);
  const double omega = shape.RelativeForce(force, s.d, s.fcd);
  if (!shape.IsTee()) return KsiOfOmegaBisection(*code.law, omega, s.ksi_eff_lim);
  return BisectKsi([&](double ksi) { return double(CoefficientsAt(s, code, ksi).w); }, omega, s.ksi_eff_lim);
}

double ZoneMomentAt(const SectionResult& s, const DesignCode& code, double ksi) {
  return ShapeOf(s).LawMoment(CoefficientsAt(s, code, ksi).m, s.d, s.fcd);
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

void GeneralDesign(SectionResult& s, const DesignCode& code) {
  const CoefficientLaw& law = *code.law;
  s.mx = float(ShapeOf(s).RelativeMoment(s.Msd, s.d, s.fcd));
  if (ShapeOf(s).IsTee())
    s.ksi_eff = float(TeeKsi(s, code, true));
  else
    s.ksi_eff = s.mx < law.muTop ? KsiFromMu(law, s.mx) : float(s.ksi_eff_lim + 1.0);
  if (s.ksi_eff <= s.ksi_eff_lim) {
    SingleReinforcedAtKsi(s, code);
    s.As1 = float(ShapeOf(s).LawForce(s.wx, s.d, s.fcd) / s.fyd);
    SingleReinforcedMoments(s);
  } else {
    CompressionReinforcedAtLimit(s, code);
    s.As1 = float(double(s.As1c) + s.As2);
  }
}

void GeneralCapacity(SectionResult& s, const DesignCode& code) {
  const CoefficientLaw& law = *code.law;
  s.wx = float(ShapeOf(s).RelativeForce(double(s.fyd) * s.As1, s.d, s.fcd));
  if (ShapeOf(s).IsTee())
    s.ksi_eff = float(TeeKsi(s, code, false));
  else
    s.ksi_eff = s.wx < law.omegaTop ? KsiFromOmega(law, s.wx) : float(s.ksi_eff_lim + 1.0);
  if (s.ksi_eff <= s.ksi_eff_lim) {
    SingleReinforcedAtKsi(s, code);
    SingleReinforcedMoments(s);
  } else {
    CompressionReinforcedAtLimit(s, code);
  }
}

}  // namespace korvante
