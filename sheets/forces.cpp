// The internal forces beside the section: shaded compression zone, stress block, force and moment
// arrows with their values, the lever arm and the required areas.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/calculation.h"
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
using sheets::SectionFrame;

// Right of the section, where the texts may start clear of its outermost dimension and its ticks.
constexpr double kClearOfSectionDims = 2.25;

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
bool CapacityTask() { return S.Capacity; }

const char* MomentName() { return CapacityTask() ? ActiveCode->sheet.resisting : ActiveCode->sheet.moment; }

// The capacity as the results below state it (the smaller resisting moment), or the design moment.
float MomentShown() {
  if (!CapacityTask()) return S.Msd;
  return S.MrdC < S.MrdY ? S.MrdC : S.MrdY;
}

// A T's zone has no one width: its force is named C.
bool IsTee() { return ShapeOf(S).IsTee(); }

// A T's concrete from one depth to another in one colour: the flange's width above hf, the web's below.
void FillTee(const SectionFrame& f, Colour colour, double from, double to, bool screen, bool printer) {
  const double hf = S.hf;
  if (from < hf) DrawRect(colour, colour, f.x0, f.Y(from), f.xR, f.Y(std::min(to, hf)), true, 0.01, screen, printer);
  if (to > hf) DrawRect(colour, colour, f.webL, f.Y(std::max(from, hf)), f.webR, f.Y(to), true, 0.01, screen, printer);
}

// Rows 1 to 4 of both versions: compression zone, the rest of the section, outline, limit depth.
void DrawZones(const SectionFrame& f, bool screen, bool printer) {
  if (IsTee()) {
    FillTee(f, sheets::kGrey, 0, S.xeff, screen, printer);
    FillTee(f, sheets::kLightGrey, S.xeff, S.h, screen, printer);
  } else {
    DrawRect(sheets::kGrey, sheets::kGrey, f.x0, f.Y(0), f.xR, f.Y(S.xeff), true, 0.01, screen,
             printer);
    DrawRect(sheets::kLightGrey, sheets::kLightGrey, f.x0, f.Y(S.xeff), f.xR, f.Y(S.h), true, 0.01,
             screen, printer);
  }
  DrawSectionOutline(std::nullopt, screen, printer);
  DrawLine(sheets::kPaleRed, screen, f.LeftAt(S.xeff_lim), f.Y(S.xeff_lim), f.RightAt(S.xeff_lim), f.Y(S.xeff_lim),
           0.1, printer);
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
  const double vertical = 0.5 * double(S.h) * double(Placement.Skala) + kMomentRoomAround;
  double k = 1;
  if (longest > room) k = room / longest;
  if (moment * k > vertical) k = vertical / moment;
  if (moment * k > kMomentRoomLeft) k = kMomentRoomLeft / moment;
  return kCmPerKNcm * k;
}

// Where the moment's text stands under its arrow.
double MomentTextY(const SectionFrame& f, double cmPerKNcm) {
  return f.Y(0.5 * double(S.h)) + 1.0 + 0.00005 * (cmPerKNcm / 0.0001) * double(S.Msd);
}

constexpr double kTextRow = 0.6;

// Where the texts at the section's foot stand: 0.7 cm under it, lower in a shallow drawing so that
// they keep a row below the bar force's text and the moment's; a hogging section's stand at its top
// face, a row below the bar force's text.
double FootTextY(const SectionFrame& f, double cmPerKNcm) {
  const double foot = f.Y(S.h) + 0.7;
  if (S.Hogging) return std::max(foot, f.Y(S.d) + 0.7 + kTextRow);
  return std::max({foot, f.Y(S.d) + 0.7 + kTextRow, MomentTextY(f, cmPerKNcm) + kTextRow});
}

// The bars' resisting moment stands with the texts at the foot; a hogging section's, left of the
// moment's arrow, a row below the moment's text instead.
double ResistingSTextY(const SectionFrame& f, double cmPerKNcm) {
  const double foot = FootTextY(f, cmPerKNcm);
  return S.Hogging ? std::max(foot, MomentTextY(f, cmPerKNcm) + kTextRow) : foot;
}

