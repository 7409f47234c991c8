// Stroke-font text on the preview and the printer, and its estimated length.
#include <cmath>
#include <vector>

#include "core/numeric.h"
#include "core/numtext.h"
#include "drawing/Rysowanie.h"

namespace korvante {

namespace {

constexpr size_t kMaxTextLength = 255;

// The text as glyph codes, at most 255 of them.
std::string GlyphCodes(const std::string& utf8) {
  std::string codes = Utf8ToCp1250(utf8);
  if (codes.size() > kMaxTextLength) codes.resize(kMaxTextLength);
  return codes;
}

// The device point of a glyph point at (u, w) from the start point (X, Y), u along the line of
// writing and w across it, turned in polar form about the start point. Real is float on the
// preview and double on the printer; r, theta and alpha are floats.
template <typename Real>
void PolarPoint(Real u, Real w, float alpha, Real X, Real Y, int& px, int& py) {
  const float r = std::sqrt(float(u) * float(u) + float(w) * float(w));
  float theta;
  if (u == 0) {
    theta = w > 0 ? 1.5707964f : -1.5707964f;
  } else {
    theta = std::atan(float(w) / float(u));
    // A point behind the start point lies on the far side of the angle's ray.
    if (u < 0) theta += 3.1415927f;
  }
  const double phase = alpha + theta;
  px = TruncToInt(Real(X + r * std::sin(phase)));
  py = TruncToInt(Real(Y + r * std::cos(phase)));
}

template <typename Real>
void Render(Canvas& c, const GlyphRecord (&table)[256], const std::string& codes, Real X, Real Y,
            double kx, double ky, double angle, int offsetX, int offsetY) {
  const float alpha = float((angle + 90) * 0.0174532);
  double xi = TruncToInt(X) + offsetX;
  const double yi = TruncToInt(Y) + offsetY;
  std::vector<Segment> segments;
  auto point = [&](uint8_t gx, uint8_t gy, int& px, int& py) {
    PolarPoint<Real>(Real(xi + gx * kx - X), Real(yi + gy * ky - Y), alpha, X, Y, px, py);
  };
  for (unsigned char ch : codes) {
    const GlyphRecord& g = table[ch];
    const int strokes = g.StrokeCount > 150 ? 150 : g.StrokeCount;
    segments.clear();
    for (int k = 0; k < strokes; ++k) {
      Segment s;
      point(g.X1[k], g.Y1[k], s.x1, s.y1);
      point(g.X2[k], g.Y2[k], s.x2, s.y2);
      segments.push_back(s);
    }
    if (!segments.empty()) c.Lines(segments.data(), segments.size());
    xi = TruncToInt(xi + g.Advance * kx);
  }
}

void DrawStrokeText(const GlyphRecord (&table)[256], const std::string& text, Colour colour,
                    double x, double y, double heightFactor, double widthFactor, double penMm,
                    double angle, bool screen, bool printer) {
  const std::string codes = GlyphCodes(text);
  if (printer && PrinterCanvas) {
    Canvas& c = *PrinterCanvas;
    c.SetPenWidth(MmToPrinterPen(float(penMm)));
    c.SetPenColour(colour);
    c.SetBrushStyle(BrushStyle::Clear);
    // One font unit is 0.012 x the factor cm on paper whatever the resolution.
    const double kx = 0.012 * widthFactor * PrinterDpiX / 2.54;
    const double ky = 0.012 * heightFactor * PrinterDpiY / 2.54;
    Render<double>(c, table, codes, SheetToPrinterX(float(x)), SheetToPrinterY(float(y)), kx, ky,
                   angle, 2, 1);
    c.SetPenWidth(1);
  }
  if (screen && Bufor) {
    Canvas& c = *Bufor;
    c.SetPenColour(colour);
    c.SetPenWidth(MmToScreenPen(float(penMm)));
    const float X = float(SheetToScreenX(x)), Y = float(SheetToScreenY(-y));
    // Only the start column is tested against the preview.
    if (-10 < X && X < PodgladWidth + 1) {
      const double kx = 12 / ViewZoom * float(widthFactor);
      const double ky = 12 / ViewZoom * float(heightFactor);
      Render<float>(c, table, codes, X, Y, kx, ky, float(angle), 0, 0);
    }
    c.SetPenWidth(1);
  }
}

}  // namespace

void DrawText(const std::string& text, Colour colour, double x, double y, double heightFactor,
              double widthFactor, double penMm, double angle, bool screen, bool printer) {
  DrawStrokeText(RomansGlyphs, text, colour, x, y, heightFactor, widthFactor, penMm, angle, screen,
                 printer);
}

void DrawTextGreek(const std::string& text, Colour colour, double x, double y,
                   double heightFactor, double widthFactor, double penMm, double angle,
                   bool screen, bool printer) {
  DrawStrokeText(GreeksGlyphs, text, colour, x, y, heightFactor, widthFactor, penMm, angle, screen,
                 printer);
}

float TextLength(const std::string& text, float sizeFactor) {
  float length = 0;
  for (unsigned char ch : GlyphCodes(text)) {
    length = float(length + sizeFactor * double(RomansGlyphs[ch].Advance) * 0.01);
  }
  return length;
}

}  // namespace korvante
