#include <array>
#include <cmath>
#include <optional>

#include "tests/drawing/fixture.h"

namespace korvante {
namespace {

// The section drawn at scale 1 from sheet (0, 0) with 100 preview pixels per cm.
class SectionTest : public DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    Placement.Skala = 1;
    S.h = 50, S.b = 30, S.cnom = 2.5f, S.fiS = 0.6f;
    S.fi1 = 1.6f, S.sMin1 = 2.0f, S.gap1 = 2.0f;
    S.fi2 = 1.2f, S.sMin2 = 2.0f, S.gap2 = 2.0f;
    S.SingleReinforced = true;
  }
  struct Bar {
    double x, y;  // centre, section cm
    bool filled;
    Colour fill;
  };
  std::vector<Bar> Bars() const {
    std::vector<Bar> bars;
    for (const RecordedCall& e : screen.CallsOf(CallKind::Ellipse)) {
      bars.push_back({(e.x1 + e.x2) / 200.0, (e.y1 + e.y2) / 200.0,
                      e.state.brushStyle == BrushStyle::Solid, e.state.brushColour});
    }
    return bars;
  }
  // The long vertical edges of the stirrups (inner and outer outline of each).
  int StirrupSides() const {
    int n = 0;
    for (const RecordedLine& l : screen.RecordedLines()) {
      if (l.colour == 0x646464 && l.x1 == l.x2 && std::abs(l.y2 - l.y1) > 1000) ++n;
    }
    return n;
  }
  static void ExpectBar(const Bar& bar, double x, double y) {
    EXPECT_NEAR(bar.x, x, 0.015);  // both box corners truncate to whole pixels
    EXPECT_NEAR(bar.y, y, 0.015);
  }
};

TEST_F(SectionTest, TwoBarsGoToSlotsOneAndTwoOfARowAtTheFace) {
  S.n1 = 2, S.perRow1 = 0;
  DrawTensionBars(kBlack, kRed, 0.1f, true, false);
  auto bars = Bars();
  ASSERT_EQ(bars.size(), 2u);  // m = 7, no full row
  ExpectBar(bars[0], 3.9, 46.1);
  ExpectBar(bars[1], 3.9 + 3.6, 46.1);
  EXPECT_TRUE(bars[0].filled);
  EXPECT_EQ(bars[0].fill, kRed);
}

TEST_F(SectionTest, RestOfAFullRowFillsFromBothSides) {
  S.b = 16, S.perRow1 = 3;  // m = trunc(8.2 / 3.6) + 1 = 3
  struct Case {
    int n;
    std::vector<std::pair<double, double>> centres;
  };
  const double s1 = 3.9, s2 = 7.5, s3 = 11.1, y0 = 46.1, y1 = 42.5;
  for (const Case& c : {Case{5, {{s1, y0}, {s2, y0}, {s3, y0}, {s1, y1}, {s3, y1}}},
                        Case{4, {{s1, y0}, {s2, y0}, {s3, y0}, {s1, y1}}}}) {
    SCOPED_TRACE(c.n);
    screen.Clear();
    S.n1 = c.n;
    DrawTensionBars(kBlack, kRed, 0.1f, true, false);
    auto bars = Bars();
    ASSERT_EQ(bars.size(), c.centres.size());
    for (size_t i = 0; i < bars.size(); ++i) ExpectBar(bars[i], c.centres[i].first, c.centres[i].second);
  }
}

TEST_F(SectionTest, CompressionRowsGrowTowardsTheTensionFace) {
  S.b = 16, S.n2 = 4, S.perRow2 = 3;  // m = trunc(9 / 3.2) + 1 = 3
  DrawCompressionBars(kBlack, kGreen, 0.1f, true, false);
  auto bars = Bars();
  ASSERT_EQ(bars.size(), 4u);
  ExpectBar(bars[0], 3.7, 3.7);
  ExpectBar(bars[3], 3.7, 3.7 + 3.2);
  EXPECT_EQ(bars[0].fill, kGreen);
}

TEST_F(SectionTest, NoRowCapacityDrawsNoBars) {
  S.b = 3, S.n1 = 5, S.perRow1 = 3;  // m = trunc(-4.8 / 3.6) + 1 = 0
  DrawTensionBars(kBlack, kRed, 0.1f, true, false);
  EXPECT_TRUE(Bars().empty());
}

TEST_F(SectionTest, WideSectionWithManyBarsHasTwoStirrupsAndFourCornerCircles) {
  S.b = 40, S.n1 = 4, S.perRow1 = 0;
  DrawSection(true, false);
  EXPECT_EQ(StirrupSides(), 8);
  int open = 0;
  for (const Bar& b : Bars()) open += b.filled ? 0 : 1;
  EXPECT_EQ(open, 4);
}

TEST_F(SectionTest, OneStirrupOtherwise) {
  for (auto [b, n] : {std::pair{40.0f, 3}, std::pair{35.0f, 6}}) {
    screen.Clear();
    S.b = b, S.n1 = n, S.perRow1 = 0;
    DrawSection(true, false);
    EXPECT_EQ(StirrupSides(), 4) << b << " " << n;
    int open = 0;
    for (const Bar& bar : Bars()) open += bar.filled ? 0 : 1;
    EXPECT_EQ(open, 2);
  }
}

