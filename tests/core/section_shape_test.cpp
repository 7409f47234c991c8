#include "core/section_shape.h"

#include <gtest/gtest.h>

#include "core/section_state.h"

namespace korvante {
namespace {

// A 30 x 50 cm rectangle, bars at d = 46 cm, fcd = 2 kN/cm2.
const SectionShape kBeam = SectionShape::Rectangle(30, 50);

TEST(SectionShapeTest, ARectangleIsOneWidthWithoutAFlange) {
  EXPECT_EQ(kBeam.beff, 30);
  EXPECT_EQ(kBeam.hf, 0);
  for (double depth : {0.0, 10.0, 50.0}) EXPECT_EQ(kBeam.WidthAt(depth), 30) << depth;
  TSectionState s;
  s.b = 20, s.h = 60;
  const SectionShape shape = ShapeOf(s);
  EXPECT_EQ(shape.bw, 20);
  EXPECT_EQ(shape.h, 60);
}

// x = 10 cm: C = 2 * 30 * 10 = 600 kN on a lever of 46 - 5 = 41 cm, 24600 kNcm.
TEST(SectionShapeTest, TheBlockAndItsInverses) {
  EXPECT_DOUBLE_EQ(kBeam.BlockForce(2, 10), 600);
  EXPECT_DOUBLE_EQ(kBeam.BlockLever(10, 46), 41);
  EXPECT_DOUBLE_EQ(kBeam.BlockMoment(2, 10, 46), 24600);
  EXPECT_DOUBLE_EQ(kBeam.BlockDepthOfForce(600, 2), 10);
  const TQuadraticRoots r = kBeam.BlockDepthsOfMoment(2, 46, 24600);
  ASSERT_TRUE(r.TwoRoots);
  EXPECT_NEAR(r.x1, 10, 1e-9);  // the smaller root is the zone's depth
}

// omega 0.2: 0.2 * 30 * 46 * 2 = 552 kN; mu 0.15: 0.15 * 30 * 46^2 * 2 = 19044 kNcm.
TEST(SectionShapeTest, TheLawsZoneAndItsRelativeValues) {
  EXPECT_DOUBLE_EQ(kBeam.LawForce(0.2, 46, 2), 552);
  EXPECT_DOUBLE_EQ(kBeam.LawMoment(0.15, 46, 2), 19044);
  EXPECT_DOUBLE_EQ(kBeam.RelativeForce(552, 46, 2), 0.2);
  EXPECT_DOUBLE_EQ(kBeam.RelativeMoment(19044, 46, 2), 0.15);
}

TEST(SectionShapeTest, GrossSection) {
  EXPECT_DOUBLE_EQ(kBeam.GrossArea(), 1500);
  EXPECT_DOUBLE_EQ(kBeam.Centroid(), 25);
  EXPECT_DOUBLE_EQ(kBeam.SecondMoment(), 30 * 50.0 * 50 * 50 / 12);
  EXPECT_DOUBLE_EQ(kBeam.SectionModulus(), 12500);
}

// alpha 10, As1 = 10 cm2 alone: 15 x^2 = 100 (46 - x) gives x = 14.493 cm,
// I = 30 x^3 / 3 + 100 (46 - x)^2 = 129711 cm4; compression bars move the axis up.
TEST(SectionShapeTest, CrackedTransformedSection) {
  const CrackedSection c = kBeam.Cracked(10, 10, 46, 0, 4);
  EXPECT_NEAR(c.x, 14.492989, 1e-6);
  EXPECT_NEAR(c.I, 129711.2237, 1e-3);
  const CrackedSection both = kBeam.Cracked(10, 10, 46, 4, 4);
  EXPECT_LT(both.x, c.x);
  // The first moments of the transformed section balance about its neutral axis.
  EXPECT_NEAR(30 * both.x * both.x / 2 + 10 * 4 * (both.x - 4), 10 * 10 * (46 - both.x), 1e-9);
}

}  // namespace
}  // namespace korvante
