/*
 * Checks CheckCapacity on the fixture's start section for a given count and area of tension bars.
 * Two bars stay single-reinforced, with Mc and MrdC equal to Msd. Eight bars hold xeff at xeff_lim
 * and take compression bars for the rest of the moment. A count below two is laid out as two bars
 * that keep the given area.
 */
#include <gtest/gtest.h>

#include "core/simplified_method.h"
#include "section_fixture.h"

namespace korvante {
namespace {

using CapacityTest = SectionTest;

TEST_F(CapacityTest, TwoBarsOfTheStartInputs) {
  S = CheckCapacity(CapacityInputs(2, 6.28f));
  EXPECT_NEAR(S.xeff, 5.495, 0.001);
  EXPECT_TRUE(S.SingleReinforced);
  EXPECT_EQ(S.rows1, 1);
  EXPECT_EQ(S.rest1, 2);
  EXPECT_FLOAT_EQ(S.d, 36.4f);
  EXPECT_NEAR(S.Msd, 7397, 1);
  EXPECT_NEAR(S.Mc, S.Msd, 0.01);
  EXPECT_NEAR(S.MrdC, S.Msd, 0.01);
  EXPECT_NEAR(S.MrdY, 7401, 1);
  EXPECT_EQ(S.As2, 0);
  EXPECT_EQ(S.n2, 2);
  EXPECT_EQ(S.ksi_eff_lim, 0.53f);
}

TEST_F(CapacityTest, EightBarsNeedCompressionReinforcement) {
  S = CheckCapacity(CapacityInputs(8, 25.13f));
  EXPECT_EQ(S.n1, 8);
  EXPECT_EQ(S.perRow1, 4);
  EXPECT_EQ(S.rest1, 0);
  EXPECT_EQ(S.rows1, 2);
  // Two rows of four bars lower d from the single row's 36.4 cm to 34.4 cm.
  EXPECT_NEAR(S.d, 34.4, 1e-4);
  EXPECT_NEAR(S.xeff_lim, 0.53 * 34.4, 1e-4);
  EXPECT_EQ(S.xeff, S.xeff_lim);
  EXPECT_FALSE(S.SingleReinforced);
  EXPECT_NEAR(S.Msd, 22239, 1);
  // dM / (fyd (d - a2)) = 3799.6 / 1078 = 3.5245 with the label's 25.13 cm2.
  EXPECT_NEAR(S.As2, 3.5245, 0.0005);
  EXPECT_EQ(S.n2, 2);
  EXPECT_FLOAT_EQ(S.dM, float(double(S.Msd) - S.Mc));
}

TEST_F(CapacityTest, ACountBelowTwoLaysOutTwoBarsWithTheGivenArea) {
  S = CheckCapacity(CapacityInputs(1, 6.28f));
  EXPECT_EQ(S.n1, 2);
  EXPECT_EQ(S.As1, 6.28f);
  S = CheckCapacity(CapacityInputs(-5, 3.0f));
  EXPECT_EQ(S.n1, 2);
  EXPECT_EQ(S.As1, 3.0f);
}

}  // namespace
}  // namespace korvante
