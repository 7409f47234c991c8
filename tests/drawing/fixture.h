#pragma once
// Program-start engine state with both devices pointed at recording canvases.
#include <gtest/gtest.h>

#include "core/zmienne.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/Rysowanie.h"

namespace korvante {

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDrawingState();
    ResetSectionState();
    Bufor = &screen;
    PrinterCanvas = &printer;
    // 100 preview pixels per cm with sheet (0, 0) at pixel (0, 0); a 300 dpi printer.
    ViewZoom = 10;
    ViewCenterX = 4;
    ViewCenterY = -3;
    ScreenHalfW = 400;
    ScreenHalfH = 300;
    PodgladWidth = 800;
    PrinterDpiX = PrinterDpiY = 300;
    PrinterPxPerCmX = PrinterPxPerCmY = 300 / 2.54;
  }
  void TearDown() override { ResetDrawingState(); }

  RecordingCanvas screen;
  RecordingCanvas printer;
};

}  // namespace korvante
