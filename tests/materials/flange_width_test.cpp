#include "materials/flange_width.h"

#include <gtest/gtest.h>

namespace korvante {
namespace {

// A web 30 cm wide, webs 2.7 m apart (b1 = b2 = 120 cm) or one 60 cm overhang (b2 = 60 cm):
// l = 6 m simply supported gives l0 = 600, 0.2 120 + 60 = 84 on each side, beff = 198 cm; as an
// end span l0 = 510, min(75, 102, 120) = 75; as an interior span l0 = 420, 66; a short span
// caps a side at 0.2 l0 and a narrow side at its own width.
TEST(FlangeWidthTest, EachSidesShareOfTheFlange) {
  const struct {
    SpanKind kind;
    double l, b1, b2, l0, beff1, beff2, beff;
  } cases[] = {
      {SpanKind::SimplySupported, 600, 120, 120, 600, 84, 84, 198},
      {SpanKind::EndSpan, 600, 120, 120, 510, 75, 75, 180},
      {SpanKind::InteriorSpan, 600, 120, 120, 420, 66, 66, 162},
      {SpanKind::SimplySupported, 600, 120, 60, 600, 84, 60, 174},
      {SpanKind::SimplySupported, 100, 120, 120, 100, 20, 20, 70},
  };
  for (const auto& c : cases) {
    const FlangeWidth w = EffectiveFlangeWidth(c.kind, c.l, c.b1, c.b2, 30);
    EXPECT_DOUBLE_EQ(w.l0, c.l0) << c.l0;
    EXPECT_DOUBLE_EQ(w.beff1, c.beff1) << c.l0;
    EXPECT_DOUBLE_EQ(w.beff2, c.beff2) << c.l0;
    EXPECT_DOUBLE_EQ(w.beff, c.beff) << c.l0;
  }
}

}  // namespace
}  // namespace korvante
