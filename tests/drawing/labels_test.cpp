#include "tests/drawing/fixture.h"

namespace korvante {
namespace {

using LabelsTest = DrawingTest;

TEST_F(LabelsTest, PreviewWritesTheTextFromNinePixels) {
  ViewZoom = 66.6;
  ViewCenterX = 0;
  ViewCenterY = 0;
  ScreenHalfW = ScreenHalfH = 0;
  DrawLabel("Nośność", kRed, 3, 4, 0.5, true, false);
  ASSERT_EQ(screen.Calls().size(), 1u);
  const RecordedCall& t = screen.Calls()[0];
  EXPECT_EQ(t.kind, CallKind::TextOut);
  EXPECT_EQ(t.text, "Nośność");
  EXPECT_EQ(t.state.fontHeight, 9);
  EXPECT_EQ(t.state.fontColour, kRed);
  EXPECT_EQ(t.state.brushStyle, BrushStyle::Clear);
  // The point is the lower left corner of the cell.
  EXPECT_EQ(t.x1, SheetToScreenX(3));
  EXPECT_EQ(t.y1, SheetToScreenY(-4) - 9);
}

TEST_F(LabelsTest, PreviewShowsAGreyBarBelowNinePixels) {
  ViewZoom = 66.7;
  ViewCenterX = 0;
  ViewCenterY = 0;
  ScreenHalfW = ScreenHalfH = 0;
  DrawLabel("Nośność", kRed, 3, 4, 0.5, true, false);
  ASSERT_EQ(screen.Calls().size(), 1u);
  const RecordedCall& r = screen.Calls()[0];
  EXPECT_EQ(r.kind, CallKind::Rectangle);
  EXPECT_EQ(r.state.brushStyle, BrushStyle::Solid);
  EXPECT_EQ(r.state.brushColour, 0x808080u);
  EXPECT_EQ(r.state.penColour, 0x808080u);
  EXPECT_EQ(r.state.fontHeight, 8);
  // H = 8: trunc(W x 0.6) with W the text at the 8-pixel font (7 characters x 4 px here).
  const int x = SheetToScreenX(3), y = SheetToScreenY(-4);
  EXPECT_EQ((std::vector<int>{r.x1, r.y1, r.x2, r.y2}), (std::vector<int>{x, y - 8, x + 16, y}));
}

TEST_F(LabelsTest, PrinterCellIsOneAndAQuarterTheSize) {
  PrinterDpiX = PrinterDpiY = 600;
  PrinterPxPerCmX = PrinterPxPerCmY = 600 / 2.54;
  printer.SetFontColour(kGreen);
  DrawLabel("Moment", kRed, 2, 3, 0.5, false, true);
  ASSERT_EQ(printer.Calls().size(), 1u);
  const RecordedCall& t = printer.Calls()[0];
  EXPECT_EQ(t.state.fontHeight, 147);
  EXPECT_EQ(t.state.fontFace, "Tahoma");
  EXPECT_EQ(t.state.fontColour, kGreen);  // the printer's font colour is left as it is
  EXPECT_EQ(t.x1, SheetToPrinterX(2));
  EXPECT_EQ(t.y1, SheetToPrinterY(3) - 147);
}

// A coloured label is red on paper too, and the printer writes black again after it.
TEST_F(LabelsTest, AColouredLabelKeepsItsColourOnThePrinter) {
  PrinterDpiX = PrinterDpiY = 600;
  PrinterPxPerCmX = PrinterPxPerCmY = 600 / 2.54;
  printer.SetFontColour(kGreen);
  DrawColouredLabel("Zbyt", kRed, 2, 3, 0.5, false, true);
  ASSERT_EQ(printer.Calls().size(), 1u);
  EXPECT_EQ(printer.Calls()[0].state.fontColour, kRed);
  EXPECT_EQ(printer.Calls()[0].state.fontHeight, 147);
  EXPECT_EQ(printer.State().fontColour, kBlack);
}

}  // namespace
}  // namespace korvante