TEST_F(SectionTest, DoublyReinforcedSectionDrawsCompressionBarsNotCorners) {
  S.n1 = 3, S.n2 = 2, S.SingleReinforced = false;
  DrawSection(true, false);
  int green = 0, open = 0;
  for (const Bar& b : Bars()) {
    green += b.fill == kGreen ? 1 : 0;
    open += b.filled ? 0 : 1;
  }
  EXPECT_EQ(green, 2);
  EXPECT_EQ(open, 0);
}

// The outline takes the section's whole box whichever face is on top, open over the shaded zones of
// the bending sheets, filled on the check sheets.
TEST_F(SectionTest, TheOutlineTakesTheWholeSectionTurnedOrNot) {
  for (const bool hogging : {false, true}) {
    for (const std::optional<Colour> fill : {std::optional<Colour>{}, std::optional<Colour>{kSectionGrey}}) {
      screen.Clear();
      S.Hogging = hogging;
      DrawSectionOutline(fill, true, false);
      const auto boxes = screen.CallsOf(CallKind::Rectangle);
      ASSERT_EQ(boxes.size(), 1u);
      const RecordedCall& r = boxes[0];
      EXPECT_NEAR(r.x2 - r.x1, 3000, 2) << hogging;
      EXPECT_NEAR(r.y2 - r.y1, 5000, 2) << hogging;
      EXPECT_EQ(r.state.penColour, kBlack);
      EXPECT_EQ(r.state.brushStyle, fill ? BrushStyle::Solid : BrushStyle::Clear);
    }
  }
}

// A T stands with its flange's left edge at X0 and its flange centred on the web: eight edges, the
// flange and the web filled with no edge between them, and the bars and stirrups in the web, the
// flange's overhang (15 cm) right of where a rectangle of the web has them.
TEST_F(SectionTest, ATeeIsItsFlangeCentredOnItsWebWithTheReinforcementInTheWeb) {
  S.n1 = 3, S.perRow1 = 0;
  DrawSection(true, false);
  const std::vector<Bar> web = Bars();
  const std::vector<RecordedLine> webStirrup = screen.RecordedLines();
  screen.Clear();
  S.beff = 60, S.hf = 10;
  DrawSection(true, false);
  const std::vector<Bar> tee = Bars();
  ASSERT_EQ(tee.size(), web.size());
  for (size_t i = 0; i < tee.size(); ++i) ExpectBar(tee[i], web[i].x + 15, web[i].y);
  ASSERT_EQ(screen.RecordedLines().size(), webStirrup.size());
  for (size_t i = 0; i < webStirrup.size(); ++i) {
    const RecordedLine& l = webStirrup[i];
    ExpectNear(screen.RecordedLines()[i], l.x1 + 1500, l.y1, l.x2 + 1500, l.y2);
  }
  const std::vector<std::array<int, 4>> edges = {{0, 0, 6000, 0},        {6000, 0, 6000, 1000},
                                                 {6000, 1000, 4500, 1000}, {4500, 1000, 4500, 5000},
                                                 {4500, 5000, 1500, 5000}, {1500, 5000, 1500, 1000},
                                                 {1500, 1000, 0, 1000},    {0, 1000, 0, 0}};
  for (const std::optional<Colour> fill : {std::optional<Colour>{}, std::optional<Colour>{kSectionGrey}}) {
    screen.Clear();
    DrawSectionOutline(fill, true, false);
    std::vector<std::array<int, 4>> drawn;
    for (const RecordedLine& l : screen.RecordedLines()) {
      EXPECT_EQ(l.colour, kBlack);
      drawn.push_back({l.x1, l.y1, l.x2, l.y2});
    }
    EXPECT_EQ(drawn, edges);
    std::vector<std::array<int, 4>> filled;
    for (const RecordedCall& r : screen.CallsOf(CallKind::Rectangle)) {
      EXPECT_EQ(r.state.brushColour, kSectionGrey);
      EXPECT_EQ(r.state.penColour, kSectionGrey);
      filled.push_back({r.x1, r.y1, r.x2, r.y2});
    }
    const std::vector<std::array<int, 4>> flangeAndWeb = {{0, 0, 6000, 1000}, {1500, 1000, 4500, 5000}};
    EXPECT_EQ(filled, fill ? flangeAndWeb : decltype(flangeAndWeb){});
  }
}

