// The internal forces beside the section: shaded compression zone, stress block, force and moment
// arrows with their values, the lever arm and the required areas.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/calculation.h"
#include "core/input_capture.h"
#include "core/section_shape.h"
#include "core/window_port.h"
#include "core/zmienne.h"
#include "drawing/Rysowanie.h"
#include "materials/design_code.h"
#include "sheets/SheetContents.h"
#include "sheets/section_frame.h"
#include "text/numtext.h"

namespace korvante {
namespace {

using sheets::BarsArea;
using sheets::SectionFrame;

std::string Value(double v) { return FormatFloat("######0.00", v); }

void ForceText(const std::string& text, Colour colour, double x, double y, bool screen,
               bool printer) {
  DrawText(text, colour, x, y, 0.5, 0.3, 0.15, 0, screen, printer);
}

void AreaText(const std::string& text, Colour colour, double x, double y, bool screen,
              bool printer) {
  DrawText(text, colour, x, y, 0.4, 0.3, 0.15, 0, screen, printer);
}

void ForceArrow(Colour colour, double xTip, double yTip, double length, bool screen, bool printer) {
  DrawForceArrow(colour, screen, xTip, yTip, length, 1.0, 0.1, printer);
}

// The capacity task's arrows show the resisting moment; the design task's the design moment.
bool CapacityTask() { return Window && ChosenTask() == Task::Capacity; }

const char* MomentName() { return CapacityTask() ? ActiveCode->sheet.resisting : ActiveCode->sheet.moment; }

// The capacity as the results below state it (the smaller resisting moment), or the design moment.
float MomentShown() {
  if (!CapacityTask()) return S.Msd;
  return S.MrdC < S.MrdY ? S.MrdC : S.MrdY;
}

// Rows 1 to 4 of both versions: compression zone, the rest of the section, outline, limit depth.
void DrawZones(const SectionFrame& f, bool screen, bool printer) {
  DrawRect(sheets::kGrey, sheets::kGrey, f.x0, f.Y(0), f.xR, f.Y(S.xeff), true, 0.01, screen,
           printer);
  DrawRect(sheets::kLightGrey, sheets::kLightGrey, f.x0, f.Y(S.xeff), f.xR, f.Y(S.h), true, 0.01,
           screen, printer);
  DrawRect(kBlack, sheets::kLightGrey, f.x0, f.y0, f.xR, f.Y(S.h), false, 0.01, screen, printer);
  DrawLine(sheets::kPaleRed, screen, f.x0, f.Y(S.xeff_lim), f.xR, f.Y(S.xeff_lim), 0.1, printer);
}

// Distance right of the axis at which the stress of strain eps is drawn: 0.8 cm at 0.002.
double StressOffset(float eps) { return 0.8 * 1000.0 * eps * (1.0 - 250.0 * eps); }

// One segment of the parabola from strain eps to next, with an arrow onto the axis at its end.
void ParabolaSegment(double xA, double yN, double yEnd, double epsEnd, float eps, float next,
                     bool screen, bool printer) {
  const double y1 = yN + (eps / epsEnd) * (yEnd - yN);
  const double y2 = yN + (next / epsEnd) * (yEnd - yN);
  const double x1 = xA + StressOffset(eps);
  const double x2 = xA + StressOffset(next);
  DrawLine(sheets::kDarkGrey, screen, x1, y1, x2, y2, 0.1, printer);
  DrawArrow(sheets::kDarkGrey, screen, xA, y2, -(x2 - xA), 0.4, 0.1, printer);
}

// The general method's stress block: a constant part and a parabola, or the parabola alone.
void DrawGeneralStressBlock(const SectionFrame& f, double xA, bool screen, bool printer) {
  const double yN = f.Y(S.xeff);
  if (double(S.ksi_eff) > ActiveCode->strain.parabolaOnlyBelowKsi) {
    const double yE = f.Y(double(S.xeff) - S.y_eps2);
    DrawArrowRow(sheets::kDarkGrey, screen, xA, std::min(f.Y(0), yE), std::max(f.Y(0), yE), -0.8, 0.5, 0.1,
                 printer);
    for (float eps = 0; double(eps) <= 0.002; eps += 0.0005f) {
      ParabolaSegment(xA, yN, yE, 0.002, eps, eps + 0.0005f, screen, printer);
    }
    return;
  }
  // A vanishing strain still draws one segment.
  const float epsC = double(S.eps_c) < 0.00001 ? 0.00001f : S.eps_c;
  // An infinite strain would never end the stepping below.
  if (!std::isfinite(epsC)) return;
  const float step = float(double(epsC) / 3 + 0.00001);
  for (float eps = 0; eps <= epsC; eps += step) {
    ParabolaSegment(xA, yN, f.Y(0), epsC, eps, eps + step, screen, printer);
  }
}

// Where the two versions place the bar forces, the moment and the areas, and what they show.
struct BarForcesLayout {
  double xA;               // axis of the diagram
  double barTextX;         // force texts of the bars
  double leftTextX;        // resisting-moment and moment texts
  double momentX;          // centre of the moment arrow
  double areaX;            // required-area texts
  double compressionKNcm;  // length source of the compression-bar arrow
  float momentShown;       // value under the moment arrow [kNcm]
  const char* momentName;  // its symbol: the design or the resisting moment
  double cmPerKNcm;        // length of the force arrows
};

// Sheet cm per kNcm of the force arrows: 1 cm per 10 000 kNcm, less where the longest arrow would
// reach past `room` right of the axis or the moment arrow past the room around it.
double ForceScale(double room, double compressionKNcm) {
  constexpr double kCmPerKNcm = 0.0001, kMomentCmPerKNcm = 0.0000625, kMomentRoomAround = 1.2,
                   kMomentRoomLeft = 5.0;
  const double compression = S.SingleReinforced ? 0.0 : compressionKNcm;
  const double longest = std::max({double(S.MrdY), double(S.Mc), compression}) * kCmPerKNcm;
  const double moment = double(S.Msd) * kMomentCmPerKNcm;
  const double vertical = 0.5 * double(S.h) * double(S.Skala) + kMomentRoomAround;
  double k = 1;
  if (longest > room) k = room / longest;
  if (moment * k > vertical) k = vertical / moment;
  if (moment * k > kMomentRoomLeft) k = kMomentRoomLeft / moment;
  return kCmPerKNcm * k;
}

// Bar forces, resisting moment MrdY and the moment arrow with its text.
void DrawBarForces(const SectionFrame& f, const BarForcesLayout& l, bool screen, bool printer) {
  const SheetTexts& t = ActiveCode->sheet;
  const double d = S.d, h = S.h, msd = S.Msd;
  ForceArrow(kRed, l.xA + double(S.MrdY) * l.cmPerKNcm, f.Y(d), double(S.MrdY) * l.cmPerKNcm, screen,
             printer);
  if (!S.SingleReinforced) {
    ForceArrow(kGreen, l.xA, f.Y(S.a2), -l.compressionKNcm * l.cmPerKNcm, screen, printer);
    ForceText("fyd*As2=" + Value(BarsArea(S.n2, S.fi2) * S.fyd) + "kN", kGreen, l.barTextX,
              f.Y(S.a2) + 0.7, screen, printer);
  }
  ForceText("fyd*As1=" + Value(BarsArea(S.n1, S.fi1) * S.fyd) + "kN", kRed, l.barTextX,
            f.Y(d) + 0.7, screen, printer);
  ForceText(t.resistingS + ("=" + Value(double(S.MrdY) * 0.01)) + "kNm", kRed, l.leftTextX, f.Y(h) + 0.7, screen,
            printer);
  // A hogging moment turns the other way.
  const double k = l.cmPerKNcm / 0.0001;  // the moment arrow shrinks with the forces
  DrawMomentArrow(kBlue, screen, l.momentX, f.Y(0.5 * h), 0.00004 * k * msd,
                  (S.Hogging ? 0.00005 : -0.00005) * k * msd, 0.1, printer);
  ForceText(l.momentName + (" =" + Value(double(l.momentShown) * 0.01)) + "kNm", kBlue, l.leftTextX,
            f.Y(0.5 * h) + 1.0 + 0.00005 * k * msd, screen, printer);
}

// The required areas As1 and, for a doubly reinforced section, As2.
void DrawRequiredAreas(const SectionFrame& f, double x, bool screen, bool printer) {
  AreaText("As1_w= " + Value(S.As1) + "cm2", kRed, x, f.Y(S.h) + 0.7, screen, printer);
  if (!S.SingleReinforced) {
    AreaText("As2_w= " + Value(S.As2) + "cm2", kGreen, x, f.y0 - 0.1, screen, printer);
  }
}

}  // namespace

void DrawForcesSimplified(bool screen, bool printer) {
  const SectionFrame f;
  const double xR = f.xR, xA = xR + 6.0;
  const double h = S.h, xeff = S.xeff, d = S.d;
  DrawZones(f, screen, printer);
  DrawLine(kBlack, screen, xA, f.y0, xA, f.Y(h), 0.1, printer);
  DrawArrowRow(sheets::kGrey, screen, xA, std::min(f.Y(0), f.Y(xeff)), std::max(f.Y(0), f.Y(xeff)), -0.8, 0.5,
               0.1, printer);
  const double cmPerKNcm = ForceScale(4.2, S.dM);
  ForceArrow(kBlack, xA, f.Y(0.5 * xeff), -double(S.Mc) * cmPerKNcm, screen, printer);
  ForceText(ActiveCode->sheet.resistingC + (" =" + Value(double(S.MrdC) * 0.01)) + "kNm", kBlack, xR + 3.5, f.y0 - 0.1, screen,
            printer);
  ForceText("fcd*b*x=" + Value(ShapeOf(S).BlockForce(S.fcd, xeff)) + "kN", kBlack, xR + 6.8,
            f.Y(0.5 * xeff) + 0.7, screen, printer);
  DrawBarForces(f, {xA, xR + 6.8, xR + 3.5, xR + 5.5, xR + 7.0, S.dM, MomentShown(), MomentName(), cmPerKNcm},
                screen, printer);
  DrawDimensionV("d-0.5x=" + FormatFloat("####0.##", d - 0.5 * xeff) + "cm", kBlack,
                 float(xR + 6.7), float(f.Y(0.5 * xeff)), float(f.Y(h - S.a1)), 0.1f, 0.25f, screen,
                 printer);
  DrawRequiredAreas(f, xR + 7.0, screen, printer);
}

void DrawForcesGeneral(bool screen, bool printer) {
  const SectionFrame f;
  const double xR = f.xR, xA = xR + 5.0;
  const double h = S.h, d = S.d, zd = double(S.zx) * S.d;
  DrawZones(f, screen, printer);
  DrawLine(kBlack, screen, xA, f.y0, xA, f.Y(h), 0.1, printer);
  DrawGeneralStressBlock(f, xA, screen, printer);
  const double cmPerKNcm = ForceScale(5.2, S.MrdC);
  ForceArrow(kBlack, xA, f.Y(d - zd), -double(S.Mc) * cmPerKNcm, screen, printer);
  ForceText(ActiveCode->sheet.resistingC + (" =" + Value(double(S.MrdC) * 0.01)) + "kNm", kBlack, xR + 2.5, f.y0 - 0.1, screen,
            printer);
  DrawTextGreek("w(x)", kBlack, xR + 5.8, f.Y(d - zd) + 0.6, 0.5, 0.3, 0.15, 0, screen, printer);
  ForceText("*b*fcd =" + Value(ShapeOf(S).LawForce(S.wx, d, S.fcd)) + "kN", kBlack, xR + 6.5,
            f.Y(d - zd) + 0.6, screen, printer);
  DrawBarForces(f, {xA, xR + 5.8, xR + 2.5, xR + 4.5, xR + 6.0, S.MrdC, MomentShown(), MomentName(), cmPerKNcm},
                screen, printer);
  DrawDimensionV("zc=" + FormatFloat("####0.##", zd) + "cm", kBlack, float(xR + 5.7),
                 float(f.Y(h - S.a1 - zd)), float(f.Y(h - S.a1)), 0.1f, 0.25f, screen, printer);
  DrawRequiredAreas(f, xR + 6.0, screen, printer);
}

}  // namespace korvante
