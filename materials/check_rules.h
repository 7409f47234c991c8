#pragma once
// The values of a code's shear and serviceability rules, for the checks of the laid-out section.
// Lengths cm, areas cm2, stresses MPa, forces kN.
#include <optional>
#include <string>

namespace korvante {

// The resistance of the concrete alone with the values it came from.
struct ConcreteShear {
  double k = 0, rho = 0, VRd_c = 0;
  std::optional<double> vmin;  // the lower bound of the stress, where the code has one
  std::optional<double> fctd;  // the design tensile strength, where the formula uses it
};

// The third sheet's title and the symbols of the shear resistances in the code's own words.
struct ChecksWords {
  const char* title;
  const char* VEd;      // the design shear force: "VEd", "VSd"
  const char* VRd_c;    // the concrete alone: "VRd,c", "VRd1"
  const char* VRd_max;  // the struts: "VRd,max", "VRd2"
  const char* VRd_s;    // the stirrups: "VRd,s", "VRd3"
  const char* rho_l;    // the ratio of the tension bars: "\u03C1l", "\u03C1L"
};

struct ShearRule {
  double ctgThetaMax;  // the largest cot theta the input may allow (the smallest is 1)
  // For b, d, the tension bars As1, fck and the concrete class's name.
  ConcreteShear (*concrete)(double b, double d, double As1, double fck, const std::string& concreteClass);
  double sMaxCm;              // a fixed cap of the stirrup spacing; 0: none
  double legsMaxCm;           // the cap of the legs' spacing across the width besides 0.75 d; 0: no check
  double stirrupSteelFactor;  // fywk = fywd * it for a stirrup steel the tables do not hold
  ChecksWords words;
};

struct ServiceRule {
  double EsGPa;
  double sigmaCQpRatio;  // of fck, under the quasi-permanent moment
  double sigmaCKRatio;   // of fck, under the characteristic moment, for the chloride classes
  double sigmaSKRatio;   // of fyk, under the characteristic moment
};

// What a slab (b at least widthOverHeight * h) has beyond a beam: legs across the width up to
// legsDepthRatio * d apart, no shear reinforcement below minShearDepthCm, and the main bars' centres
// at most min(barSpacingHeightRatio * h, barSpacingCapCm) apart.
struct SlabRule {
  double widthOverHeight;
  double legsDepthRatio;
  double minShearDepthCm;
  double barSpacingHeightRatio, barSpacingCapCm;
};

// PN-EN: max(CRd,c k (100 rho fck)^(1/3), vmin) b d / 10 with k = min(1 + sqrt(20 / d), 2).
ConcreteShear EnConcreteShear(double b, double d, double As1, double fck, const std::string& concreteClass);
// PN-B: 0.35 k fctd (1.2 + 40 rho) b d / 10 with k = max(1.6 - d / 100, 1), fctd by class.
ConcreteShear PnBConcreteShear(double b, double d, double As1, double fck, const std::string& concreteClass);
// fctd of a PN-B class: the table's value, beyond it round(0.21 fck^(2/3), 1) / 1.5.
double PnBFctd(const std::string& concreteClass, double fck);

extern const ShearRule kEnShearRule;
extern const ShearRule kPnBShearRule;
extern const ServiceRule kEnServiceRule;
extern const SlabRule kEnSlabRule;

}  // namespace korvante
