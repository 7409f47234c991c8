#include <string>

#include "tests/sheets/sheet_fixture.h"

namespace korvante::testing {
namespace {

auto DimV(const std::string& text, double x, double y1, double y2) {
  return [=] {
    DrawDimensionV(text, kBlack, float(x), float(y1), float(y2), 0.1f, 0.25f, true, false);
  };
}
auto DimH(const std::string& text, double x1, double x2, double y) {
  return [=] {
    DrawDimensionH(text, kBlack, float(x1), float(x2), float(y), 0.1f, 0.25f, true, false);
  };
}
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
       Text("x", 3.1, Y(S.xeff_lim) + 0.5, 0.5, 0.5, true),
       Text("eff.lim", 3.1 + 0.3, Y(S.xeff_lim) + 0.6, 0.3, 0.2),
       Text("=0,530", 3.9, Y(S.xeff_lim) + 0.5, 0.5, 0.3),
       Text("x", 3.1, Y(S.xeff), 0.5, 0.5, true), Text("eff", 3.1 + 0.3, Y(S.xeff) + 0.1, 0.3, 0.2),
       Text("=0,200", 3.9, Y(S.xeff), 0.5, 0.3)}));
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
                                   Text("x", 3.3, Y(S.xeff_lim) + 0.5, 0.5, 0.5, true),
                                   Text("lim", 3.3 + 0.3, Y(S.xeff_lim) + 0.6, 0.3, 0.2),
                                   Text("=0,530", 3.9, Y(S.xeff_lim) + 0.5, 0.5, 0.3),
                                   Text("x", 3.3, Y(S.xeff), 0.5, 0.5, true),
                                   Text("=0,200", 3.9, Y(S.xeff), 0.5, 0.3)}));
  EXPECT_FALSE(Drew(screen, Text("eff", 3.3 + 0.3, Y(S.xeff) + 0.1, 0.3, 0.2)));
  EXPECT_FALSE(Drew(screen, Text("eff.lim", 3.3 + 0.3, Y(S.xeff_lim) + 0.6, 0.3, 0.2)));
}

}  // namespace
}  // namespace korvante::testing
