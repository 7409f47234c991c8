#pragma once
// The view that fits the fixed 42.5 x 28.5 cm box of both sheets.

namespace korvante {

// Centre (21.25, -14.25); ViewZoom from the tighter side. availW, availH: the pixels the box may
// fill (preview width - 5 and height - 5 for "Wszystko", screen width - 200 and height - 150 at
// start).
void FitZoomAllBox(double availW, double availH);

}  // namespace korvante
