// The engine state and the eight conversions between sheet cm and device pixels.
#include "drawing/drawing_engine.h"
#include "core/numeric.h"
#include "core/section_state.h"

namespace korvante {

// A null canvas makes every drawing call skip that device, so drawing works with either canvas or
// both absent.
Canvas* Bufor = nullptr;
Canvas* PrinterCanvas = nullptr;
int32_t PodgladWidth = 0;

// Sheet cm per 1000 preview pixels; it must be non-zero before any screen conversion or screen pen
// width, and ResetDrawingState sets it to 0.
double ViewZoom = 0;
double ViewCenterX = 0;
double ViewCenterY = 0;
double ScreenHalfW = 0, ScreenHalfH = 0;
int32_t PrinterDpiX = 0, PrinterDpiY = 0;
double PrinterPxPerCmX = 0, PrinterPxPerCmY = 0;
double SheetW = 0, SheetH = 0;
SheetPlacement Placement;

SheetPlacement FirstSheetPlacement(float scale) { return {5.0f, 7.5f, scale}; }

SheetPlacement SecondSheetPlacement(float scale) {
  return {float(Sheets[1].x + 4.0), float(Sheets[1].y + 6.0 + 1.5), scale};
}

void ResetDrawingState() {
  Bufor = nullptr;
  PrinterCanvas = nullptr;
  PodgladWidth = 0;
  ViewZoom = ViewCenterX = ViewCenterY = 0;
  ScreenHalfW = ScreenHalfH = 0;
  PrinterDpiX = PrinterDpiY = 0;
  PrinterPxPerCmX = PrinterPxPerCmY = 0;
  SheetW = SheetH = 0;
  Placement = {};
}

int32_t SheetToPrinterX(float x) { return TruncToInt(double(x) * PrinterPxPerCmX); }

int32_t SheetToPrinterY(float y) { return TruncToInt(double(y) * PrinterPxPerCmY); }

// With ViewZoom 50, ViewCenterX 10 and ScreenHalfW 400, x = 12 gives 2 x 1000 / 50 + 400 = 440.
int32_t SheetToScreenX(double x) {
  return TruncToInt((x - ViewCenterX) * 1000 / ViewZoom + ScreenHalfW);
}

// Screen rows grow downward, so a larger v moves up: with ViewZoom 50, ViewCenterY 0 and
// ScreenHalfH 300, v = 2 gives 260.
int32_t SheetToScreenY(double v) {
  return TruncToInt(ScreenHalfH - (v - ViewCenterY) * 1000 / ViewZoom);
}

double ScreenToSheetX(int32_t px) { return (px - ScreenHalfW) * ViewZoom / 1000 + ViewCenterX; }

double ScreenToSheetY(int32_t py) { return (ScreenHalfH - py) * ViewZoom / 1000 + ViewCenterY; }

int32_t MmToPrinterPen(float w) { return TruncToInt(PrinterDpiX * double(w) * 0.1 / 2.54); }

int32_t MmToScreenPen(float w) { return TruncToInt(1000 / ViewZoom * (double(w) * 0.1)); }

}  // namespace korvante
