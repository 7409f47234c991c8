/*
 * Unit checks of QtCanvas drawing on a 60×60 RGB32 image that starts white. They cover pen widths,
 * rectangles that leave out their right and bottom edge, brush fills, ellipses, text cells, the
 * inverting focus rectangle, far coordinates, batched lines and drawing onto another device. Each
 * test gets a fresh canvas from the fixture, and pixels are read back as opaque QRgb values and
 * compared with exact constants.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <climits>

#include "platform/QtCanvas.h"
#include "render_support.h"

namespace korvante {
namespace {

// These are opaque ARGB values: RGB32 pixels read back with 0xFF in the top byte.
constexpr QRgb kWhitePx = 0xFFFFFFFF, kBlackPx = 0xFF000000, kRedPx = 0xFFFF0000;

class QtCanvasTest : public ::testing::Test {
 protected:
  // The GUI application is ensured once per suite, before any test's canvas member is built.
  static void SetUpTestSuite() { testing::EnsureGuiApp(); }

  QRgb Px(int x, int y) const { return canvas.Image().pixel(x, y); }
  // Rows of column x (or columns of row y) that are not white.
  int InkInColumn(int x) const {
    int n = 0;
    for (int y = 0; y < canvas.Image().height(); ++y) n += Px(x, y) != kWhitePx;
    return n;
  }
  int InkInRow(int y) const {
    int n = 0;
    for (int x = 0; x < canvas.Image().width(); ++x) n += Px(x, y) != kWhitePx;
    return n;
  }

  QtCanvas canvas{60, 60};
};

TEST_F(QtCanvasTest, ImageIsWhiteRgb32) {
  EXPECT_EQ(canvas.Image().format(), QImage::Format_RGB32);
  EXPECT_EQ(Px(30, 30), kWhitePx);
}

TEST_F(QtCanvasTest, PenWidthZeroIsOnePixelAndWiderPensAreWider) {
  canvas.SetPenColour(kBlack);
  canvas.SetPenWidth(0);
  canvas.MoveTo(5, 10);
  canvas.LineTo(50, 10);
  // A horizontal pen-0 line leaves exactly one inked pixel in column 30, at y 10.
  EXPECT_EQ(InkInColumn(30), 1);
  EXPECT_EQ(Px(30, 10), kBlackPx);
  canvas.SetPenWidth(5);
  canvas.MoveTo(5, 40);
  canvas.LineTo(50, 40);
  // Column 30 now holds the first line's one pixel plus five rows of the 5-wide pen.
  EXPECT_EQ(InkInColumn(30), 1 + 5);
}

TEST_F(QtCanvasTest, RectangleExcludesRightAndBottomAndFillsWithTheBrush) {
  canvas.SetPenColour(kBlack);
  canvas.SetPenWidth(1);
  canvas.SetBrushColour(kRed);
  canvas.SetBrushStyle(BrushStyle::Solid);
  // Rectangle(10, 10, 20, 20) covers 10..19 on each axis: the outline is at 10 and 19 and the
  // inside is red.
  canvas.Rectangle(10, 10, 20, 20);
  EXPECT_EQ(Px(10, 10), kBlackPx);
  EXPECT_EQ(Px(19, 19), kBlackPx);
  EXPECT_EQ(Px(20, 15), kWhitePx);
  EXPECT_EQ(Px(15, 20), kWhitePx);
  EXPECT_EQ(Px(15, 15), kRedPx);
  // Row 15 has black at x 10 and 19 and red at 11..18, so 2 + 8 = 10 non-white pixels.
  EXPECT_EQ(InkInRow(15), 10);
}

TEST_F(QtCanvasTest, ClearBrushFillsNothingAndCornersMayComeInAnyOrder) {
  canvas.SetBrushStyle(BrushStyle::Clear);
  // Corners given as (40, 40, 20, 20) still make the box 20..39. With no pen set, the outline at
  // (20, 20) is black.
  canvas.Rectangle(40, 40, 20, 20);
  EXPECT_EQ(Px(20, 20), kBlackPx);
  EXPECT_EQ(Px(30, 30), kWhitePx);
  // x 40 lies past the box's last column 39 and stays white.
  EXPECT_EQ(Px(40, 30), kWhitePx);
}

TEST_F(QtCanvasTest, EllipseStaysInsideItsBox) {
  canvas.SetBrushColour(kRed);
  // The box 10..29 leaves column 9, column 30 and row 30 white over their whole length.
  canvas.Ellipse(10, 10, 30, 30);
  EXPECT_EQ(Px(20, 20), kRedPx);
  for (int i = 0; i < 60; ++i) {
    EXPECT_EQ(Px(30, i), kWhitePx);
    EXPECT_EQ(Px(i, 30), kWhitePx);
    EXPECT_EQ(Px(9, i), kWhitePx);
  }
}

TEST_F(QtCanvasTest, TextCellStartsAtTheGivenTopLeftAndHasTheFontsHeight) {
  canvas.SetFontHeight(20);
  canvas.SetFontColour(kBlack);
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.SetBrushColour(kRed);
  canvas.TextOut(5, 30, "Ży");
  const int w = canvas.TextWidth("Ży");
  EXPECT_GT(w, 10);
  // The solid brush fills the cell: rows 30..49, columns 5..5+w-1.
  EXPECT_EQ(Px(5, 30), kRedPx);
  // Row 49 is the cell's last row (30 + 20 − 1). The check is only "not white" because glyph ink
  // may cover the brush there.
  EXPECT_NE(Px(5, 49), kWhitePx);
  EXPECT_EQ(Px(5, 29), kWhitePx);
  EXPECT_EQ(Px(5, 50), kWhitePx);
  // Column 5 + w, just right of the cell, stays white, so the filled cell is exactly TextWidth
  // wide.
  EXPECT_EQ(Px(5 + w, 40), kWhitePx);
  // The text itself is inside the cell; the dot of Ż reaches near its top.
  int top = 60;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      if (Px(x, y) == kBlackPx) top = std::min(top, y);
  // The topmost black pixel lies within 30..35, so the glyph starts at the cell's top and not at
  // its baseline.
  EXPECT_GE(top, 30);
  EXPECT_LT(top, 36);
}

TEST_F(QtCanvasTest, ClearBrushWritesTextWithoutBackground) {
  canvas.SetBrushColour(kRed);
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.SetFontHeight(20);
  canvas.TextOut(5, 5, "Mm");
  int red = 0, ink = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 60; ++x) {
      red += Px(x, y) == kRedPx;
      ink += Px(x, y) != kWhitePx;
    }
  }
  // A clear brush paints no red background, yet the text still inks more than 20 pixels.
  EXPECT_EQ(red, 0);
  EXPECT_GT(ink, 20);
}

TEST_F(QtCanvasTest, TextWidthGrowsWithTheHeightAndWindowsFacesAreTheSystemSans) {
  canvas.SetFontFace("Tahoma");
  canvas.SetFontHeight(8);
  const int small = canvas.TextWidth("Nośność przekroju");
  canvas.SetFontHeight(16);
  // Going from height 8 to 16 must double the width, within a fifth of the small width plus 2 px.
  EXPECT_NEAR(canvas.TextWidth("Nośność przekroju"), 2 * small, small / 5 + 2);
  // Tahoma and the empty face both map to DejaVu Sans.
  EXPECT_EQ(QtCanvas::FamilyFor("Tahoma"), "DejaVu Sans");
  EXPECT_EQ(QtCanvas::FamilyFor(""), "DejaVu Sans");
}

TEST_F(QtCanvasTest, FocusRectInvertsSoDrawingItTwiceRestoresTheImage) {
  canvas.SetBrushColour(kRed);
  canvas.Rectangle(0, 0, 30, 60);
  const QImage before = canvas.Image().copy();
  canvas.DrawFocusRect(10, 10, 50, 50);
  EXPECT_NE(canvas.Image(), before);
  // Every other pixel of the edge: red becomes cyan.
  int cyan = 0;
  // Row 10 from x 10 to 29 is the part of the edge over red. Alternate pixels are inverted, so 9
  // or 10 of those 20 turn cyan, depending on where the dotting starts.
  for (int x = 10; x < 30; ++x) cyan += Px(x, 10) == 0xFF00FFFF;
  EXPECT_GE(cyan, 9);
  EXPECT_LE(cyan, 10);
  canvas.DrawFocusRect(10, 10, 50, 50);
  // Inverting a second time restores every pixel exactly.
  EXPECT_EQ(canvas.Image(), before);
}

TEST_F(QtCanvasTest, FarCoordinatesDrawTheVisiblePart) {
  canvas.SetPenWidth(0);
  canvas.MoveTo(INT_MIN, 25);
  canvas.LineTo(INT_MAX, 25);
  // A line from INT_MIN to INT_MAX at y 25 must still ink all 60 columns.
  EXPECT_EQ(InkInRow(25), 60);
  canvas.Rectangle(INT_MIN, INT_MIN, INT_MAX, 45);
  // The bottom coordinate 45 is left out, so the outline's lowest row is 44.
  EXPECT_EQ(Px(30, 44), kBlackPx);
  // Texts that far off draw nothing (and no box of theirs overflows).
  const QImage before = canvas.Image().copy();
  for (const auto& [x, y] : {std::pair{INT_MAX - 2, 10}, {10, INT_MAX - 2}, {INT_MIN, INT_MIN}}) {
    canvas.TextOut(x, y, "Mm");
  }
  EXPECT_EQ(canvas.Image(), before);
}

TEST_F(QtCanvasTest, BatchedLinesDrawWhatMoveToAndLineToDraw) {
  // The third segment has zero length and must still match what MoveTo and LineTo draw for it.
  const Segment segments[] = {{1, 1, 50, 30}, {50, 30, 10, 55}, {3, 57, 3, 57}};
  QtCanvas single(60, 60);
  for (const Segment& s : segments) {
    single.MoveTo(s.x1, s.y1);
    single.LineTo(s.x2, s.y2);
  }
  canvas.Lines(segments, std::size(segments));
  EXPECT_EQ(canvas.Image(), single.Image());
}

TEST_F(QtCanvasTest, StateOutlivesBeginAndEndOnAnotherDevice) {
  QImage page(40, 40, QImage::Format_RGB32);
  page.fill(Qt::white);
  QtCanvas printerCanvas;
  // The pen is set before Begin and must still apply on the attached page image. Its width must
  // also outlast End.
  printerCanvas.SetPenColour(kRed);
  printerCanvas.SetPenWidth(3);
  ASSERT_TRUE(printerCanvas.Begin(&page));
  printerCanvas.MoveTo(0, 20);
  printerCanvas.LineTo(39, 20);
  printerCanvas.End();
  EXPECT_EQ(page.pixel(20, 20), kRedPx);
  // The 3-wide pen on row 20 reaches row 21 too.
  EXPECT_EQ(page.pixel(20, 21), kRedPx);
  EXPECT_EQ(printerCanvas.PenWidth(), 3);
}

}  // namespace
}  // namespace korvante
