// The strain diagram of the general method, from the strains its calculation left.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/section_state.h"
#include "drawing/drawing_engine.h"
#include "materials/design_code.h"
#include "sheets/SheetContents.h"
#include "sheets/section_frame.h"
#include "text/numtext.h"

namespace korvante {
namespace {

constexpr double kAscent = 0.45, kDescent = 0.1, kGap = 0.1;  // of a strain's text about its baseline

// A strain's text at (x, y), or above or below the concrete force's row where it would meet it;
// returns the baseline used.
double StrainText(const std::string& text, double x, double y, const sheets::TextRow& force, bool screen,
                  bool printer) {
  constexpr double kRowAscent = 0.55, kRowDescent = 0.15;
  const bool across = x < force.right + kGap && force.left < x + TextInkWidth(text, 0.3);
  if (across && y - kAscent < force.y + kRowDescent + kGap && force.y - kRowAscent - kGap < y + kDescent)
    y = y <= force.y ? force.y - kRowAscent - kGap - kDescent : force.y + kRowDescent + kGap + kAscent;
  DrawText(text, kRed, x, y, 0.4, 0.3, 0.15, 0, screen, printer);
  return y;
}

}  // namespace

void DrawStressDiagram(bool screen, bool printer) {
  const StrainPlane& plane = ActiveCode->strain;
  const sheets::SectionFrame f;
  const double xR = f.xR, xS = xR + 9.5;
  const double epsC = S.eps_c, epsS1 = S.eps_s1;
  // cm per unit strain; a plane scaled to its box keeps the larger strain within 1 cm of the axis.
  const double scale = plane.scaledToBox ? std::min(100.0, 1.0 / std::max(epsC, epsS1)) : 100.0;
  DrawLine(kBlack, screen, xS, f.Y(0), xS, f.Y(S.h), 0.1, printer);
  DrawLine(kRed, screen, xS + epsC * scale, f.Y(0), xS - epsS1 * scale, f.Y(S.d), 0.1, printer);
  const sheets::TextRow force = sheets::ConcreteForceRow(f);
  const std::string face = FormatFloat("#######0.00", epsC * 1000);
  const double yFace = StrainText(face, xS, f.Y(0), force, screen, printer);
  const std::string steel = FormatFloat("#######0.00", epsS1 * 1000);
  const double ySteel = StrainText(steel, xS, f.Y(S.d), force, screen, printer);
  if (plane.scaledToBox) {
    const double yN = f.Y(S.xeff), xDim = xR + 10.7;
    DrawLine(kBlack, screen, xS - 1.2, yN, xS + 1.0, yN, 0.1, printer);
    // In a shallow drawing the depth's text keeps off the steel strain's, away from it along its line.
    const std::string depth = "x=" + FormatFloat("####0.##", S.xeff) + "cm";
    const double half = 0.5 * TextLength(depth, 0.3f), mid = 0.5 * (f.Y(0) + yN);
    const double top = ySteel - kAscent - kGap, bottom = ySteel + kDescent + kGap;
    double shift = 0;
    if (xS + TextInkWidth(steel, 0.3) > xDim - 0.45 && mid - half < bottom && top < mid + half)
      shift = mid <= ySteel ? top - (mid + half) : bottom - (mid - half);
    DrawDimensionV(depth, kBlack, float(xDim), float(f.Y(0)), float(yN), 0.1f, 0.25f, screen, printer, shift);
  }
  if (!plane.twoPerMilleMark || double(S.ksi_eff) <= plane.parabolaOnlyBelowKsi) return;
  const double y2 = f.Y(double(S.xeff) - S.y_eps2);
  DrawLine(kRed, screen, xS, y2, xR + 9.7, y2, 0.1, printer);
  StrainText("2.0", xR + 9.0, y2 + 0.2, force, screen, printer);
  // The depth's text moves down its line off the face strain's text where that reaches its column and
  // the place below is clear of the steel strain's; it is centred by its estimated length and inked
  // upwards from its foot.
  const std::string depth = "y=" + FormatFloat("####0.##", S.y_eps2) + "cm";
  const double xDim = xR + 10.2, ink = TextInkWidth(depth, 0.25);
  const double top0 = 0.5 * (y2 + f.Y(S.xeff)) + 0.5 * TextLength(depth, 0.3f) - ink;
  std::vector<std::pair<double, double>> blocked;
  for (const auto& [text, y] : {std::pair{face, yFace}, std::pair{steel, ySteel}})
    if (xS + TextInkWidth(text, 0.3) > xDim - 0.45) blocked.emplace_back(y - kAscent, y + kDescent);
  const auto clear = [&](double top) {
    return std::none_of(blocked.begin(), blocked.end(),
                        [&](const auto& b) { return top < b.second && b.first < top + ink; });
  };
  // Only just under the face's text: further off, the text would stand apart from its short dimension.
  const double underFace = yFace + kDescent + kGap;
  const double shift = !clear(top0) && clear(underFace) && underFace > top0 ? underFace - top0 : 0;
  DrawDimensionV(depth, kBlack, float(xDim), float(y2), float(f.Y(S.xeff)), 0.1f, 0.25f, screen, printer, shift);
}

}  // namespace korvante
