// The results block under the section: bars adopted or capacity, and the general-method
// coefficients.
#include <string>

#include "core/calculation.h"
#include "core/reinforcement_checks.h"
#include "core/section_shape.h"
#include "core/section_state.h"
#include "drawing/drawing_engine.h"
#include "materials/design_code.h"
#include "sheets/SheetContents.h"
#include "sheets/section_frame.h"
#include "text/numtext.h"

namespace korvante {
namespace {

using sheets::BarsArea;

void Label(const std::string& text, double x, double y, bool screen, bool printer) {
  DrawLabel(text, kBlack, x, y, 0.5, screen, printer);
}

// Count and diameter in mm, e.g. "4F16"; the Greek font turns the "F" into the diameter sign.
void BarText(int32_t n, float fi, double x, double y, bool screen, bool printer) {
  DrawTextGreek(std::to_string(n) + "F" + FormatFloat("#######.", double(fi) * 10), kBlack, x, y,
                0.5, 0.45, 0.5, 0, screen, printer);
}

std::string RangeText() {
  if (!ActiveCode->sheet.namesKsiRange) return "";
  const double ksi = S.ksi_eff;
  if (ksi < ActiveCode->strain.parabolaOnlyBelowKsi) return " ( zakres 1a )";
  if (ksi < ActiveCode->strain.steelPivotBelowKsi) return " ( zakres 1b )";
  if (S.ksi_eff < S.ksi_eff_lim) return " ( zakres 2 )";
  return " ( zakres 3 )";
}

// The note and the compression bars of a doubly reinforced section.
void CompressionBarLines(double ox, double yB, bool screen, bool printer) {
  if (S.SingleReinforced) return;
  Label("PRZEKRÓJ PODWÓJNIE ZBROJONY", ox + 2.0, yB + 2.5, screen, printer);
  Label(S.Hogging ? "Zbrojenie dołem, przyjęto: " : "Zbrojenie górą, przyjęto: ", ox + 2.0, yB + 5.1, screen, printer);
  BarText(S.n2, S.fi2, ox + 8.1, yB + 5.1, screen, printer);
  Label("Pole powierzchni As2=" + FormatFloat("#######.##", BarsArea(S.n2, S.fi2)) + "cm2",
        ox + 2.0, yB + 5.9, screen, printer);
}

// Whether a T's compression zone stays in its flange, under the section's dimensions, a row above a
// doubly reinforced section's note.
constexpr double kTeeLineY = 1.8;
void TeeLine(double x, double yB, bool screen, bool printer) {
  if (!(S.hf > 0)) return;
  const char* note = ActiveCode->sheet.flangeWidthNote;
  Label(std::string(S.xeff <= S.hf ? "przekr\u00F3j pozornie teowy" : "przekr\u00F3j rzeczywi\u015Bcie teowy") +
            (note ? std::string("; ") + note : ""),
        x, yB + kTeeLineY, screen, printer);
}

// The general method's rows: relative depth with its range, and w(x), z(x), m(x) (second sheet
// only). The title stands at yTitle, the values at yValues.
void CoefficientRows(double ox, double yTitle, double yValues, bool screen, bool printer) {
  if (S.SimplifiedPass) return;
  DrawText("Współczynniki ", kBlack, ox + 2.0, yTitle, 0.5, 0.4, 0.2, 0, screen, printer);
  const auto greek = [&](const std::string& name, float value, double x) {
    DrawTextGreek(name + FormatFloat("#0.000", value), kBlack, x, yValues, 0.5, 0.4, 0.2, 0, screen,
                  printer);
  };
  greek("x=", S.ksi_eff, ox + 2.0);
  DrawText(RangeText(), kBlack, ox + 4.0, yValues, 0.5, 0.4, 0.2, 0, screen, printer);
  if (ShapeOf(S).IsTee()) {
    // A T's coefficients would be the web's: its zone's force and lever arm instead.
    DrawText("C=" + FormatFloat("######0.00", ShapeOf(S).LawForce(S.wx, S.d, S.fcd)) + "kN", kBlack, ox + 8.0,
             yValues, 0.5, 0.4, 0.2, 0, screen, printer);
    DrawText("z=" + FormatFloat("####0.00", double(S.zx) * S.d) + "cm", kBlack, ox + 12.0, yValues, 0.5, 0.4, 0.2, 0,
             screen, printer);
    return;
  }
  greek("w(x)=", S.wx, ox + 8.0);
  greek("z(x)=", S.zx, ox + 11.0);
  greek("m(x)=", S.mx, ox + 14.0);
}

// The code's minimum and maximum reinforcement against the bars provided, in a column right of
// the results (below them the block would leave the sheet); a failed check is red.
void ReinforcementCheckLines(double ox, double yB, bool screen, bool printer) {
  const std::optional<ReinforcementChecks> checks = CheckReinforcementLimits(S, *ActiveCode);
  if (!checks) return;
  const double x = ox + 10.3;
  const auto area = [](float cm2) { return FormatFloat("######0.00", cm2) + " cm2"; };
  const auto line = [&](const std::string& text, Colour colour, double dy) {
    DrawColouredLabel(text, colour, x, yB + dy, 0.45, screen, printer);
  };
  const auto verdict = [](bool ok) { return ok ? " \u2013 spe\u0142niony" : " \u2013 niespe\u0142niony"; };
  Label("Sprawdzenie zbrojenia", x, yB + 2.5, screen, printer);
  line("As1,prov = " + area(checks->As1_prov), kBlack, 3.3);
  line("As2,prov = " + area(checks->As2_prov), kBlack, 4.0);
  line("As,min = " + area(checks->As_min) + verdict(checks->min_ok), checks->min_ok ? kBlack : kRed, 4.7);
  line("As,max = " + area(checks->As_max) + verdict(checks->max_ok), checks->max_ok ? kBlack : kRed, 5.4);
  if (!checks->bar_spacing) return;
  // A slab's tension bars: centres of the outer row against the largest spacing.
  const auto cm = [](float v) { return FormatFloat("######0.00", v); };
  const bool ok = checks->spacing_ok;
  line("s1 = " + cm(*checks->bar_spacing) + (ok ? " \u2264 " : " > ") + cm(*checks->bar_spacing_max) + " cm" +
           verdict(ok),
       ok ? kBlack : kRed, 6.1);
}

// Each sheet's verdict: the design moment against its method's capacity of the bars as laid out,
// with the utilisation; red where the section falls short. The general sheet, whose coefficients
// stand above it, gives both on one line to stay clear of the title block.
void VerdictLines(double x, double y, bool oneLine, bool screen, bool printer) {
  const SheetTexts& t = ActiveCode->sheet;
  const double mrd = S.SimplifiedPass ? DesignCapacity(S, *ActiveCode) : GeneralDesignCapacity(S, *ActiveCode);
  const bool fallsShort = mrd < double(S.Msd) - kShortfallToleranceKNcm;
  const Colour colour = fallsShort ? kRed : kBlack;
  const auto kNm = [](double kNcm) { return FormatFloat("######0.00", kNcm * 0.01); };
  const std::string verdict = std::string(t.moment) + " = " + kNm(S.Msd) + (fallsShort ? " > " : " \u2264 ") +
                              t.resisting + " = " + kNm(mrd) + " kNm \u2013 " +
                              (fallsShort ? "niespe\u0142niony" : "spe\u0142niony");
  const std::string utilisation =
      mrd > 0 ? t.moment + std::string("/") + t.resisting + " = " +
                    FormatFloat("######0.0", double(S.Msd) / mrd * 100) + " %"
              : std::string();
  if (oneLine) {
    DrawColouredLabel(utilisation.empty() ? verdict : verdict + ", " + utilisation, colour, x, y,
                      0.45, screen, printer);
    return;
  }
  DrawColouredLabel(verdict, colour, x, y, 0.5, screen, printer);
  if (utilisation.empty()) return;
  DrawColouredLabel("Wykorzystanie " + utilisation, colour, x, y + 0.8, 0.5, screen, printer);
}

// The block's rows stand below this line: the drawn section's foot, lower where the scale's note or
// the lever arm's text under the forces would reach the first row (a T's line, or the checks' title).
double BaseLine(float originY, const std::string& scaleNote) {
  const double foot = double(originY) + double(Placement.Y0) + double(S.h) * Placement.Skala;
  const double firstRowTop = foot + (S.hf > 0 ? kTeeLineY : 2.5) - 0.5 * kLabelCellPerSize;
  return foot + sheets::ResultsDrop(scaleNote, firstRowTop);
}

}  // namespace

void DrawDesignResults(bool screen, bool printer, float originX, float originY, const std::string& scaleNote) {
  const double ox = originX;
  const double x = ox + 2.0;
  const double yB = BaseLine(originY, scaleNote);
  const double a1 = BarsArea(S.n1, S.fi1);
  const double hb = ShapeOf(S).GrossArea();
  // The tension bars lie at the face the moment stretches.
  Label(S.Hogging ? "Zbrojenie górą, przyjęto: " : "Zbrojenie dołem, przyjęto: ", x, yB + 3.5, screen, printer);
  BarText(S.n1, S.fi1, ox + 8.1, yB + 3.5, screen, printer);
  Label("Pole powierzchni As1=" + FormatFloat("#######.##", a1) + "cm2", x, yB + 4.2, screen,
        printer);
  CompressionBarLines(ox, yB, screen, printer);
  TeeLine(x, yB, screen, printer);
  Label("Objętość 1mb elementu " + FormatFloat("######0.0#", hb * 0.0001) + "m3", x, yB + 6.7,
        screen, printer);
  Label("Stopień zbrojenia " + FormatFloat("######0.0#", a1 / hb * 100) + "%", x, yB + 7.6, screen,
        printer);
  // The general sheet's verdict follows its coefficients, the rows closer than the first sheet's.
  CoefficientRows(ox, yB + 8.4, yB + 9.1, screen, printer);
  VerdictLines(x, S.SimplifiedPass ? yB + 8.6 : yB + 9.8, !S.SimplifiedPass, screen, printer);
  ReinforcementCheckLines(ox, yB, screen, printer);
}

void DrawCapacityResults(bool screen, bool printer, float originX, float originY, const std::string& scaleNote) {
  const double ox = originX;
  const double x = ox + 2.0;
  const double yB = BaseLine(originY, scaleNote);
  const float shown = S.MrdC < S.MrdY ? S.MrdC : S.MrdY;
  Label("Nośność przekroju wynosi: ", x, yB + 3.5, screen, printer);
  Label(ActiveCode->sheet.capacityMoment + (" =" + FormatFloat("#######.##", double(shown) * 0.01) + "kNm"), x,
        yB + 4.2, screen, printer);
  CompressionBarLines(ox, yB, screen, printer);
  TeeLine(x, yB, screen, printer);
  CoefficientRows(ox, yB + 6.9, yB + 7.9, screen, printer);
  ReinforcementCheckLines(ox, yB, screen, printer);
}

void DrawShortfallWarning(bool screen, bool printer, float originX, float originY) {
  DrawColouredLabel("Zbyt ma\u0142e no\u015Bno\u015Bci", kRed, double(originX) + 1.0, double(originY) - 0.2, 0.6, screen,
            printer);
}

}  // namespace korvante
