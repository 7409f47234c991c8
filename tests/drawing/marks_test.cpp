#include "tests/drawing/fixture.h"

namespace korvante {
namespace {

class MarksTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    ResetGlyphTables();
    // '3': one stroke along x from the reference point, advance 100.
    RomansGlyphs['3'] = GlyphRecord{1, 100, {0}, {0}, {50}, {0}};
  }
  void TearDown() override {
    ResetGlyphTables();
    DrawingTest::TearDown();
  }
};

TEST_F(MarksTest, HorizontalDimension) {
  DrawDimensionH("3", kBlack, 2, 6, 10, 0.1f, 0.3f, true, false);
  auto lines = screen.RecordedLines();
  ASSERT_EQ(lines.size(), 6u);
  // Text centred over the line, its foot 0.05 above: x = 4 - 0.5 x L, L = 0.3 cm.
  EXPECT_NEAR(lines[0].x1, 385, 1);
  EXPECT_NEAR(lines[0].y1, 995, 1);
  ExpectNear(lines[1], 175, 1000, 625, 1000);
  ExpectNear(lines[2], 200, 985, 200, 1015);
  ExpectNear(lines[3], 600, 985, 600, 1015);
  ExpectNear(lines[4], 210, 990, 190, 1010);
  ExpectNear(lines[5], 610, 990, 590, 1010);
  EXPECT_EQ(lines[1].width, 1);
  EXPECT_EQ(lines[4].width, 3);  // the ticks take their own pen
}

TEST_F(MarksTest, VerticalDimensionWritesUpwardsOnTheLeft) {
  DrawDimensionV("3", kBlack, 1, 2, 6, 0.1f, 0.3f, true, false);
  auto lines = screen.RecordedLines();
  ASSERT_EQ(lines.size(), 6u);
  // Starts at (0.95, 4 + 0.15) and runs up the page.
  EXPECT_NEAR(lines[0].x1, 95, 1);
  EXPECT_NEAR(lines[0].y1, 415, 1);
  EXPECT_NEAR(lines[0].x2, 95, 1);
  EXPECT_LT(lines[0].y2, lines[0].y1);
  ExpectNear(lines[1], 100, 175, 100, 625);
  ExpectNear(lines[4], 110, 210, 90, 190);
}

TEST_F(MarksTest, ForceArrowWithNegativeLengthPointsLeft) {
  DrawForceArrow(kBlack, true, 5, 5, -2, 1.0, 0.1, false);
  auto lines = screen.RecordedLines();
  ASSERT_EQ(lines.size(), 7u);
  ExpectNear(lines[0], 500, 500, 540, 510);  // head base at xTip + 0.4
  ExpectNear(lines[3], 700, 503, 700, 497);  // tail at xTip + 2
}

TEST_F(MarksTest, ThinArrowHasFourLines) {
  DrawArrow(kBlack, true, 5, 5, 2, 1.0, 0.1, false);
  auto lines = screen.RecordedLines();
  ASSERT_EQ(lines.size(), 4u);
  ExpectNear(lines[2], 460, 500, 300, 500);
}

TEST_F(MarksTest, MomentArrowIs39LinesEndingBelowTheCentre) {
  DrawMomentArrow(kBlue, true, 5, 5, 1, 1, 0.1, false);
  auto lines = screen.RecordedLines();
  ASSERT_EQ(lines.size(), 39u);
  ExpectNear(lines[0], 500, 410, 500, 390);  // closed end above
  EXPECT_NEAR(lines[37].x2, 500, 1);                                 // tip straight below
  EXPECT_EQ(lines[37].y2, 600);
  EXPECT_LT(lines[5].x1, 500);  // counter-clockwise: through the left side
}

TEST_F(MarksTest, ArrowRowSpreadsSevenArrowsAndTheLastOne) {
  DrawArrowRow(kBlack, true, 5, 1, 4, 0.8, 0.5, 0.1, false);
  auto lines = screen.RecordedLines();
  ExpectNear(lines[0], 420, 100, 420, 400);  // the tails' line
  std::vector<int> shafts;
  for (size_t i = 1; i < lines.size(); i += 4) shafts.push_back(lines[i].y1);
  // n = trunc(3 / 0.5) + 1 = 7: every 3/7 cm, plus the arrow at yTo; the running sum falls
  // short of yTo by rounding, so one loop arrow lies on top of the last.
  EXPECT_EQ(shafts, (std::vector<int>{100, 142, 185, 228, 271, 314, 357, 399, 400}));
  // Head half-height follows the requested spacing: 0.08 x 0.5 cm.
  EXPECT_EQ(lines[2].y1 - lines[2].y2, 8);
}

TEST_F(MarksTest, ArrowRowOfNoRangeOrBadInputs) {
  DrawArrowRow(kBlack, true, 5, 3, 3, 0.8, 0.5, 0.1, false);
  EXPECT_EQ(screen.RecordedLines().size(), 5u);  // tails' line and one arrow
  for (auto [from, to, spacing] : {std::tuple{4.0, 1.0, 0.5}, {1.0, 4.0, 0.0}, {1.0, 4.0, -1.0}}) {
    screen.Clear();
    DrawArrowRow(kBlack, true, 5, from, to, 0.8, spacing, 0.1, false);
    auto lines = screen.RecordedLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NEAR(lines[0].y1, int(to * 100), 1);
  }
}

TEST_F(MarksTest, ArrowRowOverAnAbsurdRangeEndsWithItsArrowsSpreadWider) {
  // A compression zone of 1e12 cm (a typed height of 1e12 at scale 1) would be 2e12 arrows.
  DrawArrowRow(kBlack, true, 5, 1, 1e12, 0.8, 0.5, 0.1, false);
  // 10000 arrows (one more where the running sum falls short of the end), then the last one.
  EXPECT_LE(screen.RecordedLines().size(), 1u + 4u * 10002u);
  EXPECT_GE(screen.RecordedLines().size(), 1u + 4u * 10000u);
}

}  // namespace
}  // namespace korvante
