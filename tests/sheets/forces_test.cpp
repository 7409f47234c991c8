#include <algorithm>
#include <limits>
#include <string>

#include "core/scoped_value.h"
#include "materials/design_code.h"
#include "tests/sheets/sheet_fixture.h"

namespace korvante::testing {
namespace {

auto ForceText(const std::string& text, Colour colour, double x, double y) {
  return [=] { DrawText(text, colour, x, y, 0.5, 0.3, 0.15, 0, true, false); };
}
auto AreaText(const std::string& text, Colour colour, double x, double y) {
  return [=] { DrawText(text, colour, x, y, 0.4, 0.3, 0.15, 0, true, false); };
}
auto Arrow(Colour colour, double xTip, double yTip, double length) {
  return [=] { DrawForceArrow(colour, true, xTip, yTip, length, 1.0, 0.1, false); };
}

// The test glyphs make the texts left of the lever arm's dimension wider than the room before it:
// each starts as near the section as its dimensions allow, 2.25 cm right of it.
constexpr double kLeftTextX = 2.25;
// A text's row reaches 0.55 cm above its baseline; the lever arm's text keeps 0.1 cm off it.
constexpr double kRowAscent = 0.55, kGap = 0.1;

class ForcesTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    S.xeff = 9.2f;
    S.xeff_lim = 24.4f;
    S.fcd = 2.0f;
    S.fyd = 35.0f;
    S.Msd = 25000;
    S.Mc = 20000;
    S.dM = 5000;
    S.MrdC = 123456;
    S.MrdY = 24000;
    S.As1 = 7.5f;
    S.As2 = 1.25f;
    S.n2 = 2;
    S.ksi_eff = 0.2f;
    S.zx = 0.9f;
    S.wx = 0.2f;
    S.y_eps2 = 7.36f;
    S.eps_c = 0.0025f;
  }
};

TEST_F(ForcesTest, SimplifiedSinglyReinforced) {
  const double xR = XR(), xA = xR + 6.0;
  DrawForcesSimplified(true, false);
  EXPECT_TRUE(DrewInOrder(
      screen,
      {[&] { DrawRect(0x969696, 0x969696, 5.0, 7.5, xR, Y(9.2f), true, 0.01, true, false); },
       [&] { DrawRect(kBlack, 0xE6E6E6, 5.0, 7.5, xR, Y(50), false, 0.01, true, false); },
       [&] { DrawLine(0xE6C8C8, true, 5.0, Y(24.4f), xR, Y(24.4f), 0.1, false); },
       [&] { DrawArrowRow(0x969696, true, xA, 7.5, Y(9.2f), -0.8, 0.5, 0.1, false); },
       Arrow(kBlack, xA, Y(0.5 * 9.2f), -2.0),
       ForceText("fcd*b*x=552,00kN", kBlack, xR + 6.8, Y(0.5 * 9.2f) + 0.7),
       Arrow(kRed, xA + 2.4, Y(46.1f), 2.4),
       ForceText("fyd*As1=281,49kN", kRed, xR + 6.8, Y(46.1f) + 0.7),
       [&] { DrawMomentArrow(kBlue, true, xR + 5.5, Y(25), 1.0, -1.25, 0.1, false); },
       ForceText("MrdC =1234,56kNm", kBlack, xR + kLeftTextX, 7.4),
       ForceText("MrdY=240,00kNm", kRed, xR + kLeftTextX, Y(50) + 0.7),
       ForceText("Msd =250,00kNm", kBlue, xR + kLeftTextX, Y(25) + 1.0 + 1.25),
       [&] {
         // The moment's text reaches the dimension's column: the dimension's text (13 x 0.3 cm
         // long) moves up its line to end clear above that text's row.
         const double y1 = Y(0.5 * 9.2f), y2 = Y(50.0 - double(3.9f));
         const double centre = Y(25) + 1.0 + 1.25 - kRowAscent - (0.5 * 3.9 + kGap);
         DrawDimensionV("d-0.5x=41,5cm", kBlack, float(xR + 6.7), float(y1), float(y2), 0.1f, 0.25f, true, false,
                        centre - 0.5 * (y1 + y2));
       },
       AreaText("As1_w= 7,50cm2", kRed, xR + 7.0, Y(50) + 0.7)}));
  EXPECT_FALSE(Drew(screen, Arrow(kGreen, xA, Y(3.9f), -0.5)));
  EXPECT_FALSE(Drew(screen, AreaText("As2_w= 1,25cm2", kGreen, xR + 7.0, 7.4)));
}

