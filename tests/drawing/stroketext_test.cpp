#include <algorithm>
#include <cmath>

#include "tests/drawing/fixture.h"

namespace korvante {
namespace {

// Glyphs made for the test: 'A' one stroke (0, 0)-(10, 100), advance 50; 'B' two strokes.
class StrokeTextTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    ResetGlyphTables();
    Glyph(RomansGlyphs['A'], {{0, 0, 10, 100}}, 50);
    Glyph(RomansGlyphs['B'], {{0, 0, 40, 0}, {0, 0, 0, 100}}, 30);
    Glyph(GreeksGlyphs['A'], {{5, 5, 6, 6}}, 20);
  }
  void TearDown() override {
    ResetGlyphTables();
    DrawingTest::TearDown();
  }
  static void Glyph(GlyphRecord& g, std::vector<Segment> strokes, float advance) {
    g.StrokeCount = int32_t(strokes.size());
    g.Advance = advance;
    for (size_t k = 0; k < strokes.size(); ++k) {
      g.X1[k] = uint8_t(strokes[k].x1), g.Y1[k] = uint8_t(strokes[k].y1);
      g.X2[k] = uint8_t(strokes[k].x2), g.Y2[k] = uint8_t(strokes[k].y2);
    }
  }
};

TEST_F(StrokeTextTest, UprightOnThePreviewAndAdvancingByWholePixels) {
  // 1.2 px per font unit at factor 1; start (1, 2) cm = pixel (100, 200).
  DrawText("AB", kRed, 1, 2, 1, 1, 0.5, 0, true, false);
  auto lines = screen.RecordedLines();
  ASSERT_EQ(lines.size(), 3u);
  ExpectNear(lines[0], 100, 200, 112, 80);
  ExpectNear(lines[1], 160, 200, 208, 200);  // second glyph at trunc(100 + 50 x 1.2)
  ExpectNear(lines[2], 160, 200, 160, 80);
  EXPECT_EQ(lines[0].colour, kRed);
  EXPECT_EQ(lines[0].width, 5);
  EXPECT_EQ(screen.PenWidth(), 1);
  EXPECT_TRUE(printer.Calls().empty());
}

TEST_F(StrokeTextTest, AtNinetyDegreesTheTextRunsUpwards) {
  DrawText("B", kBlack, 1, 2, 1, 1, 0.1, 90, true, false);
  auto lines = screen.RecordedLines();
  ASSERT_EQ(lines.size(), 2u);
  ExpectNear(lines[0], 100, 200, 100, 152);  // the glyph's x axis points up the page
  ExpectNear(lines[1], 100, 200, -20, 200);  // its y axis to the left
}

TEST_F(StrokeTextTest, PointsBehindTheStartPointAreNotMirroredForward) {
  // A negative width factor writes to the left of the start point.
  DrawText("B", kBlack, 1, 2, 1, -1, 0.1, 0, true, false);
  auto lines = screen.RecordedLines();
  ASSERT_EQ(lines.size(), 2u);
  ExpectNear(lines[0], 100, 200, 52, 200);
}

TEST_F(StrokeTextTest, PrinterTextHasTheSameSizeInCmAtAnyResolutionAndItsStartOffsets) {
  for (int dpi : {300, 600, 1200}) {
    SCOPED_TRACE(dpi);
    printer.Clear();
    PrinterDpiX = PrinterDpiY = dpi;
    PrinterPxPerCmX = PrinterPxPerCmY = dpi / 2.54;
    DrawText("B", kBlack, 1, 2, 0.5, 0.5, 0.1, 0, false, true);
    const double unit = 0.012 * 0.5 * dpi / 2.54;  // dots per font unit
    const int X = SheetToPrinterX(1), Y = SheetToPrinterY(2);
    auto lines = printer.RecordedLines();
    ASSERT_EQ(lines.size(), 2u);
    // 2 dots along the line of writing and 1 dot towards the top of the glyphs.
    ExpectNear(lines[0], X + 2, Y - 1, int(X + 2 + 40 * unit), Y - 1);
    ExpectNear(lines[1], X + 2, Y - 1, X + 2, int(Y - 1 - 100 * unit));
    EXPECT_EQ(lines[0].width, MmToPrinterPen(0.1f));
    EXPECT_EQ(printer.BrushStyleNow(), BrushStyle::Clear);
    EXPECT_EQ(printer.PenWidth(), 1);
  }
}

TEST_F(StrokeTextTest, EmptyTextDrawsNothingAndLeavesPenWidthOne) {
  screen.SetPenWidth(7);
  printer.SetPenWidth(7);
  DrawText("", kBlue, 1, 2, 1, 1, 0.5, 0, true, true);
  EXPECT_TRUE(screen.RecordedLines().empty());
  EXPECT_TRUE(printer.RecordedLines().empty());
  EXPECT_EQ(screen.PenWidth(), 1);
  EXPECT_EQ(printer.PenWidth(), 1);
  EXPECT_EQ(screen.PenColour(), kBlue);
}

