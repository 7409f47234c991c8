// Labels in the device's system font, with grey bars where the preview text would be too small.
#include "core/numeric.h"
#include "drawing/Rysowanie.h"

namespace korvante {

namespace {
constexpr Colour kBarGrey = 0x808080;
constexpr int kSmallestLabelPx = 8;
}  // namespace

void DrawLabel(const std::string& text, Colour colour, double x, double y, double size, bool screen,
               bool printer) {
  if (printer && PrinterCanvas) {
    Canvas& c = *PrinterCanvas;
    c.SetFontFace("Tahoma");
    const int h = TruncToInt(size * 1.25 * PrinterDpiY / 2.54);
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