// The concrete force's baseline y, a row below the compression bars' force text where it would meet it
// (the zone's force acts close to the bars in a shallow drawing, and a T's right under its face).
double ClearOfCompressionBars(const SectionFrame& f, double y) {
  if (S.SingleReinforced) return y;
  const double bars = f.Y(S.a2) + 0.7;
  return std::abs(y - bars) < kTextRow ? bars + (S.Hogging ? -kTextRow : kTextRow) : y;
}

// A text left of the lever arm's dimension: the resisting moments and the moment.
struct LeftText {
  std::string text;
  Colour colour;
  double y;
};

constexpr double kDimTextDepth = 0.4, kGap = 0.1, kAscent = 0.55, kDescent = 0.15;

// The lever arm's dimension and the texts left of it, placed. Each text starts at x or, where it would
// reach the dimension's text, ends clear of it, but starts no nearer the section than `floor` (clear
// of the section's own dimensions); the dimension's text moves along its line away from a text that
// still reaches its column, never above the topmost text (the sheet's header stands there).
struct LeverArm {
  std::string dim;
  double dimX, y1, y2;
  std::vector<LeftText> texts;
  std::vector<double> starts;  // each text's left end
  double top0, top, ink;       // the dimension text's inked top, centred and as placed, and its length
};

LeverArm PlaceLeverArm(const std::string& dim, double dimX, double y1, double y2, double x, double floor,
                       std::vector<LeftText> texts) {
  LeverArm a{dim, dimX, y1, y2, std::move(texts), {}, 0, 0, 0};
  const double column = dimX - kDimTextDepth - kGap;
  std::vector<std::pair<double, double>> blocked;
  double ceiling = std::min(y1, y2);
  for (const LeftText& t : a.texts) {
    const double width = TextInkWidth(t.text, 0.3);
    a.starts.push_back(std::max(floor, std::min(x, column - width)));
    if (a.starts.back() + width > column) blocked.emplace_back(t.y - kAscent, t.y + kDescent);
    ceiling = std::min(ceiling, t.y - kAscent);
  }
  // The dimension's text is centred by its estimated length and inked over [top, top + ink].
  a.ink = TextInkWidth(dim, 0.25);
  a.top0 = a.top = 0.5 * (y1 + y2) + 0.5 * TextLength(dim, 0.3f) - a.ink;
  const auto clear = [&](double top) {
    return std::none_of(blocked.begin(), blocked.end(), [&](const auto& b) {
      return top - kGap < b.second - 1e-9 && b.first + 1e-9 < top + a.ink + kGap;
    });
  };
  if (!clear(a.top0)) {
    double nearest = HUGE_VAL;
    for (const auto& [above, below] : blocked)
      for (double t : {above - kGap - a.ink, below + kGap})
        if (clear(t) && t >= ceiling - 1e-9 && std::abs(t - a.top0) < nearest) nearest = std::abs(t - a.top0), a.top = t;
  }
  return a;
}

void DrawLeverArm(const LeverArm& a, bool screen, bool printer) {
  for (size_t i = 0; i < a.texts.size(); ++i)
    ForceText(a.texts[i].text, a.texts[i].colour, a.starts[i], a.texts[i].y, screen, printer);
  DrawDimensionV(a.dim, kBlack, float(a.dimX), float(a.y1), float(a.y2), 0.1f, 0.25f, screen, printer,
                 a.top - a.top0);
  // A text slid off its dimension hangs on the dimension line drawn on to it, where that line crosses
  // no other text.
  constexpr double kOvershoot = 0.25;
  const double upper = std::min(a.y1, a.y2) - kOvershoot, lower = std::max(a.y1, a.y2) + kOvershoot;
  double from = 0, to = 0;
  if (a.top > lower) from = lower, to = a.top - kGap;
  if (a.top + a.ink < upper) from = a.top + a.ink + kGap, to = upper;
  if (!(to > from)) return;
  for (size_t i = 0; i < a.texts.size(); ++i) {
    const double right = a.starts[i] + TextInkWidth(a.texts[i].text, 0.3);
    if (right > a.dimX && a.texts[i].y - kAscent < to && a.texts[i].y + kDescent > from) return;
  }
  DrawLine(kBlack, screen, a.dimX, from, a.dimX, to, 0.1, printer);
}

// The concrete's resisting moment, first of the texts left of the lever arm, above the section.
LeftText ResistingCText(const SectionFrame& f) {
  return {ActiveCode->sheet.resistingC + (" =" + Value(double(S.MrdC) * 0.01)) + "kNm", kBlack, f.y0 - 0.1};
}

