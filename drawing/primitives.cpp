// Lines, rectangles, circles, arcs and the background grid, on the printer and the preview.
#include "core/section_state.h"
#include "drawing/drawing_engine.h"

#include <cmath>

namespace korvante {

namespace {

constexpr double kFullTurn = 6.283185308;
constexpr double kArcStep = 0.174532925222;  // 10 degrees

// Pen colour and width are set on every call, because both canvases are shared by every shape
// drawn on them.
void SetPen(Canvas& c, Colour colour, int width) {
  c.SetPenColour(colour);
  c.SetPenWidth(width);
}

void SetBrush(Canvas& c, Colour colour, bool filled) {
  c.SetBrushColour(colour);
  c.SetBrushStyle(filled ? BrushStyle::Solid : BrushStyle::Clear);
}

}  // namespace

void DrawLine(Colour colour, bool screen, double x1, double y1, double x2, double y2, double penMm,
              bool printer) {
  // Each device is drawn only when its flag is set and its canvas exists; the printer conversions
  // take float coordinates.
  if (printer && PrinterCanvas) {
    Canvas& c = *PrinterCanvas;
    SetPen(c, colour, MmToPrinterPen(float(penMm)));
    c.MoveTo(SheetToPrinterX(float(x1)), SheetToPrinterY(float(y1)));
    c.LineTo(SheetToPrinterX(float(x2)), SheetToPrinterY(float(y2)));
  }
  if (screen && Bufor) {
    Canvas& c = *Bufor;
    SetPen(c, colour, MmToScreenPen(float(penMm)));
    // y is negated and SheetToScreenY negates again, so a larger sheet y goes down the preview as
    // it goes down the printer page.
    c.MoveTo(SheetToScreenX(x1), SheetToScreenY(-y1));
    c.LineTo(SheetToScreenX(x2), SheetToScreenY(-y2));
  }
}

void DrawRect(Colour penColour, Colour brushColour, double x1, double y1, double x2, double y2,
              bool filled, double penMm, bool screen, bool printer) {
  if (printer && PrinterCanvas) {
    Canvas& c = *PrinterCanvas;
    SetBrush(c, brushColour, filled);
    SetPen(c, penColour, MmToPrinterPen(float(penMm)));
    c.Rectangle(SheetToPrinterX(float(x1)), SheetToPrinterY(float(y1)),
                SheetToPrinterX(float(x2)), SheetToPrinterY(float(y2)));
    // The printer's later shapes must not inherit this fill.
    c.SetBrushStyle(BrushStyle::Clear);
  }
  if (screen && Bufor) {
    Canvas& c = *Bufor;
    SetBrush(c, brushColour, filled);
    SetPen(c, penColour, MmToScreenPen(float(penMm)));
    c.Rectangle(SheetToScreenX(x1), SheetToScreenY(-y1), SheetToScreenX(x2), SheetToScreenY(-y2));
  }
}

void DrawCircle(Colour penColour, Colour brushColour, float x, float y, float diameter, float penMm,
                bool filled, bool screen, bool printer) {
  // Circle inputs are section coordinates, scaled by Skala and shifted by X0, Y0 into sheet cm:
  // with Skala 0.1, X0 5, x 20 and diameter 2, cx = 7 and the box runs from 6.9 to 7.1.
  const float d = diameter * Placement.Skala;
  const float cx = x * Placement.Skala + Placement.X0;
  const float cy = y * Placement.Skala + Placement.Y0;
  const float left = cx - 0.5f * d, right = cx + 0.5f * d;
  const float top = cy - 0.5f * d, bottom = cy + 0.5f * d;
  if (printer && PrinterCanvas) {
    Canvas& c = *PrinterCanvas;
    SetBrush(c, brushColour, filled);
    SetPen(c, penColour, MmToPrinterPen(penMm));
    c.Ellipse(SheetToPrinterX(left), SheetToPrinterY(top), SheetToPrinterX(right),
              SheetToPrinterY(bottom));
    c.SetBrushStyle(BrushStyle::Clear);
  }
  if (screen && Bufor) {
    Canvas& c = *Bufor;
    SetBrush(c, brushColour, filled);
    SetPen(c, penColour, MmToScreenPen(penMm));
    c.Ellipse(SheetToScreenX(left), SheetToScreenY(-double(top)), SheetToScreenX(right),
              SheetToScreenY(-double(bottom)));
  }
}

void DrawArc(Colour colour, bool screen, float cx, float cy, float radius, float startAngle,
             float endAngle, double penMm, bool printer) {
  // Angle 0 lies below the centre and angles grow clockwise as the page is seen.
  auto px = [&](double t) { return cx + radius * std::sin(t); };
  auto py = [&](double t) { return cy + radius * std::cos(t); };
  // Both angles become a full turn minus the angle, so stepping t down walks from startAngle up to
  // endAngle; the last chord takes the remainder of at most one step, and a start past the end
  // draws just one chord.
  const float tE = float(kFullTurn - endAngle);
  float t = float(kFullTurn - startAngle);
  while (tE + kArcStep < t) {
    DrawLine(colour, screen, px(t), py(t), px(t - kArcStep), py(t - kArcStep), penMm, printer);
    t = float(t - kArcStep);
  }
  DrawLine(colour, screen, px(t), py(t), px(tE), py(tE), penMm, printer);
}

void DrawGrid(Colour colour, bool screen, double x1, double y1, double x2, double y2, double step,
              double penMm, bool printer) {
  // A step that is zero, negative or NaN draws nothing.
  if (!(step > 0)) return;
  // A step too small to move the running value would never end the loop.
  for (double v = y1 + step; v < y2 && v + step > v; v += step) {
    // Lines start one step in from the edges and stop short of x2 and y2, inset 0.05 cm at their
    // ends, so the border itself is never drawn.
    DrawLine(colour, screen, x1 + 0.05, v, x2 - 0.05, v, penMm, printer);
  }
  for (double u = x1 + step; u < x2 && u + step > u; u += step) {
    DrawLine(colour, screen, u, y1 + 0.05, u, y2 - 0.05, penMm, printer);
  }
}

}  // namespace korvante
