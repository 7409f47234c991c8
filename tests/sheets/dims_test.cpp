#include <algorithm>
#include <string>

#include "tests/sheets/sheet_fixture.h"

namespace korvante::testing {
namespace {

auto DimV(const std::string& text, double x, double y1, double y2, double textShift = 0) {
  return [=] {
    DrawDimensionV(text, kBlack, float(x), float(y1), float(y2), 0.1f, 0.25f, true, false, textShift);
  };
}
auto DimH(const std::string& text, double x1, double x2, double y) {
  return [=] {
    DrawDimensionH(text, kBlack, float(x1), float(x2), float(y), 0.1f, 0.25f, true, false);
  };
}
// The test glyphs make "=0,530" 5 x 100 + 125 font units wide, 2.25 cm at a width of 0.3: the
// relative depths' values end 0.1 cm clear of the outline at 5.0, so they start at 2.65. Each
// value starts 0.08 cm after its symbol's subscript, which starts 0.3 cm after the symbol:
// "eff.lim" is 725 font units, 1.74 cm at a width of 0.2, and "lim" 325, 0.78 cm.
constexpr double kValueX = 2.65, kSymbolXSimplified = kValueX - 0.08 - 1.74 - 0.3,
                 kSymbolXGeneral = kValueX - 0.08 - 0.78 - 0.3;

auto Text(const std::string& text, double x, double y, double hf, double wf, bool greek = false) {
  return
      [=] { (greek ? DrawTextGreek : DrawText)(text, kBlack, x, y, hf, wf, 0.15, 0, true, false); };
}

class DimsTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    S.a1 = 4.55f;
    S.d = 45.45f;
    S.xeff = 9.09f;
    S.xeff_lim = 24.0885f;
    S.ksi_eff_lim = 0.53f;
    S.gap1 = 4.5f;
    S.sMin1 = 2.0f;
    S.rows1 = 1;
  }
  static double Inner() { return double(S.cnom) + S.fiS + S.fi1; }  // 4.7: inner stirrup face + bar
};

TEST_F(DimsTest, SimplifiedDimensionsAndRelativeDepths) {
  const double xR = XR();
  DrawSectionDimsSimplified(true, false);
  EXPECT_TRUE(DrewInOrder(
      screen,
      {DimH("b=30cm", 5.0, xR, Y(50) + 1.0), DimV("h=50cm", xR + 1.0, 7.5, Y(50)),
       DimV("xeff=9,09cm", xR + 2.0, 7.5, Y(S.xeff)), DimV("d=45,45cm", xR + 1.5, 7.5, Y(S.d)),
       DimV("a1=4,55cm", xR + 0.5, Y(S.d), Y(50)), DimV("a2=3,9cm", xR + 0.5, 7.5, Y(S.a2)),
       DimH("s1=4,5cm", 5.0 + Inner() * 0.2, 5.0 + (Inner() + S.gap1) * 0.2, Y(50) + 0.4),
       Text("x", kSymbolXSimplified, Y(S.xeff_lim) + 0.5, 0.5, 0.5, true),
       Text("eff.lim", kSymbolXSimplified + 0.3, Y(S.xeff_lim) + 0.6, 0.3, 0.2),
       Text("=0,530", kValueX, Y(S.xeff_lim) + 0.5, 0.5, 0.3),
       Text("x", kSymbolXSimplified, Y(S.xeff), 0.5, 0.5, true),
       Text("eff", kSymbolXSimplified + 0.3, Y(S.xeff) + 0.1, 0.3, 0.2),
       Text("=0,200", kValueX, Y(S.xeff), 0.5, 0.3)}));
}

