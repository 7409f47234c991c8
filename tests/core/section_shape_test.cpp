#include "core/section_shape.h"

#include <gtest/gtest.h>

#include "core/section_state.h"
#include "materials/coefficient_laws.h"
#include "materials/design_code.h"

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

// PN-EN C25/30 and B500 [kN/cm2].
constexpr double kFcd = 2.5 / 1.4, kFyd = 50 / 1.15;

// A T, 120 wide with a 10 cm flange on a 30 x 50 web, and one whose zone leaves an 8 cm flange.
const SectionShape kWideTee = SectionShape::Tee(30, 50, 120, 10);
const SectionShape kDeepTee = SectionShape::Tee(25, 60, 80, 8);

TEST(SectionShapeTest, ATeeIsItsFlangeAboveItsWeb) {
  EXPECT_TRUE(kWideTee.IsTee());
  EXPECT_FALSE(kBeam.IsTee());
  EXPECT_EQ(kWideTee.WidthAt(0), 120);
  EXPECT_EQ(kWideTee.WidthAt(9.99), 120);
  EXPECT_EQ(kWideTee.WidthAt(10), 30);
  TSectionState s;
  s.b = 30, s.h = 50, s.beff = 120, s.hf = 10;
  const SectionShape shape = ShapeOf(s);
  EXPECT_EQ(shape.beff, 120);
  EXPECT_EQ(shape.hf, 10);
}

// 250 kNm at d = 45 cm stays in the flange: the rectangle 120 wide, xeff = 2.67 cm, As1 = 13.17 cm2;
// 3 bars 25 (14.73 cm2) hold 278.6 kNm. 600 kNm at d = 55 cm enters the web: the overhangs hold
// Mf = 400.7 kNm, xeff = 8.82 cm, As1 = 27.13 cm2; 6 bars 25 (29.45 cm2) hold 645.4 kNm.
struct WorkedBlock {
  SectionShape shape;
  double d, M, fcd, fyd, x, As1, Mf, As1Given, MRd;
};
const WorkedBlock kWorkedBlocks[] = {
    {kWideTee, 45, 25000, kFcd, kFyd, 2.67, 13.17, 0, 14.73, 27860},
    {kDeepTee, 55, 60000, kFcd, kFyd, 8.82, 27.13, 40070, 29.45, 64540},
    // PN-B B25 and A-III: the flange alone carries 590.19 kNm, 69.82 kNm needs 4.99 cm2.
    {SectionShape::Tee(30, 45, 125, 10), 40.5, 6982, 1.33, 35, 1.05, 4.99, 0, 4.99, 6982},
};

TEST(SectionShapeTest, TheBlockOfATeeInItsFlangeAndInItsWeb) {
  for (const WorkedBlock& w : kWorkedBlocks) {
    const SectionShape& t = w.shape;
    const double x = t.BlockDepthsOfMoment(w.fcd, w.d, w.M).x1;
    EXPECT_NEAR(x, w.x, 0.005 * w.x) << w.d;
    EXPECT_NEAR(t.BlockForce(w.fcd, x) / w.fyd, w.As1, 0.005 * w.As1) << w.d;
    EXPECT_NEAR(t.BlockMoment(w.fcd, x, w.d), w.M, 1e-6 * w.M) << w.d;
    if (w.Mf > 0) {
      EXPECT_NEAR(t.OverhangMoment(w.fcd, w.d), w.Mf, 0.001 * w.Mf) << w.d;
    }
    EXPECT_EQ(w.Mf > 0, w.M > t.FlangeMoment(w.fcd, w.d)) << w.d;
    const double xGiven = t.BlockDepthOfForce(w.As1Given * w.fyd, w.fcd);
    EXPECT_NEAR(t.BlockForce(w.fcd, xGiven), w.As1Given * w.fyd, 1e-9 * w.M) << w.d;
    EXPECT_NEAR(w.As1Given * w.fyd * t.BlockLever(xGiven, w.d), w.MRd, 0.005 * w.MRd) << w.d;
  }
  EXPECT_NEAR(SectionShape::Tee(30, 45, 125, 10).FlangeMoment(1.33, 40.5), 59018.75, 1e-6);
}

