#pragma once
// What the check sheets write in a code's own words beyond the shear symbols: the serviceability
// sheet's title, the assumptions a code makes ("" where it makes none) and the clause each
// working line cites ("" where the code gives none).
namespace korvante {

struct CheckClauses {
  // Shear.
  const char* z;
  const char* VRd_c;
  const char* nu;
  const char* theta;
  const char* VRd_max;
  const char* VRd_s;
  const char* rho_w_min;
  const char* s_max;
  const char* legs;
  const char* a_l;
  const char* delta_Ftd;
  // Serviceability.
  const char* concrete;  // Ecm and fctm
  const char* creep;     // the effective modulus
  const char* sigma_c_qp;
  const char* sigma_c_k;
  const char* sigma_s_k;
  const char* hc_eff;
  const char* rho_p_eff;
  const char* eps_diff;
  const char* sr_max;
  const char* wk;
  const char* wmax;
};

struct CheckSheetTexts {
  const char* serviceTitle;     // "" where the code has no serviceability sheet
  const char* shearAssumption;  // what the code's concrete resistance takes for granted beyond the common ones
  const char* partialFactors;   // the partial factors behind the grades' design strengths
  const char* slabBars;         // where the bars of a slab drawn without a stirrup lie
  CheckClauses clauses;
  const char* teeNotChecked;    // what a T-section's sheets leave to the designer
};

extern const CheckSheetTexts kEnCheckSheetTexts;
extern const CheckSheetTexts kPnBCheckSheetTexts;

}  // namespace korvante