// A T: the web's width under the web, the flange's width above the flange and its depth left of
// it, the tension bars' spacing in the web, and the relative depths 0.9 cm further left, clear of
// the flange depth's text. The flange of 120, drawn broken off 15 cm beside the web, stands at X0, the
// web 15 cm right of it; its dimension says its whole width.
TEST_F(DimsTest, ATeesWidthsAndFlangeDepth) {
  S.beff = 120, S.hf = 10;
  const double k = Placement.Skala, xR = 5.0 + 60 * k, webL = 5.0 + 15 * k;
  DrawSectionDimsSimplified(true, false);
  EXPECT_TRUE(DrewInOrder(
      screen, {DimH("bw=30cm", webL, webL + 30 * k, Y(50) + 1.0), DimH("beff=120cm", 5.0, xR, 7.5 - 0.6),
               DimV("hf=10cm", 4.5, 7.5, Y(10)), DimV("h=50cm", xR + 1.0, 7.5, Y(50)),
               DimH("s1=4,5cm", webL + Inner() * k, webL + (Inner() + S.gap1) * k, Y(50) + 0.4),
               Text("=0,530", kValueX - 0.9, Y(S.xeff_lim) + 0.5, 0.5, 0.3)}));
  EXPECT_FALSE(DrewInOrder(screen, {DimH("b=30cm", 5.0, XR(), Y(50) + 1.0)}));
}

// Values that end clear of the outline by themselves leave the labels at their places.
TEST_F(DimsTest, NarrowValuesKeepTheirPlaces) {
  for (GlyphRecord& g : RomansGlyphs) g.Advance = 15, g.X1[0] = 0, g.X2[0] = 10;
  DrawSectionDimsSimplified(true, false);
  EXPECT_TRUE(DrewInOrder(screen, {Text("x", 3.1, Y(S.xeff_lim) + 0.5, 0.5, 0.5, true),
                                   Text("=0,530", 3.9, Y(S.xeff_lim) + 0.5, 0.5, 0.3),
                                   Text("x", 3.1, Y(S.xeff), 0.5, 0.5, true),
                                   Text("=0,200", 3.9, Y(S.xeff), 0.5, 0.3)}));
}

// With the program's own font, over values of both codes and both sheets: the strokes left of
// the section, above its bottom face (below it lie the dimension marks), end before the outline.
TEST_F(DimsTest, TheRelativeDepthsEndClearOfTheOutline) {
  ResetGlyphTables();
  LoadStrokeFonts();
  const struct {
    float limit, xeff;
  } cases[] = {{0.53f, 4.5f}, {0.53f, 24.0885f}, {0.493f, 22.4f}, {0.617f, 11.1f}, {0.787f, 45.45f}};
  const int outline = SheetToScreenX(5.0), right = SheetToScreenX(XR());
  const int top = SheetToScreenY(-Y(-3)), bottom = SheetToScreenY(-Y(50));
  for (const auto& c : cases) {
    for (auto draw : {DrawSectionDimsSimplified, DrawSectionDimsGeneral}) {
      S.ksi_eff_lim = c.limit;
      S.xeff_lim = c.limit * S.d;
      S.xeff = c.xeff;
      screen.Clear();
      draw(true, false);
      int labelsEnd = 0, strokes = 0;
      for (const RecordedLine& l : screen.RecordedLines()) {
        if (std::max(l.x1, l.x2) >= right || std::max(l.y1, l.y2) >= bottom || std::min(l.y1, l.y2) <= top) continue;
        labelsEnd = std::max({labelsEnd, l.x1, l.x2});
        ++strokes;
      }
      EXPECT_GT(strokes, 20) << c.limit << " " << c.xeff;
      EXPECT_LT(labelsEnd, outline - 10) << c.limit << " " << c.xeff;  // 10 pixels: 0.05 cm
    }
  }
}

// The cover dimensions share a column. The test glyphs make "a1=4,55cm" 2.7 cm long and
// "a2=3,9cm" 2.4 cm: their middles must lie 2.55 + 0.15 cm apart. At 1:5 they lie 9.155 cm apart;
// at 1:20 2.28875 cm, and each text moves 0.205625 cm beyond its face; hogging, the other way.
TEST_F(DimsTest, CoverTextsSpreadApartInAShallowDrawing) {
  const struct {
    float scale;
    bool hogging;
    double a2Shift;
  } cases[] = {{0.2f, false, 0.0}, {0.05f, false, -0.205625}, {0.05f, true, 0.205625}};
  for (const auto& c : cases) {
    screen.Clear();
    Placement.Skala = c.scale;
    S.Hogging = c.hogging;
    // A hogging section is drawn upside down.
    const auto y = [&](double depth) { return double(Placement.Y0) + (c.hogging ? 50 - depth : depth) * double(Placement.Skala); };
    DrawSectionDimsSimplified(true, false);
    EXPECT_TRUE(Drew(screen, DimV("a1=4,55cm", XR() + 0.5, y(S.d), y(50), -c.a2Shift))) << c.scale << c.hogging;
    EXPECT_TRUE(Drew(screen, DimV("a2=3,9cm", XR() + 0.5, y(0), y(S.a2), c.a2Shift))) << c.scale << c.hogging;
  }
}

