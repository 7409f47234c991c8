#include "cycle/ZoomAll.h"

#include <algorithm>

#include "core/input_capture.h"
#include "drawing/drawing_engine.h"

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

// The view keeps the box's centre, where the sheets have always stood, and takes the zoom that
// shows all of them from there.
void FitAllSheets(double availW, double availH) {
  constexpr double kFallbackW = 20.5, kFallbackH = 28.5, kGap = 2.0, kShadow = 0.3, kMargin = 0.5;
  FitZoomAllBox(availW, availH);
  const double w = SheetW > 0 ? SheetW : kFallbackW, h = SheetH > 0 ? SheetH : kFallbackH;
  const int count = ChecksSheetAsked() ? 3 : 2;
  const double left = -kMargin, right = (count - 1) * (w + kGap) + w + kShadow + kMargin;
  const double top = kMargin, bottom = -(h + kShadow + kMargin);
  const double halfW = std::max(ViewCenterX - left, right - ViewCenterX);
  const double halfH = std::max(top - ViewCenterY, ViewCenterY - bottom);
  const float zx = float(2 * halfW * 1000 / availW), zy = float(2 * halfH * 1000 / availH);
  ViewZoom = std::max(zx, zy);
}

}  // namespace korvante