// The texts left of the lever arm: the concrete's and the bars' resisting moments and the moment.
std::vector<LeftText> LeftTexts(const SectionFrame& f, const BarForcesLayout& l) {
  return {ResistingCText(f),
          {ActiveCode->sheet.resistingS + ("=" + Value(double(S.MrdY) * 0.01)) + "kNm", kRed,
           ResistingSTextY(f, l.cmPerKNcm)},
          {l.momentName + (" =" + Value(double(l.momentShown) * 0.01)) + "kNm", kBlue, MomentTextY(f, l.cmPerKNcm)}};
}

// Bar forces, resisting moment MrdY and the moment arrow.
void DrawBarForces(const SectionFrame& f, const BarForcesLayout& l, bool screen, bool printer) {
  const double d = S.d, h = S.h, msd = S.Msd;
  ForceArrow(kRed, l.xA + double(S.MrdY) * l.cmPerKNcm, f.Y(d), double(S.MrdY) * l.cmPerKNcm, screen,
             printer);
  if (!S.SingleReinforced) {
    ForceArrow(kGreen, l.xA, f.Y(S.a2), -l.compressionKNcm * l.cmPerKNcm, screen, printer);
    ForceText(sheets::BarForceText(2, BarsArea(S.n2, S.fi2) * S.fyd), kGreen, l.barTextX,
              f.Y(S.a2) + 0.7, screen, printer);
  }
  ForceText(sheets::BarForceText(1, BarsArea(S.n1, S.fi1) * S.fyd), kRed, l.barTextX,
            f.Y(d) + 0.7, screen, printer);
  // A hogging moment turns the other way.
  const double k = l.cmPerKNcm / 0.0001;  // the moment arrow shrinks with the forces
  DrawMomentArrow(kBlue, screen, l.momentX, f.Y(0.5 * h), 0.00004 * k * msd,
                  (S.Hogging ? 0.00005 : -0.00005) * k * msd, 0.1, printer);
}

// The required areas As1 and, for a doubly reinforced section, As2.
void DrawRequiredAreas(const SectionFrame& f, double x, double cmPerKNcm, bool screen, bool printer) {
  AreaText(sheets::RequiredAreaText(1, S.As1), kRed, x, FootTextY(f, cmPerKNcm), screen, printer);
  if (!S.SingleReinforced) {
    AreaText(sheets::RequiredAreaText(2, S.As2), kGreen, x, f.y0 - 0.1, screen, printer);
  }
}

std::string ConcreteForceText() {
  return (IsTee() ? "C =" : "*b*fcd =") + Value(ShapeOf(S).LawForce(S.wx, S.d, S.fcd)) + "kN";
}

// The two versions' diagrams: the simplified block's centroid, and each one's forces and lever arm.
double BlockCentroid() {
  // The block's force acts at its centroid, half its depth in a rectangle.
  const double lever = ShapeOf(S).BlockLever(S.xeff, S.d);
  return IsTee() ? double(S.d) - lever : 0.5 * double(S.xeff);
}

BarForcesLayout SimplifiedForces(const SectionFrame& f) {
  const double xR = f.xR;
  return {xR + 6.0, xR + 6.8, xR + 5.5, xR + 7.0, S.dM, MomentShown(), MomentName(), ForceScale(4.2, S.dM)};
}

BarForcesLayout GeneralForces(const SectionFrame& f) {
  const double xR = f.xR;
  return {xR + 5.0, xR + 5.8, xR + 4.5, xR + 6.0, S.MrdC, MomentShown(), MomentName(), ForceScale(5.2, S.MrdC)};
}

LeverArm SimplifiedLeverArm(const SectionFrame& f, const BarForcesLayout& l) {
  const double xR = f.xR, lever = ShapeOf(S).BlockLever(S.xeff, S.d);
  return PlaceLeverArm((IsTee() ? "z=" : "d-0.5x=") + FormatFloat("####0.##", lever) + "cm", xR + 6.7,
                       f.Y(BlockCentroid()), f.Y(double(S.h) - S.a1), xR + 3.5, xR + kClearOfSectionDims,
                       LeftTexts(f, l));
}