TEST_F(DimsTest, RowSpacingOnlyFromTwoRows) {
  const auto rowSpacing = DimV("s1=2cm", 4.5, Y(50 - Inner() - 2.0), Y(50 - Inner()));
  for (int rows : {0, 1, 2, 3}) {
    screen.Clear();
    S.rows1 = rows;
    DrawSectionDimsSimplified(true, false);
    EXPECT_EQ(static_cast<bool>(Drew(screen, rowSpacing)), rows > 1) << rows;
  }
}

TEST_F(DimsTest, ZeroGapStillDrawsItsDimension) {
  S.gap1 = 0;
  DrawSectionDimsGeneral(true, false);
  const double x = 5.0 + Inner() * 0.2;
  EXPECT_TRUE(Drew(screen, DimH("s1=0cm", x, x, Y(50) + 0.4)));
}

TEST_F(DimsTest, GeneralVersionLabelsAndSymbols) {
  DrawSectionDimsGeneral(true, false);
  EXPECT_TRUE(DrewInOrder(screen, {DimV("x=9,09cm", XR() + 2.0, 7.5, Y(S.xeff)),
                                   Text("x", kSymbolXGeneral, Y(S.xeff_lim) + 0.5, 0.5, 0.5, true),
                                   Text("lim", kSymbolXGeneral + 0.3, Y(S.xeff_lim) + 0.6, 0.3, 0.2),
                                   Text("=0,530", kValueX, Y(S.xeff_lim) + 0.5, 0.5, 0.3),
                                   Text("x", kSymbolXGeneral, Y(S.xeff), 0.5, 0.5, true),
                                   Text("=0,200", kValueX, Y(S.xeff), 0.5, 0.3)}));
  EXPECT_FALSE(Drew(screen, Text("eff", kSymbolXGeneral + 0.3, Y(S.xeff) + 0.1, 0.3, 0.2)));
  EXPECT_FALSE(Drew(screen, Text("eff.lim", kSymbolXGeneral + 0.3, Y(S.xeff_lim) + 0.6, 0.3, 0.2)));
}

}  // namespace
}  // namespace korvante::testing

