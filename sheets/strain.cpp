// The strain diagram of the general method, from the strains its calculation left.
#include <algorithm>
#include <string>

#include "core/zmienne.h"
#include "drawing/Rysowanie.h"
#include "materials/design_code.h"
#include "sheets/SheetContents.h"
#include "sheets/section_frame.h"
#include "text/numtext.h"

namespace korvante {
namespace {

void StrainText(const std::string& text, double x, double y, bool screen, bool printer) {
  DrawText(text, kRed, x, y, 0.4, 0.3, 0.15, 0, screen, printer);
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
  StrainText(FormatFloat("#######0.00", epsC * 1000), xS, f.Y(0), screen, printer);
  StrainText(FormatFloat("#######0.00", epsS1 * 1000), xS, f.Y(S.d), screen, printer);
  if (plane.scaledToBox) {
    const double yN = f.Y(S.xeff);
    DrawLine(kBlack, screen, xS - 1.2, yN, xS + 1.0, yN, 0.1, printer);
    DrawDimensionV("x=" + FormatFloat("####0.##", S.xeff) + "cm", kBlack, float(xR + 10.7), float(f.Y(0)),
                   float(yN), 0.1f, 0.25f, screen, printer);
  }
  if (!plane.twoPerMilleMark || double(S.ksi_eff) <= plane.parabolaOnlyBelowKsi) return;
  const double y2 = f.Y(double(S.xeff) - S.y_eps2);
  DrawLine(kRed, screen, xS, y2, xR + 9.7, y2, 0.1, printer);
  StrainText("2.0", xR + 9.0, y2 + 0.2, screen, printer);
  DrawDimensionV("y=" + FormatFloat("####0.##", S.y_eps2) + "cm", kBlack, float(xR + 10.2),
                 float(y2), float(f.Y(S.xeff)), 0.1f, 0.25f, screen, printer);
}

}  // namespace korvante
