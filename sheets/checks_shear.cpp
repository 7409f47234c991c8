// The working of the shear check on the third sheet.
#include <cmath>
#include <string>

#include "core/numeric.h"
#include "sheets/checks_text.h"

namespace korvante::sheets {
namespace {

std::string Kn(double v) { return Fixed(v, 2) + " kN"; }
std::string Cm(double v) { return Fixed(v, 2) + " cm"; }

void Resistances(const ShearCheck& r, const ChecksWords& w, WorkingColumn& c) {
  std::string ratios = "k = " + Fixed(r.k, 3) + ";  " + w.rho_l + " = " + Fixed(r.rho_l, 4);
  if (r.v_min) ratios += ";  vmin = " + Fixed(*r.v_min, 3) + " MPa";
  if (r.fctd) ratios += ";  fctd = " + Fixed(*r.fctd, 2) + " MPa";
  c.Line(ratios);
  c.Line(std::string(w.VRd_c) + " = " + Kn(r.VRd_c));
  if (r.cot_theta) {
    const double degrees = std::atan(1.0 / *r.cot_theta) * 180.0 / kPi;
    c.Line("\u03BD = " + Fixed(r.nu, 3) + ";  ctg \u03B8 = " + Fixed(*r.cot_theta, 3) + ";  \u03B8 = " +
           Fixed(degrees, 1) + "\u00B0");
  } else {
    c.Line("\u03BD = " + Fixed(r.nu, 3) + ";  ctg \u03B8 = 1");
  }
  c.Verdict(std::string(w.VEd) + " = " + Fixed(r.VEd, 2) + " \u2264 " + w.VRd_max + " = " + Kn(r.VRd_max),
            !r.too_small);
}

void Spacing(const ShearCheck& r, const ChecksWords& w, WorkingColumn& c) {
  if (r.s_req)
    c.Line("s,req = Asw\u00B7z\u00B7fywd\u00B7ctg \u03B8 / " + std::string(w.VEd) + " = " + Cm(*r.s_req));
  else
    c.Line(std::string(w.VEd) + " \u2264 " + w.VRd_c + ": rozstaw z warunk\u00F3w minimalnych");
  c.Line("\u03C1w,min = " + Fixed(r.rho_w_min, 5) + ";  s \u2264 Asw/(\u03C1w,min\u00B7b) = " + Cm(r.s_max_rho));
  std::string caps = "s \u2264 " + Fixed(0.75, 2) + "\u00B7d = " + Cm(r.s_max_depth);
  if (r.s_max_code) caps += ";  s \u2264 " + Cm(*r.s_max_code);
  c.Line(caps);
  if (!r.s) {
    c.Line(r.reason, kRed);
    return;
  }
  c.Line("przyj\u0119to s = " + Fixed(*r.s, 0) + " cm;  \u03C1w = " + Fixed(*r.rho_w, 5));
  c.Line(std::string(w.VRd_s) + " = Asw\u00B7z\u00B7fywd\u00B7ctg \u03B8 / s = " + Kn(*r.VRd_s));
}

}  // namespace

void DrawShearWorking(const ShearCheck& r, const CheckedSection&, WorkingColumn& c) {
  const ChecksWords& w = ActiveChecksWords();
  c.Heading("\u015ACINANIE");
  c.Line("z = " + Fixed(0.9, 1) + "\u00B7d = " + Cm(r.z) + ";  Asw = " + Fixed(r.Asw, 3) + " cm2");
  Resistances(r, w, c);
  if (r.too_small) {
    c.Line("przekr\u00F3j za ma\u0142y na \u015Bcinanie: strzemion nie dobrano", kRed);
  } else if (r.slab) {
    c.Line("p\u0142yta \u2013 zbrojenie na \u015Bcinanie niewymagane");
  } else {
    Spacing(r, w, c);
  }
  if (r.legs_spacing)
    c.Verdict("rozstaw ramion " + Fixed(*r.legs_spacing, 2) + " \u2264 " + Cm(*r.legs_limit), r.legs_ok);
  if (r.delta_Ftd)
    c.Line("\u0394Ftd = " + Fixed(0.5, 1) + "\u00B7" + std::string(w.VEd) + "\u00B7ctg \u03B8 = " + Kn(*r.delta_Ftd) + ";  al = " + Cm(*r.a_l));
  c.Gap();
  c.Verdict("No\u015Bno\u015B\u0107 na \u015Bcinanie", r.ok);
  if (!r.ok && r.s) c.Line(r.reason, kRed);
  c.Gap();
  c.Line(std::string("Za\u0142o\u017Cenia: ") + w.rho_l + " z wszystkich pr\u0119t\u00F3w rozci\u0105ganych,");
  c.Line("zakotwionych co najmniej lbd + d za przekrojem;");
  c.Line("strzemiona pionowe, bez si\u0142y pod\u0142u\u017Cnej.");
}

}  // namespace korvante::sheets
