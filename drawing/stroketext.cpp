// Stroke-font text on the preview and the printer, and its estimated length.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>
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

// The offset r sin(alpha + theta), r cos(alpha + theta) of a glyph point at (u, w) from the start
// point, u along the line of writing and w across it, in polar form about the start point;
// r, theta and alpha are floats.
void PolarOffset(double u, double w, float alpha, double& dx, double& dy) {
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
  dx = r * std::sin(phase);
  dy = r * std::cos(phase);
}

// The preview's offsets by their exact inputs: the same glyph points at the same zoom come back
// on every cycle (a pan only moves the start points), and the trigonometry is most of a text's cost.
class PolarOffsetCache {
 public:
  void Get(float u, float w, float alpha, double& dx, double& dy) {
    const Key key{std::bit_cast<uint32_t>(u), std::bit_cast<uint32_t>(w),
                  std::bit_cast<uint32_t>(alpha)};
    size_t i = Hash(key) & (kSize - 1);
    while (entries_[i].used) {
      if (entries_[i].key == key) {
        dx = entries_[i].dx;
        dy = entries_[i].dy;
        return;
      }
      i = (i + 1) & (kSize - 1);
    }
    PolarOffset(u, w, alpha, dx, dy);
    if (++count_ > kSize / 2) {  // a new zoom: start afresh rather than grow
      std::fill(entries_.begin(), entries_.end(), Entry{});
      count_ = 1;
      i = Hash(key) & (kSize - 1);
    }
    entries_[i] = Entry{key, true, dx, dy};
  }

 private:
  struct Key {
    uint32_t u, w, alpha;
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    Key key{};
    bool used = false;
    double dx = 0, dy = 0;
  };
  static constexpr size_t kSize = size_t(1) << 15;
  static size_t Hash(const Key& k) {
    uint64_t h = (uint64_t(k.u) << 32 | k.w) * 0x9E3779B97F4A7C15ull;
    return size_t((h ^ (h >> 29) ^ k.alpha * 0x85EBCA6Bull) >> 7);
  }
  std::vector<Entry> entries_ = std::vector<Entry>(kSize);
  size_t count_ = 0;
};

// The device point of a glyph point from the start point (X, Y). Real is float on the preview
// and double on the printer.
template <typename Real>
void PolarPoint(Real u, Real w, float alpha, Real X, Real Y, int& px, int& py) {
  double dx, dy;
  if constexpr (std::is_same_v<Real, float>) {
    static PolarOffsetCache cache;
    cache.Get(u, w, alpha, dx, dy);
  } else {
    PolarOffset(u, w, alpha, dx, dy);
  }
  px = TruncToInt(Real(X + dx));
  py = TruncToInt(Real(Y + dy));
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