TEST_F(ForcesTest, SimplifiedDoublyReinforcedAddsTheCompressionBars) {
  S.SingleReinforced = false;
  const double xR = XR(), xA = xR + 6.0;
  DrawForcesSimplified(true, false);
  EXPECT_TRUE(
      DrewInOrder(screen, {Arrow(kRed, xA + 2.4, Y(46.1f), 2.4), Arrow(kGreen, xA, Y(3.9f), -0.5),
                           ForceText("fyd*As2=140,74kN", kGreen, xR + 6.8, Y(3.9f) + 0.7),
                           ForceText("fyd*As1=281,49kN", kRed, xR + 6.8, Y(46.1f) + 0.7),
                           AreaText("As1_w= 7,50cm2", kRed, xR + 7.0, Y(50) + 0.7),
                           AreaText("As2_w= 1,25cm2", kGreen, xR + 7.0, 7.4)}));
}

// However large the moment, its arrows stay in the room beside the section: the longest force
// at 4.2 cm right of the axis, the moment arrow within 1.2 cm above and below the section.
TEST_F(ForcesTest, LargeForcesShrinkToTheRoomBesideTheSection) {
  S.Msd = 1e7f, S.Mc = 1e7f, S.MrdY = 1e7f;
  const double xR = XR(), xA = xR + 6.0;
  DrawForcesSimplified(true, false);
  const double k = 4.2 / (1e7 * 0.0001);
  EXPECT_TRUE(DrewInOrder(screen, {Arrow(kBlack, xA, Y(0.5 * 9.2f), -1e7 * 0.0001 * k),
                                   Arrow(kRed, xA + 4.2, Y(46.1f), 4.2)}));
  // The test view maps sheet y to 4000 + (y - 15.00177) x 200 pixels.
  const auto sheetY = [](int py) { return (py - 4000) / 200.0 + 15.00177; };
  int blue = 0;
  for (const RecordedLine& l : screen.RecordedLines()) {
    if (l.colour != kBlue) continue;
    ++blue;
    for (int py : {l.y1, l.y2}) {
      EXPECT_GE(sheetY(py), Y(25) - 6.2 - 0.01);
      EXPECT_LE(sheetY(py), Y(25) + 6.2 + 0.01);
    }
  }
  EXPECT_GT(blue, 0);
}

// Drawn small (1:20), the section's foot lies 0.2 cm under its bars: the texts at the foot step a
// row (0.6 cm) below the moment's text, itself 1 cm under the section (k = 1, Y(25) + 1.0 + 1.25),
// instead of running into it and into the bar force's text.
TEST_F(ForcesTest, TheFootsTextsKeepARowBelowTheMomentsInAShallowDrawing) {
  Placement.Skala = 0.05f;
  const double xR = XR(), foot = Y(25) + 1.0 + 1.25 + 0.6;
  DrawForcesSimplified(true, false);
  EXPECT_TRUE(DrewInOrder(screen, {ForceText("fyd*As1=281,49kN", kRed, xR + 6.8, Y(46.1f) + 0.7),
                                   ForceText("MrdY=240,00kNm", kRed, xR + kLeftTextX, foot),
                                   ForceText("Msd =250,00kNm", kBlue, xR + kLeftTextX, Y(25) + 1.0 + 1.25),
                                   AreaText("As1_w= 7,50cm2", kRed, xR + 7.0, foot)}));
}

