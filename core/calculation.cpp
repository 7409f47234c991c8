#include "core/calculation.h"

#include <string>

#include "core/general_method.h"
#include "core/input_capture.h"
#include "core/numeric.h"
#include "core/require_numbers.h"
#include "core/section_shape.h"
#include "core/simplified_method.h"
#include "core/window_port.h"
#include "core/zmienne.h"
#include "materials/design_code.h"
#include "text/errors.h"
#include "text/numtext.h"

namespace korvante {

namespace {

void RequireSimplifiedNumbers() {
  RequireNumbers({{"h", S.h},       {"b", S.b},         {"cnom", S.cnom}, {"fiS", S.fiS},
                  {"fi1", S.fi1},   {"fi2", S.fi2},     {"fcd", S.fcd},   {"fyd", S.fyd},
                  {"Msd", S.Msd},   {"d", S.d},         {"a1", S.a1},     {"a2", S.a2},
                  {"xeff", S.xeff}, {"xeff_lim", S.xeff_lim}, {"Mc", S.Mc}, {"MrdC", S.MrdC},
                  {"MrdY", S.MrdY}, {"As1", S.As1},     {"As2", S.As2},   {"gap1", S.gap1},
                  {"gap2", S.gap2}});
  if (!S.SingleReinforced) RequireNumbers({{"dM", S.dM}});
}

void RequireGeneralNumbers() {
  RequireNumbers({{"xeff", S.xeff}, {"ksi_eff", S.ksi_eff}, {"w(x)", S.wx}, {"z(x)", S.zx},
                  {"m(x)", S.mx},   {"Mc", S.Mc},           {"MrdC", S.MrdC}, {"MrdY", S.MrdY},
                  {"As1", S.As1},   {"As2", S.As2}});
  if (!S.SingleReinforced) RequireNumbers({{"dM", S.dM}, {"As1c", S.As1c}});
}

// Compression bars are taken at fyd; too near the neutral axis they do not reach it.
void RequireCompressionBarsYield(const CompressionYieldRule& rule) {
  if (S.SingleReinforced || rule.reached(S.xeff, S.a2, S.fyd)) return;
  throw LayoutError(std::string("Zbrojenie \u015Bciskane nie osi\u0105ga granicy plastyczno\u015Bci (") + rule.failure +
                    "): zwi\u0119ksz wysoko\u015B\u0107 przekroju lub klas\u0119 betonu");
}

}  // namespace

Task ChosenTask() { return Window->Checked(Control::RB_ObliczZbrojenie) ? Task::Design : Task::Capacity; }

void SetFirstSheetOrigin() {
  S.X0 = 5.0f;
  S.Y0 = 7.5f;
  const std::string text = Window->Text(Control::ComboSkala);
  const double scale = StrToFloat(text, "Skala 1/");
  if (scale == 0) throw ConversionError("Skala 1/: \u201E" + text + "\u201D \u2013 dzielenie przez zero");
  S.Skala = float(1.0 / scale);
  RequireNumbers({{"Skala", S.Skala}});
}

void CalculateSimplified(Task task) {
  if (task == Task::Design) {
    DesignReinforcement();
  } else {
    const double area = StrToFloat(Window->Text(Control::L_PolePowierzchni), "Pole powierzchni [cm2]");
    const int count = ReadBarCount();
    CheckCapacity(count, float(area));
    // Given bars have a capacity, not a moment to follow: they are drawn at the bottom.
    S.Hogging = false;
  }
  RequireSimplifiedNumbers();
  RequireCompressionBarsYield(ActiveCode->simplifiedYield);
  // The relative depth of the first sheet's final state, for the scripts that read it.
  S.ksi_eff = S.d > 0 ? float(double(S.xeff) / S.d) : 0.0f;
}

bool Shortfall(Task task) {
  return task == Task::Design && DesignCapacity(S) < double(S.Msd) - kShortfallToleranceKNcm;
}

double DesignCapacity(const TSectionState& s) {
  const SectionShape shape = ShapeOf(s);
  const double As1 = BarArea(s.fi1) * s.n1;
  double As2 = s.SingleReinforced ? 0 : BarArea(s.fi2) * s.n2;
  double xeff = shape.BlockDepthOfForce((As1 - As2) * s.fyd, s.fcd);
  // Compression bars short of fyd are left out rather than taken at a stress they do not reach.
  if (As2 > 0 && !ActiveCode->simplifiedYield.reached(xeff, s.a2, s.fyd)) {
    As2 = 0;
    xeff = shape.BlockDepthOfForce(As1 * s.fyd, s.fcd);
  }
  if (xeff > s.xeff_lim) xeff = s.xeff_lim;
  return shape.BlockMoment(s.fcd, xeff, s.d) + As2 * s.fyd * (double(s.d) - s.a2);
}

double GeneralDesignCapacity(const TSectionState& s) {
  const SectionShape shape = ShapeOf(s);
  const double As1 = BarArea(s.fi1) * s.n1;
  double As2 = s.SingleReinforced ? 0 : BarArea(s.fi2) * s.n2;
  double ksi = KsiOfOmegaBisection(shape.RelativeForce((As1 - As2) * s.fyd, s.d, s.fcd), s.ksi_eff_lim);
  if (As2 > 0 && !ReachesYieldInPlane(ActiveCode->strain, ksi, s.d, s.a2, s.fyd)) {
    As2 = 0;
    ksi = KsiOfOmegaBisection(shape.RelativeForce(As1 * s.fyd, s.d, s.fcd), s.ksi_eff_lim);
  }
  return shape.LawMoment(MuOfKsi(float(ksi)), s.d, s.fcd) + As2 * s.fyd * (double(s.d) - s.a2);
}

void SetSecondSheetOrigin() {
  S.X0 = float(Sheets[1].x + 4.0);
  S.Y0 = float(Sheets[1].y + 6.0 + 1.5);
}

void PrepareGeneralPass() {
  S.SimplifiedPass = false;
  S.ksi_eff_lim = ActiveCode->generalKsiLimit(Window->Text(Control::ComboStal), S.fyd);
  S.xeff_lim = float(double(S.ksi_eff_lim) * S.d);
}

void CalculateGeneral(Task task) {
  if (task == Task::Design)
    GeneralDesign();
  else
    GeneralCapacity();
  RequireGeneralNumbers();
  RequireCompressionBarsYield(ActiveCode->generalYield);
  const SectionStrains e = StrainsInPlane(ActiveCode->strain, S.ksi_eff, S.xeff, S.d);
  S.eps_c = e.eps_c;
  S.eps_s1 = e.eps_s1;
  S.y_eps2 = e.y_eps2;
}

}  // namespace korvante