// The block in the flange is the rectangle beff wide, bars and all.
TEST(SectionShapeTest, AZoneInTheFlangeIsTheRectangleOfItsWidth) {
  const SectionShape flange = SectionShape::Rectangle(120, 50);
  for (double x : {1.0, 5.0, 10.0}) {
    EXPECT_DOUBLE_EQ(kWideTee.BlockMoment(kFcd, x, 45), flange.BlockMoment(kFcd, x, 45)) << x;
    EXPECT_DOUBLE_EQ(kWideTee.BlockLever(x, 45), flange.BlockLever(x, 45)) << x;
    const ZoneForces t = kWideTee.LawZone(0.0035, x, 45, kFcd), r = flange.LawZone(0.0035, x, 45, kFcd);
    EXPECT_NEAR(t.force, r.force, 1e-9 * r.force) << x;
    EXPECT_NEAR(t.moment, r.moment, 1e-9 * r.moment) << x;
  }
}

// The integrated parabola-rectangle over one width is the code's coefficient law, in each of its ranges.
TEST(SectionShapeTest, TheLawsZoneIntegratedIsTheCoefficientLaw) {
  const SectionShape web = SectionShape::Tee(30, 50, 30, 10);
  const double d = 46;
  for (const DesignCode* code : DesignCodes())
    for (double ksi : {0.05, 0.15, 0.2, 0.3, 0.45}) {
      const double x = ksi * d, face = FaceStrainInPlane(code->strain, ksi);
      const ZoneForces z = web.LawZone(face, x, d, kFcd);
      EXPECT_NEAR(web.RelativeForce(z.force, d, kFcd), code->law->omega(float(ksi)), 2e-6) << code->calcName << ksi;
      EXPECT_NEAR(web.RelativeMoment(z.moment, d, kFcd), code->law->mu(float(ksi)), 2e-6) << code->calcName << ksi;
    }
}

// A = 30 50 + 90 10 = 2400 cm2 at 17.5 cm; I = 312500 + 1500 7.5^2 + 7500 + 900 12.5^2 = 545000 cm4.
TEST(SectionShapeTest, GrossTee) {
  EXPECT_DOUBLE_EQ(kWideTee.GrossArea(), 2400);
  EXPECT_DOUBLE_EQ(kWideTee.Centroid(), 17.5);
  EXPECT_NEAR(kWideTee.SecondMoment(), 545000, 1e-6);
  EXPECT_NEAR(kWideTee.SectionModulus(), 545000 / 32.5, 1e-6);
}

// alpha 6, As1 = 29.45 cm2 at 55 cm: the rectangle 80 wide would put the axis at 13.5 cm, below the
// flange; with the overhangs the axis is at 14.406 cm and I = 366085 cm4 (integrated apart).
TEST(SectionShapeTest, CrackedTeeInTheFlangeAndInTheWeb) {
  const CrackedSection web = kDeepTee.Cracked(6, 29.45, 55, 0, 4);
  EXPECT_NEAR(web.x, 14.406163, 1e-5);
  EXPECT_NEAR(web.I, 366085.44, 0.1);
  const double overhangs = 55 * 8;
  EXPECT_NEAR(25 * web.x * web.x / 2 + overhangs * (web.x - 4), 6 * 29.45 * (55 - web.x), 1e-6);
  const CrackedSection flange = kWideTee.Cracked(6, 10, 45, 0, 4);
  const CrackedSection rectangle = SectionShape::Rectangle(120, 50).Cracked(6, 10, 45, 0, 4);
  EXPECT_LE(flange.x, 10);
  EXPECT_DOUBLE_EQ(flange.x, rectangle.x);
  EXPECT_DOUBLE_EQ(flange.I, rectangle.I);
}

}  // namespace
}  // namespace korvante
