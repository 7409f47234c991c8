#include <cmath>
#include <string>
#include <vector>

#include "core/scoped_value.h"
#include "materials/design_code.h"
#include "sheets/section_frame.h"
#include "tests/sheets/sheet_fixture.h"

namespace korvante::testing {
namespace {

// With the fixture's section the base line is yB = 1.5 + 7.5 + 50 x 0.2 = 19.
constexpr double kYB = 19.0;

auto Label(const std::string& text, double x, double y) {
  return [=] { DrawLabel(text, kBlack, x, y, 0.5, true, false); };
}
auto BarText(const std::string& text, double x, double y) {
  return [=] { DrawTextGreek(text, kBlack, x, y, 0.5, 0.45, 0.5, 0, true, false); };
}
auto Row(const std::string& text, double x, double y, bool greek) {
  return [=] {
    (greek ? DrawTextGreek : DrawText)(text, kBlack, x, y, 0.5, 0.4, 0.2, 0, true, false);
  };
}

using ResultsTest = SheetTest;

TEST_F(ResultsTest, SinglyReinforcedDesignListsBarsVolumeAndRatio) {
  DrawDesignResults(true, false, 2.0f, 1.5f);
  EXPECT_TRUE(DrewInOrder(screen, {Label("Zbrojenie dołem, przyjęto: ", 4.0, kYB + 3.5),
                                   BarText("4F16", 10.1, kYB + 3.5),
                                   Label("Pole powierzchni As1=8,04cm2", 4.0, kYB + 4.2),
                                   Label("Objętość 1mb elementu 0,15m3", 4.0, kYB + 6.7),
                                   Label("Stopień zbrojenia 0,54%", 4.0, kYB + 7.6)}));
  EXPECT_EQ(LabelTexts(screen).size(), 5u);  // and the verdict (no utilisation without strengths)
}

// A T says under its dimensions whether its zone stays in the flange, in either task; under the
// code that gives beff no rule, that the designer chose it.
TEST_F(ResultsTest, ATeeSaysWhetherItsZoneStaysInTheFlange) {
  S.beff = 120, S.hf = 10;
  for (const auto& [code, note] : {std::pair{&PnEn1992, ""}, {&PnB03264, "; beff przyjęte przez projektanta"}}) {
    const ScopedValue<const DesignCode*> active(ActiveCode, code);
    for (float xeff : {4.0f, 10.0f, 12.0f}) {
      const std::string text =
          std::string(xeff <= 10 ? "przekrój pozornie teowy" : "przekrój rzeczywiście teowy") + note;
      S.xeff = xeff;
      screen.Clear();
      DrawDesignResults(true, false, 2.0f, 1.5f);
      EXPECT_TRUE(Drew(screen, Label(text, 4.0, kYB + 1.8))) << xeff;
      screen.Clear();
      DrawCapacityResults(true, false, 2.0f, 1.5f);
      EXPECT_TRUE(Drew(screen, Label(text, 4.0, kYB + 1.8))) << xeff;
    }
  }
}

// The general sheet gives a T's zone as its force and lever arm, not as the web's coefficients:
// C = 0.2 x 30 x 46.1 x 2 = 553.2 kN, z = 0.9 x 46.1 = 41.49 cm.
TEST_F(ResultsTest, TheGeneralSheetGivesATeesForceAndLeverArm) {
  S.SimplifiedPass = false;
  S.beff = 120, S.hf = 10;
  S.fcd = 2, S.wx = 0.2f, S.zx = 0.9f, S.mx = 0.18f;
  DrawDesignResults(true, false, 2.0f, 1.5f);
  EXPECT_TRUE(Drew(screen, Row("C=553,20kN", 10.0, kYB + 9.1, false)));
  EXPECT_TRUE(Drew(screen, Row("z=41,49cm", 14.0, kYB + 9.1, false)));
  EXPECT_FALSE(Drew(screen, Row("m(x)=0,180", 16.0, kYB + 9.1, true)));
}

// The first sheet ends with Msd against the capacity of the bars as laid out (bars of 16 mm in
// 30 x 46.1 cm, a2 = 3.9, fcd 2, fyd 35 kN/cm2): the block of the tension bars less the compression
// bars where doubly reinforced and those reach fyd, up to xeff_lim; red where it falls short.
TEST_F(ResultsTest, FirstSheetEndsWithTheVerdictAndTheUtilisation) {
  struct Case {
    const DesignCode* code;
    bool single;
    int n1, n2;
    float msd, xeffLim;
    const char *verdict, *utilisation;
    Colour colour;
  };
  const Case cases[] = {
      // xeff = 8.04 x 35 / (2 x 30) = 4.69 cm: Mrd = 60 x 4.69 x (46.1 - 2.35) = 12316 kNcm.
      {&PnB03264, true, 4, 2, 10000, 24.4f,
       "Msd = 100,00 \u2264 Mrd = 123,16 kNm \u2013 spe\u0142niony", "Wykorzystanie Msd/Mrd = 81,2 %", kBlack},
      {&PnEn1992, true, 4, 2, 10000, 24.4f,
       "MEd = 100,00 \u2264 MRd = 123,16 kNm \u2013 spe\u0142niony", "Wykorzystanie MEd/MRd = 81,2 %", kBlack},
      // Held at xeff_lim = 3 cm: 60 x 3 x 44.6 = 8028 kNcm.
      {&PnB03264, true, 4, 2, 8000, 3.0f,
       "Msd = 80,00 \u2264 Mrd = 80,28 kNm \u2013 spe\u0142niony", "Wykorzystanie Msd/Mrd = 99,7 %", kBlack},
      // 12 and 2 bars: xeff = (24.127 - 4.021) x 35 / 60 = 11.729 >= 2 a2 = 7.8 (PN-B) and
      // 3.5 (14.661 - 3.9) / 14.661 = 2.57 >= 1.75 per mille (PN-EN): Mrd = 60 x 11.729 x 40.236
      // + 4.021 x 35 x 42.2 = 34254 kNcm.
      {&PnB03264, false, 12, 2, 35000, 24.4f,
       "Msd = 350,00 > Mrd = 342,54 kNm \u2013 niespe\u0142niony", "Wykorzystanie Msd/Mrd = 102,2 %", kRed},
      {&PnEn1992, false, 12, 2, 34254.2f, 24.4f,
       "MEd = 342,54 \u2264 MRd = 342,54 kNm \u2013 spe\u0142niony", "Wykorzystanie MEd/MRd = 100,0 %", kBlack},
      // Held at 10 cm: 60 x 10 x 41.1 + 5939.4 = 30599 kNcm.
      {&PnB03264, false, 12, 2, 30000, 10.0f,
       "Msd = 300,00 \u2264 Mrd = 305,99 kNm \u2013 spe\u0142niony", "Wykorzystanie Msd/Mrd = 98,0 %", kBlack},
      // 4 and 2 bars: xeff = 2.35 < 7.8, the compression bars do not count: 123.16 as singly reinforced.
      {&PnB03264, false, 4, 2, 12000, 24.4f,
       "Msd = 120,00 \u2264 Mrd = 123,16 kNm \u2013 spe\u0142niony", "Wykorzystanie Msd/Mrd = 97,4 %", kBlack},
  };
  for (const Case& c : cases) {
    screen.Clear();
    ActiveCode = c.code;
    S.fcd = 2.0f, S.fyd = 35.0f;
    S.SingleReinforced = c.single;
    S.n1 = c.n1, S.n2 = c.n2;
    S.Msd = c.msd, S.xeff_lim = c.xeffLim;
    DrawDesignResults(true, false, 2.0f, 1.5f);
    const auto line = [&](const char* text, double y) {
      return [=] { DrawLabel(text, c.colour, 4.0, y, 0.5, true, false); };
    };
    EXPECT_TRUE(DrewInOrder(screen, {line(c.verdict, kYB + 8.6), line(c.utilisation, kYB + 9.4)}))
        << c.verdict << "\n" << LabelTexts(screen).back();
  }
  ResetActiveCode();
}

// The general sheet ends with its own verdict below its coefficients, by the code's law: PN-EN, 4 bars
// of 16 mm: omega = 8.042 x 35 / (2 x 30 x 46.1) = 0.10177, xi = 21/17 omega = 0.12571,
// mu = 17/21 xi - 33/98 xi^2 = 0.096445, MRd = 2 x 30 x 46.1^2 x 0.096445 = 12298 kNcm. 12 and 2 bars,
// doubly: xi = 0.31428 (x = 14.49 reaches 1.75 per mille at a2), MRd = 34140 kNcm.
TEST_F(ResultsTest, GeneralSheetEndsWithItsOwnVerdict) {
  struct Case {
    bool single;
    int n1, n2;
    float msd;
    const char *verdict, *utilisation;
    Colour colour;
  };
  const Case cases[] = {
      {true, 4, 2, 12000, "MEd = 120,00 \u2264 MRd = 122,98 kNm \u2013 spe\u0142niony",
       "MEd = 120,00 \u2264 MRd = 122,98 kNm \u2013 spe\u0142niony, MEd/MRd = 97,6 %", kBlack},
      {false, 12, 2, 34254.2f, "MEd = 342,54 > MRd = 341,40 kNm \u2013 niespe\u0142niony",
       "MEd = 342,54 > MRd = 341,40 kNm \u2013 niespe\u0142niony, MEd/MRd = 100,3 %", kRed},
  };
  const ScopedValue<const DesignCode*> code(ActiveCode, &PnEn1992);
  for (const Case& c : cases) {
    screen.Clear();
    S.SimplifiedPass = false;
    S.fcd = 2.0f, S.fyd = 35.0f, S.ksi_eff_lim = 0.617f;
    S.SingleReinforced = c.single;
    S.n1 = c.n1, S.n2 = c.n2, S.Msd = c.msd;
    DrawDesignResults(true, false, 2.0f, 1.5f);
    // One line below the coefficients, so that the sheet stays clear of its title block.
    EXPECT_TRUE(Drew(screen, [&] { DrawLabel(c.utilisation, c.colour, 4.0, kYB + 9.8, 0.45, true, false); }))
        << c.utilisation << "\n" << LabelTexts(screen).back();
    EXPECT_FALSE(Drew(screen, [&] { DrawLabel(c.verdict, c.colour, 4.0, kYB + 9.8, 0.5, true, false); }));
  }
}

// A PN-EN slab (b = 100 >= 5 h = 100) adds its bars' spacing to the check block: centres gap1 + fi1
// against min(2 h, 25) = 25 cm; the base line is 1.5 + 7.5 + 20 x 0.2 = 13.
TEST_F(ResultsTest, ASlabsBarSpacingJoinsTheCheckBlock) {
  const ScopedValue<const DesignCode*> code(ActiveCode, &PnEn1992);
  S.b = 100, S.h = 20, S.d = 16.4f, S.fi1 = 2.0f, S.fcd = 2.143f, S.fyd = 43.478f;
  struct Case {
    float gap;
    const char* text;
    Colour colour;
  };
  for (const Case& c : {Case{21.2f, "s1 = 23,20 \u2264 25,00 cm \u2013 spe\u0142niony", kBlack},
                        Case{23.5f, "s1 = 25,50 > 25,00 cm \u2013 niespe\u0142niony", kRed}}) {
    screen.Clear();
    S.gap1 = c.gap;
    DrawDesignResults(true, false, 2.0f, 1.5f);
    // The test glyphs' long lever-arm text slides below the forces, and the block with it.
    const double yB = 13 + sheets::ResultsDrop("", 13 + 2.5 - 0.5 * kLabelCellPerSize);
    EXPECT_TRUE(Drew(screen, [&] { DrawLabel(c.text, c.colour, 12.3, yB + 6.1, 0.45, true, false); })) << c.text;
  }
  S.b = 99.9f;  // not a slab
  screen.Clear();
  DrawDesignResults(true, false, 2.0f, 1.5f);
  for (const std::string& text : LabelTexts(screen)) EXPECT_NE(text.rfind("s1 = ", 0), 0u) << text;
}

TEST_F(ResultsTest, DoublyReinforcedDesignAddsTheCompressionBars) {
  S.SingleReinforced = false;
  S.n2 = 0;
  S.fi2 = 2.0f;
  DrawDesignResults(true, false, 2.0f, 1.5f);
  EXPECT_TRUE(DrewInOrder(
      screen, {Label("Pole powierzchni As1=8,04cm2", 4.0, kYB + 4.2),
               Label("PRZEKRÓJ PODWÓJNIE ZBROJONY", 4.0, kYB + 2.5),
               Label("Zbrojenie górą, przyjęto: ", 4.0, kYB + 5.1),
               BarText("0F20", 10.1, kYB + 5.1), Label("Pole powierzchni As2=cm2", 4.0, kYB + 5.9),
               Label("Objętość 1mb elementu 0,15m3", 4.0, kYB + 6.7)}));
}

TEST_F(ResultsTest, CapacityShowsTheSmallerResistingMoment) {
  struct Case {
    float mrdC, mrdY;
    const char* text;
  };
  for (const Case& c :
       {Case{15000, 14000, "Moment =140kNm"}, Case{12345, 20000, "Moment =123,45kNm"},
        Case{9000, 9000, "Moment =90kNm"}}) {
    screen.Clear();
    S.MrdC = c.mrdC;
    S.MrdY = c.mrdY;
    DrawCapacityResults(true, false, 2.0f, 1.5f);
    EXPECT_EQ(LabelTexts(screen), (std::vector<std::string>{"Nośność przekroju wynosi: ", c.text}));
  }
}

TEST_F(ResultsTest, FirstSheetHasNoCoefficientRows) {
  S.ksi_eff = 0.3f;
  DrawDesignResults(true, false, 2.0f, 1.5f);
  DrawCapacityResults(true, false, 2.0f, 1.5f);
  EXPECT_FALSE(Drew(screen, Row("Współczynniki ", 4.0, kYB + 8.6, false)));
  EXPECT_FALSE(Drew(screen, Row("Współczynniki ", 4.0, kYB + 6.9, false)));
}

TEST_F(ResultsTest, SecondSheetRowsStandLowerInTheDesignBlock) {
  S.SimplifiedPass = false;
  S.ksi_eff = 0.2f;
  S.ksi_eff_lim = 0.625f;
  S.wx = 0.1876f;
  S.zx = 0.91f;
  S.mx = 0.17072f;
  const double ox = 24.5;
  DrawDesignResults(true, false, float(ox), 1.5f);
  EXPECT_TRUE(DrewInOrder(
      screen,
      {Row("Współczynniki ", ox + 2.0, kYB + 8.4, false), Row("x=0,200", ox + 2.0, kYB + 9.1, true),
       Row(" ( zakres 1b )", ox + 4.0, kYB + 9.1, false),
       Row("w(x)=0,188", ox + 8.0, kYB + 9.1, true), Row("z(x)=0,910", ox + 11.0, kYB + 9.1, true),
       Row("m(x)=0,171", ox + 14.0, kYB + 9.1, true)}));
  screen.Clear();
  DrawCapacityResults(true, false, float(ox), 1.5f);
  EXPECT_TRUE(DrewInOrder(screen, {Row("Współczynniki ", ox + 2.0, kYB + 6.9, false),
                                   Row("m(x)=0,171", ox + 14.0, kYB + 7.9, true)}));
}

TEST_F(ResultsTest, RangeTextAtTheFloatBoundaries) {
  struct Case {
    float ksi, lim;
    const char* text;
  };
  const Case cases[] = {
      {0.167f, 0.53f, " ( zakres 1a )"},  // the float nearest 0.167 lies below it
      {std::nextafter(0.167f, 1.0f), 0.53f, " ( zakres 1b )"},
      {0.259f, 0.53f, " ( zakres 2 )"},  // the float nearest 0.259 lies above it
      {0.53f, 0.53f, " ( zakres 3 )"},
      {0.259f, 0.25f, " ( zakres 3 )"},
  };
  S.SimplifiedPass = false;
  for (const Case& c : cases) {
    screen.Clear();
    S.ksi_eff = c.ksi;
    S.ksi_eff_lim = c.lim;
    DrawCapacityResults(true, false, 2.0f, 1.5f);
    EXPECT_TRUE(Drew(screen, Row(c.text, 6.0, kYB + 7.9, false))) << c.ksi;
  }
}

}  // namespace
}  // namespace korvante::testing
