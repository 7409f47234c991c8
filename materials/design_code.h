#pragma once
// A design code as data: its grades, start grades, limits of the compression zone, the general
// method's coefficient law and reinforcement limits. The calculation steps ask the active code.
#include <string>
#include <vector>

#include "materials/check_rules.h"
#include "materials/check_sheet_texts.h"
#include "materials/coefficient_laws.h"
#include "materials/deflection_rule.h"
#include "materials/grades.h"

namespace korvante {

enum class Norma { PN_B_03264, PN_EN_1992_1_1 };

// As,min = max(fctmFactor * fctm / fyk, minRatio) * b * d and As,max = maxRatio * b * h.
struct ReinforcementLimitRule {
  double fctmFactor, minRatio, maxRatio;
};

// What the calculation sheets write in the code's words.
struct SheetTexts {
  const char* titleSimplified;
  const char* titleGeneral;
  const char* moment;           // design moment: "Msd"
  const char* resistingC;       // resisting moment of the compression side: "MrdC"
  const char* resistingS;       // resisting moment of the tension bars: "MrdY"
  const char* resisting;        // the resisting moment as a whole: "Mrd"
  const char* capacityMoment;   // the capacity task's result: "Moment"
  const char* strengthPattern;  // fcd and fyd in the header
  bool namesKsiRange;           // the range of the coefficient law beside xi
  const char* flangeWidthNote;  // after a T's beff where the code gives it no rule; none: the code has one
};

// The strain plane at failure as the general method's sheet draws it.
struct StrainPlane {
  double steelPivotBelowKsi;  // below it the steel is at 10 per mille, above it the face at 3.5
  double parabolaOnlyBelowKsi;  // below it the stress block has no constant part
  bool twoPerMilleMark;       // the depth of the 2 per mille point marked and dimensioned
  bool scaledToBox;           // strains scaled to stay in the diagram's box, the neutral axis dimensioned
};

// Whether compression bars at depth a2 [cm] reach fyd [kN/cm2] with the compression zone x [cm] of
// a method (xeff of the block, xi * d of the general method), and the failed condition in words.
struct CompressionYieldRule {
  bool (*reached)(double x, double a2, double fyd);
  const char* failure;
};

struct DesignCode {
  Norma norma;
  const char* listName;  // as the code list shows it: "PN-B-03264"
  const char* calcName;  // korvante-calc's value of `norma`: "PN-B"
  const std::vector<GradeStrength>* concrete;
  const std::vector<GradeStrength>* steel;
  const char* startConcrete;
  const char* startSteel;
  const char* startStirrupSteel;
  int concreteNameChars;  // how much of the concrete class name the sheets keep
  // Limits of xi for the steel grade's name and the design yield strength in use (kN/cm2).
  float (*simplifiedKsiLimit)(const std::string& steel, float fyd);
  float (*generalKsiLimit)(const std::string& steel, float fyd);
  const CoefficientLaw* law;
  const ReinforcementLimitRule* limits;  // none where the code sets no such check here
  // gamma_c / alpha_cc and gamma_s: a characteristic strength from a design one, for a grade not in the tables.
  double concreteFactor, steelFactor;
  SheetTexts sheet;
  StrainPlane strain;
  CompressionYieldRule simplifiedYield, generalYield;
  const ShearRule* shear;
  const ServiceRule* service;  // none: the serviceability check is not made under this code
  const CheckSheetTexts* checkSheets;
  const SlabRule* slab;        // none: a slab is checked as a beam under this code
  const DeflectionRule* deflection;  // none: the deflection is not checked under this code
};

extern const DesignCode PnB03264;
extern const DesignCode PnEn1992;

// Both codes, in the order of the code list.
const std::vector<const DesignCode*>& DesignCodes();

// The code the calculation, the lookups and the lists follow; PN-B-03264 at program start.
extern const DesignCode* ActiveCode;
void ResetActiveCode();

// The code of a list text or a korvante-calc value; nothing for any other text.
const DesignCode* FindCodeByListName(const std::string& name);
// The code a list text chooses: PN-B-03264 for any text that names no code.
const DesignCode& CodeOfListText(const std::string& text);
const DesignCode* FindCodeByCalcName(const std::string& name);

// The strain of the compression face in `plane` at failure for the relative depth ksi.
double FaceStrainInPlane(const StrainPlane& plane, double ksi);

// Whether compression bars at depth a2 [cm] reach fyd [kN/cm2] in `plane` at failure for the
// relative depth ksi of a section of effective depth d [cm].
bool ReachesYieldInPlane(const StrainPlane& plane, double ksi, double d, double a2, double fyd);

// The code's slab rule where a section b wide and h high is a slab; else none.
const SlabRule* SlabRuleOf(const DesignCode& code, double b, double h);
// The same of the active code.
const SlabRule* ActiveSlabRule(double b, double h);

}  // namespace korvante