TEST_F(StrokeTextTest, PreviewTestsOnlyTheStartColumn) {
  struct Case {
    double x;  // sheet cm; the preview is 800 px = 8 cm wide
    bool drawn;
  };
  for (Case c : {Case{-0.10, false}, Case{-0.09, true}, Case{8.0, true}, Case{8.01, false}}) {
    screen.Clear();
    printer.Clear();
    DrawText("A", kBlack, c.x, 2, 1, 1, 0.1, 0, true, true);
    EXPECT_EQ(screen.RecordedLines().size(), c.drawn ? 1u : 0u) << c.x;
    EXPECT_EQ(printer.RecordedLines().size(), 1u) << c.x;
  }
}

TEST_F(StrokeTextTest, DamagedAndEmptyRecordsAreSafe) {
  RomansGlyphs['C'].StrokeCount = 100000;
  RomansGlyphs['D'].StrokeCount = -5;
  RomansGlyphs['D'].Advance = 30;
  DrawText("CDA", kBlack, 1, 2, 1, 1, 0.1, 0, true, false);
  auto lines = screen.RecordedLines();
  ASSERT_EQ(lines.size(), 151u);  // 150 strokes of C, none of D, one of A
  EXPECT_NEAR(lines.back().x1, 100 + 36, 1);  // D still moved the pen by 30 units
}

TEST_F(StrokeTextTest, LongTextDrawsItsFirst255Characters) {
  DrawText(std::string(300, 'A'), kBlack, 0, 2, 0.01, 0.01, 0.1, 0, true, false);
  EXPECT_EQ(screen.RecordedLines().size(), 255u);
}

TEST_F(StrokeTextTest, GreekTextUsesTheGreekTable) {
  DrawTextGreek("A", kBlack, 1, 2, 1, 1, 0.1, 0, true, false);
  auto lines = screen.RecordedLines();
  ASSERT_EQ(lines.size(), 1u);
  ExpectNear(lines[0], 106, 194, 107, 192);
}

TEST_F(StrokeTextTest, PolishLettersIndexTheirWindows1250Records) {
  Glyph(RomansGlyphs[0xBF], {{0, 0, 1, 1}}, 10);  // ż
  DrawText("ż", kBlack, 1, 2, 1, 1, 0.1, 0, true, false);
  EXPECT_EQ(screen.RecordedLines().size(), 1u);
}

TEST_F(StrokeTextTest, TextLengthSumsLatinAdvancesWhateverTheFont) {
  EXPECT_EQ(TextLength("", 0.3f), 0.0f);
  EXPECT_FLOAT_EQ(TextLength("AB", 0.5f), 0.5f * 80 * 0.01f);
  EXPECT_EQ(TextLength(std::string(300, 'A'), 1.0f), TextLength(std::string(255, 'A'), 1.0f));
  // At 0.3 for the length and 0.25 for the drawn width they agree before pixel truncation.
  ViewZoom = 1;
  ViewCenterX = 0.4;
  DrawText("ABBA", kBlack, 0, 2, 0.3, 0.25, 0.1, 0, true, false);
  DrawText("A", kBlack, TextLength("ABBA", 0.3f), 2, 0.3, 0.25, 0.1, 0, true, false);
  auto lines = screen.RecordedLines();
  EXPECT_NEAR(lines.back().x1 - lines.front().x1, 1000 * TextLength("ABBA", 0.3f), 4);
}

// To the right end of the last stroke, not of the last advance: 'B' ends at 40 past its start
// though it advances 30, 'A' at 10 though it advances 50.
TEST_F(StrokeTextTest, InkWidthEndsAtTheLastStroke) {
  const struct {
    const char* text;
    double units;
  } cases[] = {{"", 0}, {"A", 10}, {"B", 40}, {"AB", 50 + 40}, {"BA", 30 + 10}, {"BB", 30 + 40}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextInkWidth(c.text, 0.5), c.units * 0.012 * 0.5) << c.text;
  // As drawn on the preview, at 1000 pixels per cm.
  ViewZoom = 1;
  ViewCenterX = 0.4;
  DrawText("AB", kBlack, 0, 2, 1, 1, 0.1, 0, true, false);
  int right = 0;
  for (const RecordedLine& l : screen.RecordedLines()) right = std::max({right, l.x1, l.x2});
  EXPECT_NEAR(right - screen.RecordedLines().front().x1, 1000 * TextInkWidth("AB", 1), 2);
}

}  // namespace
}  // namespace korvante
