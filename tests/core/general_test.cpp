#include <gtest/gtest.h>

#include <cmath>

#include "core/calculation.h"
#include "core/general_method.h"
#include "section_fixture.h"

namespace korvante {
namespace {

TEST(CoefficientTest, ValuesInEachRange) {
  struct Case { float ksi; double omega, zeta, mu; };
  const Case cases[] = {
      {0.1f, 0.045267, 0.964773, 0.043673},
      {0.2f, 0.146667, 0.921818, 0.1352},
      {0.5f, 0.404762, 0.792017, 0.320578},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(OmegaOfKsi(c.ksi), c.omega, 1e-6) << c.ksi;
    EXPECT_NEAR(ZetaOfKsi(c.ksi), c.zeta, 1e-6) << c.ksi;
    EXPECT_NEAR(MuOfKsi(c.ksi), c.mu, 1e-6) << c.ksi;
    EXPECT_NEAR(MuOfKsi(c.ksi), double(OmegaOfKsi(c.ksi)) * ZetaOfKsi(c.ksi), 1e-6) << c.ksi;
  }
}

TEST(CoefficientTest, FloatBoundsFallIntoTheirRanges) {
  // The float nearest 0.167 is below it (first formulas); the float nearest 0.259 is above it (last).
  const double x = 0.167f;
  EXPECT_FLOAT_EQ(OmegaOfKsi(0.167f), float(5 * x * x * (1 - 8.0 / 3.0 * x) / ((1 - x) * (1 - x))));
  EXPECT_NEAR(OmegaOfKsi(0.259f), 0.209667, 1e-6);
  EXPECT_NEAR(MuOfKsi(0.259f), 0.187078, 1e-6);
  const float below = std::nextafter(0.259f, 0.0f);
  EXPECT_NEAR(OmegaOfKsi(below), 0.2096, 1e-6);
  EXPECT_NEAR(MuOfKsi(below), 0.187024, 1e-6);
}

// The capacity's relative depth by bisection on PN-B's law in each range, held at the limit given.
TEST(InverseSearchTest, BisectionOnOmega) {
  struct Case { double omega, limit, ksi; };
  const Case cases[] = {
      {0.045267, 0.6, 0.1}, {0.146667, 0.6, 0.2}, {0.404762, 0.6, 0.5},
      {0.404762, 0.4, 0.4},  // beyond the limit's omega: the limit
      {0, 0.6, 0}, {-1, 0.6, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(KsiOfOmegaBisection(c.omega, c.limit), c.ksi, 2e-6) << c.omega;
}

TEST(InverseSearchTest, EstimatesOfTheWorkedExamples) {
  std::vector<float> est;
  const float ksiMu = KsiFromMu(0.094342f, &est);
  ASSERT_EQ(est.size(), 3u);
  EXPECT_NEAR(est[0], 0.2232, 1e-4);
  EXPECT_NEAR(MuOfKsi(est[0]), 0.1561, 1e-4);
  EXPECT_NEAR(est[1], 0.1536, 1e-4);
  EXPECT_NEAR(est[2], 0.1564, 1e-4);
  EXPECT_EQ(ksiMu, est[2]);

  est.clear();
  const float ksiOmega = KsiFromOmega(0.15096f, &est);
  ASSERT_EQ(est.size(), 2u);
  EXPECT_NEAR(est[0], 0.1865, 1e-4);
  EXPECT_NEAR(OmegaOfKsi(est[0]), 0.1322, 1e-4);
  EXPECT_NEAR(est[1], 0.2040, 1e-4);
  EXPECT_EQ(ksiOmega, est[1]);
}

TEST(InverseSearchTest, EdgesOfTheSearch) {
  std::vector<float> est;
  EXPECT_EQ(KsiFromMu(0.5f, &est), 0);
  EXPECT_TRUE(est.empty());
  EXPECT_EQ(KsiFromOmega(0.95f), 0);
  // A target within 0.001 of zero still makes one estimate and returns it.
  EXPECT_EQ(KsiFromMu(0.0f, &est), 0);
  EXPECT_EQ(est.size(), 1u);
  est.clear();
  EXPECT_NEAR(KsiFromMu(0.0005f, &est), 1.15 * 0.0005 / 0.486, 1e-7);
  EXPECT_EQ(est.size(), 1u);
}

TEST(InverseSearchTest, TargetsWhereTheBracketSettlesEndAfterAHundredEstimates) {
  for (float target : {0.2055f, 0.2060f}) {
    std::vector<float> est;
    const float ksi = KsiFromOmega(target, &est);
    EXPECT_EQ(est.size(), 100u) << target;
    EXPECT_EQ(ksi, est.back());
  }
  std::vector<float> est;
  KsiFromMu(0.484f, &est);
  EXPECT_EQ(est.size(), 100u);
}

using GeneralTest = SectionTest;

void RunBothPasses(Task task) {
  SetFirstSheetOrigin();
  CalculateSimplified(task);
  SetSecondSheetOrigin();
  PrepareGeneralPass();
  CalculateGeneral(task);
}

TEST_F(GeneralTest, DesignWithTheStartInputs) {
  RunBothPasses(Task::Design);
  EXPECT_FALSE(S.SimplifiedPass);
  EXPECT_EQ(S.ksi_eff_lim, 0.667f);
  EXPECT_NEAR(S.ksi_eff, 0.1564, 1e-4);
  EXPECT_TRUE(S.SingleReinforced);
  EXPECT_NEAR(S.As1, 4.17, 0.005);
  EXPECT_FLOAT_EQ(S.xeff, float(double(S.ksi_eff) * S.d));
  EXPECT_NEAR(S.mx, double(S.wx) * S.zx, 1e-6);
  EXPECT_EQ(S.MrdC, S.Mc);
}

TEST_F(GeneralTest, DesignAt250KnmGoesToCompressionReinforcement) {
  W().SetText(Control::Moment_Msd, "250");
  RunBothPasses(Task::Design);
  EXPECT_NEAR(S.d, 33.2, 1e-4);
  EXPECT_FALSE(S.SingleReinforced);
  EXPECT_EQ(S.ksi_eff, 0.667f);
  EXPECT_NEAR(S.mx, 0.3901, 1e-4);
  EXPECT_FLOAT_EQ(S.xeff, float(0.667f * double(S.d)));
  EXPECT_FLOAT_EQ(S.As1, float(double(S.As1c) + S.As2));
  EXPECT_FLOAT_EQ(S.dM, float(double(S.Msd) - S.Mc));
}

TEST_F(GeneralTest, CapacityWithTheStartInputs) {
  W().SetChecked(Control::RB_ObliczNosnosc, true);
  RunBothPasses(ChosenTask());
  EXPECT_NEAR(S.wx, OmegaOfKsi(S.ksi_eff), 1e-7);
  EXPECT_NEAR(S.ksi_eff, 0.2040, 1e-4);
  EXPECT_TRUE(S.SingleReinforced);
  EXPECT_EQ(S.As1, 6.28f);
}

TEST_F(GeneralTest, CapacityOfEightBarsAtTheLimit) {
  W().SetChecked(Control::RB_ObliczNosnosc, true);
  W().SetText(Control::E_IloscPretow, "8");
  W().SetText(Control::L_PolePowierzchni, "25,13");
  RunBothPasses(Task::Capacity);
  // wx = 35 * 25.13 / (20 * 34.4 * 2) is about 0.639 < 0.931: the search runs and lands above 0.667.
  EXPECT_FALSE(S.SingleReinforced);
  EXPECT_EQ(S.ksi_eff, 0.667f);
  EXPECT_EQ(S.As1, 25.13f);
  EXPECT_FLOAT_EQ(S.As2, float(S.dM / ((double(S.d) - S.a2) * S.fyd)));
}

}  // namespace
}  // namespace korvante
