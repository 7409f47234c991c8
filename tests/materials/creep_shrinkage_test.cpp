#include "materials/creep_shrinkage.h"

#include <gtest/gtest.h>

namespace korvante {
namespace {

// The worked case: C30/37, RH 50 %, h0 150 mm, t0 28 days, class N. fcm = 38 > 35:
// phiRH = (1 + 0.5 / (0.1 * 150^(1/3)) * (35/38)^0.7) * (35/38)^0.2 = 1.8576, beta(fcm) = 16.8 / sqrt(38) = 2.7253,
// beta(t0) = 1 / (0.1 + 28^0.2) = 0.48845: phi = 2.4728; epsCd0 = 0.85 * 660 * e^-0.456 * 1.55 * 0.875 = 482.24e-6,
// kh = 0.925 halfway between 100 and 200 mm, epsCa = 2.5 * 20e-6: epsCs = 0.925 * 482.24e-6 + 50e-6 = 0.49607 per mille.
TEST(CreepShrinkageTest, TheWorkedCase) {
  const CreepShrinkage r = CreepAndShrinkage({30, 50, 28, CementClass::N, 150});
  EXPECT_NEAR(r.fcm, 38, 1e-12);
  EXPECT_NEAR(r.phiRH, 1.85759, 1e-5);
  EXPECT_NEAR(r.betaFcm, 2.72532, 1e-5);
  EXPECT_NEAR(r.t0, 28, 1e-12);
  EXPECT_NEAR(r.phi, 2.47279, 1e-5);
  EXPECT_NEAR(r.epsCd0 * 1e6, 482.241, 1e-3);
  EXPECT_NEAR(r.kh, 0.925, 1e-12);
  EXPECT_NEAR(r.epsCa * 1e6, 50, 1e-9);
  EXPECT_NEAR(r.epsCs * 1e3, 0.49607, 1e-5);
}

// The cement class moves the adjusted age (alpha -1, 0, 1) and the drying strain (alphaDs1, alphaDs2);
// a young age under class S stops at 0.5 days; C25/30 (fcm 33 <= 35) takes phiRH without alpha1, alpha2.
TEST(CreepShrinkageTest, CementClassesAgesAndTheLowStrengthBranch) {
  struct Row {
    double fck, RH, t0;
    CementClass cement;
    double h0, adjustedAge, phi, epsCsPerMille;
  };
  const Row rows[] = {
      {30, 50, 28, CementClass::S, 150, 24.1541, 2.54322, 0.40787},
      {30, 50, 28, CementClass::N, 150, 28, 2.47279, 0.49607},
      {30, 50, 28, CementClass::R, 150, 32.4583, 2.40420, 0.66780},
      {30, 50, 1, CementClass::S, 150, 0.5, 5.21613, 0.40787},
      {25, 70, 10, CementClass::N, 300, 10, 2.51357, 0.32586},
      {30, 80, 28, CementClass::N, 600, 28, 1.60260, 0.23827},
  };
  for (const Row& row : rows) {
    const CreepShrinkage r = CreepAndShrinkage({row.fck, row.RH, row.t0, row.cement, row.h0});
    const std::string name = std::string(CementName(row.cement)) + " t0 " + std::to_string(row.t0);
    EXPECT_NEAR(r.t0, row.adjustedAge, 1e-4) << name;
    EXPECT_NEAR(r.phi, row.phi, 1e-5) << name;
    EXPECT_NEAR(r.epsCs * 1e3, row.epsCsPerMille, 1e-5) << name;
  }
  EXPECT_EQ(CreepAndShrinkage({25, 70, 10, CementClass::N, 300}).alpha1, 1);
}

TEST(CreepShrinkageTest, SizeFactorAtTheTablesPointsAndBetween) {
  const std::pair<double, double> rows[] = {{50, 1.0},   {100, 1.0},  {150, 0.925}, {200, 0.85}, {250, 0.80},
                                            {300, 0.75}, {400, 0.725}, {500, 0.70}, {800, 0.70}};
  for (const auto& [h0, kh] : rows) EXPECT_NEAR(ShrinkageSizeFactor(h0), kh, 1e-12) << h0;
}

TEST(CreepShrinkageTest, CementNamesBothWays) {
  for (CementClass c : {CementClass::S, CementClass::N, CementClass::R}) {
    CementClass back = CementClass::N;
    ASSERT_TRUE(FindCementClass(CementName(c), back)) << CementName(c);
    EXPECT_EQ(back, c);
  }
  CementClass out = CementClass::R;
  EXPECT_FALSE(FindCementClass("n", out));
  EXPECT_EQ(out, CementClass::R);
}

}  // namespace
}  // namespace korvante
