// The working of the deflection check and its drawing of the beam with the deflected line.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/deflection.h"
#include "drawing/drawing_engine.h"
#include "materials/creep_shrinkage.h"
#include "materials/design_code.h"
#include "sheets/checks_text.h"
#include "sheets/section_frame.h"
#include "text/numtext.h"

namespace korvante::sheets {
namespace {

// kDot is the multiplication dot placed between factors in every formula of the working.
// kPerMille, with its leading space, follows strains that are shown in thousandths.
const std::string kDot = "\u00B7";
const std::string kPerMille = " \u2030";

// A ratio with no tension steel has no limit; the sheet writes it as infinity.
std::string Ratio(double v) { return std::isfinite(v) ? Fixed(v, 2) : std::string("\u221E"); }

// Writes how φ and εcs were worked out from the climate, and only when both the creep-shrinkage
// record and the conditions are set; otherwise it writes nothing.
void Climate(const DeflectionCheck& r, const DeflectionClauses& cl, WorkingColumn& c) {
  if (!r.climate || !r.conditions) return;
  const CreepShrinkage& k = *r.climate;
  const ClimateInput& in = *r.conditions;
  c.Working("Z warunk\u00F3w: RH = " + Fixed(in.RH, 0) + " %, t0 = " + Fixed(in.t0Days, 0) + " dni, cement " +
                CementName(in.cement) + ", h0 = 2" + kDot + "Ac/u = " + Fixed(in.h0Mm, 0) + " mm, fcm = " +
                Fixed(k.fcm, 0) + " MPa",
            cl.climate);
  // The product of the three factors is shown to three places. After the arrow comes r.phi, the
  // value the rest of the check uses, to two places.
  c.Line("\u03C6(\u221E,t0) = \u03C6RH" + kDot + "\u03B2(fcm)" + kDot + "\u03B2(t0) = " + Fixed(k.phiRH, 3) + kDot +
         Fixed(k.betaFcm, 3) + kDot + Fixed(k.betaT0, 3) + " = " + Fixed(k.phi, 3) + " \u2192 " + Fixed(r.phi, 2));
  // The strains in k are plain fractions, so they are multiplied by 1000 to read in per mille.
  // r.eps_cs is already in per mille and is printed as it stands.
  c.Line("\u03B5cs = kh" + kDot + "\u03B5cd,0 + \u03B5ca = " + Fixed(k.kh, 3) + kDot + Fixed(1000 * k.epsCd0, 3) +
         " + " + Fixed(1000 * k.epsCa, 3) + " = " + Fixed(1000 * k.epsCs, 4) + " \u2192 " + Fixed(r.eps_cs, 3) +
         kPerMille);
}

// Writes the reinforcement ratios, the basic span/depth limit, the factors that reduce it and the
// verdict of l/d against the limit.
void SpanDepth(const DeflectionCheck& r, const CheckedSection& s, const DeflectionInput& in,
               const DeflectionRule& rule, WorkingColumn& c) {
  const SpanDepthCheck& ld = r.ld;
  const SpanDepthRule& k = rule.spanDepth;
  // A T's rho is on the concrete above the bars, flange included (the program's choice, stated).
  const std::string rhoBase =
      s.hf > 0 ? "(bw" + kDot + "d + (beff \u2212 bw)" + kDot + "hf) = " + Fixed(s.As1_sheet, 2) + "/(" + Fixed(s.b, 1) +
                     kDot + Fixed(s.d, 2) + " + " + Fixed(s.beff - s.b, 1) + kDot + Fixed(s.hf, 1) + ")"
               : "(b" + kDot + "d) = " + Fixed(s.As1_sheet, 2) + "/(" + Fixed(s.b, 1) + kDot + Fixed(s.d, 2) + ")";
  // ρ' is always taken over b·d, or bw·d for a T (the "w" is added only when hf > 0), with no
  // flange term. For a T, ρ's base also adds the flange: b = 30, d = 45, beff = 80 and hf = 10
  // give 1350 + 500 = 1850 cm².
  c.Line("\u03C10 = \u221Afck" + kDot + "10\u207B\u00B3 = " + Fixed(ld.rho_0, 5) + ";  \u03C1 = As1/" + rhoBase +
         " = " + Fixed(ld.rho, 5) + ";  \u03C1' = As2/(b" + (s.hf > 0 ? "w" : "") + kDot + "d) = " + Fixed(ld.rho_2, 5));
  // These strings are built once and used by both branches below.
  const std::string root = "\u221A" + Fixed(s.fck, 0), rho0 = Fixed(ld.rho_0, 5), rho = Fixed(ld.rho, 5);
  const std::string base = Fixed(k.base, 0) + " + " + Fixed(k.low, 1) + kDot;
  std::string basic;
  // The branch follows ld.lightly, the case the check recorded, not a new comparison of rho and
  // rho_0. For ρ ≤ ρ0 the formula has ρ0/ρ and (ρ0/ρ − 1)^1.5. Otherwise it has ρ0/(ρ − ρ') and
  // √(ρ'/ρ0)/12.
  if (ld.lightly) {
    basic = "\u03C1 \u2264 \u03C10: K" + kDot + "[" + base + "\u221Afck" + kDot + "\u03C10/\u03C1 + " +
            Fixed(k.lowPower, 1) + kDot + "\u221Afck" + kDot + "(\u03C10/\u03C1 \u2212 1)^" + Fixed(1.5, 1) +
            "] = " + Fixed(ld.K, 1) + kDot + "[" + base + root + kDot + rho0 + "/" + rho + " + " +
            Fixed(k.lowPower, 1) + kDot + root + kDot + "(" + rho0 + "/" + rho + " \u2212 1)^" + Fixed(1.5, 1) + "]";
  } else {
    const std::string rho2 = Fixed(ld.rho_2, 5);
    basic = "\u03C1 > \u03C10: K" + kDot + "[" + base + "\u221Afck" + kDot + "\u03C10/(\u03C1 \u2212 \u03C1') + " +
            "\u221Afck" + kDot + "\u221A(\u03C1'/\u03C10)/12] = " + Fixed(ld.K, 1) + kDot + "[" + base + root + kDot +
            rho0 + "/(" + rho + " \u2212 " + rho2 + ") + " + root + kDot + "\u221A(" + rho2 + "/" + rho0 + ")/12]";
  }
  // Ratio writes a basic limit that is not finite as infinity.
  c.Working(basic + " = " + Ratio(ld.ld_basic), rule.clauses.spanDepth);
  // The steel-stress factor is capped at k.steelFactorCap. Its numbers are s.As1 over s.As1_sheet.
  std::string factors = "min(" + Fixed(k.steelStress, 0) + "/fyk" + kDot + "As1,prov/As1; " +
                        Fixed(k.steelFactorCap, 1) + ") = min(" + Fixed(k.steelStress, 0) + "/" + Fixed(s.fyk, 0) +
                        kDot + Fixed(s.As1, 2) + "/" + Fixed(s.As1_sheet, 2) + "; " + Fixed(k.steelFactorCap, 1) +
                        ") = " + Fixed(ld.steel_factor, 3);
  // The long-span and flange factors are added only when they are below 1. A factor of exactly 1
  // is left out of the line.
  if (ld.span_factor < 1) factors += ";  " + Fixed(k.longSpanM, 0) + "/leff = " + Fixed(ld.span_factor, 3);
  if (ld.flange_factor < 1) factors += ";  beff/bw > " + Fixed(k.flangeRatio, 0) + ": " + Fixed(ld.flange_factor, 1);
  c.Working(factors, rule.clauses.factors);
  // l/d is 100·leff/d because leff is in metres and d in centimetres. For example, leff = 6.00 and
  // d = 45.00 give 13.33.
  c.Verdict("l/d = 100" + kDot + "leff/d = 100" + kDot + Fixed(in.leff, 2) + "/" + Fixed(s.d, 2) + " = " +
                Fixed(ld.ld, 2),
            Ratio(ld.ld_limit), "", ld.ok, rule.clauses.spanDepth);
  // Even when l/d passes, the sections and deflection below are still written, because the caller
  // runs them in any case.
  if (ld.ok) c.Working("obliczanie ugi\u0119cia niewymagane", rule.clauses.notNeeded);
}

void Sections(const DeflectionCheck& r, const CheckedSection& s, const DeflectionRule& rule, WorkingColumn& c) {
  // Ecm and Es are kept in GPa and shown ×1000 in MPa. For example, Ecm = 33 and φ = 2.00 give
  // 33000/3 = 11000 MPa.
  c.Working("Ecm = " + Fixed(r.Ecm, 2) + " GPa;  Ec,eff = Ecm/(1 + \u03C6) = " + Fixed(1000 * r.Ecm, 0) + "/(1 + " +
                Fixed(r.phi, 2) + ") = " + Fixed(r.Ec_eff, 0) + " MPa;  \u03B1e = Es/Ec,eff = " +
                Fixed(1000 * r.Es, 0) + "/" + Fixed(r.Ec_eff, 0) + " = " + Fixed(r.alpha_e, 3),
            rule.clauses.creep);
  c.Line("faza I, (\u03B1e \u2212 1)" + kDot + "As: xI = " + Fixed(r.x_I, 2) + " cm, II = " + Fixed(r.I_I, 0) +
         " cm4, SI = As1" + kDot + "(d \u2212 xI) \u2212 As2" + kDot + "(xI \u2212 a2) = " + Fixed(r.S_I, 1) + " cm3");
  c.Line("faza II, \u03B1e" + kDot + "As: xII = " + Fixed(r.x_II, 2) + " cm, III = " + Fixed(r.I_II, 0) +
         " cm4, SII = As1" + kDot + "(d \u2212 xII) \u2212 As2" + kDot + "(xII \u2212 a2) = " + Fixed(r.S_II, 1) +
         " cm3");
  // The cracking-moment text comes from the serviceability sheet's CrackingMomentText, so both
  // sheets write Mcr the same way.
  c.Line(CrackingMomentText(s, r.fctm, r.Mcr) + ";  Mmax = max(MEqp; MEk) = " + Fixed(r.M_max, 2) +
         " kNm");
  // A positive ζ means the section has cracked. Any ζ ≤ 0 is written as the uncracked case, with ζ
  // = 0 shown whatever the stored value.
  if (r.zeta > 0) {
    c.Working("\u03B6 = 1 \u2212 \u03B2" + kDot + "(Mcr/Mmax)\u00B2 = 1 \u2212 " + Fixed(rule.beta, 1) + kDot + "(" +
                  Fixed(r.Mcr, 2) + "/" + Fixed(r.M_max, 2) + ")\u00B2 = " + Fixed(r.zeta, 3),
              rule.clauses.zeta);
  } else {
    c.Working("Mmax \u2264 Mcr: przekr\u00F3j niezarysowany, \u03B6 = 0", rule.clauses.zeta);
  }
}

// Writes the load and shrinkage curvatures, the two deflections from them and the verdict of their
// sum. ζ weights the cracked (II) properties against the uncracked (I) ones.
void Deflection(const DeflectionCheck& r, const DeflectionInput& in, const DeflectionRule& rule, WorkingColumn& c) {
  // M in kNm over E in MPa and I in cm4 gives 1/m times 10^-5.
  const std::string z = Fixed(r.zeta, 3), rest = Fixed(1 - r.zeta, 3), M = Fixed(in.MEqp, 2), E = Fixed(r.Ec_eff, 0);
  c.Working("1/r = \u03B6" + kDot + "MEqp/(Ec,eff" + kDot + "III) + (1 \u2212 \u03B6)" + kDot + "MEqp/(Ec,eff" +
                kDot + "II) = 10\u2075" + kDot + "[" + z + kDot + M + "/(" + E + kDot + Fixed(r.I_II, 0) + ") + " +
                rest + kDot + M + "/(" + E + kDot + Fixed(r.I_I, 0) + ")] = " + Fixed(r.curvature, 6) + " 1/m",
            rule.clauses.curvature);
  // S/I is in 1/cm, so the leading 100 gives 1/m. The factor 10⁻³ turns the per-mille eps_cs into
  // a fraction.
  c.Line("1/rcs = \u03B5cs" + kDot + "\u03B1e" + kDot + "[\u03B6" + kDot + "SII/III + (1 \u2212 \u03B6)" + kDot +
         "SI/II] = 100" + kDot + Fixed(r.eps_cs, 3) + kDot + "10\u207B\u00B3" + kDot + Fixed(r.alpha_e, 3) + kDot +
         "[" + z + kDot + Fixed(r.S_II, 1) + "/" + Fixed(r.I_II, 0) + " + " + rest + kDot + Fixed(r.S_I, 1) + "/" +
         Fixed(r.I_I, 0) + "] = " + Fixed(r.curvature_cs, 6) + " 1/m");
  // The leff² factor is shared by the load and shrinkage deflections.
  const std::string span = Fixed(in.leff, 2) + "\u00B2" + kDot;
  c.Working("aload = \u03B1k" + kDot + "leff\u00B2" + kDot + "1/r = " + Fixed(in.alphaK, 3) + kDot + span +
                Fixed(r.curvature, 6) + " = " + Fixed(r.a_load, 1) + " mm;  acs = kcs" + kDot + "leff\u00B2" + kDot +
                "1/rcs = " + Fixed(r.k_cs, 3) + kDot + span + Fixed(r.curvature_cs, 6) + " = " + Fixed(r.a_cs, 1) +
                " mm",
            rule.clauses.deflection);
  // in.limit is the integer divisor of the span, so the limit reads, for example, leff/250.
  c.Verdict("a = aload + acs = " + Fixed(r.a, 1),
            "leff/" + std::to_string(in.limit) + " = " + Fixed(r.a_limit, 1), "mm", r.ok, rule.clauses.limits);
}

// Writes two fixed lines of assumptions, then one line of the notes that only some inputs bring.
void Assumptions(const DeflectionCheck& r, const DeflectionInput& in, const DeflectionRule& rule, WorkingColumn& c) {
  c.Line("Za\u0142o\u017Cenia: \u03B2 = " + Fixed(rule.beta, 1) + " (obci\u0105\u017Cenie d\u0142ugotrwa\u0142e); "
         "faza I z (\u03B1e \u2212 1)" + kDot + "As; ugi\u0119cie pod MEqp, rysy od Mmax;");
  c.Line("K i (7.16) zalecane (za\u0142\u0105cznik krajowy niesprawdzony); g\u00F3rna granica " +
         Fixed(rule.spanDepth.steelFactorCap, 1) + " w (7.17) \u2013 wyb\u00F3r programu;");
  // The assumptions that only some inputs bring, run on as one text.
  std::string notes;
  // Each note ends in a semicolon, and a space is put before every note but the first. Two notes
  // read "a; b;".
  const auto note = [&notes](const std::string& text) { notes += (notes.empty() ? "" : " ") + text + ";"; };
  // Continuous end and interior spans take αk without support moments, so the sheet says so.
  if (in.scheme == SpanScheme::EndSpan || in.scheme == SpanScheme::InteriorSpan)
    note("\u03B1k bez moment\u00F3w podporowych (prz\u0119s\u0142o ci\u0105g\u0142e: po stronie bezpiecznej)");
  // A divisor above 250 gives a smaller limit, and the note says the whole deflection is compared
  // with it.
  if (in.limit > 250)
    note("leff/" + std::to_string(in.limit) + ": ca\u0142e ugi\u0119cie, nie tylko przyrost po wykonaniu \u015Bcianek");
  // This note is written only when φ and εcs came from the climate record.
  if (r.climate) note("\u03C6 i \u03B5cs z warunk\u00F3w: 20 \u00B0C, t = \u221E (po stronie bezpiecznej)");
  // With no notes, the line is skipped entirely.
  if (!notes.empty()) c.Line(notes);
}

}  // namespace

// The working follows a fixed order: climate (when set), span/depth, section properties,
// deflection, outcome, then assumptions. ActiveCode->deflection is dereferenced, so the active
// code must have one.
void DrawDeflectionWorking(const DeflectionCheck& r, const CheckedSection& s, const DeflectionInput& in,
                           WorkingColumn& c) {
  const DeflectionRule& rule = *ActiveCode->deflection;
  Climate(r, rule.clauses, c);
  SpanDepth(r, s, in, rule, c);
  Sections(r, s, rule, c);
  Deflection(r, in, rule, c);
  c.Gap();
  c.Outcome("UGI\u0118CIE", r.ok, "spe\u0142nione", "niespe\u0142nione");
  c.Gap();
  Assumptions(r, in, rule, c);
}

// Draws the beam axis at y between left and right, its supports, the deflected line scaled to the
// limit, the deflection label and the span dimension.
void DrawDeflectedBeam(const DeflectionCheck& r, const DeflectionInput& in, double left, double right, double y,
                       bool screen, bool printer) {
  constexpr double kPen = 0.3, kThin = 0.1, kText = 0.3, kLargestSag = 1.2, kSupport = 0.5;
  constexpr int kSegments = 32;
  const bool cantilever = in.scheme == SpanScheme::Cantilever;
  DrawLine(kBlack, screen, left, y, right, y, kPen, printer);
  // A cantilever gets a wall at the left end, hatched on its outer side. Otherwise each end gets a
  // triangle support.
  if (cantilever) {
    DrawLine(kBlack, screen, left, y - kSupport * 1.6, left, y + kSupport * 1.6, kPen, printer);
    // The strokes start every 0.3 from −0.8 while below 0.8 (kSupport·1.6), which gives six
    // strokes: h = −0.8, −0.5, −0.2, 0.1, 0.4 and 0.7.
    for (double h = -kSupport * 1.6; h < kSupport * 1.6; h += 0.3)
      DrawLine(kBlack, screen, left, y + h + 0.3, left - 0.3, y + h, kThin, printer);
  } else {
    // Each triangle has its apex on the beam at the end, with width kSupport and height kSupport
    // below it.
    for (double x : {left, right}) {
      DrawLine(kBlack, screen, x, y, x - kSupport / 2, y + kSupport, kThin, printer);
      DrawLine(kBlack, screen, x, y, x + kSupport / 2, y + kSupport, kThin, printer);
      DrawLine(kBlack, screen, x - kSupport / 2, y + kSupport, x + kSupport / 2, y + kSupport, kThin, printer);
    }
  }
  // The deflected line to the scale of the limit: the limit itself is drawn kLargestSag / 1.5 below the beam.
  const double sag = kLargestSag * std::min(r.a / r.a_limit, 1.5) / 1.5;
  // Both shapes reach 1 where the deflection is greatest. The cantilever's t²(3 − t)/2 starts at 0
  // with zero slope at the wall and gives 1 at t = 1. The half sine gives 1 at mid-span.
  const auto shape = [cantilever](double t) {
    return cantilever ? t * t * (3 - t) / 2 : std::sin(kPi * t);
  };
  // A failed check draws the line and its label in red.
  const Colour colour = r.ok ? kDarkGrey : kRed;
  double px = left, py = y;
  // The line is drawn as 32 chords, each starting where the last one ended.
  for (int i = 1; i <= kSegments; ++i) {
    const double t = double(i) / kSegments;
    const double x = left + (right - left) * t, yy = y + sag * shape(t);
    DrawLine(colour, screen, px, py, x, yy, kThin, printer);
    px = x, py = yy;
  }
  // The label stands under the free end of a cantilever or under mid-span otherwise, 0.5 below the
  // lower of the sag and the support.
  const double atX = cantilever ? right : (left + right) / 2;
  const double below = y + std::max(sag, kSupport) + 0.5;
  DrawColouredLabel("a = " + Fixed(r.a, 1) + " mm", colour, cantilever ? atX - 2.0 : atX - 1.0, below, kText, screen,
                    printer);
  // The span dimension runs 1.2 above the beam axis.
  DrawDimensionH("leff = " + Fixed(in.leff, 2) + " m", kBlack, float(left), float(right), float(y - 1.2), 0.1f,
                 0.25f, screen, printer);
}

}  // namespace korvante::sheets
