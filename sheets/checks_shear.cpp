// The working of the shear check: each line the symbol, the formula, the numbers put in, the result
// and the clause; b, d and z in mm where a force in kN comes of stresses in MPa.
#include <cmath>
#include <string>

#include "core/numeric.h"
#include "materials/design_code.h"
#include "sheets/checks_text.h"

namespace korvante::sheets {
namespace {

// Mm turns cm into whole millimetres, so 45.3 becomes "453". b, d and z are written in mm where
// MPa must give kN.
std::string Kn(double v) { return Fixed(v, 2) + " kN"; }
std::string Cm(double v) { return Fixed(v, 2) + " cm"; }
std::string Mm(double cm) { return Fixed(cm * 10, 0); }
const std::string kDot = "\u00B7";

void ConcreteAlone(const ShearCheck& r, const CheckedSection& s, const ChecksWords& w, const CheckClauses& cl,
                   WorkingColumn& c) {
  // b·d/1000 in mm turns a stress in MPa into kN. For example, 300·450/1000 gives 135.
  const std::string bd = Mm(s.b) + kDot + Mm(s.d) + "/1000";
  // A recorded v_min selects the formulas with k = 1 + √(200/d) and vmin. Without it, k = 1.6 − d
  // (d in metres) is used with fctd.
  if (r.v_min) {
    c.Working("k = 1 + \u221A(200/d) = 1 + \u221A(200/" + Mm(s.d) + ") = " + Fixed(r.k, 3) + " \u2264 " + Fixed(2.0, 1), cl.VRd_c);
    c.Working(std::string(w.rho_l) + " = As1/(b" + kDot + "d) = " + Fixed(s.As1, 2) + "/(" + Fixed(s.b, 1) + kDot +
                  Fixed(s.d, 2) + ") = " + Fixed(r.rho_l, 4) + " \u2264 " + Fixed(0.02, 2),
              cl.VRd_c);
    c.Working("vmin = " + Fixed(0.035, 3) + kDot + "k^(3/2)" + kDot + "fck^(1/2) = " + Fixed(0.035, 3) + kDot + Fixed(r.k, 3) + "^(3/2)" + kDot +
                  Fixed(s.fck, 0) + "^(1/2) = " + Fixed(*r.v_min, 3) + " MPa",
              cl.VRd_c);
    // The formula is worked again to tell which value the check took. For k = 1.667, ρl = 0.0100
    // and fck = 30 it gives 0.666 against vmin 0.413, so the formula line is written. Below vmin,
    // vmin·b·d is written instead.
    const double formula = 0.18 / 1.4 * r.k * std::cbrt(100 * r.rho_l * s.fck);
    if (formula >= *r.v_min) {
      c.Working(std::string(w.VRd_c) + " = [" + Fixed(0.18, 2) + "/" + Fixed(1.4, 1) + kDot + Fixed(r.k, 3) + kDot + "(100" + kDot +
                    Fixed(r.rho_l, 4) + kDot + Fixed(s.fck, 0) + ")^(1/3)]" + kDot + bd + " = " + Kn(r.VRd_c),
                cl.VRd_c);
    } else {
      c.Working(std::string(w.VRd_c) + " = vmin" + kDot + "b" + kDot + "d = " + Fixed(*r.v_min, 3) + kDot + bd + " = " +
                    Kn(r.VRd_c),
                cl.VRd_c);
    }
  } else {
    // d/100 is d in metres.
    c.Working("k = " + Fixed(1.6, 1) + " \u2212 d = " + Fixed(1.6, 1) + " \u2212 " + Fixed(s.d / 100, 3) + " = " + Fixed(r.k, 3) + " \u2265 " + Fixed(1.0, 1), cl.VRd_c);
    c.Working(std::string(w.rho_l) + " = As1/(b" + kDot + "d) = " + Fixed(s.As1, 2) + "/(" + Fixed(s.b, 1) + kDot +
                  Fixed(s.d, 2) + ") = " + Fixed(r.rho_l, 4) + " \u2264 " + Fixed(0.01, 2) + ";  fctd = " + Fixed(r.fctd.value_or(0), 2) +
                  " MPa",
              cl.VRd_c);
    c.Working(std::string(w.VRd_c) + " = " + Fixed(0.35, 2) + kDot + "k" + kDot + "fctd" + kDot + "(" + Fixed(1.2, 1) + " + 40" + kDot + w.rho_l + ")" +
                  kDot + "b" + kDot + "d = " + Fixed(0.35, 2) + kDot + Fixed(r.k, 3) + kDot + Fixed(r.fctd.value_or(0), 2) + kDot +
                  "(" + Fixed(1.2, 1) + " + 40" + kDot + Fixed(r.rho_l, 4) + ")" + kDot + bd + " = " + Kn(r.VRd_c),
              cl.VRd_c);
  }
  // ≤ means concrete alone carries VEd and only minimum stirrups follow. Otherwise the stirrups
  // are computed.
  const std::string against = std::string(w.VEd) + " = " + Fixed(r.VEd, 2) +
                              (r.concrete_only ? " \u2264 " : " > ") + w.VRd_c + " = " + Kn(r.VRd_c);
  c.Line(against + (r.concrete_only ? " \u2192 zbrojenie minimalne" : " \u2192 zbrojenie obliczeniowe"));
}

void Struts(const ShearCheck& r, const CheckedSection& s, const ShearInput& in, const ChecksWords& w,
            const CheckClauses& cl, WorkingColumn& c) {
  c.Working("\u03BD = " + Fixed(0.6, 1) + kDot + "(1 \u2212 fck/250) = " + Fixed(0.6, 1) + kDot + "(1 \u2212 " + Fixed(s.fck, 0) + "/250) = " +
                Fixed(r.nu, 3),
            cl.nu);
  // A missing ctg θ is taken as 1 (θ = 45°). For example, ctg θ = 2.5 gives θ = 21.8°.
  const double cot = r.cot_theta.value_or(1.0);
  const double degrees = std::atan(1.0 / cot) * 180.0 / kPi;
  c.Working("ctg \u03B8 = " + Fixed(cot, 3) + " (\u03B8 = " + Fixed(degrees, 1) + "\u00B0);  1 \u2264 ctg \u03B8 \u2264 " +
                Fixed(in.ctgThetaMax, 2),
            cl.theta);
  c.Working(std::string(w.VRd_max) + " = b" + kDot + "z" + kDot + "\u03BD" + kDot + "fcd" + kDot + "ctg \u03B8/(1 + ctg\u00B2\u03B8) = " +
                Mm(s.b) + kDot + Mm(r.z) + kDot + Fixed(r.nu, 3) + kDot + Fixed(s.fcd, 2) + kDot + Fixed(cot, 3) +
                "/(1 + " + Fixed(cot, 3) + "\u00B2)/1000 = " + Kn(r.VRd_max),
            cl.VRd_max);
  // The verdict fails exactly when the check set too_small.
  c.Verdict(std::string(w.VEd) + " = " + Fixed(r.VEd, 2), std::string(w.VRd_max) + " = " + Fixed(r.VRd_max, 2), "kN",
            !r.too_small, cl.VRd_max);
}

void Spacing(const ShearCheck& r, const CheckedSection& s, const ChecksWords& w, const CheckClauses& cl,
             WorkingColumn& c) {
  const double cot = r.cot_theta.value_or(1.0);
  // This numerator is shared by s,req and VRd,s. Dividing by 10·VEd gives cm:
  // 1.005·40.50·435.00·1.000 over 10·100 kN is 17.71 cm.
  const std::string steel = Fixed(r.Asw, 3) + kDot + Fixed(r.z, 2) + kDot + Fixed(s.fywd, 2) + kDot + Fixed(cot, 3);
  // s,req is written only when the check recorded one. Otherwise the spacing comes from the
  // minimum rules alone.
  if (r.s_req)
    c.Working("s,req = Asw" + kDot + "z" + kDot + "fywd" + kDot + "ctg \u03B8/" + w.VEd + " = " + steel + "/(10" + kDot +
                  Fixed(r.VEd, 2) + ") = " + Cm(*r.s_req),
              cl.VRd_s);
  else
    c.Line(std::string(w.VEd) + " \u2264 " + w.VRd_c + ": rozstaw z warunk\u00F3w minimalnych");
  c.Working("\u03C1w,min = " + Fixed(0.08, 2) + kDot + "\u221Afck/fywk = " + Fixed(0.08, 2) + kDot + "\u221A" + Fixed(s.fck, 0) + "/" +
                Fixed(s.fywk, 0) + " = " + Fixed(r.rho_w_min, 5) + ";  s \u2264 Asw/(\u03C1w,min" + kDot + "b) = " +
                Fixed(r.Asw, 3) + "/(" + Fixed(r.rho_w_min, 5) + kDot + Fixed(s.b, 1) + ") = " + Cm(r.s_max_rho),
            cl.rho_w_min);
  // The 0.75·d cap is always written. The code's own cap is added when it has one.
  std::string caps = "s \u2264 " + Fixed(0.75, 2) + kDot + "d = " + Fixed(0.75, 2) + kDot + Fixed(s.d, 2) + " = " + Cm(r.s_max_depth);
  if (r.s_max_code) caps += ";  s \u2264 " + Cm(*r.s_max_code);
  c.Working(caps, cl.s_max);
  // With no spacing chosen, the red line ends the spacing part before ρw and VRd,s.
  if (!r.s) {
    c.Line("strzemion nie dobrano", kRed);
    return;
  }
  c.Line("przyj\u0119to s = " + Fixed(*r.s, 0) + " cm;  \u03C1w = Asw/(s" + kDot + "b) = " + Fixed(r.Asw, 3) + "/(" +
         Fixed(*r.s, 0) + kDot + Fixed(s.b, 1) + ") = " + Fixed(*r.rho_w, 5));
  c.Working(std::string(w.VRd_s) + " = Asw" + kDot + "z" + kDot + "fywd" + kDot + "ctg \u03B8/s = " + steel + "/(10" +
                kDot + Fixed(*r.s, 0) + ") = " + Kn(*r.VRd_s),
            cl.VRd_s);
  // The verdict is written only for computed stirrups. The 1e-9 relative slack lets VEd equal to
  // VRd,s, up to rounding, pass.
  if (!r.concrete_only)
    c.Verdict(std::string(w.VEd) + " = " + Fixed(r.VEd, 2), std::string(w.VRd_s) + " = " + Fixed(*r.VRd_s, 2), "kN",
              r.VEd <= *r.VRd_s * (1 + 1e-9), cl.VRd_s);
}

void LegsAndAnchorage(const ShearCheck& r, const CheckedSection& s, const ShearInput& in, const ChecksWords& w,
                      const CheckClauses& cl, WorkingColumn& c) {
  // The legs' spacing gets a verdict when both values are recorded. When the active code sets no
  // legs limit, a note is written instead. Otherwise nothing is written.
  if (r.legs_spacing && r.legs_limit) {
    c.Verdict("rozstaw ramion (b \u2212 2" + kDot + "cnom \u2212 \u00D8)/(n \u2212 1) = (" + Fixed(s.b, 1) + " \u2212 2" +
                  kDot + Fixed(s.cnom, 1) + " \u2212 " + Fixed(s.fiS, 1) + ")/" + std::to_string(in.ramiona - 1) +
                  " = " + Fixed(*r.legs_spacing, 2),
              Fixed(*r.legs_limit, 2), "cm", r.legs_ok, cl.legs);
  } else if (ActiveCode->shear->legsMaxCm <= 0) {
    c.Line("rozstaw ramion w poprzek przekroju: sprawdzane tylko wg PN-EN");
  }
  // The anchorage lines need both a_l and ΔFtd.
  if (!r.a_l || !r.delta_Ftd) return;
  // An a_l equal to d within 1e-6 picks al = d with ΔFtd = VEd·al/z. Any other a_l is the shift
  // z·ctg θ/2 with ΔFtd = 0.5·VEd·ctg θ.
  const bool depth = std::fabs(*r.a_l - s.d) < 1e-6;
  const std::string al = depth ? "al = d = " + Cm(*r.a_l)
                               : "al = z" + kDot + "ctg \u03B8/2 = " + Fixed(r.z, 2) + kDot +
                                     Fixed(r.cot_theta.value_or(1.0), 3) + "/2 = " + Cm(*r.a_l);
  const std::string ftd = depth ? "\u0394Ftd = " + std::string(w.VEd) + kDot + "al/z = " + Fixed(r.VEd, 2) + kDot +
                                      Fixed(*r.a_l, 2) + "/" + Fixed(r.z, 2) + " = " + Kn(*r.delta_Ftd)
                                : "\u0394Ftd = " + Fixed(0.5, 1) + kDot + w.VEd + kDot + "ctg \u03B8 = " + Fixed(0.5, 1) + kDot + Fixed(r.VEd, 2) +
                                      kDot + Fixed(r.cot_theta.value_or(1.0), 3) + " = " + Kn(*r.delta_Ftd);
  c.Working(al, cl.a_l);
  c.Working(ftd + " \u2013 do zakotwienia pr\u0119t\u00F3w rozci\u0105ganych", cl.delta_Ftd);
}

}  // namespace

// The working follows this order: z and Asw, concrete alone, struts, then the stirrups or the
// reason there are none, legs and anchorage, outcome and assumptions.
void DrawShearWorking(const ShearCheck& r, const CheckedSection& s, const ShearInput& in, WorkingColumn& c) {
  const ChecksWords& w = ActiveChecksWords();
  const CheckClauses& cl = ActiveClauses();
  // Asw = n·π·Ø²/4 for n legs. For example, 2 legs of 0.80 cm give 1.005 cm2.
  c.Working("z = " + Fixed(0.9, 1) + kDot + "d = " + Fixed(0.9, 1) + kDot + Fixed(s.d, 2) + " = " + Cm(r.z) + ";  Asw = n" + kDot + "\u03C0" + kDot +
                "\u00D8\u00B2/4 = " + std::to_string(in.ramiona) + kDot + "\u03C0" + kDot + Fixed(s.fiS, 2) + "\u00B2/4 = " +
                Fixed(r.Asw, 3) + " cm2",
            cl.z);
  ConcreteAlone(r, s, w, cl, c);
  Struts(r, s, in, w, cl, c);
  // When the struts fail, no spacing is worked. A slab needs none.
  if (r.too_small) {
    c.Line("strzemion nie dobrano", kRed);
  } else if (r.slab) {
    c.Line("p\u0142yta \u2013 zbrojenie na \u015Bcinanie niewymagane");
  } else {
    Spacing(r, s, w, cl, c);
  }
  LegsAndAnchorage(r, s, in, w, cl, c);
  c.Gap();
  c.Outcome("Warunek no\u015Bno\u015Bci na \u015Bcinanie", r.ok);
  // The reason is written, in red, only on failure.
  if (!r.ok) c.Line(r.reason, kRed);
  c.Gap();
  c.Line(std::string("Za\u0142o\u017Cenia: ") + w.rho_l + " z pr\u0119t\u00F3w zakotwionych co najmniej lbd + d za przekrojem; z = " + Fixed(0.9, 1) +
         kDot + "d;");
  c.Line("strzemiona pionowe, bez si\u0142y pod\u0142u\u017Cnej.");
  // The active code may add one more assumption line, written only when its text has a first
  // character.
  if (*ActiveCode->checkSheets->shearAssumption) c.Line(ActiveCode->checkSheets->shearAssumption);
}

}  // namespace korvante::sheets