// Hogging, the tension bars lie at the top: the required area stands a row (0.6 cm) below the bar
// force's text, 0.7 cm under the bars, and the bars' resisting moment a row below the moment's text
// (1 cm under mid-height and 1.25 cm under the arrow), off the moment's arrow.
TEST_F(ForcesTest, HoggingTextsKeepOffTheBarForceAndTheMomentArrow) {
  Placement.Skala = 0.05f;
  S.Hogging = true;
  const auto y = [](double depth) { return 7.5 + (50 - depth) * double(Placement.Skala); };
  const double xR = XR(), bars = y(46.1f) + 0.7, moment = y(25) + 1.0 + 1.25;
  DrawForcesSimplified(true, false);
  EXPECT_TRUE(DrewInOrder(screen, {ForceText("fyd*As1=281,49kN", kRed, xR + 6.8, bars),
                                   ForceText("MrdY=240,00kNm", kRed, xR + kLeftTextX, moment + 0.6),
                                   ForceText("Msd =250,00kNm", kBlue, xR + kLeftTextX, moment),
                                   AreaText("As1_w= 7,50cm2", kRed, xR + 7.0, bars + 0.6)}));
}

// The arrow shows the design moment, as on the first sheet, not a moment of the zone found.
TEST_F(ForcesTest, GeneralLabelsStandFurtherLeftAndShowTheDesignMoment) {
  S.SingleReinforced = false;
  const double xR = XR(), xA = xR + 5.0, zd = double(0.9f) * double(46.1f);
  // MrdC's 12.35 cm arrow would leave the 5.2 cm room right of the axis: every force shrinks by k.
  const double k = 5.2 / (double(S.MrdC) * 0.0001), cm = 0.0001 * k;
  const double momentY = Y(25) + 1.0 + 0.00005 * k * 25000;
  // The zone's force acts 0.7 cm under the compression bars: its text keeps a row (0.6 cm) below theirs.
  const double concrete = Y(3.9f) + 0.7 + 0.6;
  DrawForcesGeneral(true, false);
  EXPECT_TRUE(DrewInOrder(
      screen,
      {[&] { DrawLine(kBlack, true, xA, 7.5, xA, Y(50), 0.1, false); },
       Arrow(kBlack, xA, Y(46.1f - zd), -double(S.Mc) * cm),
       [&] {
         DrawTextGreek("w(x)", kBlack, xR + 5.8, concrete, 0.5, 0.3, 0.15, 0, true,
                       false);
       },
       ForceText("*b*fcd =553,20kN", kBlack, xR + 6.5, concrete),
       Arrow(kRed, xA + double(S.MrdY) * cm, Y(46.1f), double(S.MrdY) * cm),
       Arrow(kGreen, xA, Y(3.9f), -double(S.MrdC) * cm),
       ForceText("MrdC =1234,56kNm", kBlack, xR + kLeftTextX, 7.4),
       ForceText("Msd =250,00kNm", kBlue, xR + kLeftTextX, momentY),
       [&] {
         // As on the first sheet, the dimension's text (10 x 0.3 cm long) ends clear above the
         // moment's text.
         const double y1 = Y(50.0 - double(3.9f) - zd), y2 = Y(50.0 - double(3.9f));
         const double centre = momentY - kRowAscent - (0.5 * 3.0 + kGap);
         DrawDimensionV("zc=41,49cm", kBlack, float(xR + 5.7), float(y1), float(y2), 0.1f, 0.25f, true, false,
                        centre - 0.5 * (y1 + y2));
       },
       AreaText("As2_w= 1,25cm2", kGreen, xR + 6.0, 7.4)}));
}

