/*
 * Drives the drawing primitives (line, rectangle, circle, arc, grid) against the fixture's
 * recording canvases and checks the device coordinates, pen widths and brush states each one
 * leaves. The fixture's globals (Bufor, PrinterCanvas, Placement, ViewZoom, the printer's pixels
 * per cm) set how sheet centimetres map to pixels. Tests that change them do so before the call
 * they check. The preview's default of 100 pixels per cm underlies most expected numbers.
 */
#include <cmath>

#include "tests/drawing/fixture.h"

namespace korvante {
namespace {

using PrimitivesTest = DrawingTest;

TEST_F(PrimitivesTest, LineOnBothDevicesPrinterFirst) {
  RecordingCanvas both;
  // Pointing both device globals at one canvas puts every call in a single log, so the expected
  // order shows the printer's line recorded before the preview's.
  Bufor = PrinterCanvas = &both;
  // At 300 dpi, x 1 and 3 cm become 118 and 354 dots and y 2 cm becomes 236; the preview's 100
  // pixels per cm gives 100, 300 and 200.
  DrawLine(kRed, true, 1.0, 2.0, 3.0, 2.0, 0.5, true);
  // 300 dpi: 118.11 dots per cm, pen trunc(300 * 0.05 / 2.54) = 5; preview: 100 px per cm.
  std::vector<RecordedLine> expected = {{118, 236, 354, 236, kRed, 5}, {100, 200, 300, 200, kRed, 5}};
  EXPECT_EQ(both.RecordedLines(), expected);
}

TEST_F(PrimitivesTest, NoFlagOrNoDeviceDrawsNothing) {
  // With the draw flag false nothing is recorded on either device and the pen colour stays at the
  // fixture's black.
  DrawLine(kRed, false, 1, 2, 3, 4, 0.5, false);
  EXPECT_TRUE(screen.Calls().empty());
  EXPECT_TRUE(printer.Calls().empty());
  EXPECT_EQ(screen.PenColour(), kBlack);
  // With both device pointers null the three calls carry no expectations; the test passes if they
  // return.
  Bufor = nullptr;
  PrinterCanvas = nullptr;
  DrawLine(kRed, true, 1, 2, 3, 4, 0.5, true);
  DrawRect(kRed, kRed, 1, 2, 3, 4, true, 0.5, true, true);
  DrawCircle(kRed, kRed, 1, 2, 3, 0.5f, true, true, true);
}

// Device y grows down the page on both devices, so y 2 cm lies below y 1 cm.
TEST_F(PrimitivesTest, LargerSheetYIsLowerOnBothDevices) {
  DrawLine(kBlack, true, 1, 1, 1, 2, 0.1, true);
  auto s = screen.RecordedLines().at(0);
  auto p = printer.RecordedLines().at(0);
  EXPECT_GT(s.y2, s.y1);
  EXPECT_GT(p.y2, p.y1);
}

// After a filled rectangle the printer's brush is set back to Clear while the preview keeps Solid;
// the recorded call still carries the Solid green brush it was drawn with.
TEST_F(PrimitivesTest, FilledRectLeavesThePrinterBrushClearButNotThePreview) {
  DrawRect(kBlack, kGreen, 1, 1, 2, 3, true, 0.1, true, true);
  const RecordedCall& pr = printer.Calls().at(0);
  EXPECT_EQ(pr.kind, CallKind::Rectangle);
  EXPECT_EQ(pr.state.brushStyle, BrushStyle::Solid);
  EXPECT_EQ(pr.state.brushColour, kGreen);
  EXPECT_EQ(printer.BrushStyleNow(), BrushStyle::Clear);
  EXPECT_EQ(screen.BrushStyleNow(), BrushStyle::Solid);
  const RecordedCall& sc = screen.Calls().at(0);
  EXPECT_EQ((std::vector<int>{sc.x1, sc.y1, sc.x2, sc.y2}), (std::vector<int>{100, 100, 200, 300}));
  // With the fill flag false the rectangle is recorded with a Clear brush.
  DrawRect(kBlack, kGreen, 1, 1, 2, 3, false, 0.1, true, false);
  EXPECT_EQ(screen.Calls().at(1).state.brushStyle, BrushStyle::Clear);
}

// Section point (10, 20) at scale 0.2 from origin (5, 7.5) lands at sheet (7, 11.5); the size 2
// spans 0.4 sheet cm, so the box runs 0.2 either side.
TEST_F(PrimitivesTest, CircleIsPlacedWithTheSectionOriginAndScale) {
  Placement.Skala = 0.2f;
  Placement.X0 = 5;
  Placement.Y0 = 7.5f;
  ViewZoom = 1;  // 1000 px per cm
  ViewCenterX = 0;
  ViewCenterY = 0;
  ScreenHalfW = ScreenHalfH = 0;
  // The printer also gets 1000 dots per cm, so both canvases expect the same box.
  PrinterPxPerCmX = PrinterPxPerCmY = 1000;
  DrawCircle(kBlack, kRed, 10, 20, 2, 0.1f, true, true, true);
  // The box (6.8, 11.3)-(7.2, 11.7) cm, to a pixel of 32-bit rounding.
  for (const RecordingCanvas* c : {&screen, &printer}) {
    const RecordedCall& e = c->Calls().at(0);
    EXPECT_EQ(e.kind, CallKind::Ellipse);
    EXPECT_NEAR(e.x1, 6800, 1);
    EXPECT_NEAR(e.y1, 11300, 1);
    EXPECT_NEAR(e.x2, 7200, 1);
    EXPECT_NEAR(e.y2, 11700, 1);
    EXPECT_EQ(e.state.brushStyle, BrushStyle::Solid);
  }
  // As with rectangles, the printer's brush is left Clear after the filled ellipse.
  EXPECT_EQ(printer.BrushStyleNow(), BrushStyle::Clear);
}

TEST_F(PrimitivesTest, EachSheetPlacesItsSectionFromItsCorner) {
  Sheets.assign(2, TSheetOrigin{});
  Sheets[1] = {22.5f, 0};
  // The first sheet's section starts 5 cm right of its corner, and the second's 4 cm right of
  // 22.5, at 26.5; both sit 7.5 cm down and keep the scale passed in.
  const SheetPlacement first = FirstSheetPlacement(0.2f), second = SecondSheetPlacement(0.1f);
  EXPECT_EQ(first.X0, 5.0f);
  EXPECT_EQ(first.Y0, 7.5f);
  EXPECT_EQ(first.Skala, 0.2f);
  EXPECT_EQ(second.X0, 26.5f);
  EXPECT_EQ(second.Y0, 7.5f);
  EXPECT_EQ(second.Skala, 0.1f);
}

TEST_F(PrimitivesTest, QuarterArcIsNineChordsAndAClosingOne) {
  // Radius 2 cm is 200 preview pixels; angle 0 lies below the centre and pi/2 to its left.
  DrawArc(kBlack, true, 5, 5, 2, 0, 1.5707964f, 0.1, false);
  auto lines = screen.RecordedLines();
  ASSERT_EQ(lines.size(), 10u);
  // From below the centre (5, 7) to left of it (3, 5).
  EXPECT_NEAR(lines.front().x1, 500, 1);
  EXPECT_NEAR(lines.front().y1, 700, 1);
  EXPECT_NEAR(lines.back().x2, 300, 1);
  EXPECT_NEAR(lines.back().y2, 500, 1);
  // Nine chords of 10 degrees each measure 2 x 200 x sin 5° ≈ 34.9 px; the tenth only closes the
  // rounding gap to the exact end point.
  for (size_t i = 0; i < 9; ++i) {
    EXPECT_NEAR(std::hypot(lines[i].x2 - lines[i].x1, lines[i].y2 - lines[i].y1), 34.9, 1.5);
    // Clockwise as the page is seen: from below towards the left.
    EXPECT_LE(lines[i].x2, lines[i].x1);
  }
  EXPECT_LE(std::hypot(lines[9].x2 - lines[9].x1, lines[9].y2 - lines[9].y1), 1.5);
}

TEST_F(PrimitivesTest, BackwardArcIsOneChord) {
  // A start angle past the end angle gives a single straight chord from the start point to the end
  // point.
  DrawArc(kBlack, true, 5, 5, 2, 3.1415927f, 1.5707964f, 0.1, false);
  auto lines = screen.RecordedLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].x1, 500, 1);  // above the centre
  EXPECT_NEAR(lines[0].y1, 300, 1);
  EXPECT_NEAR(lines[0].x2, 300, 1);  // left of it
  EXPECT_NEAR(lines[0].y2, 500, 1);
}

