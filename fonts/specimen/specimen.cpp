// Renders every glyph of codes 32-255 of both stroke fonts and the sheets' typical texts at
// their factors to a PNG.
// Usage: korvante_font_specimen <out.png> [view zoom [centre x, y in sheet cm [width, height px]]]
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "drawing/drawing_engine.h"
#include "platform/QtCanvas.h"
#include "text/numtext.h"

using namespace korvante;

namespace {

// Glyph table of one font: 14 rows of 16 codes, starting at x0, y0 (sheet cm).
void GlyphTable(bool greek, double x0, double y0) {
  // The font's name is written 0.9 cm above the first row.
  DrawLabel(greek ? "Greeks100.Lzs" : "Romans100.Lzs", kBlack, x0, y0 - 0.9, 0.4, true, false);
  for (int code = 32; code < 256; ++code) {
    // Code 32 falls in row 0. Since 32 is a multiple of 16, code % 16 equals (code - 32) % 16.
    // Example: code 65 gives row 2 and column 1, so x = x0 + 1.0 and y = y0 + 2.2.
    const int row = (code - 32) / 16, col = code % 16;
    const double x = x0 + col * 1.0, y = y0 + row * 1.1;
    // Each cell is 1.0 cm wide and 1.1 cm tall, running from 0.9 cm above the text's reference y
    // to 0.2 cm below it.
    DrawRect(0xDCE6E6, kWhite, x, y - 0.9, x + 1.0, y + 0.2, false, 0.01, true, false);
    // The single byte goes through Cp1250ToUtf8, just as the sample texts below are UTF-8
    // literals.
    const std::string text = Cp1250ToUtf8(std::string(1, char(code)));
    (greek ? DrawTextGreek : DrawText)(text, kBlack, x + 0.2, y, 0.5, 0.5, 0.2, 0, true, false);
  }
}

// heightFactor, widthFactor and penMm are passed straight to DrawText or DrawTextGreek as the size
// and pen arguments.
struct Sample {
  const char* text;
  bool greek;
  double heightFactor, widthFactor, penMm;
};

void Samples(double x0, double y0) {
  const Sample samples[] = {
      {"MrdC =1234,56kNm", false, 0.5, 0.3, 0.15},
      {"fcd*b*x=123,45kN  fyd*As1=98,76kN", false, 0.5, 0.3, 0.15},
      {"Współczynniki ( zakres 1b )", false, 0.5, 0.4, 0.2},
      {"w(x)=0,147  z(x)=0,912  m(x)=0,134  x=0,258", true, 0.5, 0.4, 0.2},
      {"4F16  2F12", true, 0.5, 0.45, 0.5},
      {"ZAŻÓŁĆ GĘŚLĄ JAŹŃ", false, 0.5, 0.4, 0.2},
      {"zażółć gęślą jaźń", false, 0.5, 0.4, 0.2},
      {"Arkusz 20,5 x 28,5 cm", false, 0.4, 0.3, 0.01},
      {"300  50  [mm]  -1,25%  a_1 = 4;5 / 6 + 7", false, 0.3, 0.25, 0.15},
  };
  double y = y0;
  for (const Sample& s : samples) {
    // The reference line starts 0.2 cm left of the text, so glyphs that reach below it, such as
    // descenders, can be seen against it.
    DrawLine(0xFF8080, true, x0 - 0.2, y, x0 + 17, y, 0.01, false);  // the reference line
    (s.greek ? DrawTextGreek : DrawText)(s.text, kBlack, x0, y, s.heightFactor, s.widthFactor,
                                         s.penMm, 0, true, false);
    // Each sample row sits 1.2 cm below the previous one.
    y += 1.2;
  }
  // The last row sets a label, stroke text and two dimensions against one reference line, so their
  // heights can be compared.
  DrawLabel("Etykieta obok tekstu:", kBlack, x0, y, 0.5, true, false);
  DrawTextGreek("4F16", kBlack, x0 + 6.1, y, 0.5, 0.45, 0.5, 0, true, false);
  DrawLine(0xFF8080, true, x0 - 0.2, y, x0 + 17, y, 0.01, false);
  DrawDimensionH("300", kBlack, float(x0 + 9), float(x0 + 15), float(y), 0.1f, 0.3f, true, false);
  DrawDimensionV("500", kBlack, float(x0 + 17.5), float(y - 5), float(y), 0.1f, 0.3f, true, false);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: korvante_font_specimen <out.png> [view zoom]\n");
    return 2;
  }
  // The platform must be chosen before QGuiApplication is constructed. The offscreen plugin needs
  // no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  DecimalSeparator = ',';
  try {
    // A font that fails to load ends the run with status 1 before anything is drawn.
    LoadStrokeFonts();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  const double zoom = argc > 2 ? std::atof(argv[2]) : 10;
  // The centre needs both coordinates (argc > 4) and the size needs both dimensions (argc > 6).
  // Otherwise the defaults apply.
  const double centreX = argc > 4 ? std::atof(argv[3]) : 18.5, centreY = argc > 4 ? std::atof(argv[4]) : 15;
  // The default size shrinks as zoom grows. Example: zoom 10 gives 3700 × 3100 px.
  const int w = argc > 6 ? std::atoi(argv[5]) : int(37 * 1000 / zoom);
  const int h = argc > 6 ? std::atoi(argv[6]) : int(31 * 1000 / zoom);
  QtCanvas canvas(w, h);
  ResetDrawingState();
  Bufor = &canvas;
  PodgladWidth = w;
  ViewZoom = zoom;
  ScreenHalfW = w * 0.5;
  ScreenHalfH = h * 0.5;
  ViewCenterX = centreX;
  // The sheet's y is given positive downwards but stored negated.
  ViewCenterY = -centreY;
  GlyphTable(false, 0.5, 1.5);
  GlyphTable(true, 18.5, 1.5);
  Samples(0.5, 17.5);
  canvas.End();
  // Exits with status 1 if the PNG cannot be saved.
  return canvas.Image().save(argv[1]) ? 0 : 1;
}
