/*
 * Computes the final creep coefficient and shrinkage strain from a ClimateInput, keeping every
 * intermediate value in the result. The cement class selects the age exponent and the drying
 * coefficients from one table, which CementName and FindCementClass also use to map the enum to
 * its letter and back. The notional size enters both phiRH and the size factor kh.
 */
#include "materials/creep_shrinkage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace korvante {

namespace {

struct CementValues {
  CementClass cement;
  const char* name;
  double ageExponent;  // alpha of the adjusted age at loading
  double alphaDs1, alphaDs2;
};

constexpr CementValues kCements[] = {
    {CementClass::S, "S", -1, 3, 0.13},
    {CementClass::N, "N", 0, 4, 0.12},
    {CementClass::R, "R", 1, 6, 0.11},
};

const CementValues& ValuesOf(CementClass c) {
  for (const CementValues& v : kCements)
    if (v.cement == c) return v;
  // Any other enum value falls back to the N row.
  return kCements[1];
}

struct SizePoint {
  double h0Mm, kh;
};

constexpr SizePoint kSizeFactors[] = {{100, 1.0}, {200, 0.85}, {300, 0.75}, {500, 0.70}};

// The strengths are in MPa, the relative humidity in per cent.
constexpr double kFcmAboveFck = 8;
constexpr double kFcmCreepLimit = 35;
constexpr double kLeastAdjustedAge = 0.5;

}  // namespace

double ShrinkageSizeFactor(double h0Mm) {
  if (h0Mm <= kSizeFactors[0].h0Mm) return kSizeFactors[0].kh;
  for (size_t i = 1; i < std::size(kSizeFactors); ++i) {
    const SizePoint& a = kSizeFactors[i - 1];
    const SizePoint& b = kSizeFactors[i];
    // Linear between neighbouring points: h0 = 150 gives 1.0 + (0.85 - 1.0) * 50 / 100 = 0.925.
    if (h0Mm <= b.h0Mm) return a.kh + (b.kh - a.kh) * (h0Mm - a.h0Mm) / (b.h0Mm - a.h0Mm);
  }
  return kSizeFactors[std::size(kSizeFactors) - 1].kh;
}

CreepShrinkage CreepAndShrinkage(const ClimateInput& in) {
  const CementValues& cement = ValuesOf(in.cement);
  CreepShrinkage r;
  r.fcm = in.fck + kFcmAboveFck;
  const double dryness = 1 - in.RH / 100;
  const double size = 0.1 * std::cbrt(in.h0Mm);
  // At or below fcm 35 the alpha factors keep their initial value of 1, and phiRH uses the plain
  // humidity term.
  if (r.fcm <= kFcmCreepLimit) {
    r.phiRH = 1 + dryness / size;
  } else {
    r.alpha1 = std::pow(kFcmCreepLimit / r.fcm, 0.7);
    r.alpha2 = std::pow(kFcmCreepLimit / r.fcm, 0.2);
    r.phiRH = (1 + dryness / size * r.alpha1) * r.alpha2;
  }
  r.betaFcm = 16.8 / std::sqrt(r.fcm);
  // With N cement the exponent is 0, so t0 stays at 28 days. S cement lowers the adjusted age and
  // R cement raises it, and the next line floors it at 0.5.
  const double adjusted = in.t0Days * std::pow(9 / (2 + std::pow(in.t0Days, 1.2)) + 1, cement.ageExponent);
  r.t0 = std::max(adjusted, kLeastAdjustedAge);
  r.betaT0 = 1 / (0.1 + std::pow(r.t0, 0.20));
  r.phi = r.phiRH * r.betaFcm * r.betaT0;

  const double humidity = 1.55 * (1 - std::pow(in.RH / 100, 3));
  r.epsCd0 = 0.85 * (220 + 110 * cement.alphaDs1) * std::exp(-cement.alphaDs2 * r.fcm / 10) * 1e-6 * humidity;
  r.kh = ShrinkageSizeFactor(in.h0Mm);
  r.epsCd = r.kh * r.epsCd0;
  // For fck 30, epsCa = 2.5 * 20e-6 = 50e-6.
  r.epsCa = 2.5 * (in.fck - 10) * 1e-6;
  r.epsCs = r.epsCd + r.epsCa;
  return r;
}

const char* CementName(CementClass c) { return ValuesOf(c).name; }

bool FindCementClass(const char* text, CementClass& out) {
  for (const CementValues& v : kCements)
    if (std::strcmp(text, v.name) == 0) {
      out = v.cement;
      return true;
    }
  return false;
}

}  // namespace korvante
