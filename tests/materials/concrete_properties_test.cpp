/*
 * Checks the derived properties of known concrete classes, the all-zero result for unknown names,
 * and the panel texts written with a comma separator.
 */
#include "materials/concrete_properties.h"

#include <gtest/gtest.h>

#include "text/numtext.h"

namespace korvante {
namespace {

// The expected values keep fcm = fck + 8 (29.6 + 8 = 37.6) and fctk ≈ 0.7 fctm (0.7 * 2.871 =
// 2.010); the lowercase "b60" is found too.
TEST(ConcretePropertiesTest, DerivedValuesOfKnownClasses) {
  struct Case { const char* name; float fck, fctm, fctk, fcm; };
  const Case cases[] = {
      {"B37", 29.6f, 2.871f, 2.010f, 37.6f},
      {"b60", 48.0f, 3.962f, 2.774f, 56.0f},
      {"B15", 12.0f, 1.572f, 1.101f, 20.0f},
  };
  for (const Case& c : cases) {
    const TConcreteProperties p = ComputeConcreteProperties(c.name);
    EXPECT_FLOAT_EQ(p.Fck, c.fck) << c.name;
    EXPECT_NEAR(p.Fctm, c.fctm, 0.001) << c.name;
    EXPECT_NEAR(p.Fctk, c.fctk, 0.001) << c.name;
    EXPECT_FLOAT_EQ(p.Fcm, c.fcm) << c.name;
  }
  const TConcreteProperties b60 = ComputeConcreteProperties("B60");
  EXPECT_EQ(b60.Fccube, 60);
  // Exact float equality, so the stored values must be these very floats, not values merely close
  // to them.
  EXPECT_EQ(b60.Fcd, 33.3f);
  EXPECT_EQ(b60.Fctd, 1.93f);
  EXPECT_EQ(b60.Fcd_Bet, 27.8f);
  EXPECT_EQ(b60.Ecm, 37000);
}

TEST(ConcretePropertiesTest, UnknownClassesGiveZeros) {
  // B65 and B70 are in the strength table but not in this one, and a trailing space makes B37
  // unknown.
  for (const char* name : {"B65", "B70", "B40", "", "B37 "}) {
    const TConcreteProperties p = ComputeConcreteProperties(name);
    EXPECT_EQ(p.Fccube, 0) << name;
    EXPECT_EQ(p.Fck, 0) << name;
    EXPECT_EQ(p.Fctm, 0) << name;
    EXPECT_EQ(p.Fctk, 0) << name;
    EXPECT_EQ(p.Fcm, 0) << name;
    EXPECT_EQ(p.Ecm, 0) << name;
  }
}

TEST(ConcretePropertiesTest, PanelTextsOfB37) {
  // DecimalSeparator is global; it must be set before formatting for the expected texts with
  // commas to match.
  DecimalSeparator = ',';
  const std::array<std::string, 8> expected = {"37", "30", "2,0", "2,9", "20,0", "1,33", "16,7", "32000"};
  EXPECT_EQ(ConcretePropertyTexts(ComputeConcreteProperties("B37")), expected);
}

}  // namespace
}  // namespace korvante
