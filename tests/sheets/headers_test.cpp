/*
 * Tests the four header-drawing functions, which write five lines of labels at set places above a
 * sheet. SetUp fills the shared section S with concrete and steel classes, a moment, cover,
 * strengths and tension bars; each test may change S, clears or reuses the recording canvas
 * `screen`, then calls a header function with its screen and printer flags and an origin. The
 * assertions replay expected drawing closures against the recorded calls, check label texts and
 * their order, or count calls of one kind.
 */
#include <string>
#include <vector>

#include "tests/sheets/sheet_fixture.h"

namespace korvante::testing {
namespace {

class HeaderTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    S.ConcreteClass.Assign("B37");
    S.SteelClass.Assign("A-III");
    S.Msd = 12345;
    S.cnom = 2.5f;
    S.fcd = 2.0f;
    S.fyd = 35.0f;
    S.As1 = 8.04f;
    S.n1 = 4;
    S.fi1 = 1.6f;
  }
};

// Returns a closure, not a drawing: Drew and DrewInOrder replay it to get the expected calls, so
// text, position and size must match the header's calls exactly.
auto Label(const std::string& text, double x, double y, double size) {
  return [=] { DrawLabel(text, kBlack, x, y, size, true, false); };
}

TEST_F(HeaderTest, DesignHeaderWritesTheFiveLinesInOrderAtTheirPlaces) {
  DrawHeaderDesignSimplified(true, false, 3.0f, 1.5f);
  // With origin (3.0, 1.5) the lines stand 1 cm right of it; the moment 12345 kNcm appears as
  // 123,45 kNm, and fcd 2.0 and fyd 35.0 kN/cm2 as 20 and 350 MPa.
  EXPECT_TRUE(DrewInOrder(screen, {Label("BETON   B37;  STAL   A-III", 4.0, 2.7, 0.7),
                                   Label("Moment zginający Msd =123,45[kNm]", 4.0, 3.6, 0.5),
                                   Label("h =50[cm]; b =30[cm]; cnom =2,5[cm]", 4.0, 4.4, 0.5),
                                   Label("fcd =20[MPa];  fyd =350[MPa]", 4.0, 5.2, 0.5),
                                   Label("METODA UPROSZCZONA wg PN-B-03264", 4.0, 6.3, 0.6)}));
  EXPECT_EQ(screen.Count(CallKind::LineTo), 0u);  // no stroke text in the design header
}

// A T's sizes name its web and its flange, in the line of a rectangle's.
TEST_F(HeaderTest, ATeeNamesItsWebAndFlange) {
  S.beff = 120, S.hf = 10;
  DrawHeaderDesignSimplified(true, false, 3.0f, 1.5f);
  EXPECT_TRUE(DrewInOrder(screen, {Label("h = 50 cm; bw = 30 cm; beff = 120 cm; hf = 10 cm; cnom = 2,5 cm", 4.0, 4.4,
                                         0.5)}));
}

// The header gives a hogging moment with its sign and the face it stretches.
TEST_F(HeaderTest, AHoggingMomentKeepsItsSign) {
  S.Hogging = true;
  DrawHeaderDesignSimplified(true, false, 3.0f, 1.5f);
  EXPECT_TRUE(DrewInOrder(screen, {Label("Moment zginający Msd =-123,45[kNm] \u2013 rozci\u0105gana g\u00F3ra", 4.0, 3.6, 0.5)}));
}

// One row per header function: capacity marks the headers whose second line gives the bar area and
// that also draw the bar text.
struct HeaderCase {
  void (*draw)(bool, bool, float, float);
  bool capacity;
  const char* title;
};

TEST_F(HeaderTest, EachOperationHasItsSecondLineAndTitle) {
  const HeaderCase cases[] = {
      {DrawHeaderDesignSimplified, false, "METODA UPROSZCZONA wg PN-B-03264"},
      {DrawHeaderCapacitySimplified, true, "METODA UPROSZCZONA wg PN-B-03264"},
      {DrawHeaderDesignGeneral, false, "METODA OGÓLNA wg PN-B-03264"},
      {DrawHeaderCapacityGeneral, true, "METODA OGÓLNA wg PN-B-03264"},
  };
  for (const HeaderCase& c : cases) {
    screen.Clear();
    // At origin x 24.5 the bar text stands at 38.0; at origin 2.0 it stands at 15.5, so 13.5 cm
    // right of the origin in both.
    c.draw(true, false, 24.5f, 1.5f);
    const std::vector<std::string> texts = LabelTexts(screen);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[1], c.capacity ? "Pole zbrojenia rozciąganego As1=8,04[cm2], założono"
                                   : "Moment zginający Msd =123,45[kNm]");
    EXPECT_EQ(texts[4], c.title);
    const bool bars = static_cast<bool>(Drew(
        screen, [] { DrawTextGreek("4F16", kBlack, 38.0, 3.6, 0.5, 0.5, 0.5, 0, true, false); }));
    EXPECT_EQ(bars, c.capacity) << c.title;
  }
}

TEST_F(HeaderTest, EmptyClassNamesKeepTheirBlanks) {
  S.ConcreteClass.Assign("");
  S.SteelClass.Assign("");
  DrawHeaderDesignGeneral(true, false, 2.0f, 1.5f);
  EXPECT_EQ(LabelTexts(screen).at(0), "BETON   ;  STAL   ");
}

TEST_F(HeaderTest, CapacityHeaderWithoutBarsStillWritesTheCount) {
  // Zero bars still write their count and the diameter, 2.0 cm shown as F20.
  S.n1 = 0;
  S.fi1 = 2.0f;
  DrawHeaderCapacitySimplified(true, false, 2.0f, 1.5f);
  EXPECT_TRUE(Drew(
      screen, [] { DrawTextGreek("0F20", kBlack, 15.5, 3.6, 0.5, 0.5, 0.5, 0, true, false); }));
}

TEST_F(HeaderTest, PrinterFlagAloneDrawsOnThePrinterOnly) {
  RecordingCanvas paper;
  PrinterCanvas = &paper;
  // The printer's resolution is set before drawing; 300 dpi gives about 118.1 pixels per cm.
  PrinterDpiX = PrinterDpiY = 300;
  PrinterPxPerCmX = PrinterPxPerCmY = 300 / 2.54;
  DrawHeaderCapacityGeneral(false, true, 24.5f, 1.5f);
  EXPECT_TRUE(screen.Calls().empty());
  EXPECT_EQ(paper.Count(CallKind::TextOut), 5u);
  EXPECT_GT(paper.Count(CallKind::LineTo), 0u);
}

}  // namespace
}  // namespace korvante::testing
