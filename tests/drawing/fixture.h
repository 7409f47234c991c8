#pragma once
// Program-start engine state with both devices pointed at recording canvases.
#include <gtest/gtest.h>

#include "core/section_state.h"
#include "drawing/RecordingCanvas.h"
#include "drawing/drawing_engine.h"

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

  // A line within one pixel of the given ends (decimal cm rarely map to whole pixels exactly).
  static void ExpectNear(const RecordedLine& l, int x1, int y1, int x2, int y2) {
    EXPECT_NEAR(l.x1, x1, 1);
    EXPECT_NEAR(l.y1, y1, 1);
    EXPECT_NEAR(l.x2, x2, 1);
    EXPECT_NEAR(l.y2, y2, 1);
  }

  RecordingCanvas screen;
  RecordingCanvas printer;
};

}  // namespace korvante