TEST_F(PrimitivesTest, GridOfASheetHas56RowsAnd40Columns) {
  // Rows from 0.5 to 28.0 cm make 56 and columns from 0.5 to 20.0 make 40; a 0.01 mm pen truncates
  // to width 0. Rows are recorded before columns, so lines[55] is the last row.
  DrawGrid(0xDCE6E6, true, 0, 0, 20.5, 28.5, 0.5, 0.01, false);
  auto lines = screen.RecordedLines();
  int horizontal = 0, vertical = 0;
  for (const auto& l : lines) {
    if (l.y1 == l.y2) ++horizontal;
    if (l.x1 == l.x2) ++vertical;
    EXPECT_EQ(l.width, 0);
  }
  EXPECT_EQ(horizontal, 56);
  EXPECT_EQ(vertical, 40);
  EXPECT_EQ(lines.front().y1, 50);                  // first row at y1 + step
  EXPECT_EQ(lines.front().x1, 5);                   // 0.05 short of the edge
  EXPECT_EQ(lines[55].y1, 2800);                    // last row at 28.0
}

TEST_F(PrimitivesTest, GridWithoutAPositiveStepDrawsNothing) {
  // Zero, negative and NaN steps leave both devices without a single call.
  for (double step : {0.0, -0.5, std::nan("")}) {
    DrawGrid(kBlack, true, 0, 0, 20, 20, step, 0.01, true);
  }
  EXPECT_TRUE(screen.Calls().empty());
  EXPECT_TRUE(printer.Calls().empty());
}

}  // namespace
}  // namespace korvante
