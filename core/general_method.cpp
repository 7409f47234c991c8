#include "core/general_method.h"

#include <cmath>

#include "core/numeric.h"
#include "core/section_shape.h"
#include "core/zmienne.h"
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
void CompressionReinforcedAtLimit() {
  S.SingleReinforced = false;
  S.xeff = float(double(S.ksi_eff_lim) * S.d);
  S.ksi_eff = S.ksi_eff_lim;
  S.zx = ZetaOfKsi(S.ksi_eff_lim);
  S.wx = OmegaOfKsi(S.ksi_eff_lim);
  S.mx = MuOfKsi(S.ksi_eff_lim);
  S.Mc = float(ShapeOf(S).LawMoment(S.mx, S.d, S.fcd));
  S.dM = float(double(S.Msd) - S.Mc);
  S.As2 = float(S.dM / ((double(S.d) - S.a2) * S.fyd));
  S.MrdC = float(S.Mc + BarArea(S.fi2) * S.n2 * S.fyd * (double(S.d) - S.a2));
  S.MrdY = float(BarArea(S.fi1) * S.n1 * S.zx * S.fyd * S.d);
  S.As1c = float(ShapeOf(S).LawForce(OmegaOfKsi(S.ksi_eff_lim), S.d, S.fcd) / S.fyd);
}

// The compression zone within its limit at ksi_eff: coefficients, Mc = MrdC and MrdY.
void SingleReinforcedAtKsi() {
  S.SingleReinforced = true;
  S.xeff = float(double(S.ksi_eff) * S.d);
  S.zx = ZetaOfKsi(S.ksi_eff);
  S.wx = OmegaOfKsi(S.ksi_eff);
  S.mx = MuOfKsi(S.ksi_eff);
}

void SingleReinforcedMoments() {
  S.Mc = float(ShapeOf(S).LawMoment(S.mx, S.d, S.fcd));
  S.MrdC = S.Mc;
  S.MrdY = float(BarArea(S.fi1) * S.n1 * S.zx * S.fyd * S.d);
}

}  // namespace

float OmegaOfKsi(float ksi) { return ActiveCode->law->omega(ksi); }

float ZetaOfKsi(float ksi) { return ActiveCode->law->zeta(ksi); }

float MuOfKsi(float ksi) { return ActiveCode->law->mu(ksi); }

float KsiFromMu(float target, std::vector<float>* estimates) {
  return InverseSearch(MuOfKsi, float(ActiveCode->law->muTop), target, estimates);
}

float KsiFromOmega(float target, std::vector<float>* estimates) {
  return InverseSearch(OmegaOfKsi, float(ActiveCode->law->omegaTop), target, estimates);
}

double KsiOfOmegaBisection(double omega, double ksiLimit) {
  constexpr double kKsiTolerance = 1e-7;
  if (!(omega > 0)) return 0;
  if (omega >= OmegaOfKsi(float(ksiLimit))) return ksiLimit;
  double lo = 0, hi = ksiLimit;
  while (hi - lo > kKsiTolerance) {
    const double mid = 0.5 * (lo + hi);
    (OmegaOfKsi(float(mid)) < omega ? lo : hi) = mid;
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

void GeneralDesign() {
  S.mx = float(ShapeOf(S).RelativeMoment(S.Msd, S.d, S.fcd));
  S.ksi_eff = S.mx < ActiveCode->law->muTop ? KsiFromMu(S.mx) : float(S.ksi_eff_lim + 1.0);
  if (S.ksi_eff <= S.ksi_eff_lim) {
    SingleReinforcedAtKsi();
    S.As1 = float(ShapeOf(S).LawForce(OmegaOfKsi(S.ksi_eff), S.d, S.fcd) / S.fyd);
    SingleReinforcedMoments();
  } else {
    CompressionReinforcedAtLimit();
    S.As1 = float(double(S.As1c) + S.As2);
  }
}

void GeneralCapacity() {
  S.wx = float(ShapeOf(S).RelativeForce(double(S.fyd) * S.As1, S.d, S.fcd));
  S.ksi_eff = S.wx < ActiveCode->law->omegaTop ? KsiFromOmega(S.wx) : float(S.ksi_eff_lim + 1.0);
  if (S.ksi_eff <= S.ksi_eff_lim) {
    SingleReinforcedAtKsi();
    SingleReinforcedMoments();
  } else {
    CompressionReinforcedAtLimit();
  }
}

}  // namespace korvante
