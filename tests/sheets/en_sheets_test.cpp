// The sheets under PN-EN 1992-1-1: the code's titles, symbols, strengths, reinforcement checks
// and strain plane, on the fixture's 30 x 50 cm beam.
#include <algorithm>
#include <string>
#include <vector>

#include "core/general_method.h"
#include "materials/design_code.h"
#include "tests/sheets/sheet_fixture.h"

namespace korvante::testing {
namespace {

constexpr double kYB = 19.0;  // 1.5 + 7.5 + 50 x 0.2

class EnSheetTest : public SheetTest {
 protected:
  void SetUp() override {
    SheetTest::SetUp();
    ActiveCode = &PnEn1992;
    S.ConcreteClass.Assign("C30/37", ActiveCode->concreteNameChars);
    S.SteelClass.Assign("B500SP");
    S.fcd = 2.143f;
    S.fyd = 43.478f;
    S.Msd = 12345;
    S.MrdC = 13000;
    S.MrdY = 12500;
    S.As1 = 8.04f;
  }
  bool HasLabel(const std::string& text) const {
    const std::vector<std::string> texts = LabelTexts(screen);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  static auto Label(const std::string& text, Colour colour, double x, double y, double size) {
    return [=] { DrawLabel(text, colour, x, y, size, true, false); };
  }
};

TEST_F(EnSheetTest, HeadersNameTheCodeItsGradesAndItsSymbols) {
  struct Case { void (*draw)(bool, bool, float, float); const char* line2; const char* title; };
  const Case cases[] = {
      {DrawHeaderDesignSimplified, "Moment zginający MEd =123,45[kNm]", "METODA UPROSZCZONA wg PN-EN 1992-1-1"},
      {DrawHeaderDesignGeneral, "Moment zginający MEd =123,45[kNm]", "METODA OGÓLNA wg PN-EN 1992-1-1"},
      {DrawHeaderCapacityGeneral, nullptr, "METODA OGÓLNA wg PN-EN 1992-1-1"},
  };
  for (const Case& c : cases) {
    screen.Clear();
    c.draw(true, false, 2.0f, 1.5f);
    const std::vector<std::string> texts = LabelTexts(screen);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "BETON   C30/37;  STAL   B500SP");
    EXPECT_EQ(texts[1], c.line2 ? c.line2 : "Pole zbrojenia rozciąganego As1=8,04[cm2], założono");
    EXPECT_EQ(texts[3], "fcd =21,43[MPa];  fyd =434,78[MPa]");
    EXPECT_EQ(texts[4], c.title);
  }
  screen.Clear();
  S.fcd = 2.5f;  // C35/45: two decimals even where they are zeros
  DrawHeaderDesignSimplified(true, false, 2.0f, 1.5f);
  EXPECT_EQ(LabelTexts(screen)[3], "fcd =25,00[MPa];  fyd =434,78[MPa]");
}

TEST_F(EnSheetTest, ForcesUseTheCodesMomentSymbols) {
  for (void (*draw)(bool, bool) : {DrawForcesSimplified, DrawForcesGeneral}) {
    screen.Clear();
    draw(true, false);
    // Stroke texts leave no text on the canvas: each is found by the strokes it draws.
    const auto drew = [&](const std::string& text, Colour colour, double x, double y) {
      return Drew(screen, [=] { DrawText(text, colour, x, y, 0.5, 0.3, 0.15, 0, true, false); });
    };
    // The test glyphs make every text wider than the room before the lever arm's dimension: each
    // starts as near the section as its dimensions allow.
    const double left = XR() + 2.25;
    EXPECT_TRUE(drew("MRd,c =130,00kNm", kBlack, left, 7.4));
    EXPECT_TRUE(drew("MRd,s=125,00kNm", kRed, left, Y(50) + 0.7));
    EXPECT_FALSE(drew("MrdY=125,00kNm", kRed, left, Y(50) + 0.7));
    // In the design task both sheets' arrows show the design moment.
    const double momentY = Y(25) + 1.0 + 0.00005 * 12345;
    EXPECT_TRUE(drew("MEd =123,45kNm", kBlue, left, momentY));
    EXPECT_FALSE(drew("MRd =125,00kNm", kBlue, left, momentY));
  }
}

TEST_F(EnSheetTest, CheckBlockBesideTheResultsInBothStates) {
  S.n1 = 4, S.fi1 = 1.6f, S.n2 = 2, S.fi2 = 1.2f;
  // fctm = 0.3 * 30^(2/3) = 2.896: As,min = 0.001506 * 30 * 46.1 = 2.08 cm2; As,max = 0.04 * 1500 = 60 cm2.
  DrawDesignResults(true, false, 2.0f, 1.5f);
  EXPECT_TRUE(DrewInOrder(screen, {Label("Sprawdzenie zbrojenia", kBlack, 12.3, kYB + 2.5, 0.5),
                                   Label("As1,prov = 8,04 cm2", kBlack, 12.3, kYB + 3.3, 0.45),
                                   Label("As2,prov = 2,26 cm2", kBlack, 12.3, kYB + 4.0, 0.45),
                                   Label("As,min = 2,08 cm2 – spełniony", kBlack, 12.3, kYB + 4.7, 0.45),
                                   Label("As,max = 60,00 cm2 – spełniony", kBlack, 12.3, kYB + 5.4, 0.45)}));
  screen.Clear();
  S.n1 = 1, S.fi1 = 1.2f;  // 1.13 cm2 < 2.08
  S.n2 = 20, S.fi2 = 2.0f;  // 1.13 + 62.83 > 60
  DrawCapacityResults(true, false, 2.0f, 1.5f);
  EXPECT_TRUE(DrewInOrder(screen, {Label("As,min = 2,08 cm2 – niespełniony", kRed, 12.3, kYB + 4.7, 0.45),
                                   Label("As,max = 60,00 cm2 – niespełniony", kRed, 12.3, kYB + 5.4, 0.45)}));
  EXPECT_TRUE(HasLabel("MRd =125kNm"));
}

TEST_F(EnSheetTest, PnBSheetsHaveNoCheckBlock) {
  ActiveCode = &PnB03264;
  DrawDesignResults(true, false, 2.0f, 1.5f);
  EXPECT_FALSE(HasLabel("Sprawdzenie zbrojenia"));
}

TEST_F(EnSheetTest, CoefficientLineWithoutTheRange) {
  S.SimplifiedPass = false;
  S.ksi_eff = 0.2f;
  DrawDesignResults(true, false, 2.0f, 1.5f);
  const auto row = [&](const std::string& text, double x) {
    return Drew(screen, [=] { DrawText(text, kBlack, x, kYB + 9.1, 0.5, 0.4, 0.2, 0, true, false); });
  };
  EXPECT_FALSE(row(" ( zakres 1b )", 6.0));
  EXPECT_TRUE(Drew(screen, [] { DrawTextGreek("x=0,200", kBlack, 4.0, kYB + 9.1, 0.5, 0.4, 0.2, 0, true, false); }));
}

// The face is always at 3.5 per mille; the bars' strain 3.5 (1 - xi) / xi; the larger of the two
// is drawn 1 cm from the axis at most; the neutral axis is dimensioned; no 2 per mille mark.
TEST_F(EnSheetTest, StrainPlaneStaysInItsBoxForSmallAndLargeKsi) {
  struct Case { float ksi; const char* steel; double concreteCm, steelCm; };
  const Case cases[] = {
      {0.05f, "66,50", 1.0 * 3.5 / 66.5, 1.0},  // scaled to the bars' 66.5 per mille
      {0.4f, "5,25", 0.35, 0.525},              // within the box at PN-B's 1 cm per 10 per mille
      {0.6169f, "2,17", 0.35, 0.2174},
  };
  S.d = 46;
  S.zx = 0.9f;  // the concrete force's text stands near the top face, clear of the strains' texts
  for (const Case& c : cases) {
    screen.Clear();
    S.ksi_eff = c.ksi;
    S.xeff = float(double(c.ksi) * S.d);
    const SectionStrains e = StrainsInPlane(ActiveCode->strain, S.ksi_eff, S.xeff, S.d);
    S.eps_c = e.eps_c, S.eps_s1 = e.eps_s1, S.y_eps2 = e.y_eps2;
    DrawStressDiagram(true, false);
    const double xS = XR() + 9.5, yN = Y(S.xeff);
    EXPECT_TRUE(Drew(screen, [&] {
      DrawLine(kRed, true, xS + c.concreteCm, 7.5, xS - c.steelCm, Y(46), 0.1, false);
    })) << c.ksi;
    EXPECT_TRUE(Drew(screen, [&] { DrawText("3,50", kRed, xS, 7.5, 0.4, 0.3, 0.15, 0, true, false); }));
    EXPECT_TRUE(Drew(screen, [&] { DrawText(c.steel, kRed, xS, Y(46), 0.4, 0.3, 0.15, 0, true, false); }));
    EXPECT_TRUE(Drew(screen, [&] { DrawLine(kBlack, true, xS - 1.2, yN, xS + 1.0, yN, 0.1, false); }));
    EXPECT_TRUE(Drew(screen, [&] {
      DrawDimensionV("x=" + FormatFloat("####0.##", S.xeff) + "cm", kBlack, float(XR() + 10.7), 7.5f,
                     float(yN), 0.1f, 0.25f, true, false);
    }));
    EXPECT_FALSE(Drew(screen, [&] { DrawText("2.0", kRed, XR() + 9.0, 0, 0.4, 0.3, 0.15, 0, true, false); }));
  }
}

}  // namespace
}  // namespace korvante::testing
