// Stroke-font text on the preview and the printer, and its estimated length.
#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/numeric.h"
#include "drawing/drawing_engine.h"
#include "text/numtext.h"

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

// One glyph point's offset with the inputs it was computed from.
struct OffsetMemo {
  uint32_t u, w;  // the bits of the floats
  double dx, dy;
};

// The preview's offsets of each text's glyph points, in drawing order, by the text, its scale and
// angle: the same texts at the same zoom come back on every cycle (a pan only moves their start
// points), and the trigonometry is most of a text's cost. Each point is reused only when its
// exact inputs are the same.
class TextOffsetMemos {
 public:
  std::vector<OffsetMemo>& For(const GlyphRecord* table, const std::string& codes, double kx,
                               double ky, float alpha) {
    std::string key = codes;
    auto append = [&key](const auto& value) {
      key.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    append(table);
    append(kx);
    append(ky);
    append(alpha);
    if (memos_.size() >= kMaxTexts) memos_.clear();  // a new zoom: start afresh rather than grow
    return memos_[key];
  }

 private:
  static constexpr size_t kMaxTexts = 4096;
  std::unordered_map<std::string, std::vector<OffsetMemo>> memos_;
};

TextOffsetMemos& PreviewMemos() {
  static TextOffsetMemos memos;
  return memos;
}

template <typename Real>
void Render(Canvas& c, const GlyphRecord (&table)[256], const std::string& codes, Real X, Real Y,
            double kx, double ky, double angle, int offsetX, int offsetY, Segment* inkBox = nullptr) {
  const float alpha = float((angle + 90) * 0.0174532);
  double xi = TruncToInt(X) + offsetX;
  const double yi = TruncToInt(Y) + offsetY;
  std::vector<Segment> segments;
  std::vector<OffsetMemo>* memo = nullptr;
  if constexpr (std::is_same_v<Real, float>) memo = &PreviewMemos().For(table, codes, kx, ky, alpha);
  size_t next = 0;
  // The device point of a glyph point, from its offset to the start point (X, Y). Real is float
  // on the preview and double on the printer.
  auto point = [&](uint8_t gx, uint8_t gy, int& px, int& py) {
    const Real u = Real(xi + gx * kx - X), w = Real(yi + gy * ky - Y);
    double dx, dy;
    if (memo == nullptr) {
      PolarOffset(u, w, alpha, dx, dy);
    } else {
      const uint32_t ub = std::bit_cast<uint32_t>(float(u)), wb = std::bit_cast<uint32_t>(float(w));
      if (next < memo->size() && (*memo)[next].u == ub && (*memo)[next].w == wb) {
        dx = (*memo)[next].dx;
        dy = (*memo)[next].dy;
      } else {
        PolarOffset(u, w, alpha, dx, dy);
        if (next < memo->size()) {
          (*memo)[next] = OffsetMemo{ub, wb, dx, dy};
        } else {
          memo->push_back(OffsetMemo{ub, wb, dx, dy});
        }
      }
      ++next;
    }
    px = TruncToInt(Real(X + dx));
    py = TruncToInt(Real(Y + dy));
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
    if (inkBox != nullptr)
      for (const Segment& s : segments) {
        inkBox->x1 = std::min({inkBox->x1, s.x1, s.x2}), inkBox->x2 = std::max({inkBox->x2, s.x1, s.x2});
        inkBox->y1 = std::min({inkBox->y1, s.y1, s.y2}), inkBox->y2 = std::max({inkBox->y2, s.y1, s.y2});
      }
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
    Segment ink{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    Render<double>(c, table, codes, SheetToPrinterX(float(x)), SheetToPrinterY(float(y)), kx, ky,
                   angle, 2, 1, &ink);
    if (ink.x1 <= ink.x2) c.NoteStrokeText(text, ink);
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

double TextInkWidth(const std::string& text, double widthFactor) {
  constexpr double kFontUnitCm = 0.012;  // one font unit at a factor of 1, as the printer draws it
  double start = 0, right = 0;
  for (unsigned char ch : GlyphCodes(text)) {
    const GlyphRecord& g = RomansGlyphs[ch];
    for (int k = 0; k < std::min(g.StrokeCount, 150); ++k)
      right = std::max(right, start + std::max(g.X1[k], g.X2[k]));
    start += double(g.Advance);
  }
  return right * kFontUnitCm * widthFactor;
}

float TextLength(const std::string& text, float sizeFactor) {
  float length = 0;
  for (unsigned char ch : GlyphCodes(text)) {
    length = float(length + sizeFactor * double(RomansGlyphs[ch].Advance) * 0.01);
  }
  return length;
}

}  // namespace korvante