namespace korvante::testing {
namespace {

// A section that would leave a 20.5 x 28.5 cm sheet at the user's scale is drawn at the first
// standard scale beyond it that keeps the section, its forces and the texts below it inside.
TEST_F(DimsTest, ASectionTooLargeForItsSheetIsDrawnAtTheNextStandardScale) {
  const struct {
    float b, h, user;
    Task task;
    float drawn;
    const char* note;
  } cases[] = {
      {20, 40, 0.2f, Task::Design, 0.2f, ""},
      {25, 40, 0.2f, Task::Design, 0.2f, ""},  // 26.75 cm deep: clear of the title block's 1.7 cm
      {25, 45, 0.2f, Task::Design, 0.1f, "skala 1:10 (1:5 nie mie\u015Bci si\u0119)"},  // 27.75 cm: into it
      {25, 60, 0.2f, Task::Design, 0.1f, "skala 1:10 (1:5 nie mie\u015Bci si\u0119)"},
      {25, 60, 0.2f, Task::Capacity, 0.1f, "skala 1:10 (1:5 nie mie\u015Bci si\u0119)"},
      {25, 45, 0.2f, Task::Capacity, 0.2f, ""},  // fewer lines below the section than a design's
      {25, 50, 0.2f, Task::Capacity, 0.1f, "skala 1:10 (1:5 nie mie\u015Bci si\u0119)"},
      {100, 20, 0.2f, Task::Design, 0.05f, "skala 1:20 (1:5 nie mie\u015Bci si\u0119)"},
      {200, 200, 0.2f, Task::Design, 0.02f, "skala 1:50 (1:5 nie mie\u015Bci si\u0119)"},
      {20, 40, 1.0f, Task::Design, 0.2f, "skala 1:5 (1:1 nie mie\u015Bci si\u0119)"},
      {30, 60, 0.1f, Task::Design, 0.1f, ""},
  };
  SheetW = 20.5, SheetH = 28.5;
  ResetGlyphTables();  // texts of no width: the room the sheets keep governs
  for (const auto& c : cases) {
    S.b = c.b, S.h = c.h, Placement.Skala = c.user;
    EXPECT_EQ(FitSectionScale(c.task), c.note) << c.b << " x " << c.h;
    EXPECT_FLOAT_EQ(Placement.Skala, c.drawn) << c.b << " x " << c.h;
  }
}

// A T is fitted by its flange as drawn, its widest part: 5.05 cm of the 20.5 cm sheet are left for it
// between the 5 cm before it and the 10.2 cm of forces after it; a flange wider than twice the web is
// drawn broken off at that width (120 on 30 and 500 on 30 are drawn 60 wide).
TEST_F(DimsTest, ATeeIsFittedByItsFlange) {
  const struct {
    float b, h, beff, hf;
    const char* note;
  } cases[] = {
      {30, 50, 120, 10, "skala 1:20 (1:5 nie mie\u015Bci si\u0119)"},
      {25, 60, 40, 4, "skala 1:10 (1:5 nie mie\u015Bci si\u0119)"},
      {30, 80, 500, 30, "skala 1:20 (1:5 nie mie\u015Bci si\u0119)"},
      {30, 50, 60, 10, "skala 1:20 (1:5 nie mie\u015Bci si\u0119)"},
  };
  SheetW = 20.5, SheetH = 28.5;
  ResetGlyphTables();
  for (const auto& c : cases) {
    S.b = c.b, S.h = c.h, S.beff = c.beff, S.hf = c.hf, Placement.Skala = 0.2f;
    EXPECT_EQ(FitSectionScale(Task::Design), c.note) << c.beff;
  }
}

// The forces reach 10.2 cm right of the section and keep 5 mm inside an A4 sheet on which the
// printable width is centred: a 26 cm section at 1:5 ends them at 20.4 cm, past 20.25 cm of a
// 20.5 cm width (2.5 mm from the paper), inside 20.5 cm of a borderless 21 cm one.
TEST_F(DimsTest, TheForcesKeepFiveMillimetresInsideThePaper) {
  ResetGlyphTables();
  SheetH = 28.5;
  for (const auto& [width, note] : {std::pair<double, const char*>{20.5, "skala 1:10 (1:5 nie mie\u015Bci si\u0119)"},
                                    {21.0, ""}}) {
    SheetW = width;
    S.b = 26, S.h = 40, Placement.Skala = 0.2f;
    EXPECT_EQ(FitSectionScale(Task::Design), note) << width;
  }
}

// The test glyphs write "fyd*As1=0,00kN" over 5 cm wide: 6.8 cm right of a section 4 cm wide at 1:5
// it would end past the sheet's 20.25 cm, 2 cm wide at 1:10 it ends inside.
TEST_F(DimsTest, AWideForceTextMakesTheSectionSmaller) {
  SheetW = 20.5, SheetH = 28.5;
  S.b = 20, S.h = 40, Placement.Skala = 0.2f;
  EXPECT_EQ(FitSectionScale(Task::Design), "skala 1:10 (1:5 nie mie\u015Bci si\u0119)");
  EXPECT_FLOAT_EQ(Placement.Skala, 0.1f);
}

TEST_F(DimsTest, TheScaleNoteStandsUnderTheWidthsDimension) {
  DrawScaleNote("", true, false);
  EXPECT_TRUE(screen.Calls().empty());
  DrawScaleNote("skala 1:10 (1:5 nie mie\u015Bci si\u0119)", true, false);
  // The section's bottom at 7.5 + 50 x 0.2 = 17.5; the width's dimension is 1 cm below it.
  EXPECT_TRUE(DrewInOrder(screen, {[] {
    DrawLabel("skala 1:10 (1:5 nie mie\u015Bci si\u0119)", kBlack, 4.0, 19.9, 0.45, true, false);
  }}));
}

}  // namespace
}  // namespace korvante::testing
