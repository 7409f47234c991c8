/*
 * Runs the two passes of one section calculation and the resisting-moment checks built on their
 * results. The simplified pass either designs the bars or checks the given ones, then throws if
 * any value left for the sheets is not a number or if compression bars in use do not reach fyd.
 * The general pass starts from a copy of the simplified record, replaces the depth limit, reruns
 * design or capacity, checks the same way, and only then fills in the strains. DesignCapacity and
 * GeneralDesignCapacity recompute MRd from the bar counts as laid out, and Shortfall compares the
 * simplified figure with Msd.
 */
#include "core/calculation.h"

#include <string>

#include "core/general_method.h"
#include "core/numeric.h"
#include "core/require_numbers.h"
#include "core/section_shape.h"
#include "core/simplified_method.h"
#include "core/section_state.h"
#include "materials/coefficient_laws.h"
#include "materials/design_code.h"
#include "text/errors.h"
#include "text/numtext.h"

namespace korvante {

namespace {

// dM is required only for a doubly reinforced section; a singly reinforced result is not rejected
// over it.
void RequireSimplifiedNumbers(const SectionResult& s) {
  RequireNumbers({{"h", s.h},       {"b", s.b},         {"cnom", s.cnom}, {"fiS", s.fiS},
                  {"fi1", s.fi1},   {"fi2", s.fi2},     {"fcd", s.fcd},   {"fyd", s.fyd},
                  {"Msd", s.Msd},   {"d", s.d},         {"a1", s.a1},     {"a2", s.a2},
                  {"xeff", s.xeff}, {"xeff_lim", s.xeff_lim}, {"Mc", s.Mc}, {"MrdC", s.MrdC},
                  {"MrdY", s.MrdY}, {"As1", s.As1},     {"As2", s.As2},   {"gap1", s.gap1},
                  {"gap2", s.gap2}});
  if (!s.SingleReinforced) RequireNumbers({{"dM", s.dM}});
}

// Both lists run after the method has written the record, so a throw still leaves the caller's
// record holding every value reached.
void RequireGeneralNumbers(const SectionResult& s) {
  RequireNumbers({{"xeff", s.xeff}, {"ksi_eff", s.ksi_eff}, {"w(x)", s.wx}, {"z(x)", s.zx},
                  {"m(x)", s.mx},   {"Mc", s.Mc},           {"MrdC", s.MrdC}, {"MrdY", s.MrdY},
                  {"As1", s.As1},   {"As2", s.As2}});
  if (!s.SingleReinforced) RequireNumbers({{"dM", s.dM}, {"As1c", s.As1c}});
}

// Compression bars are taken at fyd; too near the neutral axis they do not reach it.
void RequireCompressionBarsYield(const SectionResult& s, const CompressionYieldRule& rule) {
  // A singly reinforced section passes at once; otherwise the code's rule decides from xeff, a2
  // and fyd.
  if (s.SingleReinforced || rule.reached(s.xeff, s.a2, s.fyd)) return;
  throw LayoutError(std::string("Zbrojenie \u015Bciskane nie osi\u0105ga granicy plastyczno\u015Bci (") + rule.failure +
                    "): zwi\u0119ksz wysoko\u015B\u0107 przekroju lub klas\u0119 betonu");
}

}  // namespace

void CalculateSimplifiedInto(const SectionInputs& in, SectionResult& s) {
  const DesignCode& code = *in.code;
  if (in.task == Task::Design)
    DesignReinforcement(in, code, s);
  else
    CheckCapacity(in, s);
  // The checks come after the method, so the numbers-check error takes precedence over the yield
  // error.
  RequireSimplifiedNumbers(s);
  RequireCompressionBarsYield(s, code.simplifiedYield);
  // The relative depth of the first sheet's final state, for the scripts that read it.
  s.ksi_eff = s.d > 0 ? float(double(s.xeff) / s.d) : 0.0f;
}

SectionResult CalculateSimplified(const SectionInputs& in) {
  SectionResult s;
  CalculateSimplifiedInto(in, s);
  return s;
}

// Example: with Msd = 25000 kNcm, a capacity of 24999.6 is no shortfall, but 24999.4 is. The
// capacity task never reports one.
bool Shortfall(Task task, const SectionResult& s, const DesignCode& code) {
  return task == Task::Design && DesignCapacity(s, code) < double(s.Msd) - kShortfallToleranceKNcm;
}

double DesignCapacity(const SectionResult& s, const DesignCode& code) {
  const SectionShape shape = ShapeOf(s);
  // The areas come from counts and diameters, not from the stored As1 and As2, so the bars
  // actually laid out are what is checked.
  const double As1 = BarArea(s.fi1) * s.n1;
  double As2 = s.SingleReinforced ? 0 : BarArea(s.fi2) * s.n2;
  double xeff = shape.BlockDepthOfForce((As1 - As2) * s.fyd, s.fcd);
  // Compression bars short of fyd are left out rather than taken at a stress they do not reach.
  if (As2 > 0 && !code.simplifiedYield.reached(xeff, s.a2, s.fyd)) {
    // Without the compression bars the zone carries the whole As1 fyd, so xeff is recomputed from
    // As1 alone and is deeper.
    As2 = 0;
    xeff = shape.BlockDepthOfForce(As1 * s.fyd, s.fcd);
  }
  // A zone deeper than the limit is held at it, so MRd never exceeds the moment at xeff_lim.
  if (xeff > s.xeff_lim) xeff = s.xeff_lim;
  return shape.BlockMoment(s.fcd, xeff, s.d) + As2 * s.fyd * (double(s.d) - s.a2);
}

double GeneralDesignCapacity(const SectionResult& s, const DesignCode& code) {
  const double As1 = BarArea(s.fi1) * s.n1;
  double As2 = s.SingleReinforced ? 0 : BarArea(s.fi2) * s.n2;
  double ksi = KsiOfZoneForce(s, code, (As1 - As2) * s.fyd);
  // This is the same drop rule as the simplified check, but yield is judged in the code's strain
  // plane at xi.
  if (As2 > 0 && !ReachesYieldInPlane(code.strain, ksi, s.d, s.a2, s.fyd)) {
    As2 = 0;
    ksi = KsiOfZoneForce(s, code, As1 * s.fyd);
  }
  return ZoneMomentAt(s, code, ksi) + As2 * s.fyd * (double(s.d) - s.a2);
}

SectionResult CalculateGeneral(const SectionInputs& in, const SectionResult& simplified) {
  // The copy keeps the simplified bars and inputs; the general method overwrites only what it
  // recomputes.
  SectionResult s = simplified;
  CalculateGeneralInto(in, s);
  return s;
}

void CalculateGeneralInto(const SectionInputs& in, SectionResult& s) {
  const DesignCode& code = *in.code;
  s.SimplifiedPass = false;
  s.ksi_eff_lim = in.generalKsiLimit;
  // The general method's own limit replaces the simplified one; for example, a limit of 0.5 with d
  // = 45 gives xeff_lim = 22.5.
  s.xeff_lim = float(double(s.ksi_eff_lim) * s.d);
  if (in.task == Task::Design)
    GeneralDesign(s, code);
  else
    GeneralCapacity(s, code);
  RequireGeneralNumbers(s);
  RequireCompressionBarsYield(s, code.generalYield);
  // Strains are set only after both checks pass, so after a throw the record keeps the strain
  // fields it had before.
  const SectionStrains e = StrainsInPlane(code.strain, s.ksi_eff, s.xeff, s.d);
  s.eps_c = e.eps_c;
  s.eps_s1 = e.eps_s1;
  s.y_eps2 = e.y_eps2;
}

}  // namespace korvante
