// The cost of the drawing engine itself (stroke text is most of a sheet), on a canvas that
// only counts what it is given.
#include <benchmark/benchmark.h>

#include "drawing/drawing_engine.h"
#include "text/numtext.h"

namespace {

using namespace korvante;

// Its state setters do nothing and its getters return fixed values; only line segments are
// counted, whether one per LineTo or a whole batch per Lines call, so the timing is the engine's
// own work rather than rasterising.
class CountingCanvas : public Canvas {
 public:
  void SetPenColour(Colour) override {}
  void SetPenWidth(int) override {}
  void SetBrushColour(Colour) override {}
  void SetBrushStyle(BrushStyle) override {}
  void SetFontFace(const std::string&) override {}
  void SetFontHeight(int) override {}
  void SetFontColour(Colour) override {}
  Colour PenColour() const override { return kBlack; }
  int PenWidth() const override { return 1; }
  Colour BrushColour() const override { return kWhite; }
  BrushStyle BrushStyleNow() const override { return BrushStyle::Clear; }
  void MoveTo(int, int) override {}
  void LineTo(int, int) override { ++lines; }
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void TextOut(int, int, const std::string&) override {}
  // A fixed 5 per byte, so any layout that measures text gets repeatable widths.
  int TextWidth(const std::string& s) override { return int(s.size()) * 5; }
  void DrawFocusRect(int, int, int, int) override {}
  void Lines(const Segment*, size_t count) override { lines += long(count); }
  long lines = 0;
};

void SetUpEngine(CountingCanvas& screen, CountingCanvas& printer) {
  static bool loaded = false;
  // The static flag loads the stroke fonts once per process, however many benchmarks call this.
  if (!loaded) LoadStrokeFonts(), loaded = true;
  DecimalSeparator = ',';
  ResetDrawingState();
  Bufor = &screen;
  PrinterCanvas = &printer;
  ViewZoom = 30;
  ScreenHalfW = 960;
  ScreenHalfH = 540;
  ViewCenterX = 21.25;
  ViewCenterY = -14.25;
  PodgladWidth = 1920;
  PrinterDpiX = PrinterDpiY = 600;
  // 600 dots per inch over 2.54 cm is about 236.2 printer pixels per centimetre.
  PrinterPxPerCmX = PrinterPxPerCmY = 600 / 2.54;
}

// One sheet's worth of row text on the preview.
void BM_StrokeTextPreview(benchmark::State& state) {
  CountingCanvas screen, printer;
  SetUpEngine(screen, printer);
  for (auto _ : state) {
    for (int row = 0; row < 40; ++row) {
      DrawText("Współczynniki MrdC =1234,56kNm", kBlack, 2, 2 + row * 0.6, 0.5, 0.4, 0.2, 0, true,
               false);
    }
  }
  // The count is read once, after the loop, so the drawing inside the loop cannot be optimised
  // away.
  benchmark::DoNotOptimize(screen.lines);
  // The row text has 30 characters, and 40 rows give 1200 characters per iteration.
  state.SetItemsProcessed(state.iterations() * 40 * 30);  // characters
}
BENCHMARK(BM_StrokeTextPreview);

void BM_StrokeTextRotatedPrinter(benchmark::State& state) {
  CountingCanvas screen, printer;
  SetUpEngine(screen, printer);
  for (auto _ : state) {
    DrawDimensionV("500", kBlack, 3, 2, 30, 0.1f, 0.3f, false, true);
  }
  // The printer canvas's count is the one kept from optimisation here.
  benchmark::DoNotOptimize(printer.lines);
}
BENCHMARK(BM_StrokeTextRotatedPrinter);

}  // namespace
