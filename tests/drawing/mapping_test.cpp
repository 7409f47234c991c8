/*
 * Checks the sheet-to-device maps at zoom 10, which is 100 preview pixels per cm, with sheet
 * (21.25, -14.25) at screen (400, 300). It covers truncation, round trips, pen widths, the
 * printer's own scale and clamping at the int range. A separate test checks what ResetDrawingState
 * clears.
 */
#include <gtest/gtest.h>

#include <climits>

#include "drawing/drawing_engine.h"

namespace korvante {
namespace {

class MappingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDrawingState();
    ViewZoom = 10;
    ViewCenterX = 21.25;
    ViewCenterY = -14.25;
    ScreenHalfW = 400;
    ScreenHalfH = 300;
  }
  void TearDown() override { ResetDrawingState(); }
};

TEST_F(MappingTest, ScreenColumnsAndRows) {
  // (0 - 21.25) x 100 + 400 = -1725. For y the sign flips: -(0 + 14.25) x 100 + 300 = -1125.
  EXPECT_EQ(SheetToScreenX(0), -1725);
  EXPECT_EQ(SheetToScreenX(21.25), 400);
  EXPECT_EQ(SheetToScreenY(-0.0), -1125);
  EXPECT_EQ(SheetToScreenY(-14.25), 300);
  // A larger sheet y is lower on the preview.
  EXPECT_GT(SheetToScreenY(-15.0), SheetToScreenY(-14.0));
}

TEST_F(MappingTest, TruncatesTowardZeroNotFloor) {
  ViewCenterX = 0;
  ScreenHalfW = 0;
  // 100 px per cm: 0.7 px and 1.2 px left of the edge.
  EXPECT_EQ(SheetToScreenX(-0.007), 0);
  EXPECT_EQ(SheetToScreenX(-0.012), -1);
  EXPECT_EQ(SheetToScreenX(0.129), 12);
}

TEST_F(MappingTest, ScreenRoundTripWithinOnePixel) {
  for (double x : {-3.3, 0.0, 7.77, 21.25, 40.123}) {
    // ViewZoom / 1000 is 0.01 cm, one pixel at this zoom.
    EXPECT_NEAR(ScreenToSheetX(SheetToScreenX(x)), x, ViewZoom / 1000);
  }
  for (double v : {-30.1, -14.25, 0.0, 2.5}) {
    EXPECT_NEAR(ScreenToSheetY(SheetToScreenY(v)), v, ViewZoom / 1000);
  }
}

TEST_F(MappingTest, PenWidths) {
  EXPECT_EQ(MmToScreenPen(0.1f), 1);
  ViewZoom = 20;
  EXPECT_EQ(MmToScreenPen(0.1f), 0);
  PrinterDpiX = 600;
  // 0.1 mm at 600 dpi is 2.36 px, truncated to 2.
  EXPECT_EQ(MmToPrinterPen(0.1f), 2);
}

TEST_F(MappingTest, PrinterUsesItsOwnFactorsWithoutOffset) {
  PrinterPxPerCmX = PrinterPxPerCmY = 600 / 2.54;
  // 600 / 2.54 = 236.2 px per cm, truncated to 236.
  EXPECT_EQ(SheetToPrinterX(1.0f), 236);
  EXPECT_EQ(SheetToPrinterY(1.0f), 236);
  EXPECT_EQ(SheetToPrinterX(0.0f), 0);
  EXPECT_EQ(SheetToPrinterY(-0.001f), 0);
}

TEST_F(MappingTest, FarCoordinatesClampToTheIntegerRange) {
  ViewZoom = 1e-9;
  // A zoom near zero puts the pixel value far outside int, and the map clamps it instead.
  EXPECT_EQ(SheetToScreenX(1e6), INT_MAX);
  EXPECT_EQ(SheetToScreenX(-1e6), INT_MIN);
  EXPECT_EQ(SheetToScreenY(-1e6), INT_MAX);
  PrinterPxPerCmX = 1e30;
  EXPECT_EQ(SheetToPrinterX(-5.0f), INT_MIN);
}

TEST(DrawingState, ResetClearsDevicesAndValues) {
  static int dummy;
  Bufor = reinterpret_cast<Canvas*>(&dummy);
  ViewZoom = 3;
  PrinterDpiY = 600;
  ResetDrawingState();
  EXPECT_EQ(Bufor, nullptr);
  EXPECT_EQ(PrinterCanvas, nullptr);
  EXPECT_EQ(ViewZoom, 0);
  EXPECT_EQ(PrinterDpiY, 0);
}

}  // namespace
}  // namespace korvante
