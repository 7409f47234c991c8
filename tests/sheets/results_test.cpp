#include <cmath>
#include <string>
#include <vector>

#include "materials/design_code.h"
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

// The first sheet ends with Msd against the capacity of the bars as laid out (4 bars of 16 mm in
// 30 x 46.1 cm): singly reinforced the block of those bars up to xeff_lim, doubly the smaller
// of MrdC and MrdY; red where the section falls short, the symbols of the code.
TEST_F(ResultsTest, FirstSheetEndsWithTheVerdictAndTheUtilisation) {
  struct Case {
    const DesignCode* code;
    bool single;
    float msd, mrdC, mrdY, xeffLim;
    const char *verdict, *utilisation;
    Colour colour;
  };
  const Case cases[] = {
      // xeff = 8.04 x 35 / (2 x 30) = 4.69 cm: Mrd = 60 x 4.69 x (46.1 - 2.35) = 12316 kNcm.
      {&PnB03264, true, 10000, 10000, 12000, 24.4f,
       "Msd = 100,00 \u2264 Mrd = 123,16 kNm \u2013 spe\u0142niony", "Wykorzystanie Msd/Mrd = 81,2 %", kBlack},
      {&PnEn1992, true, 10000, 10000, 12000, 24.4f,
       "MEd = 100,00 \u2264 MRd = 123,16 kNm \u2013 spe\u0142niony", "Wykorzystanie MEd/MRd = 81,2 %", kBlack},
      // Held at xeff_lim = 3 cm: 60 x 3 x 44.6 = 8028 kNcm.
      {&PnB03264, true, 8000, 8000, 9000, 3.0f,
       "Msd = 80,00 \u2264 Mrd = 80,28 kNm \u2013 spe\u0142niony", "Wykorzystanie Msd/Mrd = 99,7 %", kBlack},
      {&PnB03264, false, 14500, 15000, 14000, 24.4f,
       "Msd = 145,00 > Mrd = 140,00 kNm \u2013 niespe\u0142niony", "Wykorzystanie Msd/Mrd = 103,6 %", kRed},
      {&PnEn1992, false, 14000.3f, 15000, 14000, 24.4f,
       "MEd = 140,00 \u2264 MRd = 140,00 kNm \u2013 spe\u0142niony", "Wykorzystanie MEd/MRd = 100,0 %", kBlack},
  };
  for (const Case& c : cases) {
    screen.Clear();
    ActiveCode = c.code;
    S.fcd = 2.0f, S.fyd = 35.0f;
    S.SingleReinforced = c.single;
    S.Msd = c.msd, S.MrdC = c.mrdC, S.MrdY = c.mrdY, S.xeff_lim = c.xeffLim;
    DrawDesignResults(true, false, 2.0f, 1.5f);
    const auto line = [&](const char* text, double y) {
      return [=] { DrawLabel(text, c.colour, 4.0, y, 0.5, true, false); };
    };
    EXPECT_TRUE(DrewInOrder(screen, {line(c.verdict, kYB + 8.6), line(c.utilisation, kYB + 9.4)}))
        << c.verdict << "\n" << LabelTexts(screen).back();
  }
  ResetActiveCode();
  screen.Clear();
  S.SimplifiedPass = false;
  DrawDesignResults(true, false, 2.0f, 1.5f);
  for (const std::string& text : LabelTexts(screen)) EXPECT_EQ(text.find("spe\u0142niony"), std::string::npos) << text;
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
      {Row("Współczynniki ", ox + 2.0, kYB + 8.6, false), Row("x=0,200", ox + 2.0, kYB + 9.6, true),
       Row(" ( zakres 1b )", ox + 4.0, kYB + 9.6, false),
       Row("w(x)=0,188", ox + 8.0, kYB + 9.6, true), Row("z(x)=0,910", ox + 11.0, kYB + 9.6, true),
       Row("m(x)=0,171", ox + 14.0, kYB + 9.6, true)}));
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
