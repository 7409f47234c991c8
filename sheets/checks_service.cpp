// The working of the serviceability check and its drawing of the stresses. A formula is written
// with its numbers where the record's value comes of them; else with the symbols and the result.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "core/section_state.h"
#include "drawing/drawing_engine.h"
#include "sheets/checks_text.h"
#include "sheets/section_frame.h"
#include "text/numtext.h"

namespace korvante::sheets {
namespace {

// kDot is the multiplication dot between factors in every formula written.
const std::string kDot = "\u00B7";

// These helpers write a value to two places with its unit.
std::string Mpa(double v) { return Fixed(v, 2) + " MPa"; }
std::string Cm(double v) { return Fixed(v, 2) + " cm"; }

// The tolerance is relative to the recorded value, 1e-6 of it, but never below 1e-6 absolute. A
// recorded 12.5 allows ±1.25e-5. A formula's numbers are written only when working them again
// gives the record.
bool Matches(double worked, double recorded) {
  return std::fabs(worked - recorded) <= 1e-6 * std::max(1.0, std::fabs(recorded));
}

void Materials(const ServiceCheck& r, const CheckedSection& s, const ServiceInput& in, const CheckClauses& cl,
               WorkingColumn& c) {
  c.Working("Ecm = 22" + kDot + "((fck + 8)/10)^" + Fixed(0.3, 1) + " = 22" + kDot + "((" + Fixed(s.fck, 0) + " + 8)/10)^" + Fixed(0.3, 1) + " = " +
                Fixed(r.Ecm, 2) + " GPa;  fctm = " + Fixed(0.3, 2) + kDot + "fck^(2/3) = " + Fixed(0.3, 2) + kDot +
                Fixed(s.fck, 0) + "^(2/3) = " + Mpa(r.fctm),
            cl.concrete);
  // Es and Ecm are both in GPa, so αe is their plain quotient. For example, 200/33.00 gives 6.061.
  c.Working("\u03B1e = Es/Ecm = " + Fixed(r.Es, 0) + "/" + Fixed(r.Ecm, 2) + " = " + Fixed(r.alpha_e, 3) +
                ";  \u03B1e,eff = Es" + kDot + "(1 + \u03C6)/Ecm = " + Fixed(r.Es, 0) + kDot + "(1 + " + Fixed(in.phi, 2) +
                ")/" + Fixed(r.Ecm, 2) + " = " + Fixed(r.alpha_e_eff, 3),
            cl.creep);
  // xk and Ik come from the short-term αe, and xqp and Iqp from the long-term αe,eff.
  c.Line("przekr\u00F3j zarysowany z \u03B1e: xk = " + Cm(r.x_k) + ", Ik = " + Fixed(r.I_k, 0) +
         " cm4;  z \u03B1e,eff: xqp = " + Cm(r.x_qp) + ", Iqp = " + Fixed(r.I_qp, 0) + " cm4");
}

// "σ = M·x/I = 1000·M·x/I" with the section whose numbers give the recorded stress.
std::string ConcreteStress(const char* symbol, const char* moment, double M, double stress, const ServiceCheck& r) {
  // The short-term section is tried first, then the long-term one. The first whose 1000·M·x/I
  // matches the recorded stress supplies the numbers. For example, M = 100, x = 15 and I = 200000
  // give 7.5 MPa. If neither matches, only the value is written.
  for (const auto& [x, I, name] : {std::tuple{r.x_k, r.I_k, "k"}, std::tuple{r.x_qp, r.I_qp, "qp"}}) {
    if (Matches(1000 * M * x / I, stress))
      return std::string(symbol) + " = " + moment + kDot + "x" + name + "/I" + name + " = 1000" + kDot + Fixed(M, 2) +
             kDot + Fixed(x, 2) + "/" + Fixed(I, 0) + " = " + Fixed(stress, 2);
  }
  return std::string(symbol) + " = " + Fixed(stress, 2);
}

// Only the long-term section with αe,eff is tried, for both steel stresses. A mismatch leaves the
// symbol and value alone.
std::string SteelStress(const char* symbol, const char* moment, double M, double stress, const ServiceCheck& r,
                        const CheckedSection& s) {
  const double worked = 1000 * r.alpha_e_eff * M * (s.d - r.x_qp) / r.I_qp;
  if (!Matches(worked, stress)) return std::string(symbol) + " = " + Fixed(stress, 2);
  return std::string(symbol) + " = \u03B1e,eff" + kDot + moment + kDot + "(d \u2212 xqp)/Iqp = 1000" + kDot +
         Fixed(r.alpha_e_eff, 3) + kDot + Fixed(M, 2) + kDot + "(" + Fixed(s.d, 2) + " \u2212 " + Fixed(r.x_qp, 2) +
         ")/" + Fixed(r.I_qp, 0) + " = " + Fixed(stress, 2);
}

// The stress worked out on its own line, then its verdict.
void Stresses(const ServiceCheck& r, const CheckedSection& s, const ServiceInput& in, const CheckClauses& cl,
              WorkingColumn& c) {
  // Each verdict restates just the symbol and value, since the line above already holds the
  // working.
  const auto value = [](const char* symbol, double v) { return std::string(symbol) + " = " + Fixed(v, 2); };
  c.Line(ConcreteStress("\u03C3c,qp", "MEqp", in.MEqp, r.sigma_c_qp, r) + " MPa");
  c.Verdict(value("\u03C3c,qp", r.sigma_c_qp), Fixed(0.45, 2) + kDot + "fck = " + Fixed(r.sigma_c_qp_max, 2), "MPa",
            r.sigma_c_qp_ok, cl.sigma_c_qp);
  c.Line(ConcreteStress("\u03C3c,k", "MEk", in.MEk, r.sigma_c_k, r) + " MPa");
  // σc,k gets a verdict only when the check recorded a limit for it.
  if (r.sigma_c_k_max)
    c.Verdict(value("\u03C3c,k", r.sigma_c_k), Fixed(0.6, 1) + kDot + "fck = " + Fixed(*r.sigma_c_k_max, 2), "MPa",
              r.sigma_c_k_ok.value_or(false), cl.sigma_c_k);
  c.Line(SteelStress("\u03C3s,k", "MEk", in.MEk, r.sigma_s_k, r, s) + " MPa");
  c.Verdict(value("\u03C3s,k", r.sigma_s_k), Fixed(0.8, 1) + kDot + "fyk = " + Fixed(r.sigma_s_k_max, 2), "MPa",
            r.sigma_s_k_ok, cl.sigma_s_k);
  // σs,qp has no verdict here; it feeds the crack width below.
  c.Line(SteelStress("\u03C3s,qp", "MEqp", in.MEqp, r.sigma_s_qp, r, s) + " MPa");
}

}  // namespace

// Shared with the deflection sheet. A rectangle uses b·h²/6, and the /6000 both divides by 6 and
// turns MPa·cm³ into kNm: fctm = 2.90, b = 30 and h = 50 give 36.25 kNm. A T uses the shape's
// second moment and centroid. A non-positive hf counts as a rectangle.
std::string CrackingMomentText(const CheckedSection& s, double fctm, double Mcr) {
  if (!(s.hf > 0))
    return "Mcr = fctm" + kDot + "b" + kDot + "h\u00B2/6 = " + Fixed(fctm, 2) + kDot + Fixed(s.b, 1) + kDot +
           Fixed(s.h, 1) + "\u00B2/6000 = " + Fixed(Mcr, 2) + " kNm";
  const SectionShape shape = ShapeOf(s);
  return "Mcr = fctm" + kDot + "I/(h \u2212 yc) = " + Fixed(fctm, 2) + kDot + Fixed(shape.SecondMoment(), 0) + "/(" +
         Fixed(s.h, 1) + " \u2212 " + Fixed(shape.Centroid(), 2) + ")/1000 = " + Fixed(Mcr, 2) + " kNm";
}

namespace {

// An uncracked section gets one line. A cracked one goes on through hc,ef, ρp,eff, the strain
// difference and sr,max, dereferencing the optional results a cracked check records.
void Cracks(const ServiceCheck& r, const CheckedSection& s, const CheckClauses& cl, WorkingColumn& c) {
  const std::string mcr = CrackingMomentText(s, r.fctm, r.Mcr);
  if (!r.cracked) {
    c.Line(mcr + " \u2265 MEk \u2013 bez rys, wk = 0");
    return;
  }
  c.Line(mcr + " < MEk \u2013 przekr\u00F3j zarysowany");
  const double hc = *r.hc_eff;
  c.Working("hc,ef = min(" + Fixed(2.5, 1) + kDot + "(h \u2212 d); (h \u2212 xqp)/3; h/2) = min(" + Fixed(2.5 * (s.h - s.d), 2) + "; " +
                Fixed((s.h - r.x_qp) / 3, 2) + "; " + Fixed(s.h / 2, 2) + ") = " + Cm(hc),
            cl.hc_eff);
  std::string rho = "\u03C1p,eff = As/(b" + kDot + "hc,ef) = ";
  // The numbers are written only when As1/(b·hc) reproduces the recorded ratio.
  if (Matches(s.As1 / (s.b * hc), *r.rho_p_eff))
    rho += Fixed(s.As1, 2) + "/(" + Fixed(s.b, 1) + kDot + Fixed(hc, 2) + ") = ";
  c.Working(rho + Fixed(*r.rho_p_eff, 4), cl.rho_p_eff);
  const double sigma = r.sigma_s_qp, EsMPa = 1000 * r.Es;
  // The note marks the case where the floor 0.6·σs,qp/Es decides the maximum. Es is turned from
  // GPa to MPa, so 200 MPa over 200 GPa gives 0.0006. A stress of zero is never marked.
  const bool floor = Matches(0.6 * sigma / EsMPa, *r.eps_diff) && sigma > 0;
  c.Working("\u03B5sm \u2212 \u03B5cm = max([\u03C3s,qp \u2212 kt" + kDot + "fctm/\u03C1p,eff" + kDot +
                "(1 + \u03B1e" + kDot + "\u03C1p,eff)]/Es; " + Fixed(0.6, 1) + kDot + "\u03C3s,qp/Es) = " +
                Fixed(*r.eps_diff, 6) + (floor ? " (decyduje " + Fixed(0.6, 1) + kDot + "\u03C3s,qp/Es)" : ""),
            cl.eps_diff);
  // A missing cover or spacing is written as 0.
  const double cover = r.cover.value_or(0), spacing = r.bar_spacing.value_or(0);
  // Bars at most 5·(c + Ø/2) apart use the formula with cover and ρp,eff. Wider or unknown spacing
  // uses 1.3·(h − xqp).
  if (r.close_bars.value_or(false)) {
    c.Working("c = " + Cm(cover) + ", rozstaw pr\u0119t\u00F3w " + Fixed(spacing, 2) + " \u2264 5" + kDot + "(c + \u00D8/2): sr,max = " + Fixed(3.4, 1) +
                  kDot + "c + " + Fixed(0.425, 3) + kDot + "k1" + kDot + "k2" + kDot + "\u00D8/\u03C1p,eff = " + Cm(*r.sr_max),
              cl.sr_max);
  } else {
    c.Working("c = " + Cm(cover) + ", rozstaw pr\u0119t\u00F3w " + Fixed(spacing, 2) + " > 5" + kDot + "(c + \u00D8/2): sr,max = " + Fixed(1.3, 1) +
                  kDot + "(h \u2212 xqp) = " + Fixed(1.3, 1) + kDot + "(" + Fixed(s.h, 1) + " \u2212 " + Fixed(r.x_qp, 2) + ") = " +
                  Cm(*r.sr_max),
              cl.sr_max);
  }
}

}  // namespace

void DrawServiceWorking(const ServiceCheck& r, const CheckedSection& s, const ServiceInput& in, WorkingColumn& c) {
  const CheckClauses& cl = ActiveClauses();
  Materials(r, s, in, cl, c);
  Stresses(r, s, in, cl, c);
  Cracks(r, s, cl, c);
  // The factor 10 turns sr,max in cm into a width in mm. For example, 20 cm and 0.0006 give 0.120
  // mm.
  if (r.cracked)
    c.Line("wk = sr,max" + kDot + "(\u03B5sm \u2212 \u03B5cm) = 10" + kDot + Fixed(*r.sr_max, 2) + kDot +
           Fixed(*r.eps_diff, 6) + " = " + Fixed(r.wk, 3) + " mm");
  c.Verdict("wk = " + Fixed(r.wk, 3), "wmax = " + Fixed(r.wmax, 1), "mm", r.crack_ok, cl.wk);
  c.Gap();
  // failed lists each failed check after a colon, for example ": σc,qp, wk". σc,k counts as passed
  // when it has no limit.
  std::string failed;
  const auto add = [&failed](bool ok, const char* what) {
    if (!ok) failed += (failed.empty() ? ": " : ", ") + std::string(what);
  };
  add(r.sigma_c_qp_ok, "\u03C3c,qp");
  add(r.sigma_c_k_ok.value_or(true), "\u03C3c,k");
  add(r.sigma_s_k_ok, "\u03C3s,k");
  add(r.crack_ok, "wk");
  c.Outcome("SGU", failed.empty(), "spe\u0142nione", ("niespe\u0142nione" + failed).c_str());
  c.Gap();
  c.Line("Za\u0142o\u017Cenia: pr\u0119ty \u015Bciskane jako \u03B1e" + kDot + "As2; \u03C3s z \u03B1e,eff (obci\u0105\u017Cenie d\u0142ugotrwa\u0142e);");
  c.Line("kt = " + Fixed(0.4, 1) + "; k1 = " + Fixed(0.8, 1) + " (pr\u0119ty \u017Cebrowane); k2 = " + Fixed(0.5, 1) + " (zginanie).");
}

// At x, draws the section's depth, the neutral axis in grey, the hatched compression triangle, the
// steel as an arrow at d, both stresses, the dimension of x and a caption.
void DrawServiceStresses(const ServiceCheck& r, const CheckedSection& section, double x, bool screen,
                         bool printer) {
  constexpr double kWidth = 1.8, kPen = 0.1, kText = 0.3;
  const SectionFrame f;
  const double top = f.y0, bottom = f.Y(section.h);
  // x_qp is clamped to h so the neutral axis stays within the section.
  const double yx = f.Y(std::min(r.x_qp, section.h)), yd = f.Y(section.d);
  DrawLine(kBlack, screen, x, top, x, bottom, kPen, printer);
  DrawLine(kGrey, screen, x - kWidth - 0.3, yx, x + kWidth + 0.3, yx, kPen, printer);
  // The compression triangle, hatched.
  DrawLine(kBlack, screen, x - kWidth, top, x, top, kPen, printer);
  DrawLine(kBlack, screen, x - kWidth, top, x, yx, kPen, printer);
  // Five hatch lines lie at sixths of the compressed depth, each ending on the sloping side of the
  // triangle.
  for (int i = 1; i < 6; ++i) {
    const double y = top + (yx - top) * i / 6.0;
    DrawLine(kDarkGrey, screen, x - kWidth * (1 - i / 6.0), y, x, y, 0.02, printer);
  }
  DrawArrow(kBlack, screen, x + kWidth, yd, kWidth, 1.5, kPen, printer);
  DrawColouredLabel("\u03C3c,qp = " + Mpa(r.sigma_c_qp), kBlack, x - kWidth, top - 0.3, kText, screen, printer);
  DrawColouredLabel("\u03C3s,qp = " + Mpa(r.sigma_s_qp), kBlack, x + kWidth + 0.2, yd + 0.2, kText, screen, printer);
  DrawDimensionV("x=" + FormatFloat("####0.##", r.x_qp) + "cm", kBlack, float(x - kWidth - 0.6), float(top),
                 float(yx), 0.1f, 0.25f, screen, printer);
  // An uncracked section is still drawn with the cracked-section stresses, and its caption says
  // so.
  const char* caption = r.cracked ? "napr\u0119\u017Cenia pod MEqp (przekr\u00F3j zarysowany)"
                                  : "napr\u0119\u017Cenia pod MEqp (jak w przekroju zarysowanym)";
  // The caption goes 1.0 below the lower of the section's bottom and the bar depth.
  DrawColouredLabel(caption, kBlack, x - kWidth - 0.8, std::max(bottom, yd) + 1.0, kText, screen, printer);
}

}  // namespace korvante::sheets
