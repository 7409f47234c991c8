#pragma once
// Checks of the section as the first sheet lays it out: shear with stirrups, and the stresses and
// crack width under service loads where the code has such rules. Lengths cm, areas cm2,
// stresses MPa, forces kN, moments kNm, wk and wmax mm; ratios plain.
#include <optional>
#include <string>
#include <vector>

#include "core/deflection.h"
#include "core/section_shape.h"
#include "core/section_state.h"

namespace korvante {

struct DesignCode;

// The texts of the check inputs as the window or a case gives them.
struct CheckTexts {
  bool scinanie = false;  // the shear check asked for
  bool sgu = false;       // the serviceability check asked for (read only where the code has it)
  std::string VEd, ramiona, ctgThetaMax;
  std::string MEk, MEqp, phiPelzania, ekspozycja;
  bool ugiecie = false;   // the deflection asked for (read only where the code has the rules)
  std::string leff, schemat, alfaK, epsCs, granicaUgiecia, scianki;
  // phi and eps_cs from the climate ("1") in place of the typed ones; h0 empty: from the section.
  std::string phiZWarunkow, RH, t0, cement, h0;
};

// The start texts ("60", "2", "2,0", "36", "28", "2,0", "XC1") with the current DecimalSeparator.
CheckTexts StartCheckTexts();

struct ShearInput {
  double VEd = 60;          // kN, >= 0
  int ramiona = 2;          // stirrup legs: 2, 3, 4 or 6
  double ctgThetaMax = 2.0;  // the largest cot theta allowed; 1.0 up to the code's limit
};

struct ServiceInput {
  double MEk = 36;   // characteristic moment, kNm
  double MEqp = 28;  // quasi-permanent moment, kNm, <= MEk
  double phi = 2.0;  // creep coefficient, 0 to 6
  std::string ekspozycja = "XC1";
};

struct CheckInputs {
  std::optional<ShearInput> shear;      // when asked for
  std::optional<ServiceInput> service;  // when asked for and the active code has the rules
  std::optional<DeflectionInput> deflection;  // when asked for and the active code has its rules
};

// The climate of the creep and shrinkage (RH, t0, cement, h0; fck left for the section's); throws
// ConversionError naming the field and its range. An empty h0 leaves the start value for the section's.
ClimateInput ReadClimate(const CheckTexts& texts);

// The inputs under the code; throws ConversionError naming the field and its allowed range.
CheckInputs ReadCheckInputs(const CheckTexts& texts, const DesignCode& code);
// A T's flange is its compression face, while a cantilever's support section is stretched at the
// top: throws InputError naming the scheme for a T cantilever's deflection.
void RequireDeflectionOfShape(const CheckInputs& in, bool tee);

// One row of tension bars: the depth of its centre from the compression face and its bars' area.
struct BarRow {
  double depth = 0, area = 0;
};

// What the checks read of the laid-out section and its materials.
struct CheckedSection {
  double b = 0, h = 0, d = 0, a2 = 0;  // d and a2 of the bars as laid out; b the web's width
  double beff = 0, hf = 0;             // a T's flange; hf 0 for a rectangle
  double As1 = 0, As2 = 0;             // n * pi * fi^2 / 4 of the bars as drawn
  // The first sheet's areas: As1 required (design task) or given (capacity task); As2 0 when singly reinforced.
  double As1_sheet = 0, As2_sheet = 0;
  double fi1 = 0;                      // tension bar diameter
  double gap1 = 0;                     // clear spacing of the tension bars of the row nearest the face
  // The tension rows, the one nearest the tension face first; none: one row of As1 at d.
  std::vector<BarRow> rows1;
  double cnom = 0, fiS = 0;            // cover to the stirrups, stirrup diameter
  double fck = 0, fcd = 0, fyk = 0;
  double fywd = 0, fywk = 0;           // of the stirrup steel
  std::string concreteClass;           // the name the code's tables are looked up by
  bool fcdTyped = false;               // fck back from a typed fcd: the class's tables do not apply
  std::vector<std::string> warnings;   // one line per design strength typed by hand
};

// The simplified method's final state `s` with the stirrup steel's name and its design strength
// text (the label Wyt_StalStrzemiona, MPa); fck, fyk and fywk from the code's tables where
// the design strength is the table's, else back from the typed design strengths (with a warning
// each). Throws ConversionError when the label is no number.
CheckedSection SectionOfState(const SectionResult& s, const std::string& stirrupSteel,
                              const std::string& fywdText, const DesignCode& code);

// The shape of the checked section.
SectionShape ShapeOf(const CheckedSection& s);

// The concrete's mean modulus Ecm [GPa] and mean tensile strength fctm [MPa] of fck [MPa].
double EcmGPa(double fck);
double Fctm(double fck);
// The cracking moment [kNm] of the gross section at fctm [MPa].
double CrackingMoment(const CheckedSection& s, double fctm);

struct ShearCheck {
  double VEd = 0;
  double z = 0;                     // 0.9 d
  double Asw = 0;                   // legs * pi * fiS^2 / 4
  // Concrete alone (PN-B: VRd1 with rho_L and fctd; PN-EN: VRd,c with rho_l and vmin).
  double k = 0, rho_l = 0, VRd_c = 0;
  std::optional<double> v_min;      // PN-EN
  std::optional<double> fctd;       // PN-B
  // Struts (PN-B: VRd2).
  double nu = 0;
  double c = 0;                     // b z nu fcd / (10 VEd); infinite for VEd = 0
  bool too_small = false;           // c < 2: VEd > VRd,max at cot theta = 1, no stirrups designed
  std::optional<double> cot_theta;
  double VRd_max = 0;               // at cot_theta, or at 1 when too small
  // Spacing.
  bool concrete_only = false;       // VEd <= VRd,c: the minimum governs
  bool slab = false;                // b >= 5 h and VEd <= VRd,c: no shear reinforcement
  std::optional<double> s_req;      // VEd > VRd,c
  double rho_w_min = 0;             // 0.08 sqrt(fck) / fywk
  double s_max_rho = 0;             // Asw / (rho_w_min b)
  double s_max_depth = 0;           // 0.75 d
  std::optional<double> s_max_code; // PN-B: 40 cm
  double s_max = 0;                 // the smallest of the limits
  std::optional<double> s;          // whole cm; none when too small, below 5 cm or a slab without
  std::optional<double> rho_w;      // Asw / (s b)
  std::optional<double> VRd_s;      // PN-B: VRd3, for s
  std::optional<double> delta_Ftd;  // 0.5 VEd cot theta; VEd a_l / z where the concrete carries VEd
  std::optional<double> a_l;        // z cot theta / 2; d where the concrete carries VEd
  // Legs across the width (PN-EN).
  std::optional<double> legs_spacing;  // (b - 2 cnom - fiS) / (legs - 1)
  std::optional<double> legs_limit;    // min(0.75 d, 60); a slab's legs 1.5 d
  bool legs_ok = true;
  bool thin_slab = false;           // a slab below the code's least depth for shear reinforcement needs it
  bool ok = false;
  std::string reason;               // Polish, the first check that fails; empty when ok
  std::vector<std::string> warnings;  // Polish, each typed strength that differs from the tables
};

struct ServiceCheck {
  double Ecm = 0, fctm = 0, Es = 200;  // Ecm and Es in GPa
  double alpha_e = 0, alpha_e_eff = 0;
  // Quasi-permanent moment: the steel in the cracked section with alpha_e_eff, the concrete at
  // loading in the section with alpha_e (x_k, I_k).
  double x_qp = 0, I_qp = 0, sigma_c_qp = 0, sigma_s_qp = 0;
  double d_s = 0;                     // depth of the steel stresses: the row nearest the tension face
  double sigma_c_qp_max = 0;          // 0.45 fck
  bool sigma_c_qp_ok = false;
  // Characteristic moment: concrete with alpha_e, steel with alpha_e_eff.
  double x_k = 0, I_k = 0, sigma_c_k = 0, sigma_s_k = 0;
  double sigma_s_k_max = 0;           // 0.8 fyk
  bool sigma_s_k_ok = false;
  std::optional<double> sigma_c_k_max;  // 0.6 fck for the XD and XS classes
  std::optional<bool> sigma_c_k_ok;
  bool stress_ok = false;
  // Cracks.
  double Mcr = 0;                     // kNm
  bool cracked = false;               // MEk > Mcr or MEqp > Mcr
  std::optional<double> hc_eff, rho_p_eff, eps_diff, sr_max;
  std::optional<double> As_eff;       // the rows whose centres lie within hc,ef of the tension face
  std::optional<double> cover;        // c = cnom + fiS
  std::optional<double> bar_spacing;  // gap1 + fi1
  std::optional<bool> close_bars;     // bar_spacing <= 5 (c + fi1 / 2): sr,max from the bars
  double wk = 0, wmax = 0;
  bool crack_ok = false;
  std::vector<std::string> warnings;  // Polish, each typed strength that differs from the tables
};

// Both throw nothing for a section and inputs that ReadCheckInputs and the calculation accept.
ShearCheck CheckShear(const CheckedSection& section, const ShearInput& in, const DesignCode& code);
// Nothing where the code has no serviceability rules.
std::optional<ServiceCheck> CheckService(const CheckedSection& section, const ServiceInput& in,
                                         const DesignCode& code);

struct SectionChecks {
  std::optional<ShearCheck> shear;
  std::optional<ServiceCheck> service;
  std::optional<DeflectionCheck> deflection;
};

// The checks the inputs ask for.
SectionChecks RunSectionChecks(const CheckedSection& section, const CheckInputs& in, const DesignCode& code);

}  // namespace korvante
