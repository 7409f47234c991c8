// The drawing engine's label widths, which the sheets' layout is checked by, against the widths
// the labels take where the platform draws them: never less, and at most a tenth more.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing/drawing_engine.h"
#include "platform/QtCanvas.h"
#include "render_support.h"

namespace korvante {
namespace {

TEST(LabelWidthTest, AgreesWithTheWidthThePlatformDrawsALabelAt) {
  testing::EnsureGuiApp();
  QtCanvas canvas(10, 10);
  canvas.SetFontFace("Tahoma");
  const char* const lines[] = {
      "As,max = 1600,00 cm2 \u2013 spe\u0142niony",
      "s1 = 23,20 \u2264 25,00 cm \u2013 niespe\u0142niony",
      "BETON C30/37: fck = 30,00 MPa, fcd = 21,43 MPa;  STAL B500: fyk = 500,00 MPa",
      "\u03C1w,min = 0,08\u00B7\u221Afck/fyk = 0,0008 (9.2.2(5))",
      "ZAŻÓŁĆ GĘŚLĄ JAŹŃ; Wykorzystanie MEd/MRd = 97,3 %",
  };
  // Cells of the preview's zooms and of paper at 300 dpi.
  for (const int cellPx : {12, 18, 24, 36, 48, 59, 66, 80, 100}) {
    canvas.SetFontHeight(cellPx);
    for (const char* line : lines) {
      const double measured = LabelWidth(line, 1.0) / kLabelCellPerSize * cellPx;
      const int drawn = canvas.TextWidth(line);
      EXPECT_LE(drawn, measured) << line << " at " << cellPx << " px";
      EXPECT_GE(drawn, 0.9 * measured) << line << " at " << cellPx << " px";
    }
  }
}

}  // namespace
}  // namespace korvante
