#pragma once
// The general method: coefficients of the relative depth of the compression zone and both tasks.

#include <vector>

#include "core/section_state.h"

namespace korvante {

struct CoefficientLaw;
struct DesignCode;
struct StrainPlane;

// The coefficients of a law.
float OmegaOfKsi(const CoefficientLaw& law, float ksi);  // relative force of the compression zone
float ZetaOfKsi(const CoefficientLaw& law, float ksi);   // lever arm / d
float MuOfKsi(const CoefficientLaw& law, float ksi);     // relative moment, omega * zeta

// Inverse searches: 0 for a target above the law's top of mu or omega; at most 100 estimates,
// the last one is the result. `estimates`, when given, receives every estimate in turn.
float KsiFromMu(const CoefficientLaw& law, float target, std::vector<float>* estimates = nullptr);
float KsiFromOmega(const CoefficientLaw& law, float target, std::vector<float>* estimates = nullptr);

// The relative depth whose omega is `omega`, by bisection to 1e-7, held within 0 and ksiLimit.
double KsiOfOmegaBisection(const CoefficientLaw& law, double omega, double ksiLimit);

// The relative depth of the zone of `s` (a rectangle by its law, a T by the law over its widths) whose
// force is `force` [kN], held within 0 and the limit of `s`; and the zone's moment about the bars at ksi.
double KsiOfZoneForce(const SectionResult& s, const DesignCode& code, double force);
double ZoneMomentAt(const SectionResult& s, const DesignCode& code, double ksi);

// The strains of the section at relative depth ksi (zone xeff, effective depth d [cm]) by the code's
// strain plane: at the compression face, at the tension bars, and the depth of the 2 per mille point
// above the neutral axis [cm], 0 where the stress block is a parabola alone.
struct SectionStrains {
  float eps_c = 0, eps_s1 = 0, y_eps2 = 0;
};
SectionStrains StrainsInPlane(const StrainPlane& plane, double ksi, double xeff, double d);

// Both work on the bars that the simplified pass laid out in `s`, its limit of xi already the general one.
// A T's zone is found by bisection on the law over its widths; its omega, zeta and mu are relative to the web.
void GeneralDesign(SectionResult& s, const DesignCode& code);
void GeneralCapacity(SectionResult& s, const DesignCode& code);

}  // namespace korvante
