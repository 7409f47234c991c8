// The font loader on arbitrary files, then stroke text drawn with whatever it loaded.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/section_state.h"
#include "drawing/drawing_engine.h"
#include "fuzz/fuzz_check.h"
#include "text/errors.h"
#include "text/numtext.h"

using namespace korvante;

namespace {

const std::string& FontPath() {
  // The process id keeps parallel fuzz jobs from sharing one file. The path is built once per
  // process.
  static const std::string path = "/tmp/korvante_fuzz_font_" + std::to_string(getpid()) + ".Lzs";
  return path;
}

// Each input overwrites the file. An empty input writes nothing and leaves a zero-length file.
void WriteFile(const uint8_t* data, size_t size) {
  FILE* f = std::fopen(FontPath().c_str(), "wb");
  FUZZ_CHECK(f != nullptr);
  if (size > 0) FUZZ_CHECK(std::fwrite(data, 1, size, f) == size);
  FUZZ_CHECK(std::fclose(f) == 0);
}

// A device that only looks at what is drawn: far cheaper than recording every call.
class CheckingCanvas : public Canvas {
 public:
  void SetPenColour(Colour c) override { pen_ = c; }
  // A negative pen width aborts the run, like a crash.
  void SetPenWidth(int w) override { FUZZ_CHECK(w >= 0); }
  void SetBrushColour(Colour c) override { brush_ = c; }
  void SetBrushStyle(BrushStyle s) override { style_ = s; }
  void SetFontFace(const std::string&) override {}
  void SetFontHeight(int) override {}
  void SetFontColour(Colour) override {}
  Colour PenColour() const override { return pen_; }
  // Reports 1 whatever width was set.
  int PenWidth() const override { return 1; }
  Colour BrushColour() const override { return brush_; }
  BrushStyle BrushStyleNow() const override { return style_; }
  // Each coordinate pair is folded into sum_, so every drawn point passes through the device.
  void MoveTo(int x, int y) override { sum_ += unsigned(x) ^ unsigned(y); }
  void LineTo(int x, int y) override { sum_ += unsigned(x) ^ unsigned(y); }
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void TextOut(int, int, const std::string&) override {}
  int TextWidth(const std::string&) override { return 0; }
  void DrawFocusRect(int, int, int, int) override {}

 private:
  Colour pen_ = 0, brush_ = 0;
  BrushStyle style_ = BrushStyle::Solid;
  unsigned sum_ = 0;
};

// Every code, on the preview and on a printer, straight and turned.
void DrawAllCodes() {
  std::string all;
  // Codes 1..255 are included; code 0 is left out of the text.
  for (int c = 1; c < 256; ++c) all += char(c);
  const std::string text = Cp1250ToUtf8(all);
  CheckingCanvas screen, printer;
  Bufor = &screen;
  PrinterCanvas = &printer;
  ViewZoom = 10;
  ViewCenterX = 4;
  ViewCenterY = -3;
  ScreenHalfW = 400;
  ScreenHalfH = 300;
  PodgladWidth = 800;
  PrinterDpiX = PrinterDpiY = 600;
  PrinterPxPerCmX = PrinterPxPerCmY = 600 / 2.54;
  // Each text is drawn straight, at a quarter turn and at an oblique angle.
  for (double angle : {0.0, 90.0, 33.0}) {
    DrawText(text, kBlack, 1, 2, 0.5, 0.3, 0.1, angle, true, true);
    DrawTextGreek(text, kBlack, 1, 2, 0.5, 0.3, 0.1, angle, true, true);
  }
  TextLength(text, 0.4f);
  // The globals are cleared because they point to canvases that end with this function.
  Bufor = nullptr;
  PrinterCanvas = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ResetDrawingState();
  // The tables are reset so that glyphs from a previous input cannot hide a failed load.
  ResetGlyphTables();
  WriteFile(data, size);
  bool loaded = true;
  try {
    LoadGlyphFile(FontPath(), RomansGlyphs);
  } catch (const IoError&) {
    loaded = false;
  }
  // A whole font is 256 records of 608 bytes; anything shorter fails.
  FUZZ_CHECK(loaded == (size >= 256 * sizeof(GlyphRecord)));
  try {
    // The Greek table is loaded from the same bytes and any failure is ignored, so drawing goes on
    // with whatever the tables hold.
    LoadGlyphFile(FontPath(), GreeksGlyphs);
  } catch (const IoError&) {
  }
  DrawAllCodes();
  return 0;
}