LeverArm GeneralLeverArm(const SectionFrame& f, const BarForcesLayout& l) {
  const double xR = f.xR, zd = double(S.zx) * S.d;
  return PlaceLeverArm("zc=" + FormatFloat("####0.##", zd) + "cm", xR + 5.7, f.Y(double(S.h) - S.a1 - zd),
                       f.Y(double(S.h) - S.a1), xR + 2.5, xR + kClearOfSectionDims, LeftTexts(f, l));
}

// The lever arm of the sheet of S's method.
LeverArm SheetLeverArm(const SectionFrame& f) {
  return S.SimplifiedPass ? SimplifiedLeverArm(f, SimplifiedForces(f)) : GeneralLeverArm(f, GeneralForces(f));
}

}  // namespace

std::string sheets::BarForceText(int group, double kN) {
  return "fyd*As" + std::to_string(group) + "=" + Value(kN) + "kN";
}

std::string sheets::RequiredAreaText(int group, double cm2) {
  return "As" + std::to_string(group) + "_w= " + Value(cm2) + "cm2";
}

sheets::TextRow sheets::ConcreteForceRow(const SectionFrame& f) {
  const double xR = f.xR, y = ClearOfCompressionBars(f, f.Y(double(S.d) - double(S.zx) * S.d) + 0.6);
  return {xR + 5.8, xR + 6.5 + TextInkWidth(ConcreteForceText(), 0.3), y};
}

std::vector<sheets::InkBox> sheets::LeverArmTexts() {
  const SectionFrame f;
  const LeverArm a = SheetLeverArm(f);
  std::vector<InkBox> boxes;
  for (size_t i = 0; i < a.texts.size(); ++i)
    boxes.push_back({a.starts[i], a.texts[i].y - kAscent, a.starts[i] + TextInkWidth(a.texts[i].text, 0.3),
                     a.texts[i].y + kDescent});
  boxes.push_back({a.dimX - kDimTextDepth, a.top, a.dimX, a.top + a.ink});
  return boxes;
}

void DrawForcesSimplified(bool screen, bool printer) {
  const SectionFrame f;
  const double xR = f.xR, xA = xR + 6.0;
  const double h = S.h, xeff = S.xeff, centroid = BlockCentroid();
  DrawZones(f, screen, printer);
  DrawLine(kBlack, screen, xA, f.y0, xA, f.Y(h), 0.1, printer);
  DrawArrowRow(sheets::kGrey, screen, xA, std::min(f.Y(0), f.Y(xeff)), std::max(f.Y(0), f.Y(xeff)), -0.8, 0.5,
               0.1, printer);
  const BarForcesLayout l = SimplifiedForces(f);
  ForceArrow(kBlack, xA, f.Y(centroid), -double(S.Mc) * l.cmPerKNcm, screen, printer);
  ForceText((IsTee() ? "C=" : "fcd*b*x=") + Value(ShapeOf(S).BlockForce(S.fcd, xeff)) + "kN", kBlack, xR + 6.8,
            ClearOfCompressionBars(f, f.Y(centroid) + 0.7), screen, printer);
  DrawBarForces(f, l, screen, printer);
  DrawLeverArm(SimplifiedLeverArm(f, l), screen, printer);
  DrawRequiredAreas(f, xR + 7.0, l.cmPerKNcm, screen, printer);
}

void DrawForcesGeneral(bool screen, bool printer) {
  const SectionFrame f;
  const double xR = f.xR, xA = xR + 5.0;
  const double h = S.h, d = S.d, zd = double(S.zx) * S.d;
  DrawZones(f, screen, printer);
  DrawLine(kBlack, screen, xA, f.y0, xA, f.Y(h), 0.1, printer);
  DrawGeneralStressBlock(f, xA, screen, printer);
  const BarForcesLayout l = GeneralForces(f);
  ForceArrow(kBlack, xA, f.Y(d - zd), -double(S.Mc) * l.cmPerKNcm, screen, printer);
  const sheets::TextRow row = sheets::ConcreteForceRow(f);
  if (!IsTee()) DrawTextGreek("w(x)", kBlack, row.left, row.y, 0.5, 0.3, 0.15, 0, screen, printer);
  ForceText(ConcreteForceText(), kBlack, xR + 6.5, row.y, screen, printer);
  DrawBarForces(f, l, screen, printer);
  DrawLeverArm(GeneralLeverArm(f, l), screen, printer);
  DrawRequiredAreas(f, xR + 6.0, l.cmPerKNcm, screen, printer);
}

}  // namespace korvante