// A flange wider than twice the web is drawn broken off half the web's width beside it: beff 120 on a
// web of 30 is drawn 60 wide, the bars 15 cm right of a rectangle's, and each end of the flange is a
// break line (a zigzag at mid-depth reaching 0.15 cm beyond both faces) in place of its edge.
TEST_F(SectionTest, AWideFlangeIsDrawnBrokenOffBesideTheWeb) {
  S.n1 = 3, S.perRow1 = 0;
  DrawTensionBars(kBlack, kRed, 0.1f, true, false);
  const std::vector<Bar> web = Bars();
  screen.Clear();
  S.beff = 120, S.hf = 10;
  EXPECT_TRUE(FlangeBroken());
  EXPECT_DOUBLE_EQ(DrawnWidth(), 60);
  DrawTensionBars(kBlack, kRed, 0.1f, true, false);
  const std::vector<Bar> tee = Bars();
  ASSERT_EQ(tee.size(), web.size());
  for (size_t i = 0; i < tee.size(); ++i) ExpectBar(tee[i], web[i].x + 15, web[i].y);
  screen.Clear();
  DrawSectionOutline(std::nullopt, true, false);
  const std::vector<RecordedLine>& lines = screen.RecordedLines();
  EXPECT_EQ(lines.size(), 6u + 2 * 5u);  // six edges and two break lines of five strokes
  for (const int x : {0, 6000}) {
    SCOPED_TRACE(x);
    bool above = false, below = false;
    for (const RecordedLine& l : lines) {
      if (l.x1 != x || l.x2 != x) continue;
      EXPECT_LT(std::abs(l.y2 - l.y1), 1000);  // no edge across the whole flange's depth
      above |= std::min(l.y1, l.y2) <= -14;
      below |= std::max(l.y1, l.y2) >= 1014;
    }
    EXPECT_TRUE(above && below);
  }
  S.beff = 60;
  EXPECT_FALSE(FlangeBroken());
}

// A hogging section is the same section turned over: each bar at h minus its depth.
TEST_F(SectionTest, AHoggingSectionIsDrawnUpsideDown) {
  S.n1 = 3, S.n2 = 2, S.SingleReinforced = false;
  DrawSection(true, false);
  const std::vector<Bar> sagging = Bars();
  screen.Clear();
  S.Hogging = true;
  DrawSection(true, false);
  const std::vector<Bar> hogging = Bars();
  ASSERT_EQ(hogging.size(), sagging.size());
  for (size_t i = 0; i < hogging.size(); ++i) {
    EXPECT_NEAR(hogging[i].x, sagging[i].x, 0.001);
    EXPECT_NEAR(hogging[i].y, 50 - sagging[i].y, 0.03);  // each truncates to whole pixels
    EXPECT_EQ(hogging[i].fill, sagging[i].fill);
  }
  EXPECT_LT(hogging[0].y, 25);  // the tension bars, red, at the top
  EXPECT_EQ(hogging[0].fill, kRed);
}

TEST_F(SectionTest, OuterStirrupOutlineIsATenthOfTheDiameterOutInSheetCm) {
  Placement.Skala = 0.2f, S.fiS = 0.8f;
  ViewZoom = 1;  // 1000 px per cm
  DrawStirrup(0x646464, true, 3, 3, 27, 47, S.fiS, S.fi1, S.fi2, 0.1, false);
  std::vector<int> tops;
  for (const RecordedLine& l : screen.RecordedLines()) {
    if (l.y1 == l.y2 && std::abs(l.x2 - l.x1) > 3000) tops.push_back(l.y1);
  }
  ASSERT_EQ(tops.size(), 4u);  // top and bottom edge of each outline
  EXPECT_NEAR(tops[0] - tops[2], 80, 1);
}

TEST_F(SectionTest, StirrupCornersAreQuarterArcs) {
  S.n1 = 2;
  DrawStirrup(0x646464, true, 3.1, 3.1, 26.9, 46.9, 0.6, 1.6, 1.2, 0.1, false);
  auto lines = screen.RecordedLines();
  // Each outline: four edges and four arcs of nine chords and a closing one.
  EXPECT_EQ(lines.size(), 2u * (4 + 4 * 10));
  // The top edge joins the top-right arc, which joins the right edge.
  ExpectNear(lines[0], 370, 310, 2630, 310);
  EXPECT_NEAR(lines[1].x1, 2630, 1);
  EXPECT_NEAR(lines[10].x2, 2690, 1);
  EXPECT_NEAR(lines[10].y2, 370, 1);
}

TEST_F(SectionTest, RowsDrawnAreTheRowsLaidOutWhereFloatAndDoubleTruncateDifferently) {
  // Inside the stirrups 30.4 cm: (30.4 - 1.6) / 3.6 is just below 8 in double from these floats
  // and exactly 8 in float, so the layout has rows of 8 where float arithmetic would draw 9.
  S.b = 40, S.cnom = 4.0f, S.fiS = float(8 * 0.1), S.fi1 = float(16 * 0.1);
  S.n1 = 9, S.perRow1 = 8, S.gap1 = float((30.4 - 8 * 1.6) / 7);
  DrawTensionBars(kBlack, kRed, 0.1f, true, false);
  auto bars = Bars();
  ASSERT_EQ(bars.size(), 9u);
  for (const Bar& bar : bars) EXPECT_LE(bar.x, 40 - 4.8 - 0.8 + 0.015);  // within the stirrups
  ExpectBar(bars[8], 4.8 + 0.8, 50 - 4.8 - 0.8 - 3.6);                    // second row, slot 1
}

}  // namespace
}  // namespace korvante
