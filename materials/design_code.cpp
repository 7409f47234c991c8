/*
 * Defines the two design codes as constant records and keeps a pointer to the active one, which
 * starts at and resets to PN-B-03264. Each record binds a code's grade tables, start grades,
 * xi-limit functions, sheet texts and rule pointers, and the calculation reads them through
 * ActiveCode. The lookups scan DesignCodes by list name or by calc name. The strain helpers find
 * the face strain of a failure plane and test whether compression bars at depth a2 reach fyd.
 */
#include "materials/design_code.h"

#include "materials/limit_tables.h"

namespace korvante {

namespace {

// These adapters give both codes one (grade name, fyd) signature: PN-B reads only the grade name
// and PN-EN reads only fyd.
float SimplifiedByGradeName(const std::string& steel, float) { return SimplifiedKsiLimit(steel); }
float GeneralByGradeName(const std::string& steel, float) { return GeneralKsiLimit(steel); }
float SimplifiedByYield(const std::string&, float fyd) { return YieldBlockKsiLimit(fyd); }
float GeneralByYield(const std::string&, float fyd) { return YieldKsiLimit(fyd); }

// The fields are in the order of ReinforcementLimitRule: fctmFactor, minRatio, maxRatio.
constexpr ReinforcementLimitRule kEnLimits = {0.26, 0.0013, 0.04};

// 20000 kN/cm2 is 200 GPa, so fyd in kN/cm2 divided by it gives the yield strain.
constexpr double kEs = 20000;        // kN/cm2
constexpr double kEpsCu = 0.0035;    // the compression face at failure
constexpr double kBlockDepth = 0.8;  // xeff of the rectangular block over the neutral axis depth

// The plane runs linearly from 3.5 per mille at the face to zero at depth x. For x = 10, a2 = 4
// and fyd = 42, 0.0035 * 6 / 10 = 0.0021 = 42 / 20000, so the bars just yield. When x <= 0 the
// test fails before any division.
bool StrainReachesYield(double x, double a2, double fyd) { return x > 0 && kEpsCu * (x - a2) / x >= fyd / kEs; }
// The block depth xeff becomes the neutral-axis depth x = xeff / 0.8 before the strain test.
bool BlockReachesYield(double xeff, double a2, double fyd) { return StrainReachesYield(xeff / kBlockDepth, a2, fyd); }
// PN-B's simplified test reads the geometry only and ignores fyd.
bool TwiceTheCover(double xeff, double a2, double) { return xeff >= 2 * a2; }

constexpr const char* kStrainFailure = "\u03B5s2 = 3,5\u2030\u00B7(x \u2212 a2)/x < fyd/Es";
constexpr CompressionYieldRule kStrainRule = {StrainReachesYield, kStrainFailure};

}  // namespace

// The PN-B record sets no reinforcement limits, a steel factor of 0, and no service, slab or
// deflection rule.
const DesignCode PnB03264 = {
    Norma::PN_B_03264, "PN-B-03264", "PN-B", &ConcreteStrengthTable, &SteelStrengthTable,
    "B37", "A-III", "A-0", 5, SimplifiedByGradeName, GeneralByGradeName, &kThreeRangeLaw, nullptr, 1.5, 0,
    {"METODA UPROSZCZONA wg PN-B-03264", "METODA OG\u00D3LNA wg PN-B-03264", "Msd", "MrdC", "MrdY", "Mrd", "Moment",
     "#####0.##", true, "beff przyj\u0119te przez projektanta"},
    {kSteelPivotBelowKsi, kParabolaOnlyBelowKsi, true, false},
    {TwiceTheCover, "xeff < 2\u00B7a2"},
    kStrainRule,
    &kPnBShearRule,
    nullptr,
    &kPnBCheckSheetTexts,
    nullptr,
    nullptr,
};

const DesignCode PnEn1992 = {
    Norma::PN_EN_1992_1_1, "PN-EN 1992-1-1", "PN-EN", &EnConcreteStrengthTable, &EnSteelStrengthTable,
    "C30/37", "B500SP", "B500SP", 6, SimplifiedByYield, GeneralByYield, &kUltimateFaceLaw, &kEnLimits, 1.4, 1.15,
    {"METODA UPROSZCZONA wg PN-EN 1992-1-1", "METODA OG\u00D3LNA wg PN-EN 1992-1-1", "MEd", "MRd,c", "MRd,s",
     "MRd", "MRd", "#####0.00", false, nullptr},
    {0, 0, false, true},
    {BlockReachesYield, kStrainFailure},
    kStrainRule,
    &kEnShearRule,
    &kEnServiceRule,
    &kEnCheckSheetTexts,
    &kEnSlabRule,
    &kEnDeflectionRule,
};

// This pointer is mutable and shared: switching codes changes every lookup that reads it
// afterwards.
const DesignCode* ActiveCode = &PnB03264;

void ResetActiveCode() { ActiveCode = &PnB03264; }

const std::vector<const DesignCode*>& DesignCodes() {
  // The list is built on the first call, and its order is the order of the code list.
  static const std::vector<const DesignCode*> codes = {&PnB03264, &PnEn1992};
  return codes;
}

const DesignCode* FindCodeByListName(const std::string& name) {
  for (const DesignCode* code : DesignCodes())
    if (name == code->listName) return code;
  return nullptr;
}

// Any text that is not a list name, including an empty one, selects PN-B-03264.
const DesignCode& CodeOfListText(const std::string& text) {
  const DesignCode* code = FindCodeByListName(text);
  return code ? *code : PnB03264;
}

const DesignCode* FindCodeByCalcName(const std::string& name) {
  for (const DesignCode* code : DesignCodes())
    if (name == code->calcName) return code;
  return nullptr;
}

double FaceStrainInPlane(const StrainPlane& plane, double ksi) {
  constexpr double kSteelPivot = 0.01;
  // Below the pivot the steel is fixed at 10 per mille, so by similar triangles the face strain is
  // 0.01 * ksi / (1 - ksi); for ksi = 0.2 that gives 0.0025. The PN-EN plane has a pivot of 0, so
  // it always uses 3.5 per mille.
  return ksi < plane.steelPivotBelowKsi ? kSteelPivot * ksi / (1 - ksi) : kEpsCu;
}

bool ReachesYieldInPlane(const StrainPlane& plane, double ksi, double d, double a2, double fyd) {
  const double face = FaceStrainInPlane(plane, ksi);
  const double x = ksi * d;
  // This is the same linear strain test as StrainReachesYield, but it uses the plane's face strain
  // at x = ksi * d.
  return x > 0 && face * (x - a2) / x >= fyd / kEs;
}

const SlabRule* SlabRuleOf(const DesignCode& code, double b, double h) {
  const SlabRule* slab = code.slab;
  // A section is a slab only where the code has a slab rule and b >= widthOverHeight * h.
  return slab && b >= slab->widthOverHeight * h ? slab : nullptr;
}

// The active code is read at each call, so the result follows the latest code switch.
const SlabRule* ActiveSlabRule(double b, double h) { return SlabRuleOf(*ActiveCode, b, h); }

}  // namespace korvante
