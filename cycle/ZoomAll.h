#pragma once
// The views that fit the sheets: the fixed box of 42.5 x 28.5 cm for two sheets, 23.5 cm wider
// for the third, and every sheet as laid out, whole.

namespace korvante {

// Centre of the box; ViewZoom from the tighter side. availW, availH: the pixels the box may
// fill (preview width - 5 and height - 5 for "Wszystko", screen width - 200 and height - 150 at
// start). The third sheet counts where the Window asks for it.
void FitZoomAllBox(double availW, double availH);

// The centre of that box, and the zoom that shows every sheet that the cycle lays out at the
// current sheet size (20.5 x 28.5 cm before the printer has given one) whole, with its shadow and
// a margin of at least 0.5 cm all round.
void FitAllSheets(double availW, double availH);

}  // namespace korvante
