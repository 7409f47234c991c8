// Dimensions, force arrows, thin arrows, the bending-moment arrow and rows of stress arrows.
#include <algorithm>
#include <cmath>

#include "drawing/drawing_engine.h"

namespace korvante {

namespace {

// Height and width factors of dimension labels; the centring below measures the label with
// TextLength at 0.3, the same as the height.
constexpr double kDimTextHeight = 0.3, kDimTextWidth = 0.25;
// A row of more arrows than this is a solid band on any device; the bound keeps an absurd
// section size from drawing for hours: longer rows get their arrows spread wider.
constexpr double kMaxRowArrows = 10000;

// One arrow of a stress row: shaft, head base and the two head sides.
void RowArrow(Colour colour, bool screen, double xTip, double t, double length, double spacing,
              double penMm, bool printer) {
  // The head base sits 20% of the length back from the tip and the head's half-width is 8% of the
  // row spacing: length 1 and spacing 0.5 give a = xTip - 0.2, e = xTip - 1, half = 0.04.
  const double a = xTip - 0.2 * length, e = xTip - length, half = 0.08 * spacing;
  DrawLine(colour, screen, a, t, e, t, penMm, printer);
  DrawLine(colour, screen, a, t + half, a, t - half, penMm, printer);
  DrawLine(colour, screen, xTip, t, a, t - half, penMm, printer);
  DrawLine(colour, screen, xTip, t, a, t + half, penMm, printer);
}

}  // namespace

void DrawDimensionH(const std::string& text, Colour colour, float x1, float x2, float y, float penMm,
                    float tickPenMm, bool screen, bool printer) {
  const double L = TextLength(text, 0.3f);
  // The label is centred on the span by its estimated length and set 0.05 cm above the line,
  // smaller y being higher on both devices.
  DrawText(text, colour, (double(x1) + x2) * 0.5 - 0.5 * L, y - 0.05, kDimTextHeight, kDimTextWidth,
           penMm, 0, screen, printer);
  // The line overruns both ends by 0.25 cm; the ticks then cross it square, and the slashes cross
  // it at 45 degrees with tickPenMm.
  DrawLine(colour, screen, x1 - 0.25, y, x2 + 0.25, y, penMm, printer);
  DrawLine(colour, screen, x1, y - 0.15, x1, y + 0.15, penMm, printer);
  DrawLine(colour, screen, x2, y - 0.15, x2, y + 0.15, penMm, printer);
  DrawLine(colour, screen, x1 + 0.1, y - 0.1, x1 - 0.1, y + 0.1, tickPenMm, printer);
  DrawLine(colour, screen, x2 + 0.1, y - 0.1, x2 - 0.1, y + 0.1, tickPenMm, printer);
}

void DrawDimensionV(const std::string& text, Colour colour, float x, float y1, float y2, float penMm,
                    float tickPenMm, bool screen, bool printer, double textShift) {
  const double L = TextLength(text, 0.3f);
  // The rotated label starts half its estimated length past the span's midpoint, then textShift
  // moves it along the line.
  DrawText(text, colour, x - 0.05, (double(y1) + y2) * 0.5 + 0.5 * L + textShift, kDimTextHeight, kDimTextWidth,
           penMm, 90, screen, printer);
  DrawLine(colour, screen, x, y1 - 0.25, x, y2 + 0.25, penMm, printer);
  DrawLine(colour, screen, x - 0.15, y1, x + 0.15, y1, penMm, printer);
  DrawLine(colour, screen, x - 0.15, y2, x + 0.15, y2, penMm, printer);
  DrawLine(colour, screen, x + 0.1, y1 + 0.1, x - 0.1, y1 - 0.1, tickPenMm, printer);
  DrawLine(colour, screen, x + 0.1, y2 + 0.1, x - 0.1, y2 - 0.1, tickPenMm, printer);
}

void DrawForceArrow(Colour colour, bool screen, double xTip, double yTip, double length,
                    double width, double penMm, bool printer) {
  // A hollow arrow traced as one closed outline from the tip and back: head half-width 10% of
  // width, shaft half-width 3%, head 20% of the length.
  const double a = xTip - 0.2 * length, e = xTip - 1.0 * length;
  const double head = 0.1 * width, shaft = 0.03 * width;
  DrawLine(colour, screen, xTip, yTip, a, yTip + head, penMm, printer);
  DrawLine(colour, screen, a, yTip + head, a, yTip + shaft, penMm, printer);
  DrawLine(colour, screen, a, yTip + shaft, e, yTip + shaft, penMm, printer);
  DrawLine(colour, screen, e, yTip + shaft, e, yTip - shaft, penMm, printer);
  DrawLine(colour, screen, a, yTip - shaft, e, yTip - shaft, penMm, printer);
  DrawLine(colour, screen, a, yTip - head, a, yTip - shaft, penMm, printer);
  DrawLine(colour, screen, xTip, yTip, a, yTip - head, penMm, printer);
}

void DrawArrow(Colour colour, bool screen, double xTip, double yTip, double length, double width,
               double penMm, bool printer) {
  const double a = xTip - 0.2 * length, e = xTip - 1.0 * length, head = 0.1 * width;
  DrawLine(colour, screen, xTip, yTip, a, yTip + head, penMm, printer);
  DrawLine(colour, screen, a, yTip + head, a, yTip - head, penMm, printer);
  DrawLine(colour, screen, a, yTip, e, yTip, penMm, printer);
  DrawLine(colour, screen, xTip, yTip, a, yTip - head, penMm, printer);
}

void DrawMomentArrow(Colour colour, bool screen, double cx, double cy, double rx, double ry,
                     double penMm, bool printer) {
  // kTheta0 is a quarter turn; each arc steps down by kStep while the next angle stays above
  // kLimit, giving 17 chords and leaving thetaE near -1.098.
  constexpr double kTheta0 = 1.570796327, kStep = 0.157, kLimit = -1.0995574289;
  auto px = [&](double theta, double k) { return cx - k * rx * std::cos(theta); };
  auto py = [&](double theta, double k) { return cy - k * ry * std::sin(theta); };
  // A radial stroke closes the start of the band between the 0.9 and 1.1 arcs, at (cx, cy - k ry).
  DrawLine(colour, screen, cx, cy - 0.9 * ry * std::sin(kTheta0), cx, cy - 1.1 * ry * std::sin(kTheta0),
           penMm, printer);
  double thetaE = kTheta0;
  for (double k : {0.9, 1.1}) {
    double theta = kTheta0;
    while (theta - kStep > kLimit) {
      DrawLine(colour, screen, px(theta, k), py(theta, k), px(theta - kStep, k),
               py(theta - kStep, k), penMm, printer);
      theta -= kStep;
    }
    thetaE = theta;
  }
  const double tipX = px(-1.570796327, 1.0), tipY = py(-1.570796327, 1.0);
  // Barbs at 0.75 and 1.25 of the radii meet at the tip, a quarter turn below the centre at (cx,
  // cy + ry).
  DrawLine(colour, screen, px(thetaE, 0.75), py(thetaE, 0.75), px(thetaE, 0.9), py(thetaE, 0.9),
           penMm, printer);
  DrawLine(colour, screen, px(thetaE, 1.1), py(thetaE, 1.1), px(thetaE, 1.25), py(thetaE, 1.25),
           penMm, printer);
  DrawLine(colour, screen, px(thetaE, 0.75), py(thetaE, 0.75), tipX, tipY, penMm, printer);
  DrawLine(colour, screen, px(thetaE, 1.25), py(thetaE, 1.25), tipX, tipY, penMm, printer);
}

void DrawArrowRow(Colour colour, bool screen, double xTip, double yFrom, double yTo, double length,
                  double spacing, double penMm, bool printer) {
  // A reversed range or a spacing that is not positive gives only the last arrow.
  if (yTo >= yFrom && spacing > 0) {
    // The count of arrows, kept in a double so that no quotient can overflow an integer.
    const double n = std::min(std::trunc((yTo - yFrom) / spacing) + 1, kMaxRowArrows);
    // From 0 to 1 with spacing 0.3: n = 4, d = 0.25, the loop draws arrows at 0, 0.25, 0.5 and
    // 0.75, and the call after it the fifth at 1.
    const double d = std::fabs((yTo - yFrom) / n);
    DrawLine(colour, screen, xTip - length, yFrom, xTip - length, yTo, penMm, printer);
    // The second test ends the loop where d is too small to change t.
    for (double t = yFrom; t < yTo && t + d > t; t += d) {
      RowArrow(colour, screen, xTip, t, length, spacing, penMm, printer);
    }
  }
  // The arrow at yTo is drawn in every case, so a single-point or reversed row still shows one
  // arrow.
  RowArrow(colour, screen, xTip, yTo, length, spacing, penMm, printer);
}

}  // namespace korvante
