// The reinforcement of the section: stirrups, tension bars, compression bars or corner bars.
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/row_layout.h"
#include "core/section_shape.h"
#include "core/section_state.h"
#include "drawing/drawing_engine.h"

namespace korvante {

namespace {

constexpr Colour kStirrupGrey = 0x646464;
constexpr float kPen = 0.1f;
constexpr double kOutlinePenMm = 0.01;
constexpr float kDown = 0, kLeft = 1.5707964f, kUp = 3.1415927f, kRight = 4.712389f,
                kFullTurn = 6.2831855f;

// One closed outline of a stirrup: four edges and four quarter arcs, in the fixed order.
void StirrupOutline(Colour colour, bool screen, float L, float T, float R, float B, float rT,
                    float rB, double penMm, bool printer) {
  DrawLine(colour, screen, L + rT, T, R - rT, T, penMm, printer);
  DrawArc(colour, screen, R - rT, T + rT, rT, kUp, kRight, penMm, printer);
  DrawLine(colour, screen, R, T + rT, R, B - rB, penMm, printer);
  DrawArc(colour, screen, R - rB, B - rB, rB, kRight, kFullTurn, penMm, printer);
  DrawLine(colour, screen, L, T + rT, L, B - rB, penMm, printer);
  DrawArc(colour, screen, L + rB, B - rB, rB, kDown, kLeft, penMm, printer);
  DrawLine(colour, screen, L + rB, B, R - rB, B, penMm, printer);
  DrawArc(colour, screen, L + rT, T + rT, rT, kLeft, kUp, penMm, printer);
}

// A depth below the compression face as a depth below the drawing's top: a hogging section is
// drawn upside down, its tension bars at the top.
float Drawn(float depth) { return S.Hogging ? S.h - depth : depth; }

struct BarRows {
  float fi, sMin, gap;
  int32_t n, perRow;
  float firstY;     // centre line of the row at the face
  float rowStep;    // signed: towards the other face
};

// The bars in full rows from the face, then the rest alternately from both sides.
void DrawBarRows(const BarRows& bars, Colour penColour, Colour brushColour, float penMm,
                 bool screen, bool printer) {
  // The calculation's own count, so that rows drawn are the rows laid out even where float and
  // double arithmetic truncate a ratio of exactly n differently.
  const int32_t m = BarsPerRow(bars.fi, bars.sMin);
  // A section too narrow for one bar per row gets none drawn.
  if (m <= 0) return;
  const float x0 = float(WebOffset()) + S.cnom + S.fiS + 0.5f * bars.fi;
  auto bar = [&](int32_t slot, float y) {
    DrawCircle(penColour, brushColour, x0 + (bars.gap + bars.fi) * float(slot - 1), Drawn(y), bars.fi,
               penMm, true, screen, printer);
  };
  float y = bars.firstY;
  int32_t rest = bars.n, row = 0;
  while (rest >= m) {
    for (int32_t j = 1; j <= m; ++j) bar(j, y);
    ++row;
    y = bars.firstY + bars.rowStep * float(row);
    rest -= m;
  }
  for (int32_t j = 1; j <= rest; ++j) {
    int32_t slot;
    if (j % 2 == 1) slot = (j + 1) / 2;
    else slot = (bars.perRow > 0 ? m : rest) - (j - 2) / 2;
    bar(slot, y);
  }
}

// Legs inside one stirrup, evenly across it; where the inner bar columns are enough, each at its
// nearest column that keeps the legs in order on columns of their own.
void InnerLegs(int legs, double left, double right, double top, double bottom, bool screen, bool printer) {
  const int inner = legs - 2;
  const int32_t columns = std::min(S.n1, BarsPerRow(S.fi1, S.sMin1));
  const double first = WebOffset() + S.cnom + S.fiS + 0.5 * S.fi1, step = double(S.gap1) + S.fi1;
  const bool atBars = inner > 0 && columns - 2 >= inner && step > 0;
  int previous = 0;
  for (int i = 1; i <= inner; ++i) {
    double x = left + (right - left) * i / (legs - 1);
    if (atBars) {
      const int nearest = int(std::lround((x - first) / step));
      previous = std::clamp(nearest, previous + 1, int(columns) - 2 - (inner - i));
      x = first + step * previous;
    }
    const double sx = Placement.X0 + x * Placement.Skala;
    DrawLine(kStirrupGrey, screen, sx, Placement.Y0 + top * Placement.Skala, sx, Placement.Y0 + bottom * Placement.Skala, kPen, printer);
  }
}

}  // namespace

void DrawStirrup(Colour colour, bool screen, double xLeft, double yTop, double xRight,
                 double yBottom, double stirrupDia, double bottomBendDia, double topBendDia,
                 double penMm, bool printer) {
  const float L = float(Placement.X0 + xLeft * Placement.Skala), R = float(Placement.X0 + xRight * Placement.Skala);
  const float T = float(Placement.Y0 + yTop * Placement.Skala), B = float(Placement.Y0 + yBottom * Placement.Skala);
  StirrupOutline(colour, screen, L, T, R, B, float(0.5 * topBendDia * Placement.Skala),
                 float(0.5 * bottomBendDia * Placement.Skala), penMm, printer);
  // The outer outline lies 0.1 x the diameter out in sheet cm, not to scale.
  const float out = float(0.1 * stirrupDia);
  StirrupOutline(colour, screen, L - out, T - out, R + out, B + out,
                 float(0.5 * (topBendDia + stirrupDia) * Placement.Skala),
                 float(0.5 * (bottomBendDia + stirrupDia) * Placement.Skala), penMm, printer);
}

void DrawTensionBars(Colour penColour, Colour brushColour, float penMm, bool screen, bool printer) {
  DrawBarRows({S.fi1, S.sMin1, S.gap1, S.n1, S.perRow1, S.h - S.cnom - S.fiS - 0.5f * S.fi1,
               -(S.sMin1 + S.fi1)},
              penColour, brushColour, penMm, screen, printer);
}

void DrawCompressionBars(Colour penColour, Colour brushColour, float penMm, bool screen,
                         bool printer) {
  DrawBarRows({S.fi2, S.sMin2, S.gap2, S.n2, S.perRow2, S.cnom + S.fiS + 0.5f * S.fi2,
               S.sMin2 + S.fi2},
              penColour, brushColour, penMm, screen, printer);
}

namespace {
// A wide flange is drawn broken off half the web's width beside the web: drawn whole it would shrink
// the web, its bars and its texts to nothing.
double DrawnOverhang() {
  const SectionShape shape = ShapeOf(S);
  return std::min(0.5 * (shape.beff - shape.bw), 0.5 * shape.bw);
}
}  // namespace

double WebOffset() { return DrawnOverhang(); }

double DrawnWidth() { return ShapeOf(S).bw + 2 * DrawnOverhang(); }

bool FlangeBroken() {
  const SectionShape shape = ShapeOf(S);
  return shape.IsTee() && DrawnWidth() < shape.beff;
}

namespace {

// A T: the flange and the web filled without an edge between them, then its eight edges.
void TeeOutline(std::optional<Colour> fill, bool screen, bool printer) {
  const double k = Placement.Skala, x0 = Placement.X0, y0 = Placement.Y0;
  const double xR = x0 + DrawnWidth() * k, webL = x0 + WebOffset() * k, webR = webL + double(S.b) * k;
  const double yF = y0 + double(S.hf) * k, yB = y0 + double(S.h) * k;
  if (fill) {
    DrawRect(*fill, *fill, x0, y0, xR, yF, true, kOutlinePenMm, screen, printer);
    DrawRect(*fill, *fill, webL, yF, webR, yB, true, kOutlinePenMm, screen, printer);
  }
  const double corners[][2] = {{x0, y0}, {xR, y0}, {xR, yF}, {webR, yF}, {webR, yB},
                               {webL, yB}, {webL, yF}, {x0, yF}, {x0, y0}};
  const bool broken = FlangeBroken();
  for (int i = 0; i < 8; ++i) {
    // A broken flange ends in break lines instead of its edges.
    if (broken && (i == 1 || i == 7)) continue;
    DrawLine(kBlack, screen, corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1], kOutlinePenMm,
             printer);
  }
  if (!broken) return;
  // Each a line a little beyond the flange's faces with a zigzag at mid-depth.
  const double over = 0.15, ym = 0.5 * (y0 + yF), a = std::min(0.12, 0.3 * (yF - y0)), w = 0.1;
  for (const double x : {x0, xR}) {
    const double points[][2] = {{x, y0 - over}, {x, ym - a}, {x + w, ym - 0.3 * a}, {x - w, ym + 0.3 * a},
                                {x, ym + a},    {x, yF + over}};
    for (int i = 0; i < 5; ++i)
      DrawLine(kBlack, screen, points[i][0], points[i][1], points[i + 1][0], points[i + 1][1], kOutlinePenMm,
               printer);
  }
}

}  // namespace

