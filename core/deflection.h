#pragma once
// The deflection of the section as the first sheet lays it out: the span-to-depth check and the
// calculated deflection under the quasi-permanent moment, with creep and shrinkage. Lengths cm
// unless named, leff m, areas cm2, stresses MPa, moments kNm, curvatures 1/m, deflections mm.
#include <optional>
#include <string>

#include "core/section_shape.h"
#include "materials/creep_shrinkage.h"

namespace korvante {

struct CheckedSection;
struct DeflectionRule;
struct DesignCode;

// The static scheme of the span: its factor K of the span-to-depth ratio.
enum class SpanScheme { SimplySupported, EndSpan, InteriorSpan, Cantilever };

struct SpanSchemeRow {
  SpanScheme scheme;
  const char* name;   // korvante-calc's and the case files' value
  const char* label;  // the sheet's and the window's text
};

// The four schemes in the window's order; the row of a name, none for an unknown one.
const SpanSchemeRow (&SpanSchemes())[4];
const SpanSchemeRow& SchemeRow(SpanScheme scheme);
const SpanSchemeRow* FindScheme(const std::string& name);

struct DeflectionInput {
  double leff = 6;              // effective span, the cantilever's length [m]
  SpanScheme scheme = SpanScheme::SimplySupported;
  double alphaK = 0.104;        // a = alphaK leff^2 / r
  double epsCs = 0.40;          // the total shrinkage strain [per mille]
  double phi = 2.0;             // phi(inf, t0)
  double MEqp = 28, MEk = 36;   // magnitudes [kNm]
  int limit = 250;              // a <= leff / limit: 250 or 500
  bool partitions = true;       // partitions that the deflection may damage
  // phi and epsCs computed from the climate (rounded to 0.01 and 0.001 per mille) in place of the typed ones.
  std::optional<ClimateInput> climate;  // its fck is the section's
  bool h0OfSection = false;             // the climate's h0 is 2 Ac / u of the section
};

// The bars that the span-to-depth check reads.
struct SpanDepthBars {
  double As1 = 0;       // the first sheet's: the required area (design task) or the bars' (capacity task)
  double As1_prov = 0;  // n1 A1 of the bars as laid out
  double As2 = 0;       // the first sheet's compression area; 0 when singly reinforced
};

struct SpanDepthCheck {
  double rho_0 = 0, rho = 0, rho_2 = 0;
  double K = 1;
  bool lightly = false;             // rho <= rho_0: expression (7.16a)
  double ld_basic = 0;              // K [...] of (7.16a) or (7.16b)
  double steel_factor = 1;          // min(500 / fyk As1,prov / As1, 1.5) under PN-EN
  double flange_factor = 1;         // 0.8 for beff / bw > 3
  double span_factor = 1;           // 7 / leff for leff > 7 m with partitions
  double ld_limit = 0, ld = 0;      // ld = 100 leff / d
  bool ok = false;
};

struct DeflectionCheck {
  std::optional<ClimateInput> conditions;  // the climate as computed, its h0 the section's where not typed
  std::optional<CreepShrinkage> climate;   // where phi and eps_cs come from the climate
  double phi = 0, eps_cs = 0;             // as used; eps_cs in per mille
  SpanDepthCheck ld;
  double Ecm = 0, Es = 200, Ec_eff = 0;   // Ecm and Es GPa, Ec,eff MPa
  double alpha_e = 0;                     // Es / Ec,eff
  double x_I = 0, I_I = 0, S_I = 0;       // uncracked transformed section; S cm3
  double x_II = 0, I_II = 0, S_II = 0;    // cracked section
  double fctm = 0, Mcr = 0, M_max = 0;
  double zeta = 0;
  double curvature = 0, curvature_cs = 0;  // 1/m
  double k_cs = 0;                         // the code's for a span or for a cantilever
  double a_load = 0, a_cs = 0, a = 0, a_limit = 0;
  bool ok = false;
};

// The span-to-depth check of a section of the shape with bars at depth d; a T's base for rho is the
// concrete above the bars, bw d + (beff - bw) hf.
SpanDepthCheck CheckSpanDepth(const SectionShape& shape, double d, double fck, double fyk, const SpanDepthBars& bars,
                              const DeflectionInput& in, const DeflectionRule& rule);

// Both checks of the section under a code with deflection rules; throws nothing for inputs that
// ReadCheckInputs accepts.
DeflectionCheck CheckDeflection(const CheckedSection& section, const DeflectionInput& in, const DesignCode& code);

// The notional size 2 Ac / u [mm] of the section [cm], u its whole perimeter (2 (beff + h) for a T).
double NotionalSizeMm(const SectionShape& shape);

}  // namespace korvante
