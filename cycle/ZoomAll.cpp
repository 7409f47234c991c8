#include "cycle/ZoomAll.h"

#include "core/input_capture.h"
#include "drawing/Rysowanie.h"

namespace korvante {

void FitZoomAllBox(double availW, double availH) {
  // A check sheet's box reaches past its shadow: three sheets fill the width on a wide screen.
  constexpr double kTwoSheetsW = 42.5, kCheckSheetW = 23.5;
  const double x1 = kTwoSheetsW + kCheckSheetW * AskedCheckSheets().Count();
  const double x2 = 0, y1 = -28.5, y2 = 0;
  const float zx = float((x1 > x2 ? x1 - x2 : x2 - x1) * 1000 / availW);
  const float zy = float((y1 > y2 ? y1 - y2 : y2 - y1) * 1000 / availH);
  ViewCenterX = (x1 + x2) * 0.5;
  ViewCenterY = (y1 + y2) * 0.5;
  ViewZoom = zx >= zy ? zx : zy;
}

}  // namespace korvante