void DrawSectionOutline(std::optional<Colour> fill, bool screen, bool printer) {
  if (ShapeOf(S).IsTee()) return TeeOutline(fill, screen, printer);
  // The whole depth whichever face is drawn on top.
  DrawRect(kBlack, fill.value_or(kSectionGrey), Placement.X0, Placement.Y0, Placement.X0 + double(S.b) * Placement.Skala, Placement.Y0 + double(S.h) * Placement.Skala,
           fill.has_value(), kOutlinePenMm, screen, printer);
}

void DrawSection(bool screen, bool printer, int stirrupLegs) {
  const bool wide = stirrupLegs == kSheetStirrups && S.b > 35 && S.n1 > 3;
  // Across from the outline's left edge, the web's bars and stirrups; down from the face.
  const double top = double(S.cnom) + S.fiS, bottom = double(S.h) - S.cnom - S.fiS;
  const double left = WebOffset() + top, right = WebOffset() + double(S.b) - S.cnom - S.fiS;
  const double column = double(S.gap1) + S.fi1;  // one tension-bar column
  // The stirrup bends round the tension bars on their side, turned with the section.
  const double drawnTop = S.Hogging ? double(S.h) - bottom : top;
  const double drawnBottom = S.Hogging ? double(S.h) - top : bottom;
  const float bottomBend = S.Hogging ? S.fi2 : S.fi1, topBend = S.Hogging ? S.fi1 : S.fi2;
  if (wide) {
    // Each of the two stirrups leaves out the outermost bar column on one side.
    DrawStirrup(kStirrupGrey, screen, left, drawnTop, right - column, drawnBottom, S.fiS, bottomBend, topBend,
                kPen, printer);
    DrawStirrup(kStirrupGrey, screen, left + column, drawnTop, right, drawnBottom, S.fiS, bottomBend, topBend,
                kPen, printer);
  } else if (stirrupLegs >= 0) {
    DrawStirrup(kStirrupGrey, screen, left, drawnTop, right, drawnBottom, S.fiS, bottomBend, topBend, kPen,
                printer);
    InnerLegs(stirrupLegs, left, right, drawnTop, drawnBottom, screen, printer);
  }
  DrawTensionBars(kBlack, kRed, kPen, screen, printer);
  if (!S.SingleReinforced) {
    DrawCompressionBars(kBlack, kGreen, kPen, screen, printer);
    return;
  }
  // Open circles in the top corners of the stirrups.
  const float y = Drawn(float(top + 0.5 * S.fi2));
  const double xRight = right - 0.5 * S.fi2, xLeft = left + 0.5 * S.fi2;
  DrawCircle(kBlack, kRed, float(xRight), y, S.fi2, kPen, false, screen, printer);
  DrawCircle(kBlack, kRed, float(xLeft), y, S.fi2, kPen, false, screen, printer);
  if (wide) {
    DrawCircle(kBlack, kRed, float(xRight - column), y, S.fi2, kPen, false, screen, printer);
    DrawCircle(kBlack, kRed, float(xLeft + column), y, S.fi2, kPen, false, screen, printer);
  }
}

}  // namespace korvante
