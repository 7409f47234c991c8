#pragma once
// The view that fits the fixed box of the sheets: 42.5 x 28.5 cm for two, 23.5 cm wider for
// the third.

namespace korvante {

// Centre of the box; ViewZoom from the tighter side. availW, availH: the pixels the box may
// fill (preview width - 5 and height - 5 for "Wszystko", screen width - 200 and height - 150 at
// start). The third sheet counts where the Window asks for it.
void FitZoomAllBox(double availW, double availH);

}  // namespace korvante
