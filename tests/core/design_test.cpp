#include <gtest/gtest.h>

#include "core/quadratic.h"
#include "core/input_capture.h"
#include "core/simplified_method.h"
#include "section_fixture.h"
#include "text/errors.h"

namespace korvante {
namespace {

using DesignTest = SectionTest;

TEST_F(DesignTest, StartInputsAreReadInInternalUnits) {
  const SectionInputs read = ReadWindow();
  EXPECT_FLOAT_EQ(read.h, 40);
  EXPECT_FLOAT_EQ(read.b, 20);
  EXPECT_FLOAT_EQ(read.cnom, 2.0f);
  EXPECT_FLOAT_EQ(read.fiS, 0.6f);
  EXPECT_FLOAT_EQ(read.fi1, 2.0f);
  EXPECT_FLOAT_EQ(read.fi2, 2.0f);
  EXPECT_FLOAT_EQ(read.Msd, 5000);
  EXPECT_FLOAT_EQ(read.fcd, 2.0f);
  EXPECT_FLOAT_EQ(read.fyd, 35.0f);
  EXPECT_FLOAT_EQ(read.dg, 1.0f);
  EXPECT_EQ(read.simplifiedKsiLimit, 0.53f);
  EXPECT_EQ(read.concreteClass.str(), "B37");
  EXPECT_EQ(read.steelClass.str(), "A-III");
}

// 40 - 2 - 0.6 - 1 = 36.4 cm, xeff,lim = 0.53 x 36.4.
TEST_F(DesignTest, TheStartSectionPlacesOneRowOfEachSide) {
  S = StartSection(in);
  EXPECT_FLOAT_EQ(S.a1, 3.6f);
  EXPECT_FLOAT_EQ(S.a2, 3.6f);
  EXPECT_FLOAT_EQ(S.d, 36.4f);
  EXPECT_NEAR(S.xeff_lim, 19.292, 0.001);
  EXPECT_TRUE(S.SingleReinforced);
}

TEST_F(DesignTest, InputEdgeCases) {
  W().SetText(Control::Wysokosc, "15");
  W().SetText(Control::Szerokosc, "12");
  W().SetText(Control::Moment_Msd, "-50");
  W().SetText(Control::ComboStal, "a-iii");
  W().SetText(Control::ComboBeton, "B37 xyz");
  const SectionInputs read = ReadWindow();
  EXPECT_EQ(read.h, 15);
  EXPECT_EQ(read.b, 12);
  EXPECT_EQ(read.Msd, 5000);
  EXPECT_EQ(read.simplifiedKsiLimit, 0.50f);
  EXPECT_EQ(read.concreteClass.str(), "B37 x");
  EXPECT_EQ(read.steelClass.str(), "a-iii");

  // The general method's limit comes with the inputs, by the same grade name.
  EXPECT_EQ(read.generalKsiLimit, 0.625f);
}

// A section below the smallest size is refused with the field, the value and the limit, not enlarged.
TEST_F(DesignTest, ASectionBelowTheSmallestSizeIsRefused) {
  const struct {
    const char *height, *width, *message;
  } cases[] = {
      {"12", "20", "Wysoko\u015B\u0107 przekroju 12 cm jest mniejsza ni\u017C 15 cm \u2013 najmniejsza, jak\u0105 program oblicza"},
      {"14,99", "20", "Wysoko\u015B\u0107 przekroju 14,99 cm jest mniejsza ni\u017C 15 cm \u2013 najmniejsza, jak\u0105 program oblicza"},
      {"40", "10", "Szeroko\u015B\u0107 przekroju 10 cm jest mniejsza ni\u017C 12 cm \u2013 najmniejsza, jak\u0105 program oblicza"},
      {"-40", "20", "Wysoko\u015B\u0107 przekroju -40 cm jest mniejsza ni\u017C 15 cm \u2013 najmniejsza, jak\u0105 program oblicza"},
  };
  for (const auto& c : cases) {
    W().SetText(Control::Wysokosc, c.height);
    W().SetText(Control::Szerokosc, c.width);
    try {
      ReadWindow();
      ADD_FAILURE() << c.height << " x " << c.width;
    } catch (const InputError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST_F(DesignTest, AFailedConversionNamesTheFieldAndLeavesTheRecord) {
  W().SetText(Control::Wysokosc, "50");
  W().SetText(Control::E_cnom, "2;5");
  try {
    ReadWindow();
    FAIL();
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "cnom [mm]: \u201E2;5\u201D nie jest liczb\u0105");
  }
  EXPECT_EQ(S.h, 0);  // the height read before the failure reaches no record
}

TEST_F(DesignTest, SolveQuadraticCases) {
  const TQuadraticRoots two = SolveQuadratic(1, -3, 2);
  EXPECT_TRUE(two.TwoRoots);
  EXPECT_FALSE(two.OneRoot || two.NoRoot);
  EXPECT_DOUBLE_EQ(two.x1, 1);
  EXPECT_DOUBLE_EQ(two.x2, 2);
  const TQuadraticRoots one = SolveQuadratic(1, -4, 4);
  EXPECT_TRUE(one.OneRoot);
  EXPECT_DOUBLE_EQ(one.x1, 2);
  EXPECT_EQ(one.x2, 0);
  const TQuadraticRoots none = SolveQuadratic(1, 0, 1);
  EXPECT_TRUE(none.NoRoot);
  EXPECT_EQ(none.x1, 0);
  EXPECT_EQ(none.x2, 0);
}

struct DesignCase {
  float Msd;  // kNcm
  float xeff, As1, As2, d, MrdC, MrdY;
  int n1, perRow1, rest1, rows1, n2, perRow2, rest2, rows2;
  bool single;
};

void PrintTo(const DesignCase& c, std::ostream* os) { *os << "Msd " << c.Msd << " kNcm"; }

class DesignExamples : public SectionTest, public ::testing::WithParamInterface<DesignCase> {};

TEST_P(DesignExamples, MatchTheWorkedExamples) {
  const DesignCase& c = GetParam();
  in.Msd = c.Msd;
  Design();
  EXPECT_NEAR(S.xeff, c.xeff, 0.01);
  EXPECT_NEAR(S.As1, c.As1, 0.01);
  EXPECT_NEAR(S.As2, c.As2, 0.01);
  EXPECT_NEAR(S.d, c.d, 1e-4);
  EXPECT_NEAR(S.a1, 40 - c.d, 1e-4);
  EXPECT_NEAR(S.MrdC, c.MrdC, 1);
  EXPECT_NEAR(S.MrdY, c.MrdY, 1);
  EXPECT_EQ(S.n1, c.n1);
  EXPECT_EQ(S.perRow1, c.perRow1);
  EXPECT_EQ(S.rest1, c.rest1);
  EXPECT_EQ(S.rows1, c.rows1);
  EXPECT_EQ(S.n2, c.n2);
  EXPECT_EQ(S.perRow2, c.perRow2);
  EXPECT_EQ(S.rest2, c.rest2);
  EXPECT_EQ(S.rows2, c.rows2);
  EXPECT_EQ(S.SingleReinforced, c.single);
  EXPECT_TRUE(S.SimplifiedPass);
  EXPECT_LE(S.xeff, S.xeff_lim);
}

INSTANTIATE_TEST_SUITE_P(
    StartInputs, DesignExamples,
    ::testing::Values(
        DesignCase{5000, 3.613f, 4.130f, 0, 36.4f, 5000, 7607, 2, 0, 2, 1, 2, 0, 2, 1, true},
        DesignCase{15000, 12.85f, 14.69f, 0, 35.6f, 15000, 16039, 5, 4, 1, 2, 2, 0, 2, 1, true},
        // The resisting moments of the last layout (d = 33.2, xeff = 0.53 d = 17.596, 3 bars of 20 mm at
        // a2 = 3.6): MrdC = 2 x 20 x 17.596 x 24.402 + 9.4248 x 35 x 29.6 = 26939,
        // MrdY = 31.416 x 35 x 24.402 = 26831.
        DesignCase{25000, 17.60f, 27.66f, 7.55f, 33.2f, 26939, 26831, 10, 4, 2, 3, 3, 0, 3, 1, false},
        DesignCase{0, 0, 0, 0, 36.4f, 0, 8004.78f, 2, 0, 2, 1, 2, 0, 2, 1, true}));

TEST_F(DesignTest, FiftyKnmKeepsBothRowsEvenlySpread) {
  Design();
  EXPECT_NEAR(S.gap1, 10.8, 1e-5);
  EXPECT_NEAR(S.gap2, 10.8, 1e-5);
  EXPECT_NEAR(S.a2, 3.6, 1e-5);
  EXPECT_FLOAT_EQ(S.sMin1, 2.0f);
}

TEST_F(DesignTest, FirstAttemptAt150KnmFallsShortOnTheCompressionSide) {
  in.Msd = 15000;
  S = StartSection(in);
  ComputeXeff(S);
  ASSERT_TRUE(S.SingleReinforced);
  SingleReinforcementAreas(S);
  MinimumSpacings(S);
  ArrangeTensionBars(S, PnB03264);
  ArrangeCompressionBars(S);
  ResistingMoments(S);
  EXPECT_EQ(S.n1, 5);
  EXPECT_NEAR(S.d, 35.6, 1e-4);
  EXPECT_NEAR(S.MrdC, 14603, 1);
  EXPECT_LT(S.MrdC + 1, S.Msd);
}

TEST_F(DesignTest, AnAreaOfExactlyTwoBarsGivesThreeBars) {
  S = StartSection(in);
  MinimumSpacings(S);
  S.As1 = float(2 * (0.5 * 2.0) * 3.141592654 * (0.5 * 2.0));
  ArrangeTensionBars(S, PnB03264);
  EXPECT_EQ(S.n1, 3);
}

TEST_F(DesignTest, RowsOfTwoSplitThreeAndFourBars) {
  // Width 12 inside 2 cm cover, 6 mm stirrups: 6.8 cm leaves room for two 20 mm bars.
  in.b = 12;
  S = CheckCapacity(CapacityInputs(3, 9.42f));
  EXPECT_EQ(S.perRow1, 2);
  EXPECT_EQ(S.rest1, 1);
  EXPECT_EQ(S.rows1, 2);
  S = CheckCapacity(CapacityInputs(4, 12.57f));
  EXPECT_EQ(S.perRow1, 2);
  EXPECT_EQ(S.rest1, 0);
  EXPECT_EQ(S.rows1, 2);
}

TEST_F(DesignTest, ASectionTooNarrowForTwoBarsIsALayoutError) {
  in.b = 12;
  in.fi1 = 3.2f;
  try {
    Design();
    FAIL();
  } catch (const LayoutError& e) {
    EXPECT_STREQ(e.what(),
                 "Przekr\u00F3j za w\u0105ski: w rz\u0119dzie nie mieszcz\u0105 si\u0119 dwa pr\u0119ty "
                 "rozci\u0105gane fi 32 mm (szeroko\u015B\u0107 wewn\u0105trz strzemion 6,8 cm, potrzeba 9,6 cm)");
  }
  in.fi1 = 2;
  in.fi2 = 4;
  EXPECT_THROW(S = CheckCapacity(CapacityInputs(2, 6.28f)), LayoutError);
  // No room for even one bar (k <= 0) ends the same way instead of looping.
  in.cnom = 6;
  EXPECT_THROW(Design(), LayoutError);
}

TEST_F(DesignTest, AbsurdBarsEndInALayoutErrorInsteadOfRunningOn) {
  in.fi1 = 0;
  EXPECT_THROW(Design(), LayoutError);
  in.fi1 = 2;
  // The largest moment taken, 100000 kNm, still ends in the layout (beyond it the reader refuses it).
  in.Msd = 1e7f;
  EXPECT_THROW(Design(), LayoutError);
}

TEST_F(DesignTest, BarsThatDoNotFitOneAboveTheOtherInTheHeightAreALayoutError) {
  // Five 20 mm tension bars, four to a row: two rows (6 cm), 2 cm clear, a row of the two
  // compression bars (2 cm): 10 cm needed, 15 - 2 x 2.6 = 9.8 cm inside the stirrups.
  in.h = 15;
  try {
    S = CheckCapacity(CapacityInputs(5, 6.28f));
    FAIL();
  } catch (const LayoutError& e) {
    EXPECT_STREQ(e.what(),
                 "Przekr\u00F3j za niski: pr\u0119ty rozci\u0105gane i \u015Bciskane nie mieszcz\u0105 si\u0119 "
                 "jedne nad drugimi (wysoko\u015B\u0107 wewn\u0105trz strzemion 9,8 cm, potrzeba 10 cm)");
  }
  in.h = 15.3f;
  S = CheckCapacity(CapacityInputs(5, 6.28f));
  EXPECT_EQ(S.rows1, 2);
  EXPECT_EQ(S.n2, 2);
  // A design moment whose bars would climb past the compression face.
  in.Msd = 100000;
  EXPECT_THROW(Design(), LayoutError);
}

TEST_F(DesignTest, NoRoomForOneRowOfEachSideIsALayoutErrorBeforeAnyArea) {
  // 15 - 2 x (5 + 1.2) = 2.6 cm inside the stirrups: d = a2, so the areas would divide by zero.
  in.h = 15;
  in.b = 32;
  in.cnom = 5;
  in.fiS = 1.2f;
  in.fi2 = 3.2f;
  in.Msd = 20000;
  for (bool design : {true, false}) {
    try {
      design ? Design() : void(S = CheckCapacity(CapacityInputs(5, 15.71f)));
      FAIL();
    } catch (const LayoutError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Przekr\u00F3j za niski:", 0), 0u) << e.what();
    }
  }
}

}  // namespace
}  // namespace korvante
