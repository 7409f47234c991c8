#include <cmath>
#include <string>
#include <vector>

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
  EXPECT_EQ(LabelTexts(screen).size(), 4u);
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