// A T's zone is its force C at the block's centroid, on the lever arm z: 120 x 5 over a 30 cm web,
// xeff 9.2: C = 2 (600 + 30 x 4.2) = 1452 kN, its moment about d = 46.1 is 62148 kNcm, z = 42.80 cm;
// the general sheet names its force C without omega.
TEST_F(ForcesTest, ATeesZoneIsItsForceCOnItsLeverArm) {
  S.beff = 120, S.hf = 5;
  // The flange's right end: drawn broken off 15 cm beside the web.
  const double xR = double(Placement.X0) + 60.0 * double(Placement.Skala), lever = 62148.0 / 1452.0;
  DrawForcesSimplified(true, false);
  EXPECT_TRUE(Drew(screen, ForceText("C=1452,00kN", kBlack, xR + 6.8, Y(float(46.1f - lever)) + 0.7)));
  EXPECT_FALSE(Drew(screen, ForceText("fcd*b*x=552,00kN", kBlack, xR + 6.8, Y(0.5 * 9.2f) + 0.7)));
  screen.Clear();
  DrawForcesGeneral(true, false);
  const double zd = double(0.9f) * double(46.1f);
  EXPECT_TRUE(Drew(screen, ForceText("C =553,20kN", kBlack, xR + 6.5, Y(46.1f - zd) + 0.6)));
}

// A T's zone is grey over the flange's whole width down to hf and the web's below it where it enters
// the web, over the flange's width alone where it stays in the flange; the rest of the concrete pale,
// the limit depth across the width at its depth. The flange of 60 stands at X0, the web 15 cm right.
TEST_F(ForcesTest, ATeesZoneIsATeeWhereItEntersTheWeb) {
  S.beff = 60, S.hf = 10;
  const double x0 = 5.0, xR = x0 + 60 * 0.2, webL = x0 + 15 * 0.2, webR = webL + 30 * 0.2;
  const auto rect = [](Colour c, double l, double t, double r, double b) {
    return [=] { DrawRect(c, c, l, t, r, b, true, 0.01, true, false); };
  };
  const Colour dark = 0x969696, pale = 0xE6E6E6;
  struct Case {
    float xeff;
    std::vector<std::function<void()>> zones;
  };
  for (const Case& c :
       {Case{14.0f, {rect(dark, x0, Y(0), xR, Y(10)), rect(dark, webL, Y(10), webR, Y(14.0f)),
                     rect(pale, webL, Y(14.0f), webR, Y(50))}},
        Case{4.0f, {rect(dark, x0, Y(0), xR, Y(4.0f)), rect(pale, x0, Y(4.0f), xR, Y(10)),
                    rect(pale, webL, Y(10), webR, Y(50))}}}) {
    SCOPED_TRACE(c.xeff);
    screen.Clear();
    S.xeff = c.xeff;
    DrawForcesSimplified(true, false);
    const std::vector<Mark> all = Marks(screen.Calls());
    size_t at = 0;
    for (const auto& zone : c.zones) at = FindRun(all, Rendered(zone), at);
    EXPECT_NE(at, std::string::npos);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const Mark& m) { return m.kind == CallKind::Rectangle; }), 3);
    EXPECT_TRUE(Drew(screen, [&] { DrawLine(0xE6C8C8, true, webL, Y(24.4f), webR, Y(24.4f), 0.1, false); }));
  }
}

// In the capacity task both arrows carry the resisting moment's symbol and the smaller resisting
// moment, as the results below them state the capacity.
TEST_F(ForcesTest, CapacityArrowsSayTheResistingMoment) {
  S.Capacity = true;
  struct Case {
    const DesignCode* code;
    const char *simplified, *general;
  };
  for (const Case& c : {Case{&PnB03264, "Mrd =240,00kNm", "Mrd =240,00kNm"},
                        Case{&PnEn1992, "MRd =240,00kNm", "MRd =240,00kNm"}}) {
    const ScopedValue<const DesignCode*> code(ActiveCode, c.code);
    screen.Clear();
    DrawForcesSimplified(true, false);
    EXPECT_TRUE(Drew(screen, ForceText(c.simplified, kBlue, XR() + kLeftTextX, Y(25) + 1.0 + 1.25))) << c.simplified;
    screen.Clear();
    DrawForcesGeneral(true, false);
    EXPECT_TRUE(Drew(screen, ForceText(c.general, kBlue, XR() + kLeftTextX, Y(25) + 1.0 + 1.25))) << c.general;
  }
}

