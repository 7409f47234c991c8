// Labels in the device's system font, with grey bars where the preview text would be too small.
#include <cstdint>
#include <iterator>
#include <utility>

#include "core/numeric.h"
#include "drawing/drawing_engine.h"

namespace korvante {

namespace {
constexpr Colour kBarGrey = 0x808080;
constexpr int kSmallestLabelPx = 8;
// The labels' face as the platform draws it: DejaVu Sans, its advances in units of 2048 per em,
// the em 2048/2384 of the cell (ascent + descent) and the face narrowed to 80 %; its size rounded to
// whole pixels makes a line up to 8 % wider than that at the sizes the sheets are drawn at.
constexpr double kEmPerCell = 2048.0 / 2384.0, kStretch = 0.8, kUnitsPerEm = 2048, kWholePixels = 1.08;
constexpr int kAsciiAdvance[] = {
    651, 821, 942, 1716, 1303, 1946, 1597, 563, 799, 799, 1024, 1716, 651, 739, 651, 690, 1303,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690, 690, 1716, 1716, 1716, 1087, 2048,
    1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604, 604, 1343, 1141, 1767, 1532, 1612, 1235,
    1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799, 690, 799, 1716, 1024, 1024,
    1255, 1300, 1126, 1300, 1260, 721, 1300, 1298, 569, 569, 1186, 569, 1995, 1298, 1253, 1300,
    1300, 842, 1067, 803, 1298, 1212, 1675, 1212, 1212, 1075, 1303, 690, 1303, 1716,
};
constexpr std::pair<uint32_t, int> kOtherAdvance[] = {
    {0x0105, 1255}, {0x0107, 1126}, {0x0119, 1260}, {0x0142, 582}, {0x0144, 1298}, {0x00F3, 1253},
    {0x015B, 1067}, {0x017A, 1075}, {0x017C, 1075}, {0x0104, 1401}, {0x0106, 1430}, {0x0118, 1294},
    {0x0141, 1151}, {0x0143, 1532}, {0x00D3, 1612}, {0x015A, 1300}, {0x0179, 1403}, {0x017B, 1403},
    {0x2013, 1024}, {0x2264, 1716}, {0x2265, 1716}, {0x00D8, 1612}, {0x00B0, 1024}, {0x00B7, 651},
    {0x00B2, 821}, {0x00B3, 821}, {0x0394, 1401}, {0x03A3, 1294}, {0x03B1, 1350}, {0x03B2, 1307},
    {0x03B3, 1212}, {0x03B4, 1253}, {0x03B5, 1107}, {0x03B6, 1114}, {0x03B7, 1298}, {0x03B8, 1253},
    {0x03BB, 1212}, {0x03BC, 1303}, {0x03BD, 1144}, {0x03BE, 1142}, {0x03C0, 1233}, {0x03C1, 1300},
    {0x03C3, 1298}, {0x03C4, 1233}, {0x03C6, 1351}, {0x03C7, 1183}, {0x03C8, 1351}, {0x03C9, 1715},
    {0x221E, 1706}, {0x221A, 1305}, {0x22C5, 651}, {0x00D7, 1716}, {0x2026, 2048}, {0x201E, 1061},
    {0x201D, 1061}, {0x2248, 1716}, {0x2260, 1716}, {0x2211, 1380}, {0x2190, 1716}, {0x2192, 1716},
    {0x00BD, 1985},
};
constexpr int kUnknownAdvance = 2048;  // a character not listed counts as a whole em

int Advance(uint32_t codePoint) {
  if (codePoint >= 32 && codePoint < 32 + std::size(kAsciiAdvance)) return kAsciiAdvance[codePoint - 32];
  for (const auto& [c, advance] : kOtherAdvance)
    if (c == codePoint) return advance;
  return kUnknownAdvance;
}

}  // namespace

double LabelWidth(const std::string& text, double size) {
  double units = 0;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    uint32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + size_t(k) < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + size_t(k)]) & 0x3F);
    units += Advance(c);
    i += size_t(length);
  }
  return units / kUnitsPerEm * kEmPerCell * kStretch * kWholePixels * size * kLabelCellPerSize;
}

void DrawLabel(const std::string& text, Colour colour, double x, double y, double size, bool screen,
               bool printer) {
  if (printer && PrinterCanvas) {
    Canvas& c = *PrinterCanvas;
    c.SetFontFace("Tahoma");
    const int h = TruncToInt(size * kLabelCellPerSize * PrinterDpiY / 2.54);
    c.SetFontHeight(h);
    // The given point is the lower left corner of the text cell.
    c.TextOut(SheetToPrinterX(float(x)), TruncToInt(double(SheetToPrinterY(float(y))) - h), text);
  }
  if (screen && Bufor) {
    Canvas& c = *Bufor;
    c.SetFontColour(colour);
    const int h = TruncToInt(size * 1200 / ViewZoom);
    const int left = SheetToScreenX(x), bottom = SheetToScreenY(-y);
    const int top = TruncToInt(double(bottom) - h);
    if (h > kSmallestLabelPx) {
      c.SetFontHeight(h);
      c.SetBrushStyle(BrushStyle::Clear);
      c.TextOut(left, top, text);
    } else {
      c.SetFontHeight(kSmallestLabelPx);
      c.SetBrushStyle(BrushStyle::Solid);
      c.SetBrushColour(kBarGrey);
      c.SetPenColour(kBarGrey);
      const int w = TruncToInt(c.TextWidth(text) * (h / 12.0) * 0.9);
      c.Rectangle(left, top, TruncToInt(double(left) + w), bottom);
    }
  }
}

void DrawColouredLabel(const std::string& text, Colour colour, double x, double y, double size, bool screen,
                       bool printer) {
  Canvas* const paper = printer ? PrinterCanvas : nullptr;
  if (paper) paper->SetFontColour(colour);
  DrawLabel(text, colour, x, y, size, screen, printer);
  if (paper) paper->SetFontColour(kBlack);
}

}  // namespace korvante
