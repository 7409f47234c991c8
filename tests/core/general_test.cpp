#include <gtest/gtest.h>

#include <cmath>

#include "core/calculation.h"
#include "core/general_method.h"
#include "materials/design_code.h"
#include "section_fixture.h"

namespace korvante {
namespace {

const CoefficientLaw& kLaw = *PnB03264.law;

TEST(CoefficientTest, ValuesInEachRange) {
  struct Case { float ksi; double omega, zeta, mu; };
  const Case cases[] = {
      {0.1f, 0.045267, 0.964773, 0.043673},
      {0.2f, 0.146667, 0.921818, 0.1352},
      {0.5f, 0.404762, 0.792017, 0.320578},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(OmegaOfKsi(kLaw, c.ksi), c.omega, 1e-6) << c.ksi;
    EXPECT_NEAR(ZetaOfKsi(kLaw, c.ksi), c.zeta, 1e-6) << c.ksi;
    EXPECT_NEAR(MuOfKsi(kLaw, c.ksi), c.mu, 1e-6) << c.ksi;
    EXPECT_NEAR(MuOfKsi(kLaw, c.ksi), double(OmegaOfKsi(kLaw, c.ksi)) * ZetaOfKsi(kLaw, c.ksi), 1e-6) << c.ksi;
  }
}

TEST(CoefficientTest, FloatBoundsFallIntoTheirRanges) {
  // The float nearest 0.167 is below it (first formulas); the float nearest 0.259 is above it (last).
  const double x = 0.167f;
  EXPECT_FLOAT_EQ(OmegaOfKsi(kLaw, 0.167f), float(5 * x * x * (1 - 8.0 / 3.0 * x) / ((1 - x) * (1 - x))));
  EXPECT_NEAR(OmegaOfKsi(kLaw, 0.259f), 0.209667, 1e-6);
  EXPECT_NEAR(MuOfKsi(kLaw, 0.259f), 0.187078, 1e-6);
  const float below = std::nextafter(0.259f, 0.0f);
  EXPECT_NEAR(OmegaOfKsi(kLaw, below), 0.2096, 1e-6);
  EXPECT_NEAR(MuOfKsi(kLaw, below), 0.187024, 1e-6);
}

// The capacity's relative depth by bisection on PN-B's law in each range, held at the limit given.
TEST(InverseSearchTest, BisectionOnOmega) {
  struct Case { double omega, limit, ksi; };
  const Case cases[] = {
      {0.045267, 0.6, 0.1}, {0.146667, 0.6, 0.2}, {0.404762, 0.6, 0.5},
      {0.404762, 0.4, 0.4},  // beyond the limit's omega: the limit
      {0, 0.6, 0}, {-1, 0.6, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(KsiOfOmegaBisection(kLaw, c.omega, c.limit), c.ksi, 2e-6) << c.omega;
}

TEST(InverseSearchTest, EstimatesOfTheWorkedExamples) {
  std::vector<float> est;
  const float ksiMu = KsiFromMu(kLaw, 0.094342f, &est);
  ASSERT_EQ(est.size(), 3u);
  EXPECT_NEAR(est[0], 0.2232, 1e-4);
  EXPECT_NEAR(MuOfKsi(kLaw, est[0]), 0.1561, 1e-4);
  EXPECT_NEAR(est[1], 0.1536, 1e-4);
  EXPECT_NEAR(est[2], 0.1564, 1e-4);
  EXPECT_EQ(ksiMu, est[2]);

  est.clear();
  const float ksiOmega = KsiFromOmega(kLaw, 0.15096f, &est);
  ASSERT_EQ(est.size(), 2u);
  EXPECT_NEAR(est[0], 0.1865, 1e-4);
  EXPECT_NEAR(OmegaOfKsi(kLaw, est[0]), 0.1322, 1e-4);
  EXPECT_NEAR(est[1], 0.2040, 1e-4);
  EXPECT_EQ(ksiOmega, est[1]);
}

TEST(InverseSearchTest, EdgesOfTheSearch) {
  std::vector<float> est;
  EXPECT_EQ(KsiFromMu(kLaw, 0.5f, &est), 0);
  EXPECT_TRUE(est.empty());
  EXPECT_EQ(KsiFromOmega(kLaw, 0.95f), 0);
  // A target within 0.001 of zero still makes one estimate and returns it.
  EXPECT_EQ(KsiFromMu(kLaw, 0.0f, &est), 0);
  EXPECT_EQ(est.size(), 1u);
  est.clear();
  EXPECT_NEAR(KsiFromMu(kLaw, 0.0005f, &est), 1.15 * 0.0005 / 0.486, 1e-7);
  EXPECT_EQ(est.size(), 1u);
}

TEST(InverseSearchTest, TargetsWhereTheBracketSettlesEndAfterAHundredEstimates) {
  for (float target : {0.2055f, 0.2060f}) {
    std::vector<float> est;
    const float ksi = KsiFromOmega(kLaw, target, &est);
    EXPECT_EQ(est.size(), 100u) << target;
    EXPECT_EQ(ksi, est.back());
  }
  std::vector<float> est;
  KsiFromMu(kLaw, 0.484f, &est);
  EXPECT_EQ(est.size(), 100u);
}

using GeneralTest = SectionTest;

// d = 46 cm. PN-B below xi 0.259 pivots on the bars' 10 per mille: eps_c = 0.01 xi / (1 - xi), and from
// xi 0.167 the 2 per mille point lies 0.002 x / eps_c above the neutral axis (xi 0.2: x = 9.2 cm,
// eps_c = 2.5 per mille, y = 7.36 cm); above it the face is at 3.5 per mille and eps_s1 = 0.0035 (1 - xi) / xi
// (xi 0.4: 5.25 per mille, y = 0.002 * 18.4 / 0.0035 = 10.514 cm). PN-EN's face is always at 3.5 per mille.
TEST(StrainPlaneTest, StrainsOfEachRangeAndCode) {
  struct Case {
    const DesignCode* code;
    float ksi;
    double eps_c, eps_s1, y_eps2;
  };
  const double at0167 = double(0.167f) / (1 - double(0.167f)) * 0.01;
  const float above0167 = std::nextafter(0.167f, 1.0f);
  const double atAbove = double(above0167) / (1 - double(above0167)) * 0.01;
  const Case cases[] = {
      {&PnB03264, 0.1f, 0.01 / 9, 0.01, 0},
      {&PnB03264, 0.167f, at0167, 0.01, 0},  // the float nearest 0.167 lies below it: parabola alone
      {&PnB03264, above0167, atAbove, 0.01, 0.002 * double(above0167) * 46 / atAbove},
      {&PnB03264, 0.2f, 0.0025, 0.01, 7.36},
      {&PnB03264, 0.259f, 0.0035, 0.0035 * (1 - double(0.259f)) / double(0.259f),
       0.002 * double(0.259f) * 46 / 0.0035},  // the float nearest 0.259 lies above it
      {&PnB03264, 0.4f, 0.0035, 0.00525, 10.514},
      {&PnB03264, 0.625f, 0.0035, 0.0035 * 0.375 / 0.625, 0.002 * 0.625 * 46 / 0.0035},
      {&PnEn1992, 0.05f, 0.0035, 0.0665, 0.002 * 0.05 * 46 / 0.0035},
      {&PnEn1992, 0.4f, 0.0035, 0.00525, 10.514},
      {&PnEn1992, 0.6169f, 0.0035, 0.0035 * (1 - 0.6169) / 0.6169, 0.002 * 0.6169 * 46 / 0.0035},
  };
  for (const Case& c : cases) {
    const SectionStrains e = StrainsInPlane(c.code->strain, c.ksi, double(c.ksi) * 46, 46);
    EXPECT_NEAR(e.eps_c, c.eps_c, 1e-6 * c.eps_c) << c.code->listName << ' ' << c.ksi;
    EXPECT_NEAR(e.eps_s1, c.eps_s1, 1e-6 * c.eps_s1) << c.code->listName << ' ' << c.ksi;
    EXPECT_NEAR(e.y_eps2, c.y_eps2, 1e-3) << c.code->listName << ' ' << c.ksi;
  }
}

// Without a compression zone the plane pivots on the bars in either code: every strain finite.
TEST(StrainPlaneTest, WithoutACompressionZoneTheStrainsStayFinite) {
  for (const DesignCode* code : DesignCodes()) {
    const SectionStrains e = StrainsInPlane(code->strain, 0, 0, 46);
    EXPECT_EQ(e.eps_s1, 0.01f) << code->listName;
    EXPECT_EQ(e.eps_c, 0) << code->listName;
    EXPECT_EQ(e.y_eps2, 0) << code->listName;
  }
}


// Both methods on the inputs, S holding the general method's result as the cycle leaves it.
void RunBothPasses(const SectionInputs& in) { S = CalculateGeneral(in, CalculateSimplified(in)); }

TEST_F(GeneralTest, DesignWithTheStartInputs) {
  RunBothPasses(in);
  EXPECT_FALSE(S.SimplifiedPass);
  EXPECT_EQ(S.ksi_eff_lim, 0.667f);
  EXPECT_NEAR(S.ksi_eff, 0.1564, 1e-4);
  EXPECT_TRUE(S.SingleReinforced);
  EXPECT_NEAR(S.As1, 4.17, 0.005);
  EXPECT_FLOAT_EQ(S.xeff, float(double(S.ksi_eff) * S.d));
  EXPECT_NEAR(S.mx, double(S.wx) * S.zx, 1e-6);
  EXPECT_EQ(S.MrdC, S.Mc);
  // The strains of its plane: xi below 0.167 pivots on the bars, a parabola alone.
  EXPECT_EQ(S.eps_s1, 0.01f);
  EXPECT_NEAR(S.eps_c, 0.01 * 0.1564 / (1 - 0.1564), 1e-6);
  EXPECT_EQ(S.y_eps2, 0);
}

TEST_F(GeneralTest, DesignAt250KnmGoesToCompressionReinforcement) {
  in.Msd = 25000;
  RunBothPasses(in);
  EXPECT_NEAR(S.d, 33.2, 1e-4);
  EXPECT_FALSE(S.SingleReinforced);
  EXPECT_EQ(S.ksi_eff, 0.667f);
  EXPECT_NEAR(S.mx, 0.3901, 1e-4);
  EXPECT_FLOAT_EQ(S.xeff, float(0.667f * double(S.d)));
  EXPECT_FLOAT_EQ(S.As1, float(double(S.As1c) + S.As2));
  EXPECT_FLOAT_EQ(S.dM, float(double(S.Msd) - S.Mc));
  // At the limit the face is at 3.5 per mille: eps_s1 = 3.5 (1 - 0.667) / 0.667 = 1.7474 per mille.
  EXPECT_EQ(S.eps_c, 0.0035f);
  EXPECT_NEAR(S.eps_s1, 0.0017474, 1e-7);
  EXPECT_NEAR(S.y_eps2, 0.002 * 0.667 * 33.2 / 0.0035, 1e-4);
}

TEST_F(GeneralTest, CapacityWithTheStartInputs) {
  RunBothPasses(CapacityInputs(2, 6.28f));
  EXPECT_NEAR(S.wx, OmegaOfKsi(kLaw, S.ksi_eff), 1e-7);
  EXPECT_NEAR(S.ksi_eff, 0.2040, 1e-4);
  EXPECT_TRUE(S.SingleReinforced);
  EXPECT_EQ(S.As1, 6.28f);
}

TEST_F(GeneralTest, CapacityOfEightBarsAtTheLimit) {
  RunBothPasses(CapacityInputs(8, 25.13f));
  // wx = 35 * 25.13 / (20 * 34.4 * 2) is about 0.639 < 0.931: the search runs and lands above 0.667.
  EXPECT_FALSE(S.SingleReinforced);
  EXPECT_EQ(S.ksi_eff, 0.667f);
  EXPECT_EQ(S.As1, 25.13f);
  EXPECT_FLOAT_EQ(S.As2, float(S.dM / ((double(S.d) - S.a2) * S.fyd)));
}

}  // namespace
}  // namespace korvante