TEST_F(ForcesTest, ZeroMomentPutsItsLabelOneCentimetreBelowMidHeight) {
  S.Msd = 0;
  DrawForcesSimplified(true, false);
  EXPECT_TRUE(Drew(screen, ForceText("Msd =0,00kNm", kBlue, XR() + kLeftTextX, Y(25) + 1.0)));
}

// The stress block of the general method: which segments of the parabola are drawn.
class StressBlockTest : public ForcesTest {
 protected:
  // The segment from strain e1 to e2 between the neutral axis yN and the level yEnd of strain eEnd.
  auto ParabolaSegment(float e1, float e2, double yEnd, double eEnd) const {
    const double xA = XR() + 5.0, yN = Y(S.xeff);
    const auto offset = [](float e) { return 0.8 * 1000.0 * e * (1.0 - 250.0 * e); };
    const double y1 = yN + (e1 / eEnd) * (yEnd - yN), y2 = yN + (e2 / eEnd) * (yEnd - yN);
    const double x1 = xA + offset(e1), x2 = xA + offset(e2);
    return [=] {
      DrawLine(0x646464, true, x1, y1, x2, y2, 0.1, false);
      DrawArrow(0x646464, true, xA, y2, -(x2 - xA), 0.4, 0.1, false);
    };
  }
};

TEST_F(StressBlockTest, AboveTheFirstRangeAConstantPartAndFourParabolaSegments) {
  const double yE = Y(double(9.2f) - 7.36f);
  const float e3 = 0.0005f + 0.0005f + 0.0005f, e4 = e3 + 0.0005f;  // stepped as floats
  DrawForcesGeneral(true, false);
  EXPECT_TRUE(DrewInOrder(
      screen, {[&] { DrawArrowRow(0x646464, true, XR() + 5.0, 7.5, yE, -0.8, 0.5, 0.1, false); },
               ParabolaSegment(0, 0.0005f, yE, 0.002), ParabolaSegment(e3, e4, yE, 0.002)}));
  EXPECT_FALSE(Drew(screen, ParabolaSegment(e4, e4 + 0.0005f, yE, 0.002)));
}

TEST_F(StressBlockTest, InTheFirstRangeTheParabolaAloneStepsUpToTheStrain) {
  S.ksi_eff = 0.167f;  // the float nearest 0.167 lies below it
  S.eps_c = 0.00006f;
  const float step = float(0.00006f / 3.0 + 0.00001);
  DrawForcesGeneral(true, false);
  EXPECT_TRUE(DrewInOrder(screen, {ParabolaSegment(0, step, 7.5, 0.00006f),
                                   ParabolaSegment(2 * step, 3 * step, 7.5, 0.00006f)}));
  EXPECT_FALSE(Drew(screen, ParabolaSegment(3 * step, 4 * step, 7.5, 0.00006f)));
}

TEST_F(StressBlockTest, ZeroStrainIsDrawnAsTheLeastAndDrawsOneSegment) {
  S.ksi_eff = 0.1f;
  S.eps_c = 0;
  DrawForcesGeneral(true, false);
  EXPECT_EQ(S.eps_c, 0);  // the drawing leaves the calculation's strain as it is
  const float step = float(0.00001f / 3.0 + 0.00001);
  EXPECT_TRUE(Drew(screen, ParabolaSegment(0, step, 7.5, 0.00001f)));
  EXPECT_FALSE(Drew(screen, ParabolaSegment(step, 2 * step, 7.5, 0.00001f)));
}

TEST_F(StressBlockTest, AnInfiniteStrainDrawsNoParabolaAndEnds) {
  S.ksi_eff = 0.1f;
  S.eps_c = std::numeric_limits<float>::infinity();
  DrawForcesGeneral(true, false);  // returns: the stepping would never reach the strain
  for (const Mark& m : Marks(screen.Calls())) EXPECT_NE(m.colour, 0x646464u);
}

}  // namespace
}  // namespace korvante::testing
